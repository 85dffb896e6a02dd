/*
 * Keeps a table of scenes by game type, picks the current one from the lobby's type byte at each
 * request, and gives the base behaviour of the table operations. singleton() goes through
 * ChangeGameType(), which selects or makes the scene, initialises it and copies the type to the
 * places that depend on it. Seat calls first record what was asked in plain arrays and then pass
 * it on to the face widget, if that seat has one. The current player and the last discarder live
 * in one shared TableMarks object rather than in a scene, so a change of scene leaves them as they
 * are.
 */
#include "GAME/table/SceneGame.h"

#include <cstddef>

#include "AppFrame/config/UIConfig.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/protocol/RoomMessages.h"
#include "GAME/messages/GamePackets.h"
#include "GAME/rules/CardChecker.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/seat/TableMarks.h"
#include "GAME/seat/WMJPlayerFace.h"
#include "GAME/table/ScenePlay.h"
#include "GAME/table/TableGameType.h"
#include "Lobby/hall/SceneHall.h"
#include "Platform/audio/AudioEngine.h"
#include "Platform/core/Log.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/windows/VWindow.h"

std::array<SceneGame*, SceneGame::kGameTypes> SceneGame::m_vecGameScene = {};
SceneGame* SceneGame::m_instance = nullptr;

namespace {

// Goes into the assert text as its line number; as a constant it stays the same when code here
// moves.
constexpr int kAssertLine = 61;

// The lobby's game-type byte; the lobby is made on the way when it is not yet.
int lobbyGameType() {
  SceneHall* hall = SceneHall::singleton();
  if (!hall->isInitialized()) {
    hall->initialize();
  }
  return hall->m_nGameType;
}

// Does no range check: a negative type would turn into a huge index. Callers compare with 0 and
// kGameTypes first, or hold one of the two mahjong types.
std::size_t slotOf(int gameType) { return static_cast<std::size_t>(gameType); }

}  // namespace

namespace table {

// Built on the first call and shared from then on, so callers get a reference to the same marks.
TableMarks& marks() {
  static TableMarks shared;
  return shared;
}

}  // namespace table

SceneGame* SceneGame::singleton() {
  if (m_instance == nullptr) {
    platform::Log::write("11111 creat");
  }
  // The choice is made again on each call, so the type byte of the returned scene can change
  // between two requests. The result is null if the scene could not be created.
  ChangeGameType();
  return m_instance;
}

// Only looks up: it makes no scene and leaves the current one alone, unlike singleton().
SceneGame* SceneGame::sceneOfType(int gameType) {
  if (gameType < 0 || gameType >= kGameTypes) {
    return nullptr;
  }
  return m_vecGameScene[slotOf(gameType)];
}

void SceneGame::ChangeGameType() {
  int type = lobbyGameType();
  // The range test must stay in front, since it guards the array access. On the first request for
  // type 2 slot 2 is still null and the next branch runs; later requests for type 2 end here.
  if (type >= 0 && type < kGameTypes && m_vecGameScene[slotOf(type)] != nullptr) {
    m_instance = m_vecGameScene[slotOf(type)];
  } else if (type == table::kGameFourSeat || type == table::kGameTwoPlayer) {
    // One table scene serves both mahjong games.
    m_vecGameScene[slotOf(type)] = firstTableScene();
    // For type 2 the line above has put the same pointer in slots 0 and 2, so slot 0 is right for
    // both games. If creation failed both are null, and the next request tries again.
    m_instance = m_vecGameScene[0];
  } else if (type != table::kGameNoTable) {
    // The message does not stop the request: an unlisted type is still written below into
    // whichever scene is current.
    platform::Log::write("Assert failed: there any scene for this gametype! (ChangeGameType, %s:%d)",
                         "Classes/GAME/src/SceneGame", kAssertLine);
  }
  if (m_instance == nullptr) {
    m_instance = firstTableScene();
  }
  if (m_instance == nullptr) {
    return;
  }
  // Both mahjong types share one object, so this test keeps a switch between them from
  // initialising it a second time.
  if (!m_instance->isInitialized()) {
    m_instance->initialize();
  }
  // Written at each request, even when the scene stays the same, because types 0 and 2 differ only
  // in this byte. The three copies must change together: layout, seat count and card checks read
  // different ones. The cast keeps the low eight bits, so -1 is stored as 255.
  m_instance->m_btGameType = static_cast<unsigned char>(type);
  table::setGameType(static_cast<unsigned char>(type));
  CardChecker::setGameType(static_cast<unsigned char>(type));
}

// A type without a table scene of its own keeps the scene of the previous
// request; asked for first, it still gets the one table scene, so that no
// caller is handed no table at all.
SceneGame* SceneGame::firstTableScene() {
  if (m_vecGameScene[0] == nullptr) {
    m_vecGameScene[0] = ScenePlay::create();
  }
  return m_vecGameScene[0];
}

// Goes by the argument, not by the scene's current type, so finalizeGamePackets() has to be given
// the same type to undo this.
void SceneGame::initGamePackets(unsigned char type) {
  if (type == table::kGameFourSeat) {
    GamePackets::initDOVAUnique();
  } else if (type == table::kGameTwoPlayer) {
    GamePackets::initERMJUnique();
  }
}

void SceneGame::finalizeGamePackets(unsigned char type) {
  if (type == table::kGameFourSeat) {
    GamePackets::finalizeDOVAUnique();
  } else if (type == table::kGameTwoPlayer) {
    GamePackets::finalizeERMJUnique();
  }
}

SceneGame::SceneGame() = default;

