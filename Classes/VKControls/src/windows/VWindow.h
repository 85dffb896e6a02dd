#pragma once

#include <string>

#include "Platform/core/Ref.h"
#include "Platform/render/Scale9Sprite.h"
#include "Platform/render/Sprite.h"
#include "VKControls/base/VControl.h"

// Base of every window: a control that draws its own background picture
// (plain or nine-slice) before its children, can be dragged when floating,
// can be stretched to the screen, and can be made the one modal window.
class VWindow : public VControl {
 public:
  static VWindow* create();
  VWindow();
  ~VWindow() override;

  // Plain background from a picture; false (no background, size kept) when
  // the picture cannot be made.
  bool setFileName(const char* file);
  const std::string& getFileName() const { return m_sFileName; }
  // Nine-slice background: `imageRect` is the part of the file used,
  // `capInsets` the stretched centre. Drawn instead of the plain one.
  void setFileName9(const char* file, platform::Rect imageRect, platform::Rect capInsets);

  void setFloating(bool floating) { m_bFloating = floating; }
  bool isFloating() const { return m_bFloating; }
  virtual void setFitScreen(bool fit);
  bool isFitScreen() const { return m_bFitScreen; }
  static void setFitScreenRate(float x, float y);
  static float getFitScreenRateX();
  static float getFitScreenRateY();

  // Replaces doVisit; the callback is expected to call doVisit itself. A
  // null target removes it.
  template <class T>
  void setOnVisit(T* target, void (T::*member)(VControl*)) {
    m_pfnOnVisit = VSenderCallback(target, member);
  }

  // Draws the background, then the window as a node with its children.
  virtual void doVisit();
  // Makes this the modal window and shows it.
  virtual void showModal();

  // Transforms go to the background as well. (The node's own setters are
  // not virtual: call these on a window.)
  void setScale(float scale) override;
  void setScaleX(float scale) override;
  void setScaleY(float scale) override;
  void setSkewX(float degrees) override;
  void setSkewY(float degrees) override;
  void setRotation(float degrees) override;
  void setAnchorPoint(platform::Point anchor) override;

  void setVisible(bool visible) override;
  void visit() override;
  void setOpacity(std::uint8_t opacity) override;
  void setColor(platform::Color3B color) override;
  void select() override;
  void unselect() override;
  void doTouchBegan(platform::Point local) override;
  void doTouchMove(platform::Point local) override;
  void doUpdate(float dt) override;
  void dark(bool flag) override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void setGrayScale(bool gray) override;
  bool isGrayScale() const override;

  platform::Sprite* getBackground() const { return m_pBackground.get(); }
  platform::Scale9Sprite* getBackground9() const { return m_pBackground9.get(); }
  platform::Point getDragPoint() const { return m_dragPoint; }

 protected:
  bool m_bFloating = false;
  platform::Ref<platform::Sprite> m_pBackground;
  platform::Ref<platform::Scale9Sprite> m_pBackground9;
  platform::Point m_dragPoint;
  std::string m_sFileName;
  VSenderCallback m_pfnOnVisit;
  bool m_bFitScreen = false;

 private:
  void applyBackgroundScale();
  void drawBackground();
};
