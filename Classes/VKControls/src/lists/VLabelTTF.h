#pragma once

#include <string>

#include "Platform/core/Ref.h"
#include "Platform/render/LabelTTF.h"
#include "VKControls/base/VControl.h"

// Horizontal alignment of labels.
enum ALIGNMENT : int { ALIGN_LEFT = 0, ALIGN_CENTER = 1, ALIGN_RIGHT = 2 };

// The toolkit's text label: the text aligned inside the control's box, an
// optional outline ("stress") colour, and truncation with "..." at the
// control's width.
class VLabelTTF : public VControl {
 public:
  static VLabelTTF* create();
  static VLabelTTF* create(const char* text, const char* fontName, int fontSize);
  VLabelTTF();
  bool init() override;

  void setCaption(const std::string& text, bool truncate = false);
  const std::string& getCaption() const { return m_pLabel->getString(); }
  void setIntCaption(int value);
  void setFontName(const char* name);
  void setFontSize(int size);
  int getFontSize() const { return static_cast<int>(m_pLabel->getFontSize()); }
  void setAlignment(int alignment);
  int getAlignment() const { return m_nAlignment; }
  // (0,0,0) switches the outline off.
  virtual void setStressColor(platform::Color3B color);
  platform::Color3B getStressColor() const { return m_stressColor; }
  int getTruncateWidth() const { return m_nTruncateWidth; }
  void setTruncateWidth(int width) { m_nTruncateWidth = width; }
  platform::LabelTTF* getLabel() const { return m_pLabel.get(); }
  // The control's own box, as its layout or its owner set it.
  platform::Size getBoxSize() const { return VControl::getContentSize(); }

  void setScaleX(float scale) override;
  void setScaleY(float scale) override;
  void setScale(float scale) override;
  void setSkewX(float degrees) override;
  void setSkewY(float degrees) override;
  void setRotation(float degrees) override;
  void setContentSize(platform::Size size) override;
  // The text's size.
  platform::Size getContentSize() const override;
  void setOpacity(std::uint8_t opacity) override;
  void setColor(platform::Color3B color) override;
  void doDraw() override;
  void doUpdate(float dt) override;
  void dark(bool flag) override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void setGrayScale(bool gray) override;
  bool isGrayScale() const override { return m_bGrayScale; }

 private:
  // Where the text's label stands inside the control.
  platform::Point textPlace() const;

  int m_nAlignment = ALIGN_LEFT;
  bool m_bGrayScale = false;
  platform::Color3B m_stressColor{0, 0, 0};
  int m_nTruncateWidth = 0;
  platform::Ref<platform::LabelTTF> m_pLabel;
};
