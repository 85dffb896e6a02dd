/*
 * Answers the table's queries from public fields that a test fills in, and turns the table's
 * commands into flags, counters and lists in those same fields. Code under test reaches the object
 * through the pointer that the constructor installs, so it must exist before that code asks for
 * the table. Some fields work both ways: a count written by showRemainCards is what remainCards
 * returns next.
 */
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "GAME/seat/WMJPlayerFace.h"
#include "GAME/table/TableSurface.h"
#include "GAME/widgets/VTimer.h"
#include "GAME/widgets/WCPGBar.h"
#include "Platform/core/Ref.h"

namespace seattest {

// A table without a scene for the seats and effects under test: it holds the
// pieces a test gives it (timer, claim bar, faces) and keeps what it was
// asked, to be looked at. It is in use from its making to its end.
class RecordingTableSurface : public TableSurface {
 public:
  RecordingTableSurface() { table::installSurface(this); }
  // Clears the installed pointer without looking whose it is, so two of these must not overlap in
  // lifetime: the end of one would uninstall the other.
  ~RecordingTableSurface() override { table::installSurface(nullptr); }
  // The installed pointer is this object's address, and a copy's destructor would uninstall the
  // original.
  RecordingTableSurface(const RecordingTableSurface&) = delete;
  RecordingTableSurface& operator=(const RecordingTableSurface&) = delete;

  int tableState() override { return state; }
  // Lends a plain pointer, null until a test sets the field; the Ref here keeps ownership.
  VTimer* turnTimer() override { return timer.get(); }
  WCPGBar* claimBar() override { return bar.get(); }
  WMJPlayerFace* seatFace(int direction) override {
    // Directions run from 0 to 3. Anything else gives null, as does a place whose face was not
    // set, so callers check one result for both.
    if (direction < 0 || direction >= static_cast<int>(faces.size())) {
      return nullptr;
    }
    return faces[static_cast<std::size_t>(direction)].get();
  }
  void hideSeatFaces() override {
    for (const platform::Ref<WMJPlayerFace>& face : faces) {
      if (face) {
        face->setVisible(false);
      }
    }
  }
  void showOutcardHint(bool show) override { outcardHint = show; }
  // Shows and hides share one list in call order; the middle argument is dropped.
  void showTingCardSprits(bool show, int, int index) override { tingShows.push_back(show ? index : -1); }
  void hideDiceBoard() override { ++diceBoardHides; }
  void hidePiaoChooser() override { ++piaoChooserHides; }
  void showCallBoard() override { ++callBoards; }
  void setReadyButtonVisible(bool visible) override { readyButtonVisible = visible; }
  void hideLastTileBox() override { ++lastTileBoxHides; }
  int remainCards() override { return remaining; }
  void showRemainCards(int count) override { remaining = count; }
  void setBanker(int direction) override { bankerDirection = direction; }
  void setControlPanelEnabled(bool enabled) override { controlPanelEnabled = enabled; }
  void startAnimotion(int kind, platform::Point, int) override { animations.push_back(kind); }
  void showSeatPiao(int direction, const std::string& text) override {
    // A text for a direction outside 0 to 3 is dropped without a trace, unlike an icon, which is
    // recorded first.
    if (direction >= 0 && direction < static_cast<int>(piaoTexts.size())) {
      piaoTexts[static_cast<std::size_t>(direction)] = text;
    }
  }
  void addSeatFaceIcon(int direction, const std::string& name) override {
    // Recorded before the face is looked up, so a test without faces, or with a bad direction,
    // still sees the request.
    faceIcons.emplace_back(direction, name);
    if (WMJPlayerFace* face = seatFace(direction)) {
      face->addIcon(name.c_str());
    }
  }

  int state = 0;
  platform::Ref<VTimer> timer;
  platform::Ref<WCPGBar> bar;
  std::array<platform::Ref<WMJPlayerFace>, 4> faces;
  int remaining = 0;
  // Stays -1 until setBanker is called, which tells "never set" from seat 0.
  int bankerDirection = -1;
  bool outcardHint = false;
  bool readyButtonVisible = false;
  bool controlPanelEnabled = false;
  int callBoards = 0;
  int diceBoardHides = 0;
  int piaoChooserHides = 0;
  int lastTileBoxHides = 0;
  std::vector<int> tingShows;  // hand index shown, -1 for a hide
  std::vector<int> animations;
  std::array<std::string, 4> piaoTexts;
  std::vector<std::pair<int, std::string>> faceIcons;
};

}  // namespace seattest
