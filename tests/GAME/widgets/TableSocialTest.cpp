/*
 * Covers what players do with each other at the table: voice phrases, gifts and the jackpot,
 * together with the short money format. Panels are filled from small dictionaries, from the
 * shipped layout or from server messages, and then driven through their click handlers. Requests
 * are read back through the game server link, while dialogs and sounds come from the recorders
 * that the fixture empties before each test. Two players are registered by hand, me and one other,
 * and several panels are shared, so tests and fixtures put back much of the state they change.
 */
#include <gtest/gtest.h>

#include "AppFrame/config/UIConfig.h"

#include "ClientCore/protocol/ROOMINFO.h"
#include "GAME/table/ScenePlay.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/room/SceneRoom.h"
#include "Lobby/room/WRoomList.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"

#include <filesystem>

#include "AppFrame/support/AppTestEnvironment.h"
#include "AppFrame/support/ShownBoxes.h"
#include "ClientCore/protocol/RoomMessages.h"
#include "GAME/support/SeatTestTable.h"
#include "GAME/widgets/SocialTableHooks.h"
#include "GAME/widgets/WEmotion.h"
#include "GAME/widgets/WGameGift.h"
#include "GAME/widgets/WJackPot.h"
#include "Platform/audio/AudioEngine.h"
#include "Platform/core/FrameQueue.h"
#include "Platform/http/HttpResponse.h"
#include "ShopRewards/payment/QuickPayment.h"
#include "ShopRewards/payment/ShopAPI.h"
#include "ShopRewards/payment/WQuickPayMsgBox.h"
#include "ShopRewards/payment/WShop.h"
#include "VKControls/base/VSpriteEngine.h"

using platform::Dictionary;
using platform::Ref;
using seattest::Sent;

namespace {

// The unit is chosen before rounding. 99999999 is still below a hundred million, so it is divided
// by ten thousand and 9999.9999 is rounded up to 10000.0W instead of moving to the next unit.
TEST(FormatMoneyW, TenThousandsAndHundredMillionsShortenTheAmount) {
  const std::pair<int, const char*> cases[] = {
      {0, "0"}, {9999, "9999"}, {15000, "1.5W"}, {99999999, "10000.0W"}, {250000000, "2.5亿"},
  };
  for (const auto& [amount, text] : cases) {
    EXPECT_EQ(formatMoneyW(amount), text) << amount;
  }
}

Ref<Dictionary> phrase(int id, const char* desc, const char* sound) {
  Ref<Dictionary> item = Dictionary::make();
  item->set("ID", id);
  item->set("desc", desc);
  item->set("sound", sound);
  item->set("time", 2);
  return item;
}

class TableSocialTest : public apptest::AppTestEnvironment {
 protected:
  void SetUp() override {
    AppTestEnvironment::SetUp();
    me = addPlayer(1, "me", 0);
    other = addPlayer(2, "other", 1);
    PlayerManager::Singleton()->m_pMyself = me.get();
    // Discards sounds and dialogs left by earlier work, so that a test counts only its own.
    platform::AudioEngine::shared().takePlayedSounds();
    apptest::takeShownBoxes();
  }
  void TearDown() override {
    apptest::takeShownBoxes();
    PlayerManager* manager = PlayerManager::Singleton();
    // The manager's list and its pointer to me are cleared before the fixture drops its
    // references, so the manager never names players that are gone.
    manager->m_vecPlayers.clear();
    manager->m_pMyself = nullptr;
    me = nullptr;
    other = nullptr;
    AppTestEnvironment::TearDown();
  }

  static Ref<GamePlayer> addPlayer(int id, const char* nickname, int seat) {
    CLIENTUSER user = {};
    user.m_nChrId = id;
    std::snprintf(user.m_sNickName, sizeof user.m_sNickName, "%s", nickname);
    // adopt takes over the reference that create hands out; the manager's list gets an entry of
    // its own in addition.
    Ref<GamePlayer> player = Ref<GamePlayer>::adopt(GamePlayer::create(&user));
    player->m_nSeatIndex = seat;
    // Known to the manager without being seated by it: no table scene is made.
    PlayerManager::Singleton()->m_vecPlayers.emplace_back(player.get());
    return player;
  }

