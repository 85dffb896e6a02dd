#pragma once

#include <string>

#include "Platform/core/Ref.h"
#include "VKControls/windows/VPopupWnd.h"

class VButton;

// A picture pop-up that advertises the featured activity and opens its page.
class WShareNotice : public VPopupWnd {
 public:
  static constexpr const char* kSection = "WShareNotice";
  static constexpr const char* kPageTitle = "首次关注墨竹湾官方微信送10万手气";
  static constexpr float kCloseInset = 20;
  static constexpr const char* kNavigateLayout = "WShareNotice";

  static WShareNotice* create();
  static WShareNotice* shared();
  WShareNotice();
  ~WShareNotice() override;
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;

  // Shows the featured activity's cached picture; nothing without one.
  void show();
  void onBtnOKClicked(VControl* sender, platform::Point at);
  void onBtnCloseClicked(VControl* sender, platform::Point at);

  const std::string& pageUrl() const { return m_sPageUrl; }
  VButton* pictureButton() const { return m_pBtnOK.get(); }

 private:
  std::string m_sPageUrl;
  // The layout's page, opened when no signed activity page can be made.
  std::string m_sLayoutUrl;
  platform::Ref<VWindow> m_pBack;
  platform::Ref<VButton> m_pBtnClose;
  platform::Ref<VButton> m_pBtnOK;
};
