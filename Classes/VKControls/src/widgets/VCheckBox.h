#pragma once

#include "Platform/core/Ref.h"
#include "Platform/render/Sprite.h"
#include "VKControls/base/VControl.h"
#include "VKControls/base/VFocusFrame.h"

// A two-state picture control: an image and a caption image for each state.
// A tap toggles it before its click handler runs, so the handler reads the
// new state. In radio mode, pressing a checked box unchecks its checked
// sibling boxes.
class VCheckBox : public VControl {
 public:
  static VCheckBox* create();
  template <class T>
  static VCheckBox* create(T* target, void (T::*member)(VControl*, platform::Point)) {
    VCheckBox* box = create();
    if (box != nullptr) {
      box->m_pfnTouchEnded = VTouchCallback(target, member);
    }
    return box;
  }
  bool init() override;

  // The unchecked and checked images, anchored at (0,0); each takes its size.
  bool setUpFileName(const char* file);
  bool setDownFileName(const char* file);
  // Caption images, centred four points below the middle, or at `at`.
  bool setUpLableName(const char* file);
  bool setUpLableName(const char* file, platform::Point at);
  bool setDownLableName(const char* file);
  bool setDownLableName(const char* file, platform::Point at);
  bool setFocusFileName(const char* file);
  // Only sets the state and the pictures; fires nothing.
  void setChecked(bool checked);
  bool isChecked() const { return m_bChecked; }
  void setRadio(bool radio) { m_bRadio = radio; }
  bool isRadio() const { return m_bRadio; }
  void setDown(bool down);
  bool isDown() const { return m_bDown; }

  static void readDefaultFocusFromPlist(platform::Dictionary* dict, const char* key);
  static VFocusFrame m_defFocusImg;

  // Layout keys: "upfile", "downfile", "fileUplabel" with "posUpLabel",
  // "fileDownlabel" with "posDownLabel", "filefocus" (D-pad mode only).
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

  platform::Sprite* currentImage() const { return m_bChecked ? m_pDown.get() : m_pUp.get(); }
  platform::Sprite* currentLabel() const { return m_bChecked ? m_pDownLabel.get() : m_pUpLabel.get(); }

  platform::Ref<platform::Sprite> m_pUp;
  platform::Ref<platform::Sprite> m_pDown;
  platform::Ref<platform::Sprite> m_pUpLabel;
  platform::Ref<platform::Sprite> m_pDownLabel;
  platform::Ref<platform::Sprite> m_pFocus;
  bool m_bDown = false;
  bool m_bChecked = false;
  bool m_bRadio = false;

 private:
  bool takeImage(platform::Ref<platform::Sprite>& slot, const char* file);
  bool takeLabel(platform::Ref<platform::Sprite>& slot, const char* file);
  void uncheckRadioSiblings();
};
