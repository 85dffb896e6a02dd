#pragma once

#include <deque>
#include <string>

#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "VKControls/windows/VWindow.h"

class VImage;
class VRichText;

// The lobby's scrolling news line: a strip with a horn through which system
// texts pass from right to left, one after another. Hidden while idle; the
// first text after idling starts at once, later ones wait in arrival order.
class WMsgBanner : public VWindow {
 public:
  static constexpr const char* kSection = "Marquee";
  static constexpr float kStepMs = 20.0f;
  static constexpr float kPointsPerStep = 2.0f;
  // How far past the strip's left edge a text goes before the next starts.
  static constexpr float kTrailingRoom = 50.0f;
  static constexpr int kFontSize = 18;
  static constexpr int kPointsPerByte = 10;
  static constexpr int kTextHeight = 16;

  // Null when the layout has no "Marquee" section.
  static WMsgBanner* create();
  bool init() override;
  void setVisible(bool visible) override;
  void visit() override;

  void addMsg(const std::string& text);
  void createLabMsg(const std::string& text);
  void clearMsg();

  std::size_t queuedCount() const { return m_queMsg.size(); }
  VRichText* textControl() const { return m_pLabMsg.get(); }
  platform::Point viewportOrigin() const { return m_ccpBanner; }

 private:
  void scrollStep();

  platform::Ref<VImage> m_pImgNewsBg;
  platform::Ref<VImage> m_pImgHorn;
  platform::Point m_ccpBanner;
  platform::Point m_ccpzi;
  platform::Size m_sizeBanner;
  unsigned m_dwLastStep = 0;
  float m_fSpeed = kPointsPerStep;
  std::deque<std::string> m_queMsg;
  platform::Ref<VRichText> m_pLabMsg;
};
