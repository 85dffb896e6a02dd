/*
 * Gives a control a start time and a life length, measured on the shared time manager's clock.
 * init enters the sprite in the sprite engine, doUpdate then checks the life and reports the
 * elapsed time, and dead ends it.
 */
#include "VKControls/base/VBaseSprite.h"

#include "ClientCore/time/TimeManager.h"
#include "VKControls/base/VSpriteEngine.h"

namespace {

std::uint32_t now() { return TimeManager::singleton()->CurrentTime(); }

}  // namespace

VBaseSprite* VBaseSprite::create() { return platform::createAutoreleased<VBaseSprite>(); }

VBaseSprite* VBaseSprite::create(VControl* parent) {
  VBaseSprite* sprite = create();
  if (sprite != nullptr && parent != nullptr) {
    parent->addChild(sprite);
  }
  return sprite;
}

VBaseSprite::VBaseSprite() : m_nStartTime(now()) {}

bool VBaseSprite::init() {
  if (!VControl::init()) {
    return false;
  }
  VSpriteEngine::singleton()->addSprite(this);
  return true;
}

void VBaseSprite::reStart() { m_nStartTime = now(); }

int VBaseSprite::elapsed() const { return static_cast<int>(now() - m_nStartTime); }

bool VBaseSprite::lifeIsOver() const { return m_nLifeLen > 0 && elapsed() >= m_nLifeLen; }

void VBaseSprite::doUpdate(float dt) {
  if (lifeIsOver()) {
    dead();
    return;
  }
  if (m_pfnOnFrame) {
    // The callback may drop the last other reference; doUpdate still needs the sprite afterwards.
    platform::Ref<VBaseSprite> keep(this);
    m_pfnOnFrame(this, elapsed());
  }
  VControl::doUpdate(dt);
}

void VBaseSprite::dead() {
  if (m_bDead) {
    return;
  }
  platform::Ref<VBaseSprite> keep(this);
  // Set before the callbacks run, so a nested call to dead returns at once.
  m_bDead = true;
  setVisible(false);
  if (getLastSelectControl() == this) {
    setLastSelectControl(nullptr);
  }
  if (m_pfnOnDead) {
    m_pfnOnDead(this);
  }
}