  // Phrases of boys in class 2: ids 12 and 13; the class skips its key 2.
  Ref<Dictionary> phraseList() {
    Ref<Dictionary> list = Dictionary::make();
    // Points back at this machine, so a download that a test triggers does not reach out to a real
    // server.
    list->set("downloadUrl", "http://127.0.0.1:1/voice/");
    Ref<Dictionary> boys = Dictionary::make();
    Ref<Dictionary> classTwo = Dictionary::make();
    classTwo->set("0", phrase(12, "快点吧", "hurry").get());
    classTwo->set("1", phrase(13, "好牌", "nice").get());
    // Key 2 is missing on purpose: reading goes 0, 1, 2 and stops at the gap, so the phrase under
    // 3 is never loaded.
    classTwo->set("3", phrase(14, "never read", "lost").get());
    boys->set("class2", classTwo.get());
    Ref<Dictionary> girls = Dictionary::make();
    Ref<Dictionary> classZero = Dictionary::make();
    // The same id 12 as one of the boys' phrases, but with another sex and class, and with a sound
    // name that climbs out of its folder.
    classZero->set("0", phrase(12, "escape", "../../etc/passwd").get());
    girls->set("class0", classZero.get());
    list->set("sex0", boys.get());
    list->set("sex1", girls.get());
    return list;
  }

  seattest::GameServerLink link;
  Ref<GamePlayer> me;
  Ref<GamePlayer> other;
};

TEST_F(TableSocialTest, PhrasesStopAtTheFirstMissingKeyAndMissingSoundsAreQueued) {
  Ref<WEmotion> panel = Ref<WEmotion>(WEmotion::create());
  panel->loadPhrases(phraseList().get());
  // Two from the boys and one from the girls. The girls' phrase is kept with an empty sound, and
  // its path is not queued for download either.
  ASSERT_EQ(panel->phrases().size(), 3U);
  EXPECT_EQ(panel->phrases()[1].m_sDesc, "好牌");
  std::string writable = platform::FileUtils::shared().getWritablePath();
  EXPECT_EQ(panel->phrases()[0].m_sSound, writable + "sound/0/boy/hurry.ogg");
  EXPECT_TRUE(panel->phrases()[2].m_sSound.empty()) << "a sound name that leaves its folder plays nothing";
  EXPECT_EQ(panel->downloadQueue(), (std::deque<std::string>{"sound/0/boy/hurry.ogg", "sound/0/boy/nice.ogg"}));
}

TEST_F(TableSocialTest, ADownloadedSoundLandsInAFolderMadeForItAndFailuresWriteNothing) {
  Ref<WEmotion> panel = Ref<WEmotion>(WEmotion::create());
  std::string writable = platform::FileUtils::shared().getWritablePath();
  // The second field is the relative path of the requested file; the body is stored under the
  // writable folder at that path.
  panel->onHttpRequestCompleted(platform::HttpResponse{200, "sound/0/girl/new.ogg", "OggS"});
  EXPECT_EQ(platform::FileUtils::shared().readFile(writable + "sound/0/girl/new.ogg"),
            std::optional<std::string>("OggS"));
  panel->onHttpRequestCompleted(platform::HttpResponse{404, "sound/0/girl/gone.ogg", "not found"});
  EXPECT_FALSE(std::filesystem::exists(writable + "sound/0/girl/gone.ogg"));
  // Even a successful answer is dropped when its path leads out of the writable folder.
  panel->onHttpRequestCompleted(platform::HttpResponse{200, "../outside.ogg", "x"});
  EXPECT_FALSE(std::filesystem::exists(writable + "../outside.ogg"));
}

TEST_F(TableSocialTest, TouchingTheShownClassKeepsItsListAndAnotherClassReplacesIt) {
  Ref<WEmotion> panel = Ref<WEmotion>(WEmotion::create());
  panel->loadPhrases(phraseList().get());
  VCheckBox* two = panel->getClassBox(2);
  ASSERT_NE(two, nullptr);
  // No girl flag is set for me, so the list takes the boys' phrases of the touched class.
  panel->onChkClassClick(two, platform::Point{});
  VListView* list = panel->getList();
  ASSERT_EQ(list->getCount(), 2) << "the boys' two phrases of class 2";
  platform::Node* row = list->getChildren()[0].get();
  // Half an item down, so that a rebuilt list starting from the top would be noticed. The offset
  // is read back and compared, whatever the list made of the requested value.
  list->setScrollOffset(list->getItemHeight() / 2);
  float offset = list->getScrollOffset();

  two->setChecked(false);  // what a touch on a checked box does before its callback
  // The handler has to tick the box again, because the touch has already cleared it and the class
  // shown would otherwise look unselected.
  panel->onChkClassClick(two, platform::Point{});
  EXPECT_TRUE(two->isChecked());
  EXPECT_EQ(list->getChildren()[0].get(), row) << "the list is not built again";
  EXPECT_EQ(list->getScrollOffset(), offset);

  panel->onChkClassClick(panel->getClassBox(0), platform::Point{});
  EXPECT_EQ(list->getCount(), 0) << "no boys' phrases in class 0";
}

TEST_F(TableSocialTest, APhraseIsSentAsItsWordAndTheButtonCoolsDownTenSeconds) {
  ASSERT_TRUE(link.connect());
  Ref<WEmotion> panel = Ref<WEmotion>(WEmotion::create());
  panel->loadPhrases(phraseList().get());
  panel->setVisible(true);
  ASSERT_GE(panel->getList()->getCount(), 0);
  Ref<VControl> item = Ref<VControl>(VControl::create());
  // The class sits in the low byte and the phrase id in the high byte: 2 + 12 * 256 = 0x0C02. On
  // the wire the low byte comes first, hence 0x02 and then 0x0C.
  item->setUserValue(2 | 12 << 8);
  link.startFrame();
  panel->onItemClick(item.get(), platform::Point{});
  std::vector<Sent> sent = link.flushAndReceive(1);
  ASSERT_EQ(sent.size(), 1U);
  EXPECT_EQ(sent[0].id, Packets::CSVoiceEmotion::kId);
  EXPECT_EQ(sent[0].body[0], 0x02);
  EXPECT_EQ(sent[0].body[1], 0x0C);
  EXPECT_FALSE(panel->isVisible());
  VButton* button = ScenePlay::singleton()->emotionButton();
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->isEnabled());
  clock.advance(9999);
  // The button is only released while the sprite engine updates, so each step of the clock is
  // followed by an update.
  VSpriteEngine::singleton()->update();
  EXPECT_FALSE(button->isEnabled());
  clock.advance(2);
  VSpriteEngine::singleton()->update();
  EXPECT_TRUE(button->isEnabled());

