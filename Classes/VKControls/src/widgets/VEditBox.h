#pragma once

#include <string>

#include "Platform/core/Ref.h"
#include "VKControls/base/VControl.h"
#include "VKControls/base/VFocusFrame.h"
#include "VKControls/widgets/VKTextFieldTTF.h"

// A text input control. Its text field is not its child: it hangs on a node
// above everything (z-order 9999) and the edit box keeps it placed over
// itself. Limits count GBK bytes. The field is hidden while a window other
// than the one holding the edit box is modal, and an edit box inside a hidden
// window neither draws nor takes taps.
class VEditBox : public VControl {
 public:
  static constexpr int kTopZOrder = 9999;

  // The field joins `node` when one is given.
  static VEditBox* create(platform::Node* node);
  ~VEditBox() override;

  void setTopNode(platform::Node* node);
  void setOwner(platform::Node* node);
  void setInputText(const std::string& text, bool showCursor = false);
  const std::string& getInputText() const { return m_pTextField->getRealText(); }
  void setMaxLength(int bytes) { m_pTextField->setMaxLength(bytes); }
  int getMaxLength() const { return m_pTextField->getMaxLength(); }
  void setPlaceHolder(const char* text) { m_pTextField->setPlaceHolder(text != nullptr ? text : ""); }
  void setPassword(bool password) { m_pTextField->setPassword(password); }
  bool isPassword() const { return m_pTextField->isPassword(); }
  void setKeyboardType(int type) { m_pTextField->setVKeyboardType(type); }
  void openIME() { m_pTextField->openIME(); }
  // Only when this box's field has the input focus.
  void closeIME();
  void textFieldDeleteBackward(int count) { m_pTextField->deleteBackwardTimes(count); }
  template <class T>
  void setOnImeShow(T* target, void (T::*member)(VControl*)) {
    m_pTextField->setOnImeShow(target, member);
  }
  template <class T>
  void setOnImeHide(T* target, void (T::*member)(VControl*)) {
    m_pTextField->setOnImeHide(target, member);
  }
  template <class T>
  void setOnChanged(T* target, void (T::*member)(VControl*)) {
    m_pTextField->setOnChanged(target, member);
  }
  VKTextFieldTTF* getTextField() const { return m_pTextField.get(); }

  virtual void setVisible(bool visible, bool showCursor);
  using VControl::setVisible;

  static void readDefaultFocusFromPlist(platform::Dictionary* dict, const char* key);
  static VFocusFrame m_defFocusImg;

  // Keys: "fontname", "fontsize", "fontcolor", "placeHolder", "boCanNewLine".
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void setCanTouch(bool canTouch) override;
  void setContentSize(platform::Size size) override;
  void doUpdate(float dt) override;
  void doTouchEnd(platform::Point local) override;
  void onFocusOff() override;
  void draw() override;

  platform::Ref<VKTextFieldTTF> m_pTextField;

 private:
  // Whether a modal window other than the one holding this box is up.
  bool hiddenByModal() const;
  void placeTextField();
};
