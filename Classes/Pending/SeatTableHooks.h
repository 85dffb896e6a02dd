#pragma once

#include <array>
#include <string>
#include <vector>

#include "GAME/seat/WMJPlayerFace.h"
#include "GAME/widgets/VTimer.h"
#include "GAME/widgets/WCPGBar.h"
#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"

namespace platform {
class Node;
}

// Stands in for the table scene's part the seat player calls until the
// scene is built: the pieces it is given, and what it was asked, kept so
// that it can be looked at.
namespace pending {

struct SeatTable {
  int tableState = 0;
  platform::Ref<VTimer> timer;
  platform::Ref<WCPGBar> claimBar;
  std::array<platform::Ref<WMJPlayerFace>, 4> faces;
  int remainCards = 0;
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
};

SeatTable& seatTable();
void setBackWindow(platform::Node* window);

}  // namespace pending
