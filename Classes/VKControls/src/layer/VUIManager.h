#pragma once

#include <array>
#include <map>
#include <string>

#include "Platform/core/Array.h"
#include "Platform/core/Callback.h"
#include "Platform/scene/Layer.h"
#include "VKControls/base/VControl.h"
#include "VKControls/navigation/DefineLayout.h"

class VUIManager;

using VKeyCallback = platform::Callback<void(VUIManager* sender)>;

// A scene's control layer: the scene's top-level controls (its base window
// first, pop-ups above), drawn bottom to top and offered touches top down.
// Touches and keys reach the toolkit only through here: the platform's touch
// and keypad dispatchers call the layer, and so does the driver's input.
class VUIManager : public platform::Layer {
 public:
  static VUIManager* create();
  VUIManager();
  ~VUIManager() override;
  bool init() override;

  // The scene names its layer, so that logs and the driver can tell them apart.
  void setName(std::string name) { m_sName = std::move(name); }
  const std::string& getName() const { return m_sName; }

  // --- controls ---------------------------------------------------------------
  // Appends on top; refuses null. Entered at once when the layer is running.
  void addControl(VControl* control);
  void delControl(VControl* control);
  bool hasControl(const VControl* control) const;
  // To the top, but below the modal window; added when absent.
  void bringToFront(VControl* control);
  void sendToBack(VControl* control);
  VControl* getFrontVisibleControl() const;
  // Hides every visible pop-up above the base window.
  void closeAllPopWnd();
  // Restores the navigation layout of the topmost visible pop-up, or the
  // scene's own.
  void showTopWnd();
  std::size_t getControlCount() const { return m_controls.count(); }
  VControl* getControl(std::size_t index) const { return m_controls.at(index); }

  // --- keys ---------------------------------------------------------------------
  template <class T>
  void setOnKeypadClicked(T* target, void (T::*back)(VUIManager*), void (T::*menu)(VUIManager*),
                          void (T::*left)(VUIManager*), void (T::*right)(VUIManager*), void (T::*up)(VUIManager*),
                          void (T::*down)(VUIManager*), void (T::*centre)(VUIManager*)) {
    m_sceneKeys = {VKeyCallback(target, back),  VKeyCallback(target, menu), VKeyCallback(target, left),
                   VKeyCallback(target, right), VKeyCallback(target, up),   VKeyCallback(target, down),
                   VKeyCallback(target, centre)};
  }
  // Only back and menu are ever set for a window; a null target clears them.
  template <class T>
  void setOnKeypadInWindow(T* target, void (T::*back)(VUIManager*), void (T::*menu)(VUIManager*)) {
    clearWindowKeys();
    if (target != nullptr) {
      m_windowKeys[0] = VKeyCallback(target, back);
      m_windowKeys[1] = VKeyCallback(target, menu);
    }
  }
  void clearWindowKeys() { m_windowKeys = {}; }
  // Clears the window keys only while they are the owner's: a window that
  // closes leaves the keys another window set since.
  void clearWindowKeysOf(const platform::Object* owner);
  // A key of the system's codes (1 back .. 7 centre), as the keypad sends it.
  void onKey(int key);

  // --- touches (design points) ------------------------------------------------
  bool ccTouchBegan(platform::Point location);
  void ccTouchMoved(platform::Point location);
  void ccTouchEnded(platform::Point location);
  void ccTouchCancelled();
  platform::Point getLastTouchPoint() const { return m_lastTouch; }

  // --- belonging to the open scene ----------------------------------------------
  void setInControl(bool inControl);
  bool isInControl() const { return m_bInControl; }
  // The layer that is in control now: the open scene's.
  static VUIManager* inControlLayer();
  void setHandlerPriority(int priority) { setTouchPriority(priority); }

