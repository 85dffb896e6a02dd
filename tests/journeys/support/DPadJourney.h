#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ClientCore/players/PlayerManager.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/table/ScenePlay.h"
#include "VKControls/base/VControl.h"
#include "VKControls/windows/VPopupWnd.h"
#include "journeys/support/StackedTableJourney.h"

namespace journey {

// Whether the D-pad focus rests on something the player sees: a shown
// control in shown windows, or my hand at the table while one of its tiles
// stands raised (the table's back window holds the focus for the hand).
inline bool focusIsShown() {
  VControl* focus = VControl::FocusControl.get();
  if (focus == nullptr) {
    return false;
  }
  // Shown, in shown windows up to the pop-up the control layer draws on top.
  for (const platform::Node* up = focus; up != nullptr; up = up->getParent()) {
    if (!up->isVisible()) {
      return false;
    }
    if (dynamic_cast<const VPopupWnd*>(up) != nullptr) {
      break;
    }
  }
  ScenePlay* table = ScenePlay::singleton();
  if (table == nullptr || focus != table->backWindow()) {
    return true;
  }
  auto* me = dynamic_cast<GamePlayer*>(PlayerManager::Singleton()->Myself());
  return me != nullptr && me->hasRaisedTile();
}

// A journey played by the remote's keys: every key is followed by a frame,
// and the focus is checked after it.
class DPadJourney : public StackedTableJourney {
 protected:
  static constexpr int kFrameMs = 34;
  static constexpr int kWalkLimit = 24;

  // One key as the remote sends it ("left", "centre", "back", "menu", ...).
  void key(const std::string& name) {
    ASSERT_TRUE(run("key " + name)) << name;
    ++keys;
    session->step(kFrameMs);
    if (!focusIsShown()) {
      ++hiddenFocus;
      ADD_FAILURE() << "after " << name << " the focus rests on nothing shown";
    }
  }

  // Walks the focus to the control by arrows, choosing each arrow from where
  // the two lie on the screen; true when the focus got there.
  bool walkTo(VControl* target) {
    for (int i = 0; i < kWalkLimit; ++i) {
      VControl* focus = VControl::FocusControl.get();
      if (focus == target) {
        return true;
      }
      if (focus == nullptr || target == nullptr) {
        return false;
      }
      key(arrowTowards(focus, target));
      if (VControl::FocusControl.get() == focus) {
        // Blocked that way: try across.
        key(sideways(focus, target));
      }
    }
    return VControl::FocusControl.get() == target;
  }

  static platform::Point centreOf(const VControl* control) {
    platform::Size size = control->getContentSize();
    return control->convertToWorldSpace({size.width / 2, size.height / 2});
  }

  static std::string arrowTowards(const VControl* from, const VControl* to) {
    platform::Point a = centreOf(from);
    platform::Point b = centreOf(to);
    float rowHeight = std::max(20.0f, std::min(from->getContentSize().height, to->getContentSize().height) / 2);
    if (std::fabs(b.y - a.y) > rowHeight) {
      return b.y > a.y ? "up" : "down";
    }
    return b.x > a.x ? "right" : "left";
  }

  static std::string sideways(const VControl* from, const VControl* to) {
    return centreOf(to).x >= centreOf(from).x ? "right" : "left";
  }

  int keys = 0;
  int hiddenFocus = 0;
};

}  // namespace journey
