/*
 * Declares the modal text question, whose answer stays in the box: the callback is given the box
 * as its sender and takes the text and the result from there.
 */
#pragma once

#include <string>

#include "Platform/core/Ref.h"
#include "VKControls/windows/VPopupWnd.h"

class VButton;
class VEditBox;
class VImage;
class VRichText;

// A box with a prompt, one text field and OK and Cancel. The caller's
// callback reads the typed text and whether OK closed the box.
class WMsgBoxInput : public VPopupWnd {
 public:
  static constexpr const char* kSection = "inputMsgBox";
  static constexpr const char* kNavigateLayout = "WMsgBoxInput";
  // Counted in bytes, not characters: in UTF-8 a common Chinese character takes three, so five of
  // them fill 15 of the 16.
  static constexpr int kMaxInputBytes = 16;

  static WMsgBoxInput* create();
  WMsgBoxInput();
  ~WMsgBoxInput() override;
  bool init() override;

  void showMsg(const char* prompt, VSenderCallback callback);
  template <class T>
  void showMsg(const char* prompt, T* target, void (T::*member)(VControl*)) {
    showMsg(prompt, VSenderCallback(target, member));
  }
  const std::string& getInputText() const;
  VEditBox* editBox() const { return m_pInputTxt.get(); }
  VButton* okButton() const { return m_pBtnOK.get(); }
  VButton* cancelButton() const { return m_pBtnCancel.get(); }

  void onBtnClicked(VControl* sender, platform::Point at);
  void onBackClicked(VControl* sender, platform::Point at);

  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void setVisible(bool visible) override;
  void visit() override;

  // True only after OK. showMsg clears it, and onBtnClicked sets it just before the callback.
  bool m_bOk = false;

 private:
  void buildControls();
  void attachFieldToScene();
  void registerWithNavigation();

  platform::Ref<VWindow> m_pBack;
  platform::Ref<VButton> m_pBtnOK;
  platform::Ref<VButton> m_pBtnCancel;
  platform::Ref<VRichText> m_pMsg;
  platform::Ref<VImage> m_pInputBg;
  // May be empty; then a touch on the box outside its buttons closes it.
  VSenderCallback m_selector;
  platform::Ref<VEditBox> m_pInputTxt;
  platform::Point m_ptBackLayout;
  // Time of the last change between shown and hidden, from which visit counts the zoom.
  unsigned m_nShownAt = 0;
};
