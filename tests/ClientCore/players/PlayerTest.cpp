/*
 * Checks how a server's user record becomes what a Player holds and shows, and how messages change
 * it afterwards. The record tests pass a CLIENTUSER through the manager and read the Player back;
 * the handler tests fill a message by hand and call its handler's Execute directly, with no stream
 * between. The first player made in a test is myself, whose avatar and info are worked out
 * differently from other players'. CommonLayout and the settings outlive a single test, so a
 * changed value has to be set again by the fixture or put back by the test.
 */
#include "ClientCore/players/Player.h"

#include <limits>

#include "ClientCore/players/PlayerTestSupport.h"
#include "ClientCore/protocol/LoginMessages.h"
#include "ClientCore/protocol/SocialMessages.h"
#include "Platform/core/Random.h"

namespace {

using apptest::PlayerTest;
using apptest::userRecord;

class PlayerRecordTest : public PlayerTest {};

TEST_F(PlayerRecordTest, FlagsGiveSexVipLevelAndVoices) {
  // 0x29 is 41: shifted right by three bits it gives VIP level 5, and the 1 left in the low bits
  // marks a girl. Only that 1 stays in m_btFlags, so the level has to be taken out before the
  // flags are reduced.
  CLIENTUSER user = userRecord(1, "her", 0, 0x29);
  Player* player = manager->newPlayer(&user);
  EXPECT_TRUE(player->m_User.isGirl());
  EXPECT_EQ(player->m_User.m_btFlags, 1);
  EXPECT_EQ(player->m_btVipLevel, 5);
  EXPECT_EQ(player->m_sSoundPath, "sound/0/girl/");
}

TEST_F(PlayerRecordTest, MyAvatarComesFromTheSettingOthersAtRandom) {
  UIConfig::writeInt("headIdx4", 2);
  CLIENTUSER me = userRecord(1, "me", 0);
  Player* myself = manager->newPlayer(&me);
  EXPECT_EQ(myself->m_sHeadPic, "pic/face/boy2.png");
  EXPECT_EQ(myself->m_sHeadPicInGame, "pic/face/boyInGame2.png");
  UIConfig::writeInt("headIdx4", 9);
  // The avatar is chosen while the record is taken over, so the new setting has no effect until
  // setUserData runs again. With four avatars 9 is out of range; which one replaces it is left
  // open.
  myself->setUserData(me);
  EXPECT_NE(myself->m_sHeadPic, "pic/face/boy9.png") << "an index beyond the set is not used";
}

TEST_F(PlayerRecordTest, NoAvatarsGiveAvatarZero) {
  // With an empty set there is no index to pick, neither from the setting nor at random, so both
  // roads must fall back to 0. The fixture sets the count to 4 again for the next test.
  CommonLayout::singleton()->m_nFaceCount = 0;
  CLIENTUSER me = userRecord(1, "me", 0, 1);
  CLIENTUSER other = userRecord(2, "other", 0);
  EXPECT_EQ(manager->newPlayer(&me)->m_sHeadPic, "pic/face/girl0.png");
  EXPECT_EQ(manager->newPlayer(&other)->m_sHeadPic, "pic/face/boy0.png");
}

TEST_F(PlayerRecordTest, InfoShowsNoRateWithoutGames) {
  CLIENTUSER me = userRecord(1, "me", 0);
  me.m_nGold = 1200;
  Player* myself = manager->newPlayer(&me);
  std::string info = myself->getInfo();
  // No results are recorded yet, so the line says that no rate is kept, which also avoids dividing
  // by zero games.
  EXPECT_NE(info.find("<C=$FFFF00>胜率：</>不统计\n"), std::string::npos);
  EXPECT_NE(info.find("<C=$FFFF00>手气：</>1200\n"), std::string::npos);
  EXPECT_NE(info.find("<C=$FFFF00>墨竹点</>：0\n"), std::string::npos) << "myself shows currency 1";
  // One game in the first result counter and three in the next make 1 / (1 + 3), shown as 25.00%.
  // getInfo builds its text anew on each call, so the change shows at once.
  myself->m_User.m_anStats[CLIENTUSER::kStatFirstResult] = 1;
  myself->m_User.m_anStats[CLIENTUSER::kStatFirstResult + 1] = 3;
  EXPECT_NE(myself->getInfo().find("25.00%\n"), std::string::npos);
}

TEST_F(PlayerRecordTest, InfoShowsServerTextsWithoutTheirMarkup) {
  CLIENTUSER me = userRecord(1, "me", 0);
  // Takes the place of myself, so that the player with the marked-up texts is somebody else.
  manager->newPlayer(&me);
  CLIENTUSER other = userRecord(2, "<C=$FF0000>红</>", 0);
  std::snprintf(other.m_sFrom, sizeof other.m_sFrom, "%s", "<L=http://x>here</>");
  std::snprintf(other.m_sGuild, sizeof other.m_sGuild, "%s", "<P=pic/a.png>");
  Player* player = manager->newPlayer(&other);
  player->m_sHonour = "a\nb";
  std::string info = player->getInfo();
  // Looks for the exact colour tag of the nickname, because the info text has <C=...> tags of its
  // own in another colour.
  EXPECT_EQ(info.find("<C=$FF0000>"), std::string::npos);
  EXPECT_EQ(info.find("<L="), std::string::npos);
  EXPECT_EQ(info.find("<P="), std::string::npos);
  EXPECT_NE(info.find("红"), std::string::npos);
  // A line break in a server text becomes a space, so the text cannot start a line of its own
  // among the labelled ones.
  EXPECT_NE(info.find("荣誉称号：</>a b\n"), std::string::npos);
}

TEST_F(PlayerRecordTest, KeptMessagesHoldAReferenceAndNullIsRefused) {
  CLIENTUSER me = userRecord(1, "me", 0);
  Player* myself = manager->newPlayer(&me);
  myself->sendMsg(nullptr);
  EXPECT_TRUE(myself->m_vecMsgs.empty());
  // adopt takes over the reference that the new object starts with, so none is left over when the
  // Ref goes.
  platform::Ref<Packets::SCWinExp> message = platform::Ref<Packets::SCWinExp>::adopt(new Packets::SCWinExp());
  myself->sendMsg(message.get());
  ASSERT_EQ(myself->m_vecMsgs.size(), 1u);
  // The same pointer comes back: the list keeps the message itself, not a copy.
  EXPECT_EQ(myself->m_vecMsgs[0].get(), message.get());
}

class PlayerDataHandlerTest : public PlayerTest {};

TEST_F(PlayerDataHandlerTest, TopUpArrivalIsShownOtherGoldChangesOnlyRefresh) {
  CLIENTUSER me = userRecord(1, "me", 0);
  Player* myself = manager->newPlayer(&me);
  Packets::SCGoldChanged message;
  std::snprintf(message.m_sNickName, sizeof message.m_sNickName, "me");
  message.m_btKind = 0;
  message.m_btReason = 11;
  message.m_nChange = 500;
  // The layout is shared between tests, so its counter is compared with its value before the
  // messages.
  int refreshes = CommonLayout::singleton()->goldShows;
  EXPECT_EQ(Packets::SCGoldChangedHandle::Execute(&message, myself), EXECUTE_DONE);
  EXPECT_EQ(myself->m_User.m_nGold, 500);
  // Taking the texts also closes the box, so the empty result further down belongs to the second
  // message alone.
  std::vector<apptest::ShownMessage> shown = apptest::takeShownMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "充值到账手气增加：500");
  message.m_btReason = 20;
  message.m_nChange = -200;
  Packets::SCGoldChangedHandle::Execute(&message, myself);
  EXPECT_EQ(myself->m_User.m_nGold, 300);
  EXPECT_TRUE(apptest::takeShownMessages().empty());
  EXPECT_EQ(CommonLayout::singleton()->goldShows, refreshes + 2);
  // The handler finds its player by the nickname in the message. A name nobody has is still
  // reported as handled.
  std::snprintf(message.m_sNickName, sizeof message.m_sNickName, "nobody");
  EXPECT_EQ(Packets::SCGoldChangedHandle::Execute(&message, myself), EXECUTE_DONE);
}

