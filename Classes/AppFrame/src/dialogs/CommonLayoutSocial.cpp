// Leaderboards, personal centre, help and feedback.
#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "Lobby/leaderboard/WLeaderboard.h"
#include "Platform/storage/Value.h"
#include "VKControls/widgets/VCheckBox.h"

namespace {

bool layoutFlagIsOne(const char* key) {
  platform::Dictionary* layout = UIConfig::sharedDict();
  platform::Dictionary* boxes = layout != nullptr ? layout->dictionary(CommonLayout::kBoxesSection) : nullptr;
  return boxes != nullptr && boxes->integer(key) == 1;
}

}  // namespace

bool CommonLayout::initSocialWindows() {
  if (!layoutFlagIsOne("boHasLeaderboard")) {
    return true;
  }
  m_pLeaderboard = WLeaderboard::create();
  if (!m_pLeaderboard) {
    return false;
  }
  m_bHasLeaderboard = true;
  m_pLeaderboard->m_bFullScreen = layoutFlagIsOne("LeaderboardDisplay");
  if (m_pLeaderboard->m_bFullScreen) {
    m_pLeaderboard->setFitScreen(true);
  } else {
    // Embedded in the lobby, it has no navigation layout of its own.
    m_pLeaderboard->setLayoutName("");
  }
  return true;
}

// The leaderboard is placed by the lobby alone: in its content layer, or
// in its control layer when it is a full-screen window.
void CommonLayout::listSocialWindows(std::vector<VControl*>&) const {}

void CommonLayout::showLeaderboard() {
  if (!m_pLeaderboard) {
    return;
  }
  m_pLeaderboard->goldTab()->setChecked(true);
  m_pLeaderboard->onCbTotalGoldRankClick(m_pLeaderboard->goldTab(), platform::Point{});
}

void CommonLayout::queryLeaderboard() {
  if (!m_bHasLeaderboard || !m_pLeaderboard) {
    return;
  }
  if (UIConfig::auditing) {
    m_pLeaderboard->charmTab()->setChecked(true);
    m_pLeaderboard->onCbCharm(m_pLeaderboard->charmTab(), platform::Point{});
    return;
  }
  showLeaderboard();
}

void CommonLayout::refreshLeaderboardAtLogin() {
  if (!m_pLeaderboard) {
    return;
  }
  m_pLeaderboard->clearData();
  queryLeaderboard();
  m_pLeaderboard->setVisible(!m_pLeaderboard->m_bFullScreen);
}