SceneGame::~SceneGame() = default;

void SceneGame::pauseSound() {
  GameScene::pauseSound();
  platform::AudioEngine::shared().pauseBackgroundMusic();
  platform::AudioEngine::shared().pauseAllEffects();
}

void SceneGame::resumeSound() {
  GameScene::resumeSound();
  // With the setting off, music paused by pauseSound() stays paused.
  if (UIConfig::playBgm) {
    platform::AudioEngine::shared().resumeBackgroundMusic();
    platform::AudioEngine::shared().resumeAllEffects();
  }
}

void SceneGame::addTreasureBox(VWindow* box, int z) {
  if (m_pBackWindow != nullptr && box != nullptr) {
    m_pBackWindow->addChild(box, z);
  }
}

void SceneGame::playReConnectCurPlayTurnOutCard(unsigned char tile) {
  if (GamePlayer* player = currentPlayer()) {
    player->turnOutCard(tile);
  }
}

// Null has two meanings here: the seat is outside 0 to 3, or its face has not been set. Callers
// test once for both.
WMJPlayerFace* SceneGame::seatFace(int seat) const {
  if (seat < 0 || seat >= kMaxSeats) {
    return nullptr;
  }
  return m_pPlayerFace[static_cast<std::size_t>(seat)];
}

void SceneGame::showPlayerFace(int seat, bool show) {
  // The record has room for 7 seats but there are only 4 faces: seat 5 is noted in facesShown and
  // changes nothing on screen.
  if (seat >= 0 && seat < kSeats) {
    facesShown[static_cast<std::size_t>(seat)] = show;
  }
  if (WMJPlayerFace* face = seatFace(seat)) {
    face->setVisible(show);
  }
}

void SceneGame::showReadyBtn(bool show) {
  // Noted before the null test, so the wish is kept even while the button does not exist.
  readyButtonVisible = show;
  if (m_pBtnReady != nullptr) {
    m_pBtnReady->setVisible(show);
  }
}

VControl* SceneGame::readyButton() const { return m_pBtnReady; }

void SceneGame::onBtnReady(VControl*, platform::Point) {
  ++readyPresses;
  Packets::CSPlayerStart request;
  NetManager::SendPacket(&request);
  // Hidden as soon as the request is sent, without waiting for an answer, which prevents a second
  // press.
  showReadyBtn(false);
}

// Stores a plain pointer without taking ownership; null empties the seat's entry.
void SceneGame::setSeatPlayer(int seat, Player* player) {
  if (seat >= 0 && seat < kSeats) {
    seatPlayers[static_cast<std::size_t>(seat)] = player;
    facesShown[static_cast<std::size_t>(seat)] = true;
  }
  if (WMJPlayerFace* face = seatFace(seat)) {
    face->setPlayer(player);
  }
}

void SceneGame::setSeatMatchOrd(int seat, int ord) {
  if (WMJPlayerFace* face = seatFace(seat)) {
    face->setMatchOrd(ord);
  }
}

void SceneGame::showTableInfo() {
  platform::Log::write("warning !!!!! :: scene game show tableinfo ---- 自己没实现？？");
}

void SceneGame::showMatchInfo() {
  platform::Log::write("warning !!!!! :: scene game showMatchInfo ---- 自己没实现？？");
}

void SceneGame::showMatchTableInfo() {
  platform::Log::write("warning !!!!! :: scene game showMatchInfo ---- 自己没实现？？");
}

void SceneGame::showRuleInfo() {}

void SceneGame::autoOutCardState(unsigned char) {
  platform::Log::write("warning !!!!! :: autoOutCardState ---- 自己没实现？？");
}

void SceneGame::showAutoOutCardBtn(bool) {}

void SceneGame::btnClickCallback(platform::Node* node, void* data) {
  // data wins over node when both are given. It must have been stored as a platform::Node*,
  // because a cast from void* adjusts no address; a pointer of another type could be read wrongly.
  auto* target = data != nullptr ? static_cast<platform::Node*>(data) : node;
  if (auto* control = dynamic_cast<VControl*>(target)) {
    control->setCanTouch(true);
  }
}

void SceneGame::setbtnEmotionEnable(bool enable) {
  if (m_pBtnEmotion != nullptr) {
    m_pBtnEmotion->setEnabled(enable);
  }
}

void SceneGame::curPlayerTurnOff() {
  if (GamePlayer* player = currentPlayer()) {
    player->turnOff();
  }
}

void SceneGame::onbtnRecordCardClick(VControl*, platform::Point) {}

bool SceneGame::isMatch() { return false; }

void SceneGame::playGameGiftAni(Packets::SCSendGift*) {}

void SceneGame::onBtnMiniTigerClick(VControl*, platform::Point) {}

void SceneGame::showMshHint(const char*) {}

// Reads the shared game type, while ScenePlay's override reads its own type byte; ChangeGameType()
// sets both.
int SceneGame::getMaxTableSeat() const { return table::seatCount(); }

void SceneGame::showChat(int seat, const char* text) {
  if (WMJPlayerFace* face = seatFace(seat)) {
    face->showChat(text);
  }
}

GamePlayer* SceneGame::currentPlayer() const { return table::marks().currentPlayer.get(); }

void SceneGame::setCurrentPlayer(GamePlayer* player) { table::marks().currentPlayer = player; }

GamePlayer* SceneGame::lastDiscarder() const { return table::marks().lastDiscarder.get(); }

void SceneGame::setLastDiscarder(GamePlayer* player) { table::marks().lastDiscarder = player; }
