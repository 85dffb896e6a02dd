/*
 * Holds a user's record with the texts and paths derived from it, and gives the table's hooks
 * their base behaviour. create builds the object and passes the record to setUserData, which cuts
 * the texts and derives the sound and picture paths. Many hooks are empty; turnOutCard, outCards
 * and reconnect end the block of their message through NetManager. doReady, returnTable and
 * gameOver share the two ready flags, and getInfo turns the record into marked-up text.
 * PlayerManager's Myself() decides which player counts as the user's own.
 */
#include "ClientCore/players/Player.h"

#include <cstdio>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/net/Packet.h"
#include "ClientCore/players/PlayerManager.h"
#include "GAME/table/SceneGame.h"
#include "Lobby/room/SceneRoom.h"
#include "Platform/audio/AudioEngine.h"
#include "Platform/core/Log.h"
#include "Platform/core/Random.h"
#include "VKControls/base/CardSprite.h"
#include "VKControls/richtext/RichTextMarkup.h"

namespace {

// The messages whose block the base hooks end: a discard turn and a shown
// meld, which the seat player ends after its animation instead.
constexpr std::uint16_t kTurnOutCardMessage = 27;
// An override of turnOutCard or outCards that does not call the base has to end the block of its
// message itself.
constexpr std::uint16_t kOutCardsMessage = 20;
constexpr int kTimerFlagDefault = true;
constexpr const char* kHighlight = "<C=$FFFF00>";
constexpr const char* kEnd = "</>";
// Indexes into CommonLayout's m_asGoldName, which therefore needs at least four entries.
constexpr int kGoldName = 0;
constexpr int kSilverName = 1;
constexpr int kLoveName = 3;

// The format must hold exactly one %lld. The long long parameter widens smaller integers before
// they reach snprintf, and 32 bytes are enough for its 20 characters at most plus a slash or line
// break.
std::string numberText(const char* format, long long value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string winRateText(const CLIENTUSER& user) {
  std::int64_t games = user.resultCount();
  // Without results there is no rate, and the division below would be by zero. With 3 first
  // results out of 8 the text is 37.50%.
  if (games == 0) {
    return "不统计\n";
  }
  float rate = static_cast<float>(user.m_anStats[CLIENTUSER::kStatFirstResult]) * 100.0f / static_cast<float>(games);
  char text[32];
  std::snprintf(text, sizeof text, "%.2f%%\n", static_cast<double>(rate));
  return text;
}

}  // namespace

Player* Player::create(CLIENTUSER* user) {
  auto* player = new Player();
  if (!player->init()) {
    delete player;
    return nullptr;
  }
  // A null user leaves the record at its defaults and the sound and picture paths empty until
  // setUserData is called.
  if (user != nullptr) {
    player->setUserData(*user);
  }
  player->autorelease();
  // autorelease gives up the creator's reference later; this retain is what keeps the player alive
  // after that, so its holder has to release it.
  player->retain();
  return player;
}

Player::Player() {
  m_vecCards.reserve(kCardsReserved);
  m_vecCards2.reserve(kCardsReserved);
}

Player::~Player() = default;

bool Player::init() { return true; }

bool Player::isMyself() const { return PlayerManager::Singleton()->Myself() == this; }

void Player::setUserData(const CLIENTUSER& user) {
  m_User = user;
  m_btVipLevel = static_cast<std::uint8_t>(user.vipLevel());
  // Of the flags only kFlagGirl is kept; whoever needs another one has to read it from the record
  // passed in.
  m_User.m_btFlags = user.m_btFlags & CLIENTUSER::kFlagGirl;
  // The copied texts are cut at their ends, whatever the server sent.
  m_User.m_sAccount[sizeof m_User.m_sAccount - 1] = '\0';
  m_User.m_sNickName[sizeof m_User.m_sNickName - 1] = '\0';
  m_User.m_sFrom[sizeof m_User.m_sFrom - 1] = '\0';
  m_User.m_sGuild[sizeof m_User.m_sGuild - 1] = '\0';
  m_User.m_sGuildPosition[sizeof m_User.m_sGuildPosition - 1] = '\0';
  m_sRankName.clear();
  m_sSoundPath = std::string("sound/0/") + (m_User.isGirl() ? "girl/" : "boy/");
  // Comes last because the paths are built from the new m_User. The avatar is chosen again here,
  // so a repeated call may change a picture that was picked at random.
  setPicturePaths();
}

int Player::avatarNumber() const {
  int count = CommonLayout::singleton()->m_nFaceCount;
  if (count <= 0) {
    return 0;  // no avatars configured: never a modulo of 0
  }
  Player* myself = PlayerManager::Singleton()->Myself();
  // A missing Myself() is treated like this player, so a player created before one is set also
  // gets the stored number.
  if (myself == nullptr || myself == this) {
    int stored = UIConfig::readInt("headIdx4", 0);
    // The stored number may come from a larger set of avatars: 12 with a count of 10 falls through
    // to a random one, which is not written back.
    if (stored >= 0 && stored < count) {
      return stored;
    }
  }
  return platform::Random::next() % count;
}

void Player::setPicturePaths() {
  const std::string& folder = CommonLayout::singleton()->m_sFacePath;
  // Asked for once, since a second call could draw another number and the pictures would show
  // different faces. With folder "face/", a girl and number 3 they are face/girl3.png and
  // face/girlInGame3.png.
  std::string number = std::to_string(avatarNumber()) + ".png";
  std::string sex = m_User.isGirl() ? "girl" : "boy";
  m_sHeadPic = folder + sex + number;
  m_sHeadPic2 = folder + sex + number;
  m_sHeadPicInGame = folder + sex + "InGame" + number;
}

void Player::showTimer(int, bool, int, int) {}

// Goes through the virtual four-argument form, so a class that overrides that one handles both
// calls.
void Player::showTimer(int kind) { showTimer(kind, kTimerFlagDefault, 0, 0); }

void Player::hideTimer() {}

void Player::recalcCardPos() {}

void Player::cancelCardCheck() {}

void Player::getCheckCards() {}

// The base makes no sprite, so callers of either form have to expect null.
CardSprite* Player::createCardSprite(unsigned char, bool) { return nullptr; }

CardSprite* Player::createCardSprite(unsigned char card) { return createCardSprite(card, false); }

void Player::turnOff() {}

void Player::turnOutCard(unsigned char) { NetManager::Singleton()->UnblockProcess(kTurnOutCardMessage); }

void Player::outCards(unsigned char*, int, CARDTYPE, unsigned char) {
  NetManager::Singleton()->UnblockProcess(kOutCardsMessage);
}

void Player::delCards(unsigned char*, int) {}

void Player::makeCardSprites() {}

void Player::makeOutCardSprites() {}

void Player::recalcOutCardSprites() {}

void Player::showCardCount() {}

void Player::hideOutCards() {}

void Player::sendOutCards() {}

void Player::setDefaultFeature() {}

void Player::addCards(unsigned char*, int) {}

void Player::sortCardSprites() {}

void Player::hideCards() {}

void Player::tableChanging() {}

void Player::tableChanged() {}

void Player::autoCheckCards(CardSprite*) {}

void Player::reconnect(Packets::SCReconnect*) {
  constexpr std::uint16_t kReconnectMessage = 41;
  SceneGame* table = SceneGame::singleton();
  // The current player's turn is replayed on the table first, and only then may further messages
  // go on. The message's own content is not read here.
  if (table->hasCurrentPlayer()) {
    table->playReConnectCurPlayTurnOutCard(0);
  }
  NetManager::Singleton()->UnblockProcess(kReconnectMessage);
}

void Player::run() {}

void Player::heartBeat(unsigned int) {}

// m_bWasReady outlasts m_bReady: returnTable clears only the latter, gameOver clears both.
void Player::doReady() {
  m_bReady = true;
  m_bWasReady = true;
  hideTimer();
}

void Player::returnTable(bool) {
  if (!isMyself()) {
    return;
  }
  SceneGame* table = SceneGame::singleton();
  // The scene is changed only when the table is not already showing; m_bReady is cleared in either
  // case.
  if (SceneManager::singleton()->scene() != table) {
    SceneManager::singleton()->changeScene(table);
  }
  m_bReady = false;
}

void Player::refreshLove() {}

int Player::virtualGold() { return 0; }

void Player::creditChanged(int, int) {}

void Player::levelUp() {}

void Player::gameStart() {}

void Player::gameOver() {
  m_bReady = false;
  m_bWasReady = false;
  SceneGame::singleton()->clearGameOverFlag();
}

// Drops the references to the sprites; the vector keeps its reserved capacity for the next game.
void Player::leaveTable() { m_vecCards.clear(); }

void Player::playSound(const char* name, const char* chat) {
  if (UIConfig::playEffect && name != nullptr) {
    // A name that starts with a slash is used as it stands; for a boy, "hello" becomes
    // sound/0/boy/hello.ogg.
    std::string file = name[0] == '/' ? std::string(name) : m_sSoundPath + name + ".ogg";
    platform::AudioEngine::shared().playEffect(file, false);
  }
  // Separate from the sound, so the chat text appears even with effects turned off or without a
  // name.
  if (chat != nullptr) {
    SceneGame::singleton()->showChat(m_nSeatIndex, chat);
  }
}

bool Player::canShowInfo() { return true; }

std::string Player::getInfo() {
  // Every text here but the labels came from the server: a name may not add
  // a colour, a picture or a link to the description.
  const std::string* names = CommonLayout::singleton()->m_asGoldName;
  std::string info;
  if (!m_sHonour.empty()) {
    // Only the inserted value is neutralised; doing it to the finished line would also hit the
    // highlight tags added here.
    info += std::string(kHighlight) + "荣誉称号：" + kEnd + neutraliseMarkup(m_sHonour) + "\n";
  }
  if (m_btVipLevel != 0) {
    info += std::string(kHighlight) + "VIP等级：" + kEnd + numberText("%lld\n", m_btVipLevel);
  }
  info += std::string(kHighlight) + "昵称：" + kEnd + neutraliseMarkup(m_User.m_sNickName) + "\n";
  info += std::string(kHighlight) + "来自：" + kEnd + neutraliseMarkup(m_User.m_sFrom);
  info += std::string("\n") + kHighlight + neutraliseMarkup(names[kGoldName]) + "：" + kEnd +
          numberText("%lld\n", m_User.m_nGold);
  // The silver amount is shown for the user's own player only.
  if (isMyself()) {
    info += std::string(kHighlight) + neutraliseMarkup(names[kSilverName]) + kEnd + "：" +
            numberText("%lld\n", m_User.m_nSilver);
  }
  // Zero or negative points leave the line out altogether.
  if (m_nLovePoints >= 1) {
    info += std::string(kHighlight) + neutraliseMarkup(names[kLoveName]) + "：" + kEnd +
            numberText("%lld\n", m_nLovePoints);
  }
  if (SceneRoom::singleton()->isMatchRunning()) {
    info += std::string(kHighlight) + "比赛积分：" + kEnd + numberText("%lld\n", m_nMatchScore);
  }
  const std::int32_t* stats = m_User.m_anStats;
  info += std::string(kHighlight) + "等级：" + kEnd + numberText("%lld", stats[CLIENTUSER::kStatLevel]);
  info += std::string("\n") + kHighlight + "经验：" + kEnd + numberText("%lld", stats[CLIENTUSER::kStatExperience]) +
          numberText("/%lld\n", stats[CLIENTUSER::kStatNextLevel]);
  info += std::string(kHighlight) + "胜率：" + kEnd + winRateText(m_User);
  info += std::string(kHighlight) + "魅力：" + kEnd + numberText("%lld\n", m_User.m_nCharm);
  if (m_User.m_sGuild[0] != '\0') {
    info += std::string(kHighlight) + "公会：" + kEnd + neutraliseMarkup(m_User.m_sGuild) + "\n";
    // Nested, so a position is not shown without a guild.
    if (m_User.m_sGuildPosition[0] != '\0') {
      info += std::string(kHighlight) + "职位：" + kEnd + neutraliseMarkup(m_User.m_sGuildPosition) + "\n";
    }
  }
  return info;
}

void Player::sendMsg(Packet* message) {
  if (message == nullptr) {
    platform::Log::write("Argument must be non-nil");
    return;
  }
  // Messages are kept in the order they are given, and one passed twice is stored twice.
  m_vecMsgs.emplace_back(message);
}