  // A new hand kills the table's timed sprites; the cool-down keeps its ten
  // seconds all the same.
  panel->onItemClick(item.get(), platform::Point{});
  clock.advance(4000);
  VSpriteEngine::singleton()->deadAll();
  EXPECT_FALSE(button->isEnabled()) << "cut short at a new hand";
  // Runs the work put off to the next frame before the clock moves on, so the cool-down can
  // continue after its sprite was killed.
  platform::FrameQueue::shared().drain();
  // 4000 + 5999 = 9999 ms since the phrase, still locked; 2 ms more release the button. The ten
  // seconds count from the phrase, not from the moment the sprites were killed.
  clock.advance(5999);
  VSpriteEngine::singleton()->update();
  EXPECT_FALSE(button->isEnabled());
  clock.advance(2);
  VSpriteEngine::singleton()->update();
  EXPECT_TRUE(button->isEnabled()) << "ten seconds after the phrase";
}

TEST_F(TableSocialTest, AReceivedPhrasePlaysAtItsSenderWhateverMySex) {
  // The handler plays from the table's shared panel, so the phrases are loaded there and not into
  // a panel of the test's own.
  table::emotionPanel()->loadPhrases(phraseList().get());
  me->m_User.m_btFlags = CLIENTUSER::kFlagGirl;
  Packets::SCVoiceEmotion message;
  message.m_wEmotion = 0x0C02;
  message.m_nChrId = 2;
  EXPECT_EQ(Packets::SCVoiceEmotionHandle::Execute(&message, me.get()), EXECUTE_DONE);
  std::vector<std::string> played = platform::AudioEngine::shared().takePlayedSounds();
  ASSERT_EQ(played.size(), 1U);
  EXPECT_NE(played[0].find("sound/0/boy/hurry.ogg"), std::string::npos);

  // Each message has one thing wrong. The first has a known phrase from an unknown sender; the
  // second has a known sender but class 3, which has no phrases.
  message.m_nChrId = 99;
  Packets::SCVoiceEmotionHandle::Execute(&message, me.get());
  message.m_nChrId = 2;
  message.m_wEmotion = 0x0C03;
  Packets::SCVoiceEmotionHandle::Execute(&message, me.get());
  EXPECT_TRUE(platform::AudioEngine::shared().takePlayedSounds().empty()) << "unknown sender or phrase: silence";
}

