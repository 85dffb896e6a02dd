/*
 * Draws a countdown and an arrow for one of four directions, working everything out from the clock
 * at each visit, so no tick has to be fed in. show stores a start time and a length, and visit
 * subtracts to get the digits and the blinking. setDir places the arrow from the window's
 * position, size and arrow radius at that moment, so it must run again after any of them changes.
 */
#include "GAME/widgets/VTimer.h"

#include <algorithm>

#include "ClientCore/text/CheckedFormat.h"
#include "ClientCore/time/TimeManager.h"
#include "GAME/messages/TableContext.h"
#include "Platform/core/Log.h"

namespace {

constexpr int kMsPerSecond = 1000;
// The digits sit a little above the window's middle, clear of the arrow's
// notch at the bottom of the picture.
constexpr float kLabelLift = 24;

std::uint32_t now() { return TimeManager::singleton()->CurrentTime(); }

}  // namespace

VTimer* VTimer::create() { return platform::createAutoreleased<VTimer>(); }

bool VTimer::init() {
  if (!VWindow::init()) {
    return false;
  }
  m_pLabel = VLabelBMFont::create();
  m_pLabel->setAnchorPoint(platform::Point{0, 0});
  m_pArrow = platform::Sprite::create();
  m_pArrow->setAnchorPoint(platform::Point{0, 0.5f});
  // The picture names are still empty here, so this sets the direction and the arrow but leaves
  // the picture alone.
  setDir(0);
  return true;
}

void VTimer::readFromPlist(platform::Dictionary* dict, const char* key) {
  VWindow::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  std::string font = section->string("numFont");
  if (!font.empty()) {
    setTimeFont(font.c_str());
  }
  // The radius is read first: placing the new arrow needs it.
  m_nArrowRadius = static_cast<int>(section->integer("arrowRadius"));
  std::string arrow = section->string("arrow");
  if (!arrow.empty()) {
    setArrowFile(arrow.c_str());
  }
  std::string format = section->string("timerfile");
  // Index 4 is the neutral picture. A format the check refuses leaves an empty name, which
  // setBackground skips, keeping the current picture.
  for (int i = 0; i <= kDirections; ++i) {
    m_asTimerFiles[i] = format.empty() ? std::string() : checkedFormatOf(format, i).value_or(std::string());
  }
}

void VTimer::setTimeFont(const char* font) { m_pLabel->setFontName(font); }

void VTimer::setArrowFile(const char* file) {
  m_pArrow = file != nullptr && *file != '\0' ? platform::Sprite::create(file) : platform::Sprite::create();
  m_pArrow->setAnchorPoint(platform::Point{0, 0.5f});
  // setDir turns the arrow on, so the old flag is put back to keep a hidden arrow hidden through a
  // change of file.
  bool shown = m_bArrowShown;
  setDir(m_nDir);
  m_bArrowShown = shown && m_bArrowShown;
}

void VTimer::setBackground(int index) {
  if (index < 0 || index > kDirections) {
    return;
  }
  const std::string& name = m_asTimerFiles[index];
  if (name.empty()) {
    return;
  }
  m_sBackground = name;
  setFileName(name.c_str());
}

void VTimer::setDir(int direction) {
  m_nDir = direction;
  m_bArrowShown = true;
  platform::Point p = getPosition();
  platform::Size s = getContentSize();
  float r = static_cast<float>(m_nArrowRadius);
  switch (direction) {
    case 0:
      m_pArrow->setPosition(platform::Point{p.x + s.width / 2, p.y - r});
      m_pArrow->setRotation(90);
      break;
    case 1:
      m_pArrow->setPosition(platform::Point{p.x + s.width + r, p.y + s.height / 2});
      m_pArrow->setRotation(0);
      break;
    case 2:
      m_pArrow->setPosition(platform::Point{p.x + s.width / 2, p.y + s.height + r});
      m_pArrow->setRotation(-90);
      break;
    case 3:
      m_pArrow->setPosition(platform::Point{p.x - r, p.y + s.height / 2});
      m_pArrow->setRotation(180);
      break;
    default:
      m_bArrowShown = false;
      setBackground(kNeutralPicture);
      return;
  }
  if (table::gameType() == table::kGameTwoPlayer) {
    // Two bits pick the picture: banker 2 with direction 0 gives 2, banker 0 with direction 2
    // gives 1. setBankerDir redraws nothing, so call it before setDir.
    setBackground(2 * (m_nBankerDir != 0 ? 1 : 0) + (direction != 0 ? 1 : 0));
  } else {
    setBackground(direction);
  }
}

void VTimer::show(int seconds) {
  m_nStartTime = now();
  m_nDurationMs = seconds * kMsPerSecond;
  setVisible(true);
}

// The window itself stays visible and visit goes on drawing the digits; show does not bring the
// arrow back, setDir does.
void VTimer::hide() {
  setBackground(kNeutralPicture);
  m_bArrowShown = false;
}

// The unsigned subtraction survives a wrap of the clock: start 4294967000 and now 704 give 1000 ms
// elapsed. The result goes negative once time is up.
int VTimer::remainingMs() const { return m_nDurationMs - static_cast<int>(now() - m_nStartTime); }

void VTimer::visit() {
  m_bDrewArrow = false;
  if (!isVisible()) {
    return;
  }
  VWindow::visit();
  int r = remainingMs();
  int left = std::max(r, 0);
  // Whole seconds round down: 3999 ms reads 03 and 999 ms reads 00.
  m_pLabel->setCaption(checkedFormatOf("%.2d", left / kMsPerSecond).value_or(std::string()));
  platform::Size label = m_pLabel->getContentSize();
  platform::Point p = getPosition();
  platform::Size s = getContentSize();
  m_pLabel->setPosition(
      platform::Point{p.x + (s.width - label.width) / 2, p.y + (s.height - label.height - kLabelLift) / 2});
  m_pLabel->visit();
  // The arrow is off for the first 300 ms of each 600 ms of clock time, so the phase does not
  // depend on when show was called.
  bool blinkingOff = left > 0 && left < kBlinkFromMs && now() % kBlinkPeriodMs < kBlinkPeriodMs / 2;
  if (m_bArrowShown && !blinkingOff) {
    m_pArrow->visit();
    m_bDrewArrow = true;
  }
  if (r < 1 && m_bAutoHide) {
    hide();
  }
}
