// The seat players' and the table effects' calls, answered by the table
// surface in use (the table scene's unless another is installed).
#include "GAME/seat/SeatFaceHooks.h"
#include "GAME/seat/SeatTableHooks.h"
#include "GAME/seat/WMJPlayerFace.h"
#include "GAME/table/ScenePlay.h"
#include "GAME/table/SceneTableSurface.h"
#include "GAME/widgets/TableEffectHooks.h"
#include "Platform/audio/AudioEngine.h"

namespace table {

namespace {

// A function-local static holds the one slot that installSurface writes and surface reads. It
// returns a reference to the pointer so that both work on the same variable, which starts out
// null.
TableSurface*& installedSurface() {
  static TableSurface* installed = nullptr;
  return installed;
}

// The badge pictures the table's layout lists for ranks 1, 2, 3 and the rest.
constexpr int kLastRankWithOwnBadge = 3;
// This is an index into the scene's picture list, not a rank: ranks 1 to 3 take entries 0 to 2,
// and entry 3 serves the rest.
constexpr std::size_t kOtherRankBadge = 3;

}  // namespace

// The slot is read at each call, so a change of surface takes effect from the next call. Callers
// should not keep the reference across installSurface.
TableSurface& surface() {
  static SceneTableSurface sceneSurface;
  TableSurface* installed = installedSurface();
  return installed != nullptr ? *installed : sceneSurface;
}

// Only the pointer is kept, with no ownership taken. The installer must keep the object alive
// until another surface or null takes its place.
void installSurface(TableSurface* replacement) { installedSurface() = replacement; }

int tableState() { return surface().tableState(); }

VTimer* turnTimer() { return surface().turnTimer(); }

WCPGBar* claimBar() { return surface().claimBar(); }

WMJPlayerFace* seatFace(int direction) { return surface().seatFace(direction); }

void hideSeatFaces() { surface().hideSeatFaces(); }

// The point is the face's position plus its own animation offset. A seat without a face gives a
// default point, so the result alone does not tell the caller that the seat was empty. The second
// argument is ignored.
platform::Point seatFacePoint(int direction, const char*) {
  WMJPlayerFace* face = seatFace(direction);
  if (face == nullptr) {
    return platform::Point{};
  }
  return face->getPosition() + face->m_aniPos;
}

void showOutcardHint(bool show) { surface().showOutcardHint(show); }

void showTingCardSprits(bool show, int kind, int index) { surface().showTingCardSprits(show, kind, index); }

void hideDiceBoard() { surface().hideDiceBoard(); }

void hidePiaoChooser() { surface().hidePiaoChooser(); }

void showCallBoard() { surface().showCallBoard(); }

void setReadyButtonVisible(bool visible) { surface().setReadyButtonVisible(visible); }

void hideLastTileBox() { surface().hideLastTileBox(); }

int remainCards() { return surface().remainCards(); }

void showRemainCards(int count) { surface().showRemainCards(count); }

void setBanker(int direction) { surface().setBanker(direction); }

void setControlPanelEnabled(bool enabled) { surface().setControlPanelEnabled(enabled); }

void startAnimotion(int kind, platform::Point at, int flag) { surface().startAnimotion(kind, at, flag); }

void showSeatPiao(int direction, const std::string& text) { surface().showSeatPiao(direction, text); }

void playTableEffect(const char* name) {
  if (name != nullptr) {
    platform::AudioEngine::shared().playEffect("sound/" + std::string(name) + ".ogg", false);
  }
}

// The null test has to come before the call: the surface takes a std::string, and building one
// from a null pointer is undefined.
void addSeatFaceIcon(int direction, const char* name) {
  if (name != nullptr) {
    surface().addSeatFaceIcon(direction, name);
  }
}

// Reads the table scene directly, not the surface in use, and gives an empty path when there is no
// scene. Rank 2 gives index 1, while ranks 0, -1 and 7 all give index 3.
std::string rankBadgePicture(int rank) {
  ScenePlay* scene = ScenePlay::singleton();
  if (scene == nullptr) {
    return "";
  }
  std::size_t index = rank >= 1 && rank <= kLastRankWithOwnBadge ? static_cast<std::size_t>(rank - 1) : kOtherRankBadge;
  return scene->m_sOrdPath[index];
}

}  // namespace table
