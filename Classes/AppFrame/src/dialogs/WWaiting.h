#pragma once

#include <string>

#include "Platform/core/Ref.h"
#include "VKControls/windows/VWindow.h"

class VImage;
class VWindow;
class VRichText;

// The modal spinner with a text, shown while the client waits for the
// server. It dims the screen under itself and takes every touch.
class WWaiting : public VWindow {
 public:
  static constexpr const char* kSection = "wWaiting";
  static constexpr std::uint8_t kDimOpacity = 191;  // 0.75 of full
  static constexpr unsigned kZoomMs = 200;
  static constexpr float kSpinStartSeconds = 0.01f;
  static constexpr float kSpinDegreesPerSecond = -360.0f;

  static WWaiting* create();
  WWaiting();
  ~WWaiting() override;
  bool init() override;

  void showMsg(const char* text, bool dim);
  bool isDimming() const { return m_bDim; }
  const std::string& shownText() const { return m_sText; }

  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void setVisible(bool visible) override;
  void setColor(platform::Color3B color) override;
  void visit() override;

 private:
  void restartSpinner();
  void startSpin();

  // The panel that holds the spinner and the text; the box itself covers the screen.
  platform::Ref<VWindow> m_pBack;
  platform::Ref<VRichText> m_pMsg;
  platform::Ref<VImage> m_pImgWaiting;
  unsigned m_nShownAt = 0;
  bool m_bDim = true;
  std::string m_sText;
  platform::Point m_ptLayout;
};
