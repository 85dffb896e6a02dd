/*
 * Draws a hint text and a moving hand from the elapsed time alone. The text's fade-in follows the
 * total time and the hand's motion the time within a repeating cycle, and visit works both out
 * afresh on each draw. A picture whose file name is empty is left out, and the other still shows.
 */
#include "GAME/widgets/HintSprite.h"

#include <algorithm>

namespace {

constexpr int kZOrder = 1000;
constexpr int kFullOpacity = 255;
constexpr int kOpacitySteps = 256;
// The hand's fade runs from 254 at the fade's start down to 1.
constexpr int kFadeOffset = 24;

platform::Ref<platform::Sprite> picture(platform::Dictionary* section, const char* key) {
  std::string file = section != nullptr ? section->string(key) : std::string();
  if (file.empty()) {
    return nullptr;
  }
  platform::Ref<platform::Sprite> sprite = platform::Sprite::create(file);
  sprite->setAnchorPoint(platform::Point{0, 0});
  return sprite;
}

}  // namespace

HintSprite* HintSprite::create() { return platform::createAutoreleased<HintSprite>(); }

bool HintSprite::init() {
  if (!VBaseSprite::init()) {
    return false;
  }
  setZOrder(kZOrder);
  return true;
}

void HintSprite::readFromPlist(platform::Dictionary* dict, const char* key) {
  VBaseSprite::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  m_pHand = picture(section, "imgHand");
  m_pText = picture(section, "imgText");
}

void HintSprite::visit() {
  if (isDead() || !isVisible()) {
    return;
  }
  int e = std::max(elapsed(), 0);
  int c = e % kCycleMs;
  // Opacity gains one step per millisecond and is full from 255 ms on. Using the total time keeps
  // the fade-in from restarting with each cycle.
  auto fadeIn = static_cast<std::uint8_t>(std::min(e, kFullOpacity));
  platform::Point at = getPosition();
  if (m_pText) {
    m_pText->setPosition(at);
    m_pText->setOpacity(fadeIn);
    m_pText->visit();
  }
  if (m_pHand) {
    platform::Size size = m_pHand->getContentSize();
    // The hand climbs two of its own heights in 200 ms and then holds. If it is 50 high, it has
    // risen 50 of 100 at 100 ms.
    float rise = 2 * size.height * static_cast<float>(std::min(c, kRiseMs)) / kRiseMs;
    m_pHand->setPosition(platform::Point{at.x - size.width, at.y - 2 * size.height + rise});
    // C++ remainders keep the dividend's sign, hence the added 256. At 746 ms, -770 % 256 is -2
    // and gives 254; at 999 ms, -1023 % 256 is -255 and gives 1.
    int fade = ((-c - kFadeOffset) % kOpacitySteps + kOpacitySteps) % kOpacitySteps;
    m_pHand->setOpacity(c < kFadeFromMs ? fadeIn : static_cast<std::uint8_t>(fade));
    m_pHand->visit();
  }
}
