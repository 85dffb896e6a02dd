#pragma once

#include <optional>

#include "Platform/core/Ref.h"
#include "Platform/render/Sprite.h"
#include "VKControls/base/VControl.h"
#include "VKControls/base/VFocusFrame.h"

// A picture control. In auto-size mode (the default) it takes the picture's
// size; otherwise the picture is stretched to the control, centred in it,
// or, with neither, clipped to the control's size from its top-left corner.
// The picture is drawn in the parent's coordinates, before the control's own
// node and children.
class VImage : public VControl {
 public:
  static VImage* create();
  bool init() override;

  // Drops the current picture; false for an empty name or a picture that
  // cannot be loaded.
  bool loadImage(const char* file);
  // Shows a given sprite instead; null drops the picture.
  void setSprite(platform::Sprite* sprite);
  platform::Sprite* getSprite() const { return m_pSprite.get(); }
  void setAutoSize(bool on);
  void setStretch(bool on);
  void setCenter(bool on);
  bool isAutoSize() const { return m_bAutoSize; }
  bool isStretch() const { return m_bStretch; }
  bool isCenter() const { return m_bCenter; }
  // (0,0) without a texture.
  platform::Size getTextureSize() const;
  bool setFocusFileName(const char* file);
  virtual void setBlendFunc(platform::BlendMode blend);
  // The same by a (source, destination) pair of blend factors as layouts
  // and callers write them: (kBlendOne or kBlendSourceAlpha, kBlendOne)
  // lights, a destination-colour source tints, anything else draws normally.
  enum BlendFactor : int {
    kBlendZero = 0,
    kBlendOne = 1,
    kBlendSourceAlpha = 0x0302,
    kBlendOneMinusSourceAlpha = 0x0303,
    kBlendDestinationColor = 0x0306,
  };
  void setBlendFunc(int source, int destination);
  // Lays the picture out now (also done before drawing when needed).
  void adjustImage();

  static void readDefaultFocusFromPlist(platform::Dictionary* dict, const char* key);
  static VFocusFrame m_defFocusImg;

  // Layout keys: "autosize", "center", "stretch", "filename", "textureRect",
  // "filefocus" (D-pad mode only).
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void setPosition(platform::Point position) override;
  using VControl::setPosition;
  void setContentSize(platform::Size size) override;
  // The picture is drawn in the parent's coordinates, so turns and slants of
  // the control are handed on to it.
  void setRotation(float degrees) override;
  void setRotationX(float degrees) override;
  void setRotationY(float degrees) override;
  void setSkewX(float degrees) override;
  void setSkewY(float degrees) override;
  void setColor(platform::Color3B color) override;
  void setOpacity(std::uint8_t opacity) override;
  void dark(bool flag) override;
  void setGrayScale(bool gray) override;
  bool isGrayScale() const override;
  void visit() override;
  // The picture turns about its own centre, not the control's corner: a
  // turned image lies where its picture is drawn.
  platform::Rect drawnBox() const override;

  bool m_bAutoSize = true;
  bool m_bStretch = false;
  bool m_bCenter = true;
  platform::Ref<platform::Sprite> m_pSprite;
  platform::Ref<platform::Sprite> m_pFocus;
  bool m_bDirty = false;
  platform::Ref<platform::Texture> m_pTexture;

 private:
  void clipToControl();
  // Turns, slants and the blend mode go to every picture the control shows.
  void handOnToPicture();
  std::optional<platform::BlendMode> m_blend;
  // The control's scale when the picture was last laid out.
  platform::Point m_laidScale{1, 1};
  void drawPictureAndFrame();
};
