#pragma once

#include <cstdint>
#include <string>

#include "GAME/table/MJCardLayout.h"
#include "Platform/core/Geometry.h"
#include "Platform/storage/Value.h"
#include "VKControls/base/CardSprite.h"

// What a tile is on the table: it picks the position table, the frame
// picture and whether the face shows.
enum CARDSPRITETYPE : std::int32_t {
  CARDSPRITETYPE_HAND = 0,      // in a hand, face up
  CARDSPRITETYPE_HANDBACK = 1,  // in a hand, back
  CARDSPRITETYPE_DOWN = 2,      // laid down at the end of a hand
  CARDSPRITETYPE_MELD = 3,      // in a meld, face up
  CARDSPRITETYPE_MELDBACK = 4,  // in a meld, back
  CARDSPRITETYPE_OUT = 5,       // a discard
  CARDSPRITETYPE_HIT = 6,       // enlarged in the show slot
  CARDSPRITETYPE_NONE = -1,
};

// One mahjong tile anywhere on the table. It is placed by its seat, slot and
// kind from the shared layout, and draws the shared frame and face pictures
// itself, so a full table holds only a few dozen sprites.
class MJCardSprite : public CardSprite {
 public:
  enum AnimState : int {
    kAtRest = 0,
    kFlyingToShow = 1,
    kInShow = 2,
    kFlyingToOut = 3,
  };

  static int loadResource(platform::Dictionary* dict, const char* name);
  static MJCardSprite* create();
  static MJCardSprite* create(unsigned char tile, unsigned char seat, unsigned char index, CARDSPRITETYPE kind);

  static platform::Sprite* getCardFace(unsigned char tile);
  static platform::Sprite* getMJFaceSpr(unsigned char tile) { return getCardFace(tile); }
  // The seat's laid-down frame picture and its face rectangle; null picture
  // for a seat out of range.
  static platform::Sprite* getHandDownData(unsigned char seat, platform::Rect* faceRect);
  static platform::Point getMyselfMJHitPosition();
  static int getMoveCardHeight();

  bool init() override;
  void updateSprite();
  platform::Point getOrignPos() const;
  void hitCard(unsigned char index);
  void hitToOut();
  void setCardScal(float scale);
  void setCardZorder(int z) { m_nExplicitZ = z; }

  void setChecked(bool checked) override;
  void setHighLight(bool highLight) override;
  void setPosition(platform::Point position) override;
  using CardSprite::setPosition;
  void visit() override;
  void onControlNeedClose(VControl* control) override;

  unsigned char getSeat() const { return m_btSeat; }
  unsigned char getIndex() const { return m_btIndex; }
  CARDSPRITETYPE getKind() const { return m_nKind; }
  int getAnimState() const { return m_nAnimState; }
  float getFaceScaleX() const { return m_fFaceScaleX; }
  float getFaceScaleY() const { return m_fFaceScaleY; }
  int getFaceRotation() const { return m_nFaceRotation; }
  platform::Point getFacePos() const { return m_facePos; }
  platform::Sprite* getFrameSprite() const { return m_pFrame.get(); }
  platform::Sprite* getFaceSprite() const { return m_pFace.get(); }

 private:
  static constexpr std::uint32_t kFlightMs = 100;

  const MJCardLayout::Seat* seatLayout() const;
  const MJCardLayout::Frame* frameOf(CARDSPRITETYPE kind) const;
  bool hasFace() const;
  bool slotPosition(platform::Point& out) const;
  int computedZOrder() const;
  void applyFace();
  void placeFace(platform::Point position);
  void stepAnimation();
  void moveAlong(platform::Point from, platform::Point to, std::uint32_t elapsedMs);
  void drawTile();
  void addTileNote();

  platform::Ref<platform::Sprite> m_pFrame;
  platform::Ref<platform::Sprite> m_pFace;
  platform::Point m_targetPos;
  platform::Point m_facePos;
  platform::Rect m_faceRect;
  float m_fFaceScaleX = 1;
  float m_fFaceScaleY = 1;
  int m_nFaceRotation = 0;
  int m_nAnimState = kAtRest;
  std::uint32_t m_nAnimStart = 0;
  platform::Point m_animFrom;
  int m_nExplicitZ = 0;
  unsigned char m_btSeat = 0;
  unsigned char m_btIndex = 0;
  CARDSPRITETYPE m_nKind = CARDSPRITETYPE_NONE;
};