GIFTITEM gift(const char* icon, const char* name, int price, unsigned char hidden = 0) {
  GIFTITEM item = {};
  std::snprintf(item.m_sIcon, sizeof item.m_sIcon, "%s", icon);
  std::snprintf(item.m_sName, sizeof item.m_sName, "%s", name);
  item.m_nPrice = price;
  item.m_btHidden = hidden;
  return item;
}

class GiftTest : public TableSocialTest {
 protected:
  void SetUp() override {
    TableSocialTest::SetUp();
    // The car is marked hidden and is left out of the kept list, so the indexes used below are 0
    // for the rose at 100 and 1 for the ring at 900.
    GIFTITEM items[] = {gift("rose", "玫瑰", 100), gift("car", "跑车", 5000, 1), gift("ring", "钻戒", 900)};
    gifts = WGameGift::singleton();
    gifts->setGiftItemVec(items, 3);
    // With 1000 gold and a room minimum of 500, the rose leaves 900 and can be sent at once, while
    // the ring would leave 100 and needs a question first.
    me->m_User.m_nGold = 1000;
    // The room I sit in lets nobody stay below 500.
    ROOMINFO room = {};
    room.m_nRoomId = kRoom;
    room.m_nMinGold = 500;
    room.m_nMaxGold = ROOMINFO::kNoUpperLimit;
    SceneHall::singleton()->roomList()->setRoomCount(1, &room);
    // The room index belongs to a shared scene; it is remembered here and put back in TearDown.
    entered = SceneRoom::singleton()->m_nRoomIndex;
    SceneRoom::singleton()->m_nRoomIndex = kRoom;
  }
  void TearDown() override {
    SceneRoom::singleton()->m_nRoomIndex = entered;
    SceneHall::singleton()->roomList()->setRoomCount(0, nullptr);
    TableSocialTest::TearDown();
  }
  static constexpr std::int16_t kRoom = 3;
  int entered = 0;
  // Acts like a touch on a list entry: the handler finds the gift through the user value of the
  // item it is given.
  void touchGift(int index) {
    Ref<VControl> item = Ref<VControl>(VControl::create());
    item->setUserValue(index);
    gifts->onbtnItem(item.get(), platform::Point{});
  }
  WGameGift* gifts = nullptr;
};

TEST_F(GiftTest, HiddenGiftsAreDroppedAndAGiftGoesToThePlayerShown) {
  ASSERT_TRUE(link.connect());
  ASSERT_EQ(gifts->gifts().size(), 2U);
  EXPECT_EQ(gifts->gifts()[1].name, "钻戒");
  gifts->setPlayer(other.get());
  link.startFrame();
  touchGift(0);
  std::vector<Sent> sent = link.flushAndReceive(1);
  ASSERT_EQ(sent.size(), 1U);
  EXPECT_EQ(sent[0].id, Packets::CSSendGift::kId);
}

