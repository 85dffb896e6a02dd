#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "VKControls/windows/VWindow.h"

// A window that pops up over a scene and closes again. Shown, it goes to the
// top of the current scene's control layer; the back key closes the topmost
// visible one; it names its own D-pad navigation layout.
class VPopupWnd : public VWindow {
 public:
  static VPopupWnd* create();
  ~VPopupWnd() override;

  void setVisible(bool visible) override;
  // The close action: hides the pop-up.
  virtual void onClose();
  // Closes the pop-up when it is visible; true when it did.
  bool onSceneTouchBack();

  const std::string& getLayoutName() const { return m_sLayoutName; }
  void setLayoutName(std::string name) { m_sLayoutName = std::move(name); }

 protected:
  // Registers each control under its navigation name with the current
  // scene's control layer, then applies the pop-up's own layout there.
  void registerAndUseLayout(std::initializer_list<std::pair<const char*, VControl*>> controls);
  // A layout's first focus may be a control this showing hides: the focus
  // then goes to the first of the candidates the player can see.
  static void keepFocusShown(std::initializer_list<VControl*> candidates);

  // Marks the pop-up as taking up its navigation layout while it lives. The
  // layout gives the focus to the control it remembers, which may be a tab:
  // a tab's focus handler asks takingLayout() to tell that from the player's
  // choice.
  class TakingLayout {
   public:
    explicit TakingLayout(VPopupWnd& popup) : m_popup(popup) { m_popup.m_bTakingLayout = true; }
    ~TakingLayout() { m_popup.m_bTakingLayout = false; }
    TakingLayout(const TakingLayout&) = delete;
    TakingLayout& operator=(const TakingLayout&) = delete;

   private:
    VPopupWnd& m_popup;
  };
  bool takingLayout() const { return m_bTakingLayout; }

  // Empty: the pop-up has no navigation layout of its own.
  std::string m_sLayoutName;

 private:
  bool m_bTakingLayout = false;
};
