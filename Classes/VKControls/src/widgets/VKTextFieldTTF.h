#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/core/Callback.h"
#include "Platform/core/Ref.h"
#include "Platform/input/TextField.h"
#include "Platform/input/Touch.h"
#include "Platform/storage/Value.h"
#include "VKControls/base/VControl.h"

class VEditBox;

// Soft-keyboard kinds; password mode forces kPassword.
enum VKeyboardType : int { kKeyboardDefault = 0, kKeyboardNumber = 1, kKeyboardPassword = 2 };

// The edit box's text field. It keeps the real text (UTF-8) itself, limits
// it by its length in GBK bytes, masks it with one "*" a byte in password
// mode, wraps it into lines by inserted line breaks when asked, and draws a
// blinking cursor. It hangs on a node above everything and sees every touch
// before the control layer; a touch it claims sets the toolkit's edit-box
// touch mark so that the control layer refuses the same touch.
class VKTextFieldTTF : public platform::TextField, public platform::TouchDelegate {
 public:
  using Member = void (VControl::*)(VControl*);

  // Empty text, left aligned, with the cursor; the changed callback is
  // (target, member). Autoreleased.
  template <class T>
  static VKTextFieldTTF* textFieldWithPlaceHolder(const char* placeHolder, const char* fontName, int fontSize,
                                                  T* target, void (T::*member)(VControl*)) {
    VKTextFieldTTF* field = make(placeHolder, fontName, fontSize);
    if (field != nullptr) {
      field->m_pfnOnChanged = VSenderCallback(target, member);
    }
    return field;
  }
  static VKTextFieldTTF* make(const char* placeHolder, const char* fontName, int fontSize);
  VKTextFieldTTF();
  ~VKTextFieldTTF() override;
  bool init() override;

  // --- input method --------------------------------------------------------
  void openIME();
  void closeIME(int reason = 0);
  bool isImeOpen() const { return isAttached(); }
  static VKTextFieldTTF* getFocusEditor();
  void setFocusEditor();

  // --- text ----------------------------------------------------------------------
  const std::string& getRealText() const { return m_pText; }
  // The real text becomes `text`, shown or masked; with showCursor the
  // cursor stands at its end and this field becomes the focus editor.
  void setRealText(const std::string& text, bool showCursor);
  void setMaxLength(int bytes) { m_nMaxLength = bytes; }
  int getMaxLength() const { return m_nMaxLength; }
  void setPassword(bool password);
  bool isPassword() const { return m_bPassword; }
  void setCanNewLine(bool wrap) { m_bCanNewLine = wrap; }
  bool isCanNewLine() const { return m_bCanNewLine; }
  void setVKeyboardType(int type);
  const std::vector<std::string>& lines() const { return m_lines; }
  // Removes bytes from the end as backspaces would: `count` backspaces.
  void deleteBackwardTimes(int count);

  // --- cursor and box ---------------------------------------------------------------
  void setCursorVisible(bool visible);
  bool isCursorVisible() const;
  void setCursorPosX(float x);
  platform::Point getCursorPosition() const;
  void initCursorTexture(float height);
  void setBoxSize(platform::Size size) { m_boxSize = size; }
  platform::Size getBoxSize() const { return m_boxSize; }
  // The touch box in the field's own coordinates.
  platform::Rect getRect() const;
  bool isInTextField(const platform::Touch& touch) const;

  // --- callbacks ------------------------------------------------------------------------
  // Each sender is the owning edit box.
  template <class T>
  void setOnImeShow(T* target, void (T::*member)(VControl*)) {
    m_pfnOnImeShow = VSenderCallback(target, member);
  }
  template <class T>
  void setOnImeHide(T* target, void (T::*member)(VControl*)) {
    m_pfnOnImeHide = VSenderCallback(target, member);
  }
  template <class T>
  void setOnChanged(T* target, void (T::*member)(VControl*)) {
    m_pfnOnChanged = VSenderCallback(target, member);
  }
  void setOwner(VEditBox* owner);
  VEditBox* getOwner() const;

  // --- engine hooks ---------------------------------------------------------------------
  virtual void onTextFieldAttachWithIME();
  virtual void onTextFieldDetachWithIME();
  virtual void onTextFieldInsertText(std::string_view text);
  virtual void onTextFieldDeleteBackward();
  virtual void keyboardWillHide();
  virtual bool ccTouchBegan(const platform::Touch& touch);
  virtual void ccTouchEnded(const platform::Touch& touch);
  virtual void onChanged();
  virtual void readFromPlist(platform::Dictionary* dict, const char* key);

  void insertText(std::string_view utf8) override { onTextFieldInsertText(utf8); }
  void deleteBackward() override { onTextFieldDeleteBackward(); }
  void returnPressed() override { closeIME(); }
  bool onTouchBegan(const platform::Touch& touch) override { return ccTouchBegan(touch); }
  void onTouchEnded(const platform::Touch& touch) override { ccTouchEnded(touch); }

  void registerTouches();
  void unregisterTouches();
  bool isTouchRegistered() const;
  // Shown, and so is every node above it and the edit box it belongs to.
  bool isShownOnScreen() const;

  void update(float dt) override;
  void onEnter() override;
  void onExit() override;
  void setColor(platform::Color3B color) override;
  void visit() override;

 private:
  void showText();
  std::string maskedText() const;
  float measure(std::string_view text) const;
  void insertWrapped(const std::string& piece);
  void removeBytes(std::size_t count);
  void dropEmptyLastLine();
  void cursorToEnd();
  void rebuildLines();
  void fire(const VSenderCallback& callback);

  platform::Size m_boxSize;
  platform::Ref<platform::Node> m_pCursor;
  platform::Ref<platform::Action> m_pCursorAction;
  platform::Point m_cursorPos;
  std::vector<std::string> m_lines;
  float m_fLineHeight = 0;
  VSenderCallback m_pfnOnImeShow;
  VSenderCallback m_pfnOnImeHide;
  VSenderCallback m_pfnOnChanged;
  bool m_bPassword = false;
  std::string m_pText;
  int m_nMaxLength = 0;
  bool m_bCanNewLine = false;
  platform::Weak<VControl> m_pOwner;
};