TEST_F(GiftTest, MyOwnInfoOnlyExplainsAndShortGoldOffersATopUp) {
  // With myself as the receiver the handler only explains, before price or gold matter.
  gifts->setPlayer(me.get());
  touchGift(0);
  auto shown = apptest::takeShownBoxes();
  ASSERT_EQ(shown.size(), 1U);
  EXPECT_EQ(shown[0].text, "不能送给自己礼物，点击其他玩家赠送！");

  gifts->setPlayer(other.get());
  touchGift(1);
  shown = apptest::takeShownBoxes();
  ASSERT_EQ(shown.size(), 1U);
  EXPECT_EQ(shown[0].text, "购买该礼物后，您的手气值不足以在本房间继续游戏，确定要购买吗？");

  // Less than the rose's price of 100, so this is no longer about the room's minimum: the gift
  // cannot be paid and a top-up is offered.
  me->m_User.m_nGold = 50;
  UIConfig::useQuickPay = true;
  const std::string payList = UIConfig::payList;
  UIConfig::payList = "practice";
  WShop::shared()->clearPayItems();
  ShopAPI::singleton()->reset();
  // One article for the practice payment: its price of 600 is shown as 6元, in hundredths, and its
  // 60000 gold as 6.0W. The pay name has to match payList and the payclass in the configuration
  // below.
  ASSERT_TRUE(ShopAPI::singleton()->loadJson(
      R"({"tgoodsList":[{"tname":"六万手气","tprice":600,"goodsList":[{"pay":"practice","id":3,"price":600,"gold":60000}]}]})"));
  QuickPayment* quickPay = QuickPayment::singleton();
  quickPay->reset();
  UIConfig::quickPayUrl.clear();
  quickPay->loadQuickPayConfig();
  platform::HttpResponse configured;
  configured.status = 200;
  configured.body =
      "<c><act><actid>8</actid><isp><ispid>3</ispid><payclass>practice</payclass>"
      "<goodsmode>0</goodsmode></isp></act></c>";
  // The answer is handed straight to the completion handler, so the offer rests on this text and
  // not on a download.
  quickPay->onLoadConfigCompleted(configured);
  touchGift(0);
  WQuickPayMsgBox* box = WQuickPayMsgBox::shared();
  ASSERT_TRUE(box->isVisible());
  EXPECT_NE(box->shownOffer().find("6元"), std::string::npos) << box->shownOffer();
  EXPECT_NE(box->shownOffer().find("6.0W"), std::string::npos);
  box->setVisible(false);

  // Without a quick-pay configuration: the plain question and the shop.
  quickPay->reset();
  touchGift(0);
  apptest::answerShownBox(true);
  EXPECT_TRUE(WShop::shared()->isVisible()) << "no top-up goods: the shop opens";
  WShop::shared()->setVisible(false);
  // The payment list, the shop's goods and the loaded offers are shared by the process, so they
  // are put back or emptied for the tests that follow.
  UIConfig::payList = payList;
  WShop::shared()->clearPayItems();
  ShopAPI::singleton()->reset();
}

// With the shipped layout every gift has a place of its own, side by side,
// and holding the arrows pages through those the strip cannot show at once.
TEST_F(GiftTest, GiftsStandSideBySideAndTheArrowsPageThroughThem) {
  Dictionary* boxes = UIConfig::sharedDict() != nullptr ? UIConfig::sharedDict()->dictionary("CommonBox") : nullptr;
  ASSERT_NE(boxes, nullptr);
  gifts->readFromPlist(boxes, "WGameGift");
  std::vector<GIFTITEM> items;
  for (int i = 0; i < 7; ++i) {
    items.push_back(gift("rose", ("礼物" + std::to_string(i)).c_str(), 1000 * (i + 1)));
  }
  // Replaces the fixture's three gifts. updateListGift then builds the entries, and the panel is
  // shown and visited before positions and arrows are read.
  gifts->setGiftItemVec(items.data(), static_cast<int>(items.size()));
  gifts->updateListGift();
  gifts->setVisible(true);
  gifts->visit();
  VListView* list = gifts->getList();
  ASSERT_EQ(list->getCount(), 7);
  float lastRight = -1;
  for (int i = 0; i < list->getCount(); ++i) {
    auto* row = dynamic_cast<VListItem*>(list->getChildren()[static_cast<std::size_t>(i)].get());
    ASSERT_NE(row, nullptr);
    VControl* button = row->getSubitem(0);
    ASSERT_NE(button, nullptr) << i;
    EXPECT_EQ(button->getChildrenCount(), 3u) << "icon, coin and price of gift " << i;
    platform::Point at = button->getWorldPosition();
    // Each button has to begin at or beyond the right edge of the one before. Starting from -1
    // lets the first pass at any position from there on.
    EXPECT_GE(at.x, lastRight) << "gift " << i << " stands right of the one before";
    EXPECT_GE(at.y, list->getWorldPosition().y) << "gift " << i << " is not cut at the bottom";
    lastRight = at.x + button->getContentSize().width;
  }
  EXPECT_FALSE(gifts->prevButton()->isVisible()) << "the strip starts at the first gift";
  ASSERT_TRUE(gifts->nextButton()->isVisible()) << "seven gifts do not fit at once";

  VButton* next = gifts->nextButton();
  next->m_pfnTouchBegan(next, {});
  // While the arrow is held, each visit moves the strip a little. The limit of 100 frames turns a
  // strip that never arrives into a failure instead of an endless loop.
  for (int frame = 0; frame < 100 && next->isVisible(); ++frame) {
    gifts->visit();
  }
  next->m_pfnTouchEnded(next, {});
  EXPECT_FALSE(next->isVisible()) << "held long enough, the strip reaches its last gift";
  EXPECT_TRUE(gifts->prevButton()->isVisible());
  const float end = list->getScrollOffset();
  // The list runs sideways, so its item height is the step along x. The last position is the
  // length of all seven items minus the visible width, and holding on must not go past it.
  EXPECT_FLOAT_EQ(end, 7 * list->getItemHeight() - list->getContentSize().width) << "and stops there";

  // The way back ends at exactly 0, where the left arrow disappears and the right one is offered
  // again.
  VButton* prev = gifts->prevButton();
  prev->m_pfnTouchBegan(prev, {});
  for (int frame = 0; frame < 100 && prev->isVisible(); ++frame) {
    gifts->visit();
  }
  prev->m_pfnTouchEnded(prev, {});
  EXPECT_FLOAT_EQ(list->getScrollOffset(), 0);
  EXPECT_TRUE(gifts->nextButton()->isVisible());
  gifts->setVisible(false);
}

