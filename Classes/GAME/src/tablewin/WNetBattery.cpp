/*
 * Shows a connection icon and a battery gauge whose charge picture is cut to the level the host
 * reports. init builds the four images, readFromPlist places them and records the gauge's full
 * size, and visit calls refresh before drawing when the last reading is too old. Each cut starts
 * from that recorded size, so the layout has to be read before a refresh can size the gauge
 * properly.
 */
#include "GAME/tablewin/WNetBattery.h"

#include <algorithm>

#include "ClientCore/time/TimeManager.h"
#include "Platform/core/Log.h"
#include "Platform/host/Host.h"
#include "VKControls/widgets/VImage.h"

using platform::Ref;

namespace {

constexpr float kFullPercent = 100.0f;

}  // namespace

WNetBattery* WNetBattery::create() { return platform::createAutoreleased<WNetBattery>(); }

WNetBattery::WNetBattery() = default;

WNetBattery::~WNetBattery() = default;

bool WNetBattery::init() {
  if (!VWindow::init()) {
    return false;
  }
  m_p3g = Ref<VImage>(VImage::create());
  m_pWifi = Ref<VImage>(VImage::create());
  m_pBatteryBack = Ref<VImage>(VImage::create());
  m_pBattery = Ref<VImage>(VImage::create());
  for (VImage* image : {m_p3g.get(), m_pWifi.get(), m_pBatteryBack.get(), m_pBattery.get()}) {
    addChild(image);
  }
  // With this one hidden, at most one network icon shows even before the first refresh.
  m_pWifi->setVisible(false);
  // The charge picture is cut to the level, from its left or bottom edge.
  m_pBattery->setAutoSize(false);
  m_pBattery->setCenter(false);
  m_pBattery->setStretch(true);
  m_pBattery->setAnchorPoint(platform::Point{0, 0});
  return true;
}

void WNetBattery::readFromPlist(platform::Dictionary* dict, const char* key) {
  VWindow::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    platform::Log::write("WNetBattery: the layout has no \"%s\" section", key != nullptr ? key : "");
    return;
  }
  m_p3g->readFromPlist(section, "3g");
  m_pWifi->readFromPlist(section, "wifi");
  m_pBatteryBack->readFromPlist(section, "batteryBack");
  m_pBattery->readFromPlist(section, "battery");
  // Set again after the image's own read, so both settings hold whatever its section says.
  m_pBattery->setAutoSize(false);
  m_pBattery->setCenter(false);
  // refresh scales a copy of this size. Scaling the current size instead would shrink the gauge
  // further on every refresh.
  m_szFull = m_pBattery->getContentSize();
  m_bWidth = section->integer("iswidth", 1) == 1;
  // Makes the next visit refresh at once, as the gauge now has its full size whatever the charge.
  m_bRefreshed = false;
}

void WNetBattery::refresh() {
  platform::Host& host = platform::Host::current();
  switch (host.getNetType()) {
    case kMobileData:
      m_p3g->setVisible(true);
      m_pWifi->setVisible(false);
      break;
    case kWifi:
      m_pWifi->setVisible(true);
      m_p3g->setVisible(false);
      break;
    // Another network type leaves both icons as they were.
    default:
      break;
  }
  // A level of 45 gives 0.45. The clamp keeps a reading below 0 or above 100 from giving a
  // negative or oversized picture.
  const float level = std::clamp(static_cast<float>(host.getBatteryLevel()) / kFullPercent, 0.0f, 1.0f);
  platform::Size size = m_szFull;
  if (m_bWidth) {
    size.width *= level;
  } else {
    size.height *= level;
  }
  m_pBattery->setContentSize(size);
  m_nRefreshedAt = TimeManager::singleton()->CurrentTime();
  m_bRefreshed = true;
}

void WNetBattery::visit() {
  if (!isVisible()) {
    return;
  }
  const unsigned now = TimeManager::singleton()->CurrentTime();
  // The flag covers the first visit, when no reading has been taken yet. The unsigned difference
  // stays right when the clock value wraps around.
  if (!m_bRefreshed || now - m_nRefreshedAt > kRefreshMs) {
    refresh();
  }
  VWindow::visit();
}
