/*
 * Runs a spark picture across an area cut to the shape of a content picture. init makes two empty
 * sprites, readFromPlist swaps in the real pictures and works out the path, and play turns the
 * path and times into an endless action on the spark. Layout values must be read before play,
 * because a running sweep keeps the move and times it was built with.
 */
#include "Lobby/hall/MoveLight.h"

#include <vector>

#include "Platform/actions/CallFunc.h"
#include "Platform/actions/PositionActions.h"
#include "Platform/actions/Repeat.h"
#include "Platform/actions/Sequence.h"
#include "Platform/core/Log.h"
#include "VKControls/base/VControl.h"

namespace {

bool hasText(platform::Dictionary* section, const char* key) { return !section->string(key).empty(); }

}  // namespace

MoveLight* MoveLight::create() { return platform::createAutoreleased<MoveLight>(); }

bool MoveLight::init() {
  if (!platform::ClippingNode::init()) {
    return false;
  }
  m_pContent = platform::Sprite::create();
  m_pSpark = platform::Sprite::create();
  if (m_pContent == nullptr || m_pSpark == nullptr) {
    return false;
  }
  setStencil(m_pContent.get());
  addChild(m_pSpark.get());
  return true;
}

// The size is that of the content picture once it has a texture; until then the clipping node's
// own size is given.
platform::Size MoveLight::getContentSize() const {
  if (m_pContent != nullptr && m_pContent->getTexture() != nullptr) {
    return m_pContent->getContentSize();
  }
  return platform::ClippingNode::getContentSize();
}

void MoveLight::readFromPlist(platform::Dictionary* dict, const char* key) {
  platform::Dictionary* section = VControl::getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  if (auto position = section->point("pos")) {
    setPosition(*position);
  }
  if (hasText(section, "contentFilename")) {
    m_pContent = platform::Sprite::create(section->string("contentFilename"));
    if (m_pContent == nullptr) {
      platform::Log::write("MoveLight: no picture %s", section->string("contentFilename").c_str());
      // An empty sprite stands in for a missing picture, because setOpacity and the size code use
      // m_pContent with no null check.
      m_pContent = platform::Sprite::create();
    }
    m_pContent->setAnchorPoint({0, 0});
    setStencil(m_pContent.get());
  }
  if (hasText(section, "sparkFilename")) {
    platform::Sprite* spark = platform::Sprite::create(section->string("sparkFilename"));
    if (spark != nullptr) {
      removeChild(m_pSpark.get());
      m_pSpark = spark;
      addChild(m_pSpark.get());
    } else {
      platform::Log::write("MoveLight: no picture %s", section->string("sparkFilename").c_str());
    }
    // With the anchor at the lower left corner, the start point below is where the spark's corner
    // goes.
    m_pSpark->setAnchorPoint({0, 0});
  }
  if (hasText(section, "moveType")) {
    m_nMoveType = static_cast<int>(section->integer("moveType"));
  }
  if (section->integer("boShowStencil") == 1) {
    addChild(m_pContent.get(), -1);
  }
  if (section->integer("highlight") == 1) {
    m_pSpark->setBlendMode(platform::BlendMode::Additive);
  }
  // Sizes are taken only after both pictures are settled, since the default path depends on them.
  platform::Size content = getContentSize();
  platform::Size spark = m_pSpark->getContentSize();
  // By default the spark waits just left of the content, centred in height: content 200x80 and
  // spark 40x60 give (-40, 10).
  m_ptStart = section->point("sparkPos").value_or(platform::Point{-spark.width, (content.height - spark.height) / 2});
  if (hasText(section, "alphaThreshold")) {
    m_fAlphaThreshold = static_cast<float>(section->real("alphaThreshold"));
  }
  if (hasText(section, "moveTime")) {
    m_fMoveTime = static_cast<float>(section->real("moveTime"));
  }
  // "moveEndPos" is used as a distance from the start, not as a point. With the same sizes the
  // default is (240, 0), so the spark ends at x = 200, just past the right edge.
  m_ptMove = section->point("moveEndPos").value_or(platform::Point{content.width + spark.width, 0});
  if (hasText(section, "interval")) {
    m_fInterval = static_cast<float>(section->real("interval"));
  }
}

void MoveLight::setOpacity(unsigned char opacity) {
  m_pContent->setOpacity(opacity);
  m_pSpark->setOpacity(opacity);
}

void MoveLight::play() {
  setVisible(true);
  m_pSpark->setPosition(m_ptStart);
  setAlphaThreshold(m_fAlphaThreshold);
  // A second play would otherwise leave two sweeps moving the spark at once.
  m_pSpark->stopAllActions();
  platform::Point back{-m_ptMove.x, -m_ptMove.y};
  std::vector<platform::FiniteTimeAction*> steps;
  if (m_nMoveType == kSlideThereAndBack) {
    steps = {platform::MoveBy::create(m_fMoveTime, m_ptMove), platform::DelayTime::create(m_fInterval),
             platform::MoveBy::create(m_fMoveTime, back), platform::DelayTime::create(m_fInterval)};
  } else {
    if (m_nMoveType != kSlideAndJumpBack) {
      platform::Log::write("MoveLight: move type %d has no motion; it slides and jumps back", m_nMoveType);
    }
    // MoveBy is relative, so the reset to the start must come in each round; without it the second
    // round would begin where the first ended. The there-and-back sweep needs none, as its two
    // moves cancel out.
    steps = {platform::MoveBy::create(m_fMoveTime, m_ptMove),
             platform::CallFunc::create(platform::Callback<void(platform::Node*)>(this, &MoveLight::resetPos)),
             platform::DelayTime::create(m_fInterval)};
  }
  platform::Action* sweep = platform::RepeatForever::create(platform::Sequence::create(steps));
  sweep->setTag(kSweepActionTag);
  m_pSpark->runAction(sweep);
}

void MoveLight::stop() {
  setVisible(false);
  m_pSpark->stopAllActions();
}

void MoveLight::resetPos(platform::Node* node) {
  if (node != nullptr) {
    node->setPosition(m_ptStart);
  }
}
