/*
 * Draws a queue scene of a background, two house pictures of which one shows at a time, and a
 * sprite that moves over them. Setup runs init(), then readFromPlist(), which loads the sprite's
 * texture and frame size. After that visit() drives everything: it draws, then lets stepRunner()
 * move on if enough time has passed. The frame height picks the mode: the default height walks and
 * then blinks the houses, and other heights change frames in place.
 */
#include "Lobby/room/WRoomAnimation.h"

#include "ClientCore/time/TimeManager.h"
#include "Platform/render/Sprite.h"
#include "Platform/render/TextureCache.h"
#include "VKControls/widgets/VImage.h"

WRoomAnimation* WRoomAnimation::create() { return platform::createAutoreleased<WRoomAnimation>(); }

WRoomAnimation::WRoomAnimation() = default;
WRoomAnimation::~WRoomAnimation() = default;

bool WRoomAnimation::init() {
  if (!VWindow::init()) {
    return false;
  }
  m_pImgBg = VImage::create();
  addChild(m_pImgBg.get());
  m_pImgHouse1 = VImage::create();
  addChild(m_pImgHouse1.get());
  m_pImgHouse2 = VImage::create();
  addChild(m_pImgHouse2.get());
  m_pImgHouse2->setVisible(false);
  m_pRun = platform::Sprite::create();
  m_pRun->setVisible(false);
  addChild(m_pRun.get());
  m_frame = platform::Rect{platform::Point{0, 0}, kDefaultFrame};
  return true;
}

void WRoomAnimation::readFromPlist(platform::Dictionary* dict, const char* key) {
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    setVisible(false);
    return;
  }
  VWindow::readFromPlist(dict, key);
  m_pImgBg->readFromPlist(section, "imgbg");
  m_pImgHouse1->readFromPlist(section, "imghouse1");
  m_pImgHouse2->readFromPlist(section, "imghouse2");
  platform::Size frame = section->size("animationSize").value_or(platform::Size{});
  if (frame.width <= 0 || frame.height <= 0) {
    frame = kDefaultFrame;
  }
  // The height kept here is also the mode switch read by Runing() and stepRunner(), so changing a
  // layout's animationSize can change the behaviour as well as the picture.
  m_frame = platform::Rect{platform::Point{0, 0}, frame};
  m_nFrame = 0;
  platform::Dictionary* run = section->dictionary("imgrun");
  if (run == nullptr) {
    return;
  }
  m_pRun->setPosition(run->point("pos").value_or(platform::Point{}));
  std::string file = run->string("filename");
  platform::Texture* texture = file.empty() ? nullptr : platform::TextureCache::shared().addImage(file);
  if (texture != nullptr) {
    m_pRun->setTexture(texture);
    m_pRun->setTextureRect(m_frame);
    m_bRunnerHasPicture = true;
  }
}

void WRoomAnimation::Lighting(bool lit) {
  m_bLight = lit;
  m_pImgHouse1->setVisible(lit);
  m_pImgHouse2->setVisible(!lit);
}

void WRoomAnimation::Runing(bool run) {
  m_pRun->setVisible(run);
  // Exact comparison: a 78-high frame is put at x 50 whatever x the layout gave, while the default
  // 87-high frame keeps its place.
  if (m_frame.size.height == kShortFrameHeight) {
    m_pRun->setPosition(kShortFrameX, m_pRun->getPositionY());
  }
}

bool WRoomAnimation::hasDefaultHeight() const { return m_frame.size.height == kDefaultFrame.height; }

void WRoomAnimation::visit() {
  if (!isVisible()) {
    return;
  }
  // Drawing comes first, so a step taken below is seen at the next visit.
  VWindow::visit();
  if (m_bRunnerHasPicture && m_pRun->isVisible()) {
    stepRunner();
  }
}

void WRoomAnimation::stepRunner() {
  unsigned now = TimeManager::singleton()->CurrentTime();
  // Unsigned subtraction stays right when the millisecond counter wraps past zero.
  unsigned since = now - m_nLastStep;
  if (since <= kStepMs) {
    return;
  }
  // A walk from x 0 moves 2 per step, at most one step per 100 ms, so reaching 400 takes 200
  // steps.
  if (m_pRun->getPositionX() < kWalkEndX && hasDefaultHeight()) {
    nextFrame();
    m_pRun->setPosition(m_pRun->getPositionX() + kWalkStep, m_pRun->getPositionY());
    m_nLastStep = now;
    return;
  }
  if (since <= kBlinkMs) {
    return;
  }
  // At x 1000 the walk test above stays false, so later passes come here and swap the houses, at
  // least 400 ms apart.
  if (hasDefaultHeight()) {
    m_pRun->setPosition(kOutOfSightX, m_pRun->getPositionY());
    Lighting(!m_bLight);
  } else {
    nextFrame();
  }
  m_nLastStep = now;
}

void WRoomAnimation::nextFrame() {
  m_nFrame = (m_nFrame + 1) % kFrames;
  // Frames are stacked vertically in the texture: with height 87 the origin goes 0, 87, 174 and
  // back to 0.
  m_frame.origin.y = static_cast<float>(m_nFrame) * m_frame.size.height;
  m_pRun->setTextureRect(m_frame);
}