TEST_F(PlayerDataHandlerTest, BalancesStopAtTheEndsOfTheirRange) {
  CLIENTUSER me = userRecord(1, "me", 0);
  me.m_nGold = std::numeric_limits<std::int32_t>::max() - 10;
  me.m_nSilver = std::numeric_limits<std::int32_t>::min() + 10;
  Player* myself = manager->newPlayer(&me);
  Packets::SCGoldChanged message;
  std::snprintf(message.m_sNickName, sizeof message.m_sNickName, "me");
  message.m_btReason = 20;
  message.m_btKind = 0;
  message.m_nChange = 500;
  Packets::SCGoldChangedHandle::Execute(&message, myself);
  // 500 on top of a balance 10 below the maximum would pass the range by 490. A plain 32-bit sum
  // would overflow, which C++ leaves undefined for signed numbers, so the balance stops at the
  // limit. Silver, kind 1, does the same at the lower end.
  EXPECT_EQ(myself->m_User.m_nGold, std::numeric_limits<std::int32_t>::max());
  message.m_btKind = 1;
  message.m_nChange = -500;
  Packets::SCGoldChangedHandle::Execute(&message, myself);
  EXPECT_EQ(myself->m_User.m_nSilver, std::numeric_limits<std::int32_t>::min());
  myself->m_User.m_anStats[CLIENTUSER::kStatExperience] = std::numeric_limits<std::int32_t>::max();
  Packets::SCWinExp experience;
  experience.m_nExp = 30;
  Packets::SCWinExpHandle::Execute(&experience, myself);
  EXPECT_EQ(myself->m_User.m_anStats[CLIENTUSER::kStatExperience], std::numeric_limits<std::int32_t>::max());
}

