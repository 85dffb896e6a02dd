#pragma once

#include <vector>

#include "Platform/core/Ref.h"

class VBaseSprite;

// The one list of timed sprites. Each scene's frame updates it, draws the
// sprites that have no parent, and reaps the dead ones. The list keeps its
// sprites alive until they are reaped, so a holder of a sprite never sees it
// freed under it.
class VSpriteEngine {
 public:
  static VSpriteEngine* singleton();

  void addSprite(VBaseSprite* sprite);
  // Every live sprite gets the frame's update.
  void update();
  // Every live sprite without a parent is drawn.
  void visit();
  // Dead sprites leave their parents and the list.
  void dead();
  // Kills every sprite, then reaps them all.
  void deadAll();

  std::size_t size() const { return m_sprites.size(); }
  bool contains(const VBaseSprite* sprite) const;

 private:
  VSpriteEngine() { m_sprites.reserve(kReserved); }
  static constexpr std::size_t kReserved = 10;

  std::vector<platform::Ref<VBaseSprite>> m_sprites;
};
