// The feedback window, which the lobby's feedback button opens.
#include "AppFrame/dialogs/CommonLayout.h"

#include "Lobby/profile/WFeedback.h"

bool CommonLayout::initProfileWindows() {
  m_pFeedback = WFeedback::create();
  return static_cast<bool>(m_pFeedback);
}

void CommonLayout::listProfileWindows(std::vector<VControl*>& windows) const {
  if (m_pFeedback) {
    windows.push_back(m_pFeedback.get());
  }
}

void CommonLayout::onBtnFeedbackClick(VControl*, platform::Point) {
  if (m_pFeedback) {
    m_pFeedback->setVisible(true);
  }
}
