#pragma once

#include "Platform/core/Ref.h"
#include "Platform/render/Sprite.h"
#include "VKControls/base/VControl.h"
#include "VKControls/base/VFocusFrame.h"

// An image button: a normal image (its size is the button's), an optional
// pressed image, caption image and own focus image. A click is a touch that
// ends inside it; it plays the shared click sound and fires the touch-ended
// callback. A held button darkens; a disabled one is gray and takes no click.
class VButton : public VControl {
 public:
  static VButton* create();
  // The member is the click handler: (sender, local touch point).
  template <class T>
  static VButton* create(T* target, void (T::*member)(VControl*, platform::Point)) {
    VButton* button = create();
    if (button != nullptr) {
      button->m_pfnTouchEnded = VTouchCallback(target, member);
    }
    return button;
  }

  // Each replaces the normal image, anchored at (0,0), and takes its size;
  // true when an image exists.
  bool setFileName(const char* file);
  bool setFileWithTexture(platform::Texture* texture);
  bool setFileWithTexture(platform::Texture* texture, platform::Rect rect);
  // The pressed image; the size follows it only without a normal image.
  bool setDownFileName(const char* file);
  bool setDownFileWithTexture(platform::Texture* texture);
  bool setDownFileWithTexture(platform::Texture* texture, platform::Rect rect);
  // The caption image, centred in the button's current size or at `at`.
  bool setLabelFileName(const char* file);
  bool setLabelFileName(const char* file, platform::Point at);
  bool setFocusFileName(const char* file);
  void setDown(bool down);
  bool isDown() const { return m_bDown; }
  void setClickSoundEnabled(bool enabled) { m_bClickSound = enabled; }

  static void readDefaultFocusFromPlist(platform::Dictionary* dict, const char* key);
  static VFocusFrame m_defFocusImg;

  // Layout keys: "filename", "filelabel" with "posLabel", "filedown",
  // "filefocus" (D-pad mode only).
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void select() override;
  void unselect() override;
  void dark(bool flag) override;
  void setEnabled(bool enabled) override;
  void setGrayScale(bool gray) override;
  bool isGrayScale() const override;
  void doUpdate(float dt) override;
  void doDraw() override;
  void doTouchCanceled() override;
  void doTouchEnd(platform::Point local) override;
  void setColor(platform::Color3B color) override;
  void setOpacity(std::uint8_t opacity) override;

  platform::Sprite* normalImage() const { return m_pNormal.get(); }
  platform::Sprite* downImage() const { return m_pDown.get(); }
  platform::Sprite* labelImage() const { return m_pLabel.get(); }
  platform::Sprite* focusImage() const { return m_pFocus.get(); }

  platform::Ref<platform::Sprite> m_pNormal;
  platform::Ref<platform::Sprite> m_pDown;
  platform::Ref<platform::Sprite> m_pLabel;
  platform::Ref<platform::Sprite> m_pFocus;
  bool m_bDown = false;
  bool m_bClickSound = true;

 private:
  bool takeNormal(platform::Sprite* sprite);
  bool takeDown(platform::Sprite* sprite);
  void placeLabel(platform::Sprite* sprite);
  void drawFocusFrame();
};
