/*
 * Declares a window that owns four images and caches when it last read the host's state; visit
 * draws from that cache and renews it once it is older than kRefreshMs.
 */
#pragma once

#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "VKControls/windows/VWindow.h"

class VImage;

// The table's network and battery indicator, refreshed from the host at
// most every ten seconds.
class WNetBattery : public VWindow {
 public:
  static constexpr const char* kSection = "netBattery";
  static constexpr unsigned kRefreshMs = 10000;
  // Network codes that refresh compares with the host's answer.
  enum NetType : int { kMobileData = 1, kWifi = 2 };

  static WNetBattery* create();
  WNetBattery();
  ~WNetBattery() override;
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void visit() override;

  VImage* mobileIcon() const { return m_p3g.get(); }
  VImage* wifiIcon() const { return m_pWifi.get(); }
  VImage* battery() const { return m_pBattery.get(); }
  platform::Size fullChargeSize() const { return m_szFull; }

 private:
  void refresh();

  platform::Ref<VImage> m_p3g;
  platform::Ref<VImage> m_pWifi;
  platform::Ref<VImage> m_pBatteryBack;
  platform::Ref<VImage> m_pBattery;
  platform::Size m_szFull;
  // True cuts the gauge's width, false its height; it comes from "iswidth" in the layout.
  bool m_bWidth = true;
  bool m_bRefreshed = false;
  // Clock value in milliseconds, meaningful only while m_bRefreshed is true.
  unsigned m_nRefreshedAt = 0;
};
