/*
 * Declares a control that pairs VControl's state with an owned bitmap label, overriding the
 * setters whose values both must carry.
 */
#pragma once

#include <string>

#include "Platform/core/Ref.h"
#include "Platform/render/LabelBMFont.h"
#include "VKControls/base/VControl.h"

// A label drawn from a bitmap font: digit strips and numbers. White as a
// colour means the label's normal colour.
class VLabelBMFont : public VControl {
 public:
  static VLabelBMFont* create();
  static VLabelBMFont* create(const char* text, const char* fontFile, int size);
  VLabelBMFont();
  bool init() override;

  void setCaption(const std::string& text);
  const std::string& getCaption() const { return m_pLabel->getString(); }
  void setIntCaption(int value);
  void setFontName(const char* file);
  // Kept beside the TrueType label's; a bitmap font has its own size.
  void setFontSize(int) {}
  // Only stored here; the shift is worked out at the next visit. It also changes what
  // getContentSize reports.
  void setAlignment(int alignment) { m_nAlignment = alignment; }
  int getAlignment() const { return m_nAlignment; }
  void setNormalColor(platform::Color3B color);
  platform::Color3B getNormalColor() const { return m_normalColor; }
  platform::LabelBMFont* getLabel() const { return m_pLabel.get(); }

  void setScaleX(float scale) override;
  void setScaleY(float scale) override;
  void setScale(float scale) override;
  void setSkewX(float degrees) override;
  void setSkewY(float degrees) override;
  void setRotation(float degrees) override;
  void setContentSize(platform::Size size) override;
  platform::Size getContentSize() const override;
  void visit() override;
  void setOpacity(std::uint8_t opacity) override;
  void setColor(platform::Color3B color) override;
  void doUpdate(float dt) override;
  void dark(bool flag) override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void setGrayScale(bool gray) override;
  bool isGrayScale() const override { return m_bGrayScale; }

 private:
  // Holds one of the ALIGN_ values declared in VLabelTTF.h; 0 is ALIGN_LEFT.
  int m_nAlignment = 0;
  // Shown in place of white by setColor, which is also how the usual look is restored after
  // another colour.
  platform::Color3B m_normalColor;
  bool m_bGrayScale = false;
  // Set by init. The inline getCaption dereferences it without a check, so it must not be called
  // earlier.
  platform::Ref<platform::LabelBMFont> m_pLabel;
};
