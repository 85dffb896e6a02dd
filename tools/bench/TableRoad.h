#pragma once

#include <functional>
#include <string>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/login/WRegister.h"
#include "ClientCore/app/SceneManager.h"
#include "DriveSession.h"
#include "FrameReport.h"
#include "GAME/settlement/WBalance.h"
#include "GAME/table/ScenePlay.h"
#include "GAME/tablewin/WAutoOutCard.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/room/SceneRoom.h"
#include "Platform/scene/Director.h"
#include "ShopRewards/notice/WNotice.h"
#include "VKControls/widgets/VButton.h"

// A newcomer's road through the client in the driver, for the benchmarks:
// the first start's registration (which quick-starts into a room), back to
// the lobby, a room of the four-seat chooser, its table with auto-play on,
// and the settlement at the end of each hand. Every frame it runs is handed
// to the watcher, so that a benchmark can time or measure it.
class TableRoad {
 public:
  using Watcher = std::function<void()>;

  TableRoad(drive::DriveSession& session, Watcher watcher) : session_(session), watcher_(std::move(watcher)) {}

  // Real frames cover this much more clock time each; the table's
  // animations and the service's waits count on the clock, so a long hand
  // takes fewer frames.
  void setExtraMsPerFrame(int extra) { extraMs_ = extra; }

  // From the splash to the lobby: false with the step that failed.
  bool toLobby(std::string& failed) {
    if (!framesUntil([] { return SceneManager::singleton()->scene() != nullptr && registrationShown(); },
                     kSceneWaitMs)) {
      failed = "the first start's registration";
      return false;
    }
    frames(kSettleMs);
    // The quick start seats the newcomer at a table within a few seconds,
    // so the room is left before that. The notices' free-gift tab opens in
    // the lobby on the way back.
    if (!tap("btnOK") || !framesUntil([] { return in(SceneRoom::singleton()); }, kSceneWaitMs)) {
      failed = "the registration's quick start into a room";
      return false;
    }
    frames(kQuickMs);
    if (!tap("btnReturn") || !arrive([] { return in(SceneHall::singleton()); })) {
      failed = "the way back to the lobby";
      return false;
    }
    closeNotice();
    return true;
  }

  // From the lobby through the four-seat chooser and a room to a dealt
  // table with auto-play on.
  bool toTable(std::string& failed) {
    if (!tap("btnOrdinary")) {
      failed = "the lobby's four-seat card";
      return false;
    }
    frames(kSettleMs);
    if (!tapText("房") || !arrive([] { return in(SceneRoom::singleton()); })) {
      failed = "a room of the chooser";
      return false;
    }
    if (!framesUntil([] { return tableDealt(); }, kSeatWaitMs)) {
      failed = "a dealt table";
      return false;
    }
    if (!autoPlayOn()) {
      failed = "the table's auto-play button";
      return false;
    }
    return true;
  }

  // Plays on until the settlement of the hand is open.
  bool untilSettlement() {
    return framesUntil([] { return settlementShown(); }, kHandWaitMs);
  }

  // Continue on the settlement, until the next hand is dealt, and turn
  // auto-play on again: it ends with each hand.
  bool nextHand() {
    WBalance* balance = ScenePlay::singleton()->balance();
    VButton* next = balance->continueButton();
    if (next == nullptr) {
      return false;
    }
    balance->onBtnContinueClick(next, {});
    // The last hand's deal counts as done until the next hand starts.
    if (!framesUntil([] { return !settlementShown() && !tableDealt(); }, kSeatWaitMs) ||
        !framesUntil([] { return tableDealt(); }, kSeatWaitMs)) {
      return false;
    }
    return autoPlayOn();
  }

  static bool in(platform::Scene* scene) { return SceneManager::singleton()->scene() == scene; }

 private:
  static constexpr int kSceneWaitMs = 15000;
  static constexpr int kSeatWaitMs = 60000;
  static constexpr int kHandWaitMs = 600000;
  static constexpr int kSettleMs = 2000;
  static constexpr int kQuickMs = 300;

  static bool registrationShown() { return WRegister::existing() != nullptr && WRegister::existing()->isVisible(); }
  static bool tableDealt() {
    ScenePlay* table = ScenePlay::singleton();
    return table != nullptr && in(table) && table->dealDone();
  }
  // The overlay the table shows while it plays for me.
  static bool autoPlayShown() {
    WAutoOutCard* overlay = CommonLayout::singleton()->m_pAutoOutCard.get();
    return overlay != nullptr && overlay->isVisible();
  }
  static bool settlementShown() {
    ScenePlay* table = ScenePlay::singleton();
    return table != nullptr && in(table) && table->balance() != nullptr && table->balance()->isVisible();
  }

  void frame() {
    if (extraMs_ > 0) {
      session_.clock().advance(static_cast<std::uint64_t>(extraMs_));
    }
    session_.frameOnce();
    watcher_();
  }

  void frames(int milliseconds) {
    for (int spent = 0; spent < milliseconds; spent += frameMs()) {
      frame();
    }
  }

  // Frames until the condition holds; false when it never did in the time.
  bool framesUntil(const std::function<bool()>& done, int limitMs) {
    for (int spent = 0; spent < limitMs; spent += frameMs()) {
      if (done()) {
        return true;
      }
      frame();
    }
    return done();
  }

  // A moment after the deal, the table's auto-play button, unless the
  // service already plays for me (it does once my time ran out).
  bool autoPlayOn() {
    frames(kSettleMs);
    return autoPlayShown() || tap("btnAutoOutCard");
  }

  // A scene that opened takes a moment to lay itself out and slide in.
  bool arrive(const std::function<bool()>& done) {
    if (!framesUntil(done, kSceneWaitMs)) {
      return false;
    }
    frames(kSettleMs);
    return true;
  }

  int frameMs() const { return drive::DriveSession::kFrameMs + extraMs_; }

  // A tap as the driver makes it, on the topmost control with that key:
  // press, a frame, release, a frame.
  bool tap(const std::string& key) {
    auto centre = drive::controlCentre(platform::Director::shared().lastFrame(), key);
    if (!centre) {
      return false;
    }
    tapAt(centre->x, centre->y);
    return true;
  }

  bool tapText(const std::string& wanted) {
    Json::Value shown = session_.frame();
    for (const Json::Value& text : shown["texts"]) {
      if (text["text"].asString().find(wanted) != std::string::npos) {
        const Json::Value& rect = text["rect"];
        tapAt(rect[0].asFloat() + rect[2].asFloat() / 2, rect[1].asFloat() + rect[3].asFloat() / 2);
        return true;
      }
    }
    return false;
  }

  void tapAt(float x, float y) {
    session_.touch(kPress, x, y);
    frame();
    session_.touch(kRelease, x, y);
    frame();
  }

  // A first start opens the notices' free-gift tab over the lobby.
  void closeNotice() {
    WNotice* notice = CommonLayout::singleton()->m_pNotice.get();
    if (notice != nullptr && notice->isVisible()) {
      session_.execute("key back");
      frames(kSettleMs);
    }
  }

  static constexpr int kPress = 0;
  static constexpr int kRelease = 2;

  drive::DriveSession& session_;
  Watcher watcher_;
  int extraMs_ = 0;
};
