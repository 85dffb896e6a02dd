#pragma once

#include <string>

#include "Platform/core/Ref.h"
#include "Platform/http/HttpResponse.h"
#include "VKControls/windows/VPopupWnd.h"

class VButton;
class VEditBox;
class VImage;

// The lobby's small pop-up that binds an 11-digit mobile number to the
// account: through a signed web request when the layout names an address,
// else through the game server.
class WBindMobile : public VPopupWnd {
 public:
  static constexpr const char* kSection = "wBindMobile";
  static constexpr const char* kNavigateLayout = "WBindMobile";
  static constexpr std::size_t kNumberDigits = 11;

  static WBindMobile* create();
  WBindMobile();
  ~WBindMobile() override;
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void setVisible(bool visible) override;

  void onBtnOkClicked(VControl* sender, platform::Point at);
  void onBtnCloseClicked(VControl* sender, platform::Point at);
  void onHttpBindMobileCompleted(const platform::HttpResponse& response);

  // 11 characters, "1" first and 3, 4, 5 or 8 second.
  static bool isValidNumber(const std::string& number);
  VEditBox* numberField() const { return m_pMobile.get(); }
  const std::string& bindUrl() const { return m_sUrl; }
  void setBindUrl(std::string url) { m_sUrl = std::move(url); }

 private:
  void layOutOnFirstShow();
  void registerWithNavigation();
  void bindOnWeb(const std::string& number);
  void bindOnServer(const std::string& number);

  platform::Ref<VWindow> m_pBack;
  platform::Ref<VWindow> m_pTop;
  platform::Ref<VImage> m_pTitle;
  platform::Ref<VImage> m_pEditFrame;
  platform::Ref<VButton> m_pBtnClose;
  platform::Ref<VButton> m_pBtnOk;
  platform::Ref<VEditBox> m_pMobile;
  std::string m_sUrl;
  unsigned m_nShownAt = 0;
  bool m_bLaidOut = false;
};
