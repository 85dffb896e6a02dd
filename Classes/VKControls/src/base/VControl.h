#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Platform/core/Affine.h"
#include "Platform/core/Callback.h"
#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "Platform/scene/Node.h"
#include "Platform/storage/Value.h"

namespace platform {
class Sprite;
}

// The system's own key codes, shared by controls and the control layer.
enum VKey : int {
  VKEY_BACK = 1,
  VKEY_MENU = 2,
  VKEY_LEFT = 3,
  VKEY_RIGHT = 4,
  VKEY_UP = 5,
  VKEY_DOWN = 6,
  VKEY_CENTER = 7,
};

class VControl;

// Callback shapes of controls. Each is a (target, member) pair held weakly;
// it fires only when both halves are set.
using VVisibleCallback = platform::Callback<void(VControl* sender, bool visible)>;
using VTouchCallback = platform::Callback<void(VControl* sender, platform::Point at)>;
using VRangeCallback = platform::Callback<void(VControl* sender, platform::Point at, bool* inRange)>;
using VSenderCallback = platform::Callback<void(VControl* sender)>;
using VUpdateCallback = platform::Callback<void(VControl* sender, float dt)>;
using VNavigateCallback = platform::Callback<int(VControl* sender, int key)>;

// Base of every control, window and timed sprite.
//
// Ownership: create() hands the new control to the frame's autorelease pool,
// as every counted object of the client. A parent keeps its children alive;
// anyone else who keeps a control holds a platform::Ref to it. References that
// must clear themselves when the control dies (focus, last-selected, modal,
// need-close) are weak.
//
// Touch points handed to onTouchBegan/Move/End are in the parent's
// coordinates; the control subtracts its position (anchor, scale and rotation
// are not applied) and offers the local point to its children, topmost first.
class VControl : public platform::Node {
 public:
  static VControl* create();
  VControl();
  ~VControl() override;

  // --- creation and layout -------------------------------------------------
  bool init() override;
  // Reads "pos" and "size" of the key's section; no section: nothing changes.
  // Remembers the key, which the control reports when it draws.
  virtual void readFromPlist(platform::Dictionary* dict, const char* key);
  // The dictionary under the key, or null (null dictionary or key, missing
  // key, value of another kind).
  static platform::Dictionary* getSectionByKey(platform::Dictionary* dict, const char* key);
  // The text under `key` in the named section; empty when either is missing.
  static std::string readPListString(platform::Dictionary* dict, const char* section, const char* key);
  const std::string& layoutKey() const { return m_sLayoutKey; }
  void setLayoutKey(std::string key) { m_sLayoutKey = std::move(key); }

  // --- callbacks -------------------------------------------------------------
  template <class T>
  void setOnVisible(T* target, void (T::*member)(VControl*, bool)) {
    m_pfnOnVisible = VVisibleCallback(target, member);
  }
  // A null member leaves that event without callback.
  template <class T>
  using TouchMember = void (T::*)(VControl*, platform::Point);
  template <class T>
  void setOnTouches(T* target, std::type_identity_t<TouchMember<T>> began, std::type_identity_t<TouchMember<T>> moved,
                    std::type_identity_t<TouchMember<T>> ended) {
    m_pfnTouchBegan = VTouchCallback(target, began);
    m_pfnTouchMoved = VTouchCallback(target, moved);
    m_pfnTouchEnded = VTouchCallback(target, ended);
  }

  // --- virtual operations, in the toolkit's order -------------------------
  virtual void onVisible(bool visible);
  virtual void select();
  virtual void unselect();
  virtual bool onTouchBegan(platform::Point point);
  virtual bool onTouchEnd(platform::Point point);
  virtual bool onTouchMove(platform::Point point);
  virtual void doTouchBegan(platform::Point local) {}
  virtual void doTouchEnd(platform::Point local) {}
  virtual void doTouchMove(platform::Point local) {}
  virtual void doTouchCanceled() {}
  virtual bool isInRange(platform::Point local);
  virtual void doDraw() {}
  virtual void doUpdate(float dt);
  virtual float getLeft() const { return getPositionX(); }
  virtual float getTop() const { return getPositionY(); }
  virtual void dark(bool flag);
  virtual bool isEnabled() const { return m_bEnabled; }
  virtual void setEnabled(bool enabled) { m_bEnabled = enabled; }
  virtual void onControlNeedClose(VControl* control);
  virtual void setCanTouch(bool canTouch) { m_bCanTouch = canTouch; }
  virtual bool isCanTouch() const { return m_bCanTouch; }
  virtual bool isSelfOrChild(const VControl* control) const;
  virtual void setGrayScale(bool gray);
  virtual bool isGrayScale() const { return false; }
  // Draws the shared scrollbar: pos is the bottom of its right edge, height
  // the track's height, total the content height, offset the scroll offset,
  // page the visible height.
  virtual void showScrollbar(platform::Point pos, int height, int total, int offset, int page);
  virtual int onNavigate(int key);
  virtual void setFocus();
  virtual void onFocusOn();
  virtual void onFocusOff();

  // --- engine operations ---------------------------------------------------
  void update(float dt) override;
  void setVisible(bool visible) override;
  void draw() override;
  std::uint8_t getOpacity() const override { return m_opacity; }
  void setOpacity(std::uint8_t opacity) override;
  platform::Color3B getColor() const override { return m_color; }
  void setColor(platform::Color3B color) override;
  void setOpacityModifyRGB(bool) {}
  bool isOpacityModifyRGB() const { return false; }

