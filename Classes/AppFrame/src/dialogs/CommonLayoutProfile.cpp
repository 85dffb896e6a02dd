// The feedback window, which the lobby's feedback button opens, and the
// remote-control instruction, which the table opens in D-pad mode.
#include "AppFrame/dialogs/CommonLayout.h"

#include "Lobby/profile/WFeedback.h"
#include "Lobby/profile/WOPInstruction.h"

bool CommonLayout::initProfileWindows() {
  m_pFeedback = WFeedback::create();
  m_pOPInstruction = WOPInstruction::create();
  return m_pFeedback && m_pOPInstruction;
}

void CommonLayout::listProfileWindows(std::vector<VControl*>& windows) const {
  if (m_pFeedback) {
    windows.push_back(m_pFeedback.get());
  }
  if (m_pOPInstruction) {
    windows.push_back(m_pOPInstruction.get());
  }
}

void CommonLayout::onBtnFeedbackClick(VControl*, platform::Point) {
  if (m_pFeedback) {
    m_pFeedback->setVisible(true);
  }
}
