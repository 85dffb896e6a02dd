/*
 * Shows one match time as text over a choice of backgrounds. visit runs every frame and calls step
 * once the interval has passed; step derives the seconds from the room's state, match number and
 * time stamp. The background is independent of this: the owner picks it through setBack.
 */
#include "Lobby/match/WMatchTime.h"

#include <string>

#include "ClientCore/time/TimeManager.h"
#include "Lobby/room/SceneRoom.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/widgets/VImage.h"

WMatchTime* WMatchTime::create() { return platform::createAutoreleased<WMatchTime>(); }

bool WMatchTime::init() {
  if (!VWindow::init()) {
    return false;
  }
  m_pRestBack = VImage::create();
  m_pRunBack = VImage::create();
  m_pEnterforBack = VImage::create();
  // All three stay hidden until setBack shows one, and they are added before the label so that it
  // lies over them.
  for (VImage* back : {m_pRestBack.get(), m_pRunBack.get(), m_pEnterforBack.get()}) {
    back->setVisible(false);
    addChild(back);
  }
  m_pLbTime = VLabelTTF::create("", "sans", 22);
  addChild(m_pLbTime.get());
  return true;
}

void WMatchTime::readFromPlist(platform::Dictionary* dict, const char* key) {
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  VWindow::readFromPlist(dict, key);
  m_pLbTime->readFromPlist(section, "lbTime");
  m_pRestBack->readFromPlist(section, "RestBack");
  m_pRunBack->readFromPlist(section, "RunBack");
  m_pEnterforBack->readFromPlist(section, "EnterforBack");
}

void WMatchTime::setBack(MATCHTIME_BACK back) {
  m_pRestBack->setVisible(back == MATCHTIME_REST);
  m_pRunBack->setVisible(back == MATCHTIME_RUN);
  m_pEnterforBack->setVisible(back == MATCHTIME_ENTERFOR);
}

void WMatchTime::step() {
  // Stamped before anything can return, so a step with nothing to show also waits a full interval.
  m_nLastStep = TimeManager::singleton()->CurrentTime();
  SceneRoom* room = SceneRoom::singleton();
  auto epoch = static_cast<std::int64_t>(TimeManager::singleton()->GetANSITime());
  std::int64_t seconds = -1;
  if (room->m_btMatchState == SceneRoom::kMatchRunning && room->m_wMatchID >= SceneRoom::kFirstMatchRoomId) {
    seconds = epoch - room->m_nMatchTime;
  } else if (room->m_btMatchState == SceneRoom::kMatchRunning && room->m_wMatchID != 0) {
    // A rest counts down from 600: 90 seconds after the stamp, 510 remain.
    seconds = kRestSeconds - (epoch - room->m_nMatchTime);
  } else if (room->m_btMatchState == SceneRoom::kMatchSignUp && room->m_wMatchID >= SceneRoom::kFirstMatchRoomId) {
    seconds = room->m_nMatchTime - epoch;
  }
  // No matching state leaves -1, and an overrun countdown goes negative, as 610 seconds into a
  // rest gives -10. Both keep the last caption.
  if (seconds < 0) {
    return;
  }
  std::string text;
  TimeManager::LongTimeToStr(static_cast<int>(seconds), text);
  m_pLbTime->setCaption(text);
}

void WMatchTime::visit() {
  if (!isVisible()) {
    return;
  }
  if (TimeManager::singleton()->CurrentTime() - m_nLastStep >= kStepMs) {
    step();
  }
  VWindow::visit();
}
