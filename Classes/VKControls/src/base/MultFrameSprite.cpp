/*
 * Steps an index through a row of numbered pictures by the clock and draws the picture at that
 * index. The layout reader sets path, count, intervals and flags and then loads the pictures; play
 * starts both clocks, and visit does the stepping as well as the drawing. The interval list is
 * kept at least as long as the frame count, which is why visit may index it without a check. The
 * setters do not touch loaded pictures, so a new path or count shows up after the next
 * loadSprites.
 */
#include "VKControls/base/MultFrameSprite.h"

#include <algorithm>
#include <string>

#include "ClientCore/text/StringUtils.h"
#include "ClientCore/time/TimeManager.h"
#include "Platform/core/Log.h"
#include "VKControls/base/VPicture.h"

namespace {

std::uint32_t now() { return TimeManager::singleton()->CurrentTime(); }

// More frames than any animation has; a larger count in a layout is a typo.
constexpr int kMostFrames = 1000;

}  // namespace

MultFrameSprite* MultFrameSprite::create() { return platform::createAutoreleased<MultFrameSprite>(); }

void MultFrameSprite::setFrames(int frames) {
  if (frames < 0 || frames > kMostFrames) {
    platform::Log::write("frame animation: %d frames refused", frames);
    return;
  }
  // New frames copy the last interval: {100, 200} grown to 4 frames becomes 100, 200, 200, 200. A
  // smaller count cuts the list, and the index is pulled back with it.
  std::uint32_t fill = m_intervals.empty() ? 0 : m_intervals.back();
  m_intervals.resize(static_cast<std::size_t>(frames), fill);
  m_nFrames = frames;
  if (m_nCurrentFrame >= frames) {
    m_nCurrentFrame = frames > 0 ? frames - 1 : 0;
  }
}

void MultFrameSprite::setFrameIntervals(const std::uint32_t* values, int count) {
  if (values == nullptr || count <= 0) {
    return;
  }
  // Kept whole even beyond the frames known now, so that a frame count set
  // afterwards still finds them.
  int kept = std::min(std::max(count, m_nFrames), kMostFrames);
  m_intervals.resize(static_cast<std::size_t>(std::max(kept, m_nFrames)));
  // With 4 frames and the values {100, 200}, kept is 4 and the list becomes 100, 200, 200, 200.
  for (std::size_t i = 0; i < m_intervals.size(); ++i) {
    m_intervals[i] = values[std::min(i, static_cast<std::size_t>(count - 1))];
  }
}

void MultFrameSprite::setCurrentFrame(int frame) {
  // With no frames the first clamp gives -1 and the second turns it into 0.
  if (frame >= m_nFrames) {
    frame = m_nFrames - 1;
  }
  m_nCurrentFrame = frame < 0 ? 0 : frame;
  m_nFrameStart = now();
}

void MultFrameSprite::setReversal(bool reversal) {
  m_bReversal = reversal;
  if (!m_bLoop && m_nFrames > 0) {
    m_nCurrentFrame = m_nFrames - 1;
  }
}

void MultFrameSprite::setLoop(bool loop) {
  m_bLoop = loop;
  if (loop) {
    m_nCurrentFrame = 0;
  }
}

void MultFrameSprite::play(int frame) {
  // Restarts the life clock; setCurrentFrame restarts the frame clock, so the first picture gets
  // its full interval.
  reStart();
  setCurrentFrame(frame);
  m_bPlaying = true;
}

void MultFrameSprite::loadSprites() {
  m_frameSprites.clear();
  for (int i = 0; i < m_nFrames; ++i) {
    std::string file = m_sFilePath + std::to_string(i) + ".png";
    // A failed load still takes a place in the list, which keeps index and picture number equal.
    m_frameSprites.emplace_back(vpicture::load(file, platform::Point{0.5f, 0.5f}));
  }
}

platform::Sprite* MultFrameSprite::frameSprite(int frame) const {
  if (frame < 0 || static_cast<std::size_t>(frame) >= m_frameSprites.size()) {
    return nullptr;
  }
  return m_frameSprites[static_cast<std::size_t>(frame)].get();
}

platform::Size MultFrameSprite::getContentSize() const {
  if (platform::Sprite* first = frameSprite(0)) {
    return first->getContentSize();
  }
  return VBaseSprite::getContentSize();
}

void MultFrameSprite::readFromPlist(platform::Dictionary* dict, const char* key) {
  VBaseSprite::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  std::string path = section->string("path");
  if (!path.empty()) {
    setFilePath(path);
  }
  if (!section->string("frames").empty()) {
    setFrames(static_cast<int>(section->integer("frames")));
  }
  std::vector<std::string> entries;
  if (splitWithForm(section->string("interval").c_str(), entries)) {
    std::vector<std::uint32_t> values;
    for (const std::string& entry : entries) {
      values.push_back(static_cast<std::uint32_t>(std::strtoul(entry.c_str(), nullptr, 10)));
    }
    setFrameIntervals(values.data(), static_cast<int>(values.size()));
  }
  if (!section->string("lifeLen").empty()) {
    setLifeLen(static_cast<int>(section->integer("lifeLen")));
  }
  // Must come before "loop": setReversal parks a non-looping animation on its last frame, and
  // setLoop(true) then goes back to frame 0, from where a reversed loop wraps to the last.
  if (!section->string("reversal").empty()) {
    setReversal(section->integer("reversal") == 1);
  }
  if (!section->string("loop").empty()) {
    setLoop(section->integer("loop") == 1);
  }
  loadSprites();
}

void MultFrameSprite::advanceFrame() {
  int last = m_nFrames - 1;
  if (m_bReversal) {
    if (m_nCurrentFrame > 0) {
      --m_nCurrentFrame;
    } else if (m_bLoop) {
      m_nCurrentFrame = last;
    }
  } else {
    if (m_nCurrentFrame < last) {
      ++m_nCurrentFrame;
    } else if (m_bLoop) {
      m_nCurrentFrame = 0;
    }
  }
  m_nFrameStart = now();
}

void MultFrameSprite::visit() {
  if (m_bPlaying && m_nFrames > 1) {
    std::uint32_t interval = m_intervals[static_cast<std::size_t>(m_nCurrentFrame)];
    // The unsigned difference stays right when the clock wraps. At most one step is made per
    // visit, so a slow frame delays pictures and skips none.
    if (now() - m_nFrameStart >= interval) {
      advanceFrame();
    }
  }
  if (m_bPlaying && lifeIsOver()) {
    dead();
    return;
  }
  if (!isVisible()) {
    return;
  }
  if (platform::Sprite* sprite = frameSprite(m_nCurrentFrame)) {
    // The pictures are not children of this node, so they are given its position before each draw.
    sprite->setPosition(getPosition());
    sprite->visit();
  }
  VBaseSprite::visit();
}
