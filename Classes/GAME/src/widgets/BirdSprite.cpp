/*
 * Flies a tile from a common start point to a slot at a seat, rests it there and then ends it.
 * loadResource fills one layout shared by all birds and has to succeed before create, which takes
 * the start position and the face's scale from it. visit picks the phase from the elapsed time:
 * flight up to 500 ms, arrive until 3000 ms, then the seat icon for a hit and the end. The tile
 * and flap pictures are shared too, so drawAt positions them right before each draw.
 */
#include "GAME/widgets/BirdSprite.h"

#include <cstdio>

#include "GAME/table/MJCardSprite.h"
#include "GAME/widgets/TableEffectHooks.h"
#include "Platform/core/Log.h"

namespace {

constexpr int kZOrder = 1000;
constexpr const char* kHitIcon = "niao.png";

// An empty file name gives null, which drawAt skips. The corner anchor makes layout points mean
// the picture's corner, not its centre.
platform::Ref<platform::Sprite> picture(platform::Dictionary* section, const char* key) {
  std::string file = section->string(key);
  if (file.empty()) {
    return nullptr;
  }
  platform::Ref<platform::Sprite> sprite = platform::Sprite::create(file);
  sprite->setAnchorPoint(platform::Point{0, 0});
  return sprite;
}

}  // namespace

BirdSprite::Shared& BirdSprite::shared() {
  static Shared state;
  return state;
}

// Replacing the state drops the pictures and clears loaded, so the next loadResource reads the
// layout again.
void BirdSprite::resetResource() { shared() = Shared(); }

int BirdSprite::loadResource(platform::Dictionary* dict, const char* name) {
  Shared& state = shared();
  // Once loaded, the arguments are no longer looked at. A failed load leaves the flag false, so a
  // later call can try again.
  if (state.loaded) {
    return 1;
  }
  platform::Dictionary* section = dict != nullptr && name != nullptr ? dict->dictionary(name) : nullptr;
  if (section == nullptr) {
    platform::Log::write("bird: no layout section \"%s\"", name != nullptr ? name : "");
    return 0;
  }
  state.createPos = section->point("createPos").value_or(platform::Point{});
  for (int seat = 0; seat < kSeats; ++seat) {
    for (int slot = 0; slot < kSlots; ++slot) {
      char key[16];
      // Seat 2, slot 1 reads "pos21"; a point the layout lacks becomes a default one.
      std::snprintf(key, sizeof key, "pos%d%d", seat, slot);
      state.slots[seat][slot] = section->point(key).value_or(platform::Point{});
    }
  }
  state.faceSize = section->rect("faceSize").value_or(platform::Rect{});
  state.tile = picture(section, "file0");
  state.flap1 = picture(section, "file1");
  state.flap2 = picture(section, "file2");
  state.loaded = true;
  return 1;
}

BirdSprite* BirdSprite::create(unsigned char seat, unsigned char slot, bool bird, unsigned char tile) {
  // Both numbers later index the shared slots array unchecked, so they have to be bounded here.
  if (seat >= kSeats || slot >= kSlots) {
    platform::Log::write("bird: seat %d slot %d is off the table, not shown", seat, slot);
    return nullptr;
  }
  BirdSprite* sprite = platform::createAutoreleased<BirdSprite>();
  if (sprite == nullptr) {
    return nullptr;
  }
  sprite->m_btSeat = seat;
  sprite->m_btSlot = slot;
  sprite->m_bBird = bird;
  sprite->m_pFace = MJCardSprite::getCardFace(tile);
  const Shared& state = shared();
  // A face of 80 by 120 in an area of 40 by 60 gets the scales 0.5 and 0.5. Without a face the
  // scales stay 1 and drawFace does nothing.
  if (sprite->m_pFace) {
    platform::Size face = sprite->m_pFace->getContentSize();
    sprite->m_fFaceScaleX = state.faceSize.size.width / face.width;
    sprite->m_fFaceScaleY = state.faceSize.size.height / face.height;
  }
  sprite->setPosition(state.createPos);
  sprite->setZOrder(kZOrder);
  return sprite;
}

void BirdSprite::drawAt(platform::Sprite* picture, platform::Point where) {
  if (picture == nullptr) {
    return;
  }
  picture->setPosition(where);
  picture->visit();
}

void BirdSprite::drawFace(platform::Point where) {
  if (!m_pFace) {
    return;
  }
  // Every property is set before each draw, so no earlier rotation, scale or tint of this face
  // shows.
  m_pFace->setAnchorPoint(platform::Point{0, 0});
  m_pFace->setRotation(0);
  m_pFace->setScaleX(m_fFaceScaleX);
  m_pFace->setScaleY(m_fFaceScaleY);
  m_pFace->setColor(platform::Color3B{255, 255, 255});
  // The area's origin is an offset from the tile's corner; its size already went into the scales.
  m_pFace->setPosition(where + shared().faceSize.origin);
  m_pFace->visit();
}

void BirdSprite::arrive(int elapsedMs) {
  const Shared& state = shared();
  platform::Point target = state.slots[m_btSeat][m_btSlot];
  setPosition(target);
  // arrive runs on each visit during the rest, so the flag limits the sound to the first.
  if (!m_bSoundPlayed) {
    m_bSoundPlayed = true;
    table::playTableEffect(m_bBird ? "bird" : "send");
  }
  // The flaps change every 300 ms after landing: at 700 ms 200 / 300 is 0 and flap1 shows, at 900
  // ms 400 / 300 is 1 and flap2 shows. A miss keeps the plain tile.
  bool firstFlap = ((elapsedMs - kFlightMs) / kFlapMs) % 2 == 0;
  platform::Sprite* frame = m_bBird ? (firstFlap ? state.flap1.get() : state.flap2.get()) : state.tile.get();
  drawAt(frame, target);
  drawFace(target);
}

void BirdSprite::visit() {
  if (isDead() || !isVisible()) {
    return;
  }
  const Shared& state = shared();
  int e = elapsed();
  if (e <= kFlightMs) {
    platform::Point target = state.slots[m_btSeat][m_btSlot];
    // The float cast avoids integer division, which would hold the tile at the start until the
    // last moment. At 250 ms it is halfway.
    platform::Point at = state.createPos + (target - state.createPos) * (static_cast<float>(e) / kFlightMs);
    setPosition(at);
    drawAt(state.tile.get(), at);
    drawFace(at);
    return;
  }
  if (e < kLifeMs) {
    arrive(e);
    return;
  }
  // Reached once, since dead() follows and visit returns early for a dead sprite.
  if (m_bBird) {
    table::addSeatFaceIcon(m_btSeat, kHitIcon);
  }
  dead();
}
