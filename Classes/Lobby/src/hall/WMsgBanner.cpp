/*
 * Scrolls texts through a strip, driven by drawing alone: each visit moves the label by the time
 * that has passed and then draws it. Visibility doubles as the busy flag, so a text added while
 * hidden goes straight to the label and one added while shown joins the queue. scrollStep takes
 * the next text from the queue once the current one has left the strip, and hides the banner when
 * none is waiting.
 */
#include "Lobby/hall/WMsgBanner.h"

#include "AppFrame/config/UIConfig.h"
#include "ClientCore/time/TimeManager.h"
#include "Platform/core/Log.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VImage.h"

namespace {

constexpr platform::Color3B kTextColour{200, 200, 200};

}  // namespace

WMsgBanner* WMsgBanner::create() { return platform::createAutoreleased<WMsgBanner>(); }

bool WMsgBanner::init() {
  if (!VWindow::init()) {
    return false;
  }
  platform::Dictionary* layout = UIConfig::sharedDict();
  platform::Dictionary* section = layout != nullptr ? layout->dictionary(kSection) : nullptr;
  if (section == nullptr) {
    platform::Log::write("WMsgBanner: the layout has no \"%s\" section", kSection);
    return false;
  }
  m_ccpBanner = section->point("ccpBanner").value_or(m_ccpBanner);
  m_ccpzi = section->point("ccpzi").value_or(m_ccpzi);
  m_sizeBanner = section->size("sizeBanner").value_or(m_sizeBanner);
  m_pImgNewsBg = VImage::create();
  m_pImgNewsBg->readFromPlist(section, "imgNewsBg");
  m_pImgHorn = VImage::create();
  m_pImgHorn->readFromPlist(section, "imgHorn");
  m_pLabMsg = VRichText::create();
  m_pLabMsg->setFontSize(kFontSize);
  m_pLabMsg->setClipped(false);
  m_pLabMsg->setColor(kTextColour);
  VWindow::setVisible(false);
  return true;
}

void WMsgBanner::setVisible(bool visible) {
  if (visible == isVisible()) {
    return;
  }
  VWindow::setVisible(visible);
}

void WMsgBanner::addMsg(const std::string& text) {
  if (text.empty()) {
    return;
  }
  if (isVisible()) {
    m_queMsg.push_back(text);
  } else {
    // Restarts the clock, or the idle time would count as scrolling: after 5000 idle ms the text
    // would jump 5000 / 20 * 2 = 500 points.
    m_dwLastStep = TimeManager::singleton()->CurrentTime();
    createLabMsg(text);
  }
  setVisible(true);
}

void WMsgBanner::createLabMsg(const std::string& text) {
  m_pLabMsg->setPosition(m_ccpzi);
  float width = static_cast<float>(kPointsPerByte * text.size());
  m_pLabMsg->setContentSize(platform::Size{width, static_cast<float>(kTextHeight)});
  m_pLabMsg->setCaption(text);
  m_pLabMsg->autoSize();
}

void WMsgBanner::clearMsg() {
  m_queMsg.clear();
  setVisible(false);
}

void WMsgBanner::scrollStep() {
  unsigned now = TimeManager::singleton()->CurrentTime();
  float elapsed = static_cast<float>(now - m_dwLastStep);
  // A step of 20 ms or less leaves m_dwLastStep alone, so short frames add up instead of being
  // lost.
  if (elapsed <= kStepMs) {
    return;
  }
  m_dwLastStep = now;
  float x = m_pLabMsg->getPositionX() - elapsed / kStepMs * m_fSpeed;
  // With the strip at x 100 and a text 200 wide, the text is done once x falls below 100 - 200 -
  // 50 = -150.
  float gone = m_ccpBanner.x - m_pLabMsg->getContentSize().width - kTrailingRoom;
  if (x >= gone) {
    m_pLabMsg->setPosition(x, m_pLabMsg->getPositionY());
    return;
  }
  if (m_queMsg.empty()) {
    setVisible(false);
    return;
  }
  std::string next = m_queMsg.front();
  m_queMsg.pop_front();
  createLabMsg(next);
}

void WMsgBanner::visit() {
  if (!isVisible()) {
    return;
  }
  m_pImgNewsBg->visit();
  m_pImgHorn->visit();
  setViewPort(m_ccpBanner, m_sizeBanner);
  scrollStep();
  // Asked again because scrollStep hides the banner when the last text has passed.
  if (isVisible()) {
    m_pLabMsg->visit();
  }
  setViewPort({}, {});
  VWindow::visit();
}
