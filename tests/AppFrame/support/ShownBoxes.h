#pragma once

#include <string>
#include <vector>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "VKControls/widgets/VButton.h"

namespace apptest {

struct ShownBox {
  std::string text;
  bool ok = false;
  bool cancel = false;
};

// What the one message box shows now, then whatever waited behind it, oldest
// first. Each is answered (Cancel when it offers Cancel, else OK) so that the
// next one comes up, as a player would clear them.
inline std::vector<ShownBox> takeShownBoxes() {
  WMsgBox* box = CommonLayout::singleton()->m_pMsgBox.get();
  std::vector<ShownBox> shown;
  for (int guard = 0; box->isVisible() && guard < 64; ++guard) {
    ShownBox entry{box->shownText(), box->okButton()->isVisible(), box->cancelButton()->isVisible()};
    shown.push_back(entry);
    VButton* answer = entry.cancel ? box->cancelButton() : box->okButton();
    box->onBtnClicked(answer, platform::Point{});
  }
  return shown;
}

// Answers the message shown now with OK or Cancel.
inline void answerShownBox(bool ok) {
  WMsgBox* box = CommonLayout::singleton()->m_pMsgBox.get();
  box->onBtnClicked(ok ? box->okButton() : box->cancelButton(), platform::Point{});
}

}  // namespace apptest
