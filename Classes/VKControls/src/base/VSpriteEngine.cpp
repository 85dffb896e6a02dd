/*
 * Holds strong references to timed sprites in one shared list and updates, draws and reaps them.
 * Death takes two steps: the dead flag makes update and visit skip a sprite, and a later dead()
 * takes it off the list and its parent. deadAll does both at once and also deals with sprites
 * created meanwhile.
 */
#include "VKControls/base/VSpriteEngine.h"

#include <algorithm>

#include "Platform/core/Log.h"
#include "Platform/scene/Director.h"
#include "VKControls/base/VBaseSprite.h"

using platform::Ref;

namespace {

constexpr int kDeathRounds = 8;

}  // namespace

VSpriteEngine* VSpriteEngine::singleton() {
  static VSpriteEngine* engine = new VSpriteEngine;
  return engine;
}

void VSpriteEngine::addSprite(VBaseSprite* sprite) {
  // Refusing duplicates keeps a sprite to one update and one draw per walk.
  if (sprite != nullptr && !contains(sprite)) {
    m_sprites.emplace_back(sprite);
  }
}

bool VSpriteEngine::contains(const VBaseSprite* sprite) const {
  return std::any_of(m_sprites.begin(), m_sprites.end(),
                     [sprite](const Ref<VBaseSprite>& held) { return held.get() == sprite; });
}

// Callbacks may add sprites or kill any of them: each walk goes over a copy.
void VSpriteEngine::update() {
  float dt = platform::Director::shared().frameDelta();
  std::vector<Ref<VBaseSprite>> sprites = m_sprites;
  for (const Ref<VBaseSprite>& sprite : sprites) {
    // Tested at the sprite's turn, so one killed earlier in this walk is skipped; one added during
    // it waits for the next.
    if (!sprite->isDead()) {
      sprite->update(dt);
    }
  }
}

void VSpriteEngine::visit() {
  std::vector<Ref<VBaseSprite>> sprites = m_sprites;
  for (const Ref<VBaseSprite>& sprite : sprites) {
    // A sprite with a parent is left to that parent's visit, or it would be drawn twice.
    if (!sprite->isDead() && sprite->getParent() == nullptr) {
      sprite->visit();
    }
  }
}

void VSpriteEngine::dead() {
  // Keeps the dead alive until the list is consistent again; only then do they leave their
  // parents.
  std::vector<Ref<VBaseSprite>> reaped;
  auto firstDead = std::stable_partition(m_sprites.begin(), m_sprites.end(),
                                         [](const Ref<VBaseSprite>& sprite) { return !sprite->isDead(); });
  std::move(firstDead, m_sprites.end(), std::back_inserter(reaped));
  m_sprites.erase(firstDead, m_sprites.end());
  for (const Ref<VBaseSprite>& sprite : reaped) {
    sprite->removeFromParent();
  }
}

void VSpriteEngine::deadAll() {
  std::vector<Ref<VBaseSprite>> sprites = m_sprites;
  for (const Ref<VBaseSprite>& sprite : sprites) {
    sprite->dead();
  }
  // Death callbacks may have made new sprites; they die too, for a bounded
  // number of rounds so that a callback that always makes another cannot
  // hold the frame.
  for (int round = 0; round < kDeathRounds && !m_sprites.empty(); ++round) {
    std::vector<Ref<VBaseSprite>> all;
    // Emptying the list first means that sprites added by these callbacks land in it for the next
    // round.
    all.swap(m_sprites);
    for (const Ref<VBaseSprite>& sprite : all) {
      sprite->dead();
      sprite->removeFromParent();
    }
  }
  if (!m_sprites.empty()) {
    platform::Log::write("sprite engine: %zu sprites made while all died, dropped", m_sprites.size());
    std::vector<Ref<VBaseSprite>> rest;
    rest.swap(m_sprites);
    for (const Ref<VBaseSprite>& sprite : rest) {
      // Sets the flag directly, since dead() could run a callback that makes yet another sprite.
      sprite->m_bDead = true;
      sprite->removeFromParent();
    }
  }
}
