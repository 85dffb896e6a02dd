#include "Pending/SeatTableHooks.h"

#include "GAME/seat/SeatTableHooks.h"
#include "GAME/seat/WMJPlayerFace.h"
#include "GAME/widgets/VTimer.h"
#include "GAME/widgets/WCPGBar.h"
#include "Platform/scene/Node.h"

namespace {

platform::Ref<platform::Node>& window() {
  static platform::Ref<platform::Node> held;
  return held;
}

}  // namespace

namespace pending {

SeatTable& seatTable() {
  static SeatTable shared;
  return shared;
}

void setBackWindow(platform::Node* node) { window() = platform::Ref<platform::Node>(node); }

}  // namespace pending

namespace table {

platform::Node* backWindow() { return window().get(); }
int tableState() { return pending::seatTable().tableState; }
VTimer* turnTimer() { return pending::seatTable().timer.get(); }
WCPGBar* claimBar() { return pending::seatTable().claimBar.get(); }

WMJPlayerFace* seatFace(int direction) {
  auto& faces = pending::seatTable().faces;
  if (direction < 0 || direction >= static_cast<int>(faces.size())) {
    return nullptr;
  }
  return faces[static_cast<std::size_t>(direction)].get();
}

platform::Point seatFacePoint(int direction, const char*) {
  WMJPlayerFace* face = seatFace(direction);
  return face != nullptr ? face->getPosition() : platform::Point{};
}

void showOutcardHint(bool show) { pending::seatTable().outcardHint = show; }
void showTingCardSprits(bool show, int, int index) { pending::seatTable().tingShows.push_back(show ? index : -1); }
void hideDiceBoard() { ++pending::seatTable().diceBoardHides; }
void hidePiaoChooser() { ++pending::seatTable().piaoChooserHides; }
void showCallBoard() { ++pending::seatTable().callBoards; }
void setReadyButtonVisible(bool visible) { pending::seatTable().readyButtonVisible = visible; }
void hideLastTileBox() { ++pending::seatTable().lastTileBoxHides; }
int remainCards() { return pending::seatTable().remainCards; }
void showRemainCards(int count) { pending::seatTable().remainCards = count; }
void setBanker(int direction) { pending::seatTable().bankerDirection = direction; }
void setControlPanelEnabled(bool enabled) { pending::seatTable().controlPanelEnabled = enabled; }
void startAnimotion(int kind, platform::Point, int) { pending::seatTable().animations.push_back(kind); }
void showSeatPiao(int direction, const std::string& text) {
  if (direction >= 0 && direction < 4) {
    pending::seatTable().piaoTexts[static_cast<std::size_t>(direction)] = text;
  }
}
int roomRate() { return pending::seatTable().roomRate; }

}  // namespace table
