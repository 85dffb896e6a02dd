#pragma once

#include "Platform/core/Ref.h"
#include "VKControls/windows/VPopupWnd.h"

class VUIManager;

// A full-screen picture that explains how the table is played with the
// remote control. The table shows it from its operation button in D-pad
// mode; a touch on the picture, or the table's back key, closes it.
class WOPInstruction : public VPopupWnd {
 public:
  static constexpr const char* kSection = "WOPInstruction";
  static constexpr const char* kNavigateLayout = "WOPInstruction";
  static constexpr const char* kCloseName = "OPInstrClose";

  static WOPInstruction* create();
  WOPInstruction();
  ~WOPInstruction() override;
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void setVisible(bool visible) override;

  void onBtnCloseClick(VControl* sender, platform::Point at);
  void registeControls(VUIManager* layer);

  VWindow* backWindow() const { return m_pBack.get(); }

 private:
  platform::Ref<VWindow> m_pBack;
};
