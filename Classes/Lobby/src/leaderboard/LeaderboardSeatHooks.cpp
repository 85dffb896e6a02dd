// What the table's seat faces read of the leaderboard.
#include "AppFrame/dialogs/CommonLayout.h"
#include "GAME/seat/SeatFaceHooks.h"
#include "Lobby/leaderboard/WLeaderboard.h"

namespace table {

bool leaderboardsEnabled() {
  CommonLayout* common = CommonLayout::singleton();
  return common != nullptr && common->m_bHasLeaderboard && common->m_pLeaderboard;
}

int leaderboardPlace(const std::string& nickname) {
  if (!leaderboardsEnabled()) {
    return 0;
  }
  return CommonLayout::singleton()->m_pLeaderboard->hasInLeaderboard(nickname.c_str());
}

}  // namespace table
