#pragma once

#include <cstdint>

#include "Platform/core/Geometry.h"
#include "Platform/render/Sprite.h"
#include "Platform/storage/Value.h"
#include "VKControls/base/CardSprite.h"

// The lottery's playing card: the face of its card byte drawn over the base
// sprite. The faces are cut once per run from the one picture of the layout
// section "PKCard", 4 rows by 14 columns: row r holds suit 3 - r, columns 0
// to 12 the ace, the two, then three to king; column 13 by row the big
// joker, the small joker, the card back and the empty card.
class PKCardSprite : public CardSprite {
 public:
  static constexpr const char* kSection = "PKCard";
  static constexpr int kRows = 4;
  static constexpr int kColumns = 14;
  static constexpr int kSeats = 3;
  static constexpr std::uint8_t kFaceDown = 15;  // point 0, suit 15

  // Cuts the faces once; true when they are loaded (now or before).
  static bool loadResource(platform::Dictionary* layout, const char* section);
  static void unloadResource();
  static bool isLoaded();
  // The face of a card byte; the empty card for 0, 255 and bytes off the
  // sheet.
  static platform::Sprite* getFaceSpr(std::uint8_t card);
  // The sheet cell a card byte shows (row * 14 + column).
  static int faceIndex(std::uint8_t card);
  static platform::Size getOrignSize();
  static platform::Point getHandPos(int seat);
  static platform::Point getOutPos(int seat);

  static PKCardSprite* create();
  static PKCardSprite* create(std::uint8_t card);
  PKCardSprite();
  ~PKCardSprite() override;

  void setPosition(platform::Point position) override;
  void visit() override;
  void setCard(std::uint8_t card) override;
  void setChecked(bool checked) override;
  void setHighLight(bool highLight) override;
  platform::Sprite* face() const { return m_pFace.get(); }

 private:
  platform::Ref<platform::Sprite> m_pFace;
};
