/*
 * Moves a pair of dice along a path chosen by direction, then shows the two results at rest until
 * the sprite ends. create stores the direction and points first, because readFromPlist needs them
 * to choose the path and cut the faces. doUpdate sets the position and the landed flag, and visit
 * reads both to draw either a random roll frame or the two cut dice.
 */
#include "GAME/widgets/VDiceSprite.h"

#include <cstdio>

#include "Platform/core/Log.h"
#include "Platform/core/Random.h"
#include "Platform/render/TextureCache.h"

namespace {

// The second die rests beside the first.
const platform::Point kSecondDieOffset{40, -20};

platform::Texture* strip(platform::Dictionary* section, const char* key) {
  std::string file = section != nullptr ? section->string(key) : std::string();
  return file.empty() ? nullptr : platform::TextureCache::shared().addImage(file);
}

// The format and direction form the key, so "startPos%d" with 2 reads "startPos2". A missing
// section or point gives a default point.
platform::Point directionPoint(platform::Dictionary* section, const char* format, int direction) {
  char key[24];
  std::snprintf(key, sizeof key, format, direction);
  return section != nullptr ? section->point(key).value_or(platform::Point{}) : platform::Point{};
}

}  // namespace

VDiceSprite* VDiceSprite::create(int direction, unsigned char point1, unsigned char point2) {
  VDiceSprite* sprite = platform::createAutoreleased<VDiceSprite>();
  if (sprite != nullptr) {
    sprite->m_nDirection = direction;
    sprite->m_btPoint1 = boundedPoint(point1);
    sprite->m_btPoint2 = boundedPoint(point2);
  }
  return sprite;
}

// Keeps cutDie inside the strip: a point of 0 would select the row just past the last one, and
// kFaces + 1 the row before the first.
unsigned char VDiceSprite::boundedPoint(unsigned char point) {
  if (point >= 1 && point <= kFaces) {
    return point;
  }
  platform::Log::write("dice: point %d is no die face, shown as 1", point);
  return 1;
}

void VDiceSprite::readFromPlist(platform::Dictionary* dict, const char* key) {
  VBaseSprite::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  m_pRoll = strip(section, "file0");
  m_pFaces1 = strip(section, "file1");
  m_pFaces2 = strip(section, "file2");
  int frames = section != nullptr ? static_cast<int>(section->integer("dice0Frames")) : 0;
  // visit divides by this count, so 0 or a negative number must not get through.
  m_nRollFrames = frames >= 1 ? frames : kDefaultRollFrames;
  m_startPos = directionPoint(section, "startPos%d", m_nDirection);
  m_endPos = directionPoint(section, "endPos%d", m_nDirection);
  // Distance per millisecond, which doUpdate multiplies by the elapsed time.
  m_speed = (m_endPos - m_startPos) * (1.0f / kRollMs);
  setPosition(m_startPos);
  setPoint(m_btPoint1, m_btPoint2);
}

platform::Ref<platform::Sprite> VDiceSprite::cutDie(platform::Texture* faces, unsigned char point) const {
  if (faces == nullptr) {
    return nullptr;
  }
  platform::Size size = faces->size();
  // The strip holds the highest face at the top. With six faces in a height of 240, a cell is 40
  // high, so point 6 starts at 0 and point 1 at 200.
  int cell = static_cast<int>(size.height) / kFaces;
  platform::Rect rect{{0, static_cast<float>(cell * (kFaces - point))}, {size.width, static_cast<float>(cell)}};
  platform::Ref<platform::Sprite> die = platform::Sprite::createWithTexture(faces, rect);
  die->setAnchorPoint(platform::Point{0, 0});
  return die;
}

// Cuts both dice again, so the result can change after the layout is read. Before that there are
// no strips, and just the points are kept.
void VDiceSprite::setPoint(unsigned char point1, unsigned char point2) {
  m_btPoint1 = boundedPoint(point1);
  m_btPoint2 = boundedPoint(point2);
  m_pDie1 = cutDie(m_pFaces1.get(), m_btPoint1);
  m_pDie2 = cutDie(m_pFaces2.get(), m_btPoint2);
}

void VDiceSprite::doUpdate(float dt) {
  VBaseSprite::doUpdate(dt);
  int e = elapsed();
  if (e > kRestUntilMs) {
    dead();
    return;
  }
  if (e >= kRollMs) {
    m_bLanded = true;
    // Holds the dice at the end point while they rest; with the real time they would slide on.
    e = kRollMs;
  }
  setPosition(m_startPos + m_speed * static_cast<float>(e));
}

void VDiceSprite::visit() {
  if (isDead() || !isVisible()) {
    return;
  }
  platform::Point at = getPosition();
  if (m_bLanded) {
    for (auto [die, where] : {std::pair{m_pDie1.get(), at}, std::pair{m_pDie2.get(), at + kSecondDieOffset}}) {
      // Each die is checked by itself, so one missing strip does not hide the other die.
      if (die != nullptr) {
        die->setPosition(where);
        die->visit();
      }
    }
    return;
  }
  if (!m_pRoll) {
    return;
  }
  platform::Size size = m_pRoll->size();
  int cell = static_cast<int>(size.height) / m_nRollFrames;
  // The frame is random on each draw and below the frame count, so its cell lies within the strip.
  // With 8 frames in a height of 320, k = 3 starts at 120.
  int k = platform::Random::below(m_nRollFrames);
  platform::Rect rect{{0, static_cast<float>(cell * k)}, {size.width, static_cast<float>(cell)}};
  // Created on the first rolling draw and kept; later draws just choose another cell of the same
  // texture.
  if (!m_pRollSprite) {
    m_pRollSprite = platform::Sprite::createWithTexture(m_pRoll.get(), rect);
    m_pRollSprite->setAnchorPoint(platform::Point{0, 0});
  }
  m_pRollSprite->setTextureRect(rect);
  m_pRollSprite->setPosition(at);
  m_pRollSprite->visit();
}
