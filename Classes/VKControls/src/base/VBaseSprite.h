#pragma once

#include <cstdint>
#include <type_traits>

#include "Platform/core/Callback.h"
#include "VKControls/base/VControl.h"

class VBaseSprite;

using VFrameCallback = platform::Callback<void(VControl* sender, int elapsedMs)>;

// A control with a clock: it calls its frame callback each update with the
// milliseconds since it started, dies when its life length has passed (0 or
// less: never by itself), and then calls its death callback once. Every timed
// sprite is on the sprite engine's list, which updates, draws and reaps them.
class VBaseSprite : public VControl {
 public:
  template <class T>
  using FrameMember = void (T::*)(VControl*, int);
  template <class T>
  using DeathMember = void (T::*)(VControl*);

  static VBaseSprite* create();
  // Starts now, sets the frame callback (target may be null) and joins the
  // parent when one is given.
  template <class T>
  static VBaseSprite* create(VControl* parent, T* target, std::type_identity_t<FrameMember<T>> member) {
    VBaseSprite* sprite = create();
    if (sprite != nullptr) {
      sprite->m_pfnOnFrame = VFrameCallback(target, member);
      if (parent != nullptr) {
        parent->addChild(sprite);
      }
    }
    return sprite;
  }
  static VBaseSprite* create(VControl* parent);

  VBaseSprite();
  // Registers the sprite with the sprite engine.
  bool init() override;

  template <class T>
  void setOnFrame(T* target, std::type_identity_t<FrameMember<T>> member) {
    m_pfnOnFrame = VFrameCallback(target, member);
  }
  template <class T>
  void setOnDead(T* target, std::type_identity_t<DeathMember<T>> member) {
    m_pfnOnDead = VSenderCallback(target, member);
  }
  void setLifeLen(int ms) { m_nLifeLen = ms; }
  int getLifeLen() const { return m_nLifeLen; }
  void reStart();
  // Milliseconds since the start.
  int elapsed() const;

  virtual bool isDead() const { return m_bDead; }
  // Hides the sprite and calls the death callback, once.
  virtual void dead();

  void doUpdate(float dt) override;

  bool m_bDead = false;
  VFrameCallback m_pfnOnFrame;
  VSenderCallback m_pfnOnDead;
  std::uint32_t m_nStartTime = 0;
  int m_nLifeLen = 0;

 protected:
  bool lifeIsOver() const;
};