TEST_F(GiftTest, IconKeysStayInsideTheGiftFolderAndBadIndexesAreRefused) {
  Ref<Dictionary> section = Dictionary::make();
  section->set("strIconPath", "pic/gift/%s.png");
  Ref<Dictionary> item = Dictionary::make();
  section->set("itemGift", item.get());
  GIFTITEM items[] = {gift("../../secret", "坏", 1), gift("rose", "玫瑰99朵", 1)};
  gifts->setGiftItemVec(items, 2);
  Ref<Dictionary> root = Dictionary::make();
  root->set("WGameGift", section.get());
  gifts->readFromPlist(root.get(), "WGameGift");
  // A key that would lead out of the gift folder yields no file name at all.
  EXPECT_EQ(gifts->iconFileOf(gifts->gifts()[0]), "");
  // The number inside the gift's name is appended to its key, so rose with 99 in the name becomes
  // rose99 in the path pattern.
  EXPECT_EQ(gifts->iconFileOf(gifts->gifts()[1]), "pic/gift/rose99.png");
  gifts->updateListGift();
  int columns = std::max(1, gifts->getList()->getColumnCount());
  // Rounded up: two gifts fill two rows with one column and a single row with two or more.
  EXPECT_EQ(gifts->getList()->getCount(), (2 + columns - 1) / columns) << "a row every column count gifts";
  // Only two gifts exist. The index comes from the touched item, so the handler has to refuse it
  // without a dialog.
  touchGift(7);
  EXPECT_TRUE(apptest::takeShownBoxes().empty());
}

TEST_F(TableSocialTest, TheJackpotShowsThePoolAndTheLastBigWin) {
  ASSERT_TRUE(link.connect());
  // The message handlers write to this shared panel, which is why the test reads the results from
  // it and makes none of its own.
  WJackPot* pot = table::jackPotPanel();
  Packets::SCJackPot pool;
  pool.m_dwJackPot = 123456;
  pool.m_btMaxBet = 3;
  pool.m_btBet = 0;
  EXPECT_EQ(Packets::SCJackPotHandle::Execute(&pool, me.get()), EXECUTE_DONE);
  EXPECT_EQ(pot->getTotalLabel()->getCaption(), "123456");
  // The server's bet of 0 ticks the box.
  EXPECT_TRUE(pot->getBetBox()->isChecked()) << "no bet this hand";

  Packets::SCWinBet win;
  std::snprintf(win.m_sNickName, sizeof win.m_sNickName, "%s", "me");
  win.m_nRate = 10;
  win.m_nWin = 5000;
  Packets::SCWinBetHandle::Execute(&win, me.get());
  // The sentence is put together from the message's name, rate and win, in that order.
  EXPECT_EQ(pot->getWinSentence(), "恭喜 me 在10倍率房间一把获得5000手气");

  link.startFrame();
  pot->setAutoBet(false);
  pot->setAutoBet(true);
  // Two calls, two requests, in the same order: switching off sends a single 0 and switching on
  // sends 0x85.
  EXPECT_EQ(link.flushAndReceive(2),
            (std::vector<Sent>{{Packets::CSJackPot::kId, {0}}, {Packets::CSJackPot::kId, {0x85}}}));
}

}  // namespace