  // --- navigation layouts ----------------------------------------------------------
  bool loadLayout(const char* file);
  // Reads layouts from text already in memory.
  bool loadLayoutText(std::string_view content);
  void RegisterControl(const std::string& name, VControl* control);
  VControl* getRegControl(const std::string& name) const;
  void ClearRegControls() { m_registered.clear(); }
  bool useLayout(const std::string& name);
  DefineLayout* getCurrentLayout() const { return m_pCurrentLayout; }
  const std::string& getCurrentLayoutName() const { return m_sCurrentLayoutName; }
  const std::string& getPreviousLayoutName() const { return m_sPreviousLayoutName; }
  DefineDirItem* getDirItem(const std::string& name, DefineGroupItem* group) const;
  DefineLayout* getLayout(const std::string& name) const;
  // The D-pad step of a key: moves or clicks through the focus control and
  // the current layout; true when the key was used up.
  bool onKeypadClicked(int key);
  VControl* findNavigateTo(int key, VControl* control);
  bool setDefalutItem(VControl* control);

  // --- cascades ------------------------------------------------------------------------
  virtual void dark(bool flag);
  virtual void setGrayScale(bool gray);
  void setColor(platform::Color3B color) override;
  platform::Color3B getColor() const override { return m_color; }
  void setOpacity(std::uint8_t opacity) override;
  std::uint8_t getOpacity() const override { return m_opacity; }
  void setOpacityModifyRGB(bool) {}
  bool isOpacityModifyRGB() const { return false; }

  // --- engine --------------------------------------------------------------------------
  void onEnter() override;
  void onExit() override;
  void visit() override;
  bool onTouchBegan(const platform::Touch& touch) override;
  void onTouchMoved(const platform::Touch& touch) override;
  void onTouchEnded(const platform::Touch& touch) override;
  void onTouchCancelled(const platform::Touch& touch) override;
  void keyBackClicked() override { onKey(VKEY_BACK); }
  void keyMenuClicked() override { onKey(VKEY_MENU); }
  void keyLeftClicked() override { onKey(VKEY_LEFT); }
  void keyRightClicked() override { onKey(VKEY_RIGHT); }
  void keyUpClicked() override { onKey(VKEY_UP); }
  void keyDownClicked() override { onKey(VKEY_DOWN); }
  void keyCentreClicked() override { onKey(VKEY_CENTER); }

 private:
  static constexpr std::size_t kKeyCount = 7;
  using KeyCallbacks = std::array<VKeyCallback, kKeyCount>;

  bool callKey(const KeyCallbacks& keys, int key);
  void backKey();
  VControl* findNavigateFrom(int key, VControl* control, std::vector<VControl*>& visited);
  VControl* candidateOf(int key, VControl* control, DefineGroupItem*& group, DefineDirItem*& item);
  void resolveLayout(DefineLayout& layout);
  void resolveItem(DefineLayout& layout, const std::string& name, DefineDirItem& item);
  VControl* resolveNeighbour(DefineLayout& layout, const std::string& neighbour);
  VControl* chooseFocus(DefineLayout& layout) const;
  platform::Point intoParentOf(VControl* control, platform::Point location) const;

  platform::Color3B m_color;
  std::uint8_t m_opacity = 0;
  platform::Array<VControl> m_controls;
  platform::Point m_lastTouch;
  KeyCallbacks m_sceneKeys;
  KeyCallbacks m_windowKeys;
  bool m_bInControl = false;
  std::map<std::string, platform::Weak<VControl>> m_registered;
  LayoutMap m_layouts;
  DefineLayout* m_pCurrentLayout = nullptr;
  std::string m_sPreviousLayoutName;
  std::string m_sCurrentLayoutName;
  std::string m_sName;
};

// The control layer of the scene that is current; the pop-ups join it when
// they are shown. Defined by the application frame.
VUIManager* currentSceneControlLayer();
// Asks the current scene to apply its own navigation layout on `layer`
// (no pop-up has one to restore). Defined by the application frame.
void useSceneNavigateLayout(VUIManager* layer);
