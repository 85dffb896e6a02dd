#include "VKControls/animation/VAnimPlayer.h"

#include <cstdlib>

#include "ClientCore/text/StringUtils.h"
#include "ClientCore/time/TimeManager.h"
#include "Platform/core/Log.h"
#include "VKControls/base/VPicture.h"

namespace {

std::uint32_t now() { return TimeManager::singleton()->CurrentTime(); }

constexpr int kMostFrames = 1000;
// A held player grows by this much.
constexpr float kHeldScale = 1.2f;

}  // namespace

VAnimPlayer* VAnimPlayer::create() { return platform::createAutoreleased<VAnimPlayer>(); }

void VAnimPlayer::readFromPlist(platform::Dictionary* dict, const char* key) {
  VControl::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  std::vector<std::string> entries;
  std::vector<std::uint32_t> intervals;
  if (splitWithForm(section->string("interval").c_str(), entries)) {
    for (const std::string& entry : entries) {
      intervals.push_back(static_cast<std::uint32_t>(std::strtoul(entry.c_str(), nullptr, 10)));
    }
  }
  m_bReversal = section->integer("reversal") != 0;
  m_bLoop = section->integer("loop") != 0;
  load(section->string("path"), static_cast<int>(section->integer("frames")), intervals);
}

void VAnimPlayer::load(const std::string& path, int frames, const std::vector<std::uint32_t>& intervals) {
  m_frames.clear();
  if (frames < 0 || frames > kMostFrames) {
    platform::Log::write("animation player: %d frames refused", frames);
    return;
  }
  for (int i = 0; i < frames; ++i) {
    platform::Sprite* picture = vpicture::load(path + std::to_string(i) + ".png", platform::Point{0.5f, 0.5f});
    if (picture == nullptr) {
      continue;
    }
    std::uint32_t interval = 0;
    if (!intervals.empty()) {
      interval = intervals[std::min(static_cast<std::size_t>(i), intervals.size() - 1)];
    }
    m_frames.push_back(Frame{picture, interval});
  }
  m_nCurrentFrame = 0;
}

void VAnimPlayer::play(int frame) {
  setCurrentFrame(frame);
  m_bPlaying = true;
}

void VAnimPlayer::setCurrentFrame(int frame) {
  int last = frameCount() - 1;
  m_nCurrentFrame = std::max(0, std::min(frame, last));
  m_nFrameStart = now();
}

void VAnimPlayer::setLoop(bool loop) {
  m_bLoop = loop;
  if (loop) {
    m_nCurrentFrame = 0;
    m_bBackward = false;
  }
}

void VAnimPlayer::setReversal(bool reversal) {
  m_bReversal = reversal;
  if (!m_bLoop) {
    m_nCurrentFrame = std::max(frameCount() - 1, 0);
    m_bBackward = reversal;
  }
}

void VAnimPlayer::stepForward() {
  int last = frameCount() - 1;
  if (m_nCurrentFrame < last) {
    ++m_nCurrentFrame;
  } else if (m_bLoop && m_bReversal) {
    m_bBackward = true;
    m_nCurrentFrame = last - 1;
  } else if (m_bLoop) {
    m_nCurrentFrame = 0;
  }
}

void VAnimPlayer::stepBackward() {
  if (m_nCurrentFrame > 0) {
    --m_nCurrentFrame;
  } else if (m_bLoop && m_bReversal) {
    m_bBackward = false;
    m_nCurrentFrame = 1;
  } else if (m_bLoop) {
    m_nCurrentFrame = frameCount() - 1;
  }
}

void VAnimPlayer::step() {
  if (now() - m_nFrameStart < m_frames[static_cast<std::size_t>(m_nCurrentFrame)].interval) {
    return;
  }
  if (m_bBackward) {
    stepBackward();
  } else {
    stepForward();
  }
  m_nFrameStart = now();
}

void VAnimPlayer::unselect() {
  VControl::unselect();
  playClickSound();
}

void VAnimPlayer::visit() {
  if (!isVisible()) {
    return;
  }
  if (m_bPlaying && frameCount() > 1) {
    step();
  }
  if (!m_frames.empty()) {
    platform::Sprite* picture = m_frames[static_cast<std::size_t>(m_nCurrentFrame)].picture.get();
    platform::Size size = picture->getContentSize();
    float grow = isSelected() ? kHeldScale : 1.0f;
    picture->setScaleX(getScaleX() * grow);
    picture->setScaleY(getScaleY() * grow);
    picture->setPosition(getPosition() + platform::Point{size.width / 2, size.height / 2});
    picture->visit();
  }
  VControl::visit();
}