  // --- state ---------------------------------------------------------------
  bool isSelected() const { return m_bSelected; }
  void SetNavigate(VControl* left, VControl* right, VControl* up, VControl* down);
  VControl* navLeft() const { return m_pNavLeft.get(); }
  VControl* navRight() const { return m_pNavRight.get(); }
  VControl* navUp() const { return m_pNavUp.get(); }
  VControl* navDown() const { return m_pNavDown.get(); }
  // Own position plus (getLeft, getTop) of every ancestor control.
  platform::Point getWorldPosition() const;
  // (x - w * anchor.x, y - h * anchor.y, w, h) in the parent's coordinates.
  platform::Rect rect() const;
  bool isFocusControl() const { return FocusControl.get() == this; }
  // Focus control, or marked to show the focus frame anyway.
  bool showsFocus() const { return isFocusControl() || m_bShowFocus; }
  int getUserValue() const { return m_nUserValue; }
  void setUserValue(int value) { m_nUserValue = value; }
  int getHintTag() const { return m_nHintTag; }
  void setHintTag(int tag) { m_nHintTag = tag; }
  bool isTouchEndAnywhere() const { return m_bTouchEndAnywhere; }
  void setTouchEndAnywhere(bool anywhere) { m_bTouchEndAnywhere = anywhere; }
  void setShowFocus(bool show) { m_bShowFocus = show; }
  bool isShowFocus() const { return m_bShowFocus; }

  // --- the toolkit's process-wide state -----------------------------------
  static platform::Weak<VControl> FocusControl;
  static bool AllowNavigate;
  static platform::Ref<VControl> m_actionNode;

  static void setModalWindow(VControl* window);
  static VControl* getModalWindow();
  static void setLastSelectControl(VControl* control);
  static VControl* getLastSelectControl();
  static VControl* getLastControl();
  // remove false: registers the control (replacing another); remove true:
  // clears the registration when the control is the registered one.
  static void setNeedCloseControl(VControl* control, bool remove);
  static bool isEditorHandleTouch();
  static void setEditorHandleTouch(bool handled);
  static void setClickSound(std::string name);
  static const std::string& getClickSound();
  static void setEnableClickSound(bool enabled);
  static bool isEnableClickSound();
  // Plays the shared click sound when it is switched on and named.
  static void playClickSound();
  // Plays a sound effect once (the click sound, animation sounds) through
  // the audio engine, or through a player put in its place; null restores
  // the audio engine.
  using EffectPlayer = void (*)(const std::string& file);
  static void setEffectPlayer(EffectPlayer player);
  static void playEffect(const std::string& file);
  // Cuts the six scrollbar pieces from the picture; empty: no pieces.
  static void setScrollbarFile(const char* file);
  static bool hasScrollbar();
  // Clips drawing to (origin, size) in points; zero width and height: no clip.
  static void setViewPort(platform::Point origin, platform::Size size);

  // --- members, public as the owning windows write them -----------------------
  platform::Color3B m_color;
  std::uint8_t m_opacity = 0;
  bool m_bEnabled = true;
  bool m_bSelected = false;
  VVisibleCallback m_pfnOnVisible;
  VTouchCallback m_pfnTouchBegan;
  VTouchCallback m_pfnTouchEnded;
  VTouchCallback m_pfnTouchMoved;
  VRangeCallback m_pfnInRange;
  VSenderCallback m_pfnOnDraw;
  VUpdateCallback m_pfnOnUpdate;
  VSenderCallback m_pfnOnNeedClose;
  VSenderCallback m_pfnOnFocusOn;
  VSenderCallback m_pfnOnFocusOff;
  VNavigateCallback m_pfnOnNavigate;
  bool m_bCanTouch = true;
  bool m_bTouchEndAnywhere = false;
  std::int32_t m_nUserValue = 0;
  platform::Weak<VControl> m_pNavLeft;
  platform::Weak<VControl> m_pNavRight;
  platform::Weak<VControl> m_pNavUp;
  platform::Weak<VControl> m_pNavDown;
  bool m_bShowFocus = false;
  int m_nHintTag = 0;

 protected:
  // Children that are controls, in drawing order, each held for the walk so
  // that a callback may add, reorder or remove children safely.
  std::vector<platform::Ref<VControl>> childControls() const;
  // The point offered to the children for a local point of this control; a
  // scrolling container shifts it by its scroll offset.
  virtual platform::Point childPoint(platform::Point local) const { return local; }
  // Adds the note by which the frame reports this control (its layout key,
  // world rectangle, enabled and focus); nothing without a layout key.
  void noteDrawn();
  // Where the control lies on the screen while it draws, in design points:
  // its box under the drawing transform.
  virtual platform::Rect drawnBox() const;

 private:
  std::string m_sLayoutKey;
};

// The colour 0xBBGGRR: r from bits 0-7, g 8-15, b 16-23.
platform::Color3B intToCcc3b(int n);
// The box of (0, 0, size) under the transform, turned or not.
platform::Rect boxUnder(const platform::Affine& transform, platform::Size size);
// Component-wise a * b / 255, truncated.
platform::Color3B MulCcc3(platform::Color3B a, platform::Color3B b);