TEST_F(PlayerDataHandlerTest, CharacterIdIsKeptAlsoBeforeMyself) {
  Packets::SCChrDBID message;
  message.m_dwChrId = 4242;
  // The id can arrive before there is a player, so the manager keeps it even when the player is
  // null. Once myself exists, the same message sets it there too.
  EXPECT_EQ(Packets::SCChrDBIDHandle::Execute(&message, nullptr), EXECUTE_DONE);
  EXPECT_EQ(manager->m_nChrDBID, 4242);
  CLIENTUSER me = userRecord(1, "me", 0);
  Player* myself = manager->newPlayer(&me);
  Packets::SCChrDBIDHandle::Execute(&message, myself);
  EXPECT_EQ(myself->m_dwChrDBID, 4242u);
  Packets::SCWinExp experience;
  experience.m_nExp = 30;
  EXPECT_EQ(Packets::SCWinExpHandle::Execute(&experience, nullptr), EXECUTE_DONE);
  Packets::SCWinExpHandle::Execute(&experience, myself);
  // 30 and not 60: the experience that came without a player is dropped, not saved for later.
  EXPECT_EQ(myself->m_User.m_anStats[CLIENTUSER::kStatExperience], 30);
}

TEST_F(PlayerDataHandlerTest, PlayerValuesFollowTheirMessages) {
  CLIENTUSER me = userRecord(1, "me", 0);
  Player* myself = manager->newPlayer(&me);
  Packets::SCLove love;
  love.m_nChrId = 1;
  love.m_wFirstLove = 7;
  love.m_adwLove[0] = 8;
  love.m_adwLove[1] = 9;
  // The points come from index 3 and m_nLove3 from index 1; the array's order is not that of the
  // fields.
  love.m_adwLove[3] = 40;
  Packets::SCLoveHandle::Execute(&love, myself);
  EXPECT_EQ(myself->m_wLove1, 7);
  EXPECT_EQ(myself->m_nLove3, 9);
  EXPECT_EQ(myself->m_nLovePoints, 40);
  Packets::SCGuildNameChanged guild;
  std::snprintf(guild.m_sNickName, sizeof guild.m_sNickName, "me");
  // Fills the whole array and leaves no terminator, as a server may send it. The handler has to
  // bound its copy by the target and end it itself, which the length of size - 1 shows.
  std::memset(guild.m_sGuildPosition, 'x', sizeof guild.m_sGuildPosition);
  std::snprintf(guild.m_sGuild, sizeof guild.m_sGuild, "雀友会");
  Packets::SCGuildNameChangedHandle::Execute(&guild, myself);
  EXPECT_STREQ(myself->m_User.m_sGuild, "雀友会");
  EXPECT_EQ(std::strlen(myself->m_User.m_sGuildPosition), sizeof myself->m_User.m_sGuildPosition - 1);
  Packets::SCGoldName names;
  std::snprintf(names.m_asGoldName[0], sizeof names.m_asGoldName[0], "金币");
  Packets::SCGoldNameHandle::Execute(&names, myself);
  EXPECT_EQ(CommonLayout::singleton()->m_asGoldName[0], "金币");
  // Puts the names back, because the layout lives on after this test and the info test looks for
  // exactly these two labels.
  CommonLayout::singleton()->m_asGoldName[0] = "手气";
  CommonLayout::singleton()->m_asGoldName[1] = "墨竹点";
}

TEST_F(PlayerDataHandlerTest, GroupRefusalsAreExplained) {
  Packets::SCAddGroupMember message;
  message.m_cResult = -3;
  Packets::SCAddGroupMemberHandle::Execute(&message, nullptr);
  // A positive result shows nothing, so the single text below comes from the -3 before it. Neither
  // call needs a player.
  message.m_cResult = 1;
  Packets::SCAddGroupMemberHandle::Execute(&message, nullptr);
  std::vector<apptest::ShownMessage> shown = apptest::takeShownMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "添加队伍成员失败：对方已经在队伍中。");
}

}  // namespace
