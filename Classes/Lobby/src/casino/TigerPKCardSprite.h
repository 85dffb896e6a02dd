#pragma once

#include <cstdint>

#include "Platform/core/Geometry.h"
#include "Platform/render/Sprite.h"
#include "Platform/storage/Value.h"
#include "VKControls/base/CardSprite.h"

// The playing-card faces of the two casino games. Two picture sheets named by
// the device layout are cut once into faces kept for the whole run: a large
// sheet of 4 rows by 14 columns (the slot game in the lobby and blackjack)
// and a small one of 4 rows by 13 columns (the slot game at the table). Row
// 3 - c of a sheet holds the cards of colour c; the large sheet's last column
// holds four special faces. The class is also a card sprite showing a large
// face, which nothing in the client creates.
class TigerPKCardSprite : public CardSprite {
 public:
  static constexpr const char* kSection = "PKCard";
  static constexpr int kRows = 4;
  static constexpr int kColumns = 14;
  static constexpr int kMiniColumns = 13;
  static constexpr int kFaces = kRows * kColumns;
  static constexpr int kColours = 4;
  // Large-sheet entries of the special faces.
  static constexpr int kFaceNoCard = 55;
  static constexpr int kFaceSmallJoker = 27;
  static constexpr int kFaceBigJoker = 13;
  static constexpr int kFaceDown = 41;
  // Blackjack's points past the ace, and its face-down colour.
  static constexpr int kPointSmallJoker = 14;
  static constexpr int kPointBigJoker = 15;
  static constexpr int kColourFaceDown = 15;

  // Cuts both sheets of the section once; 1 when loaded (or loaded before,
  // whatever the section), 0 when the section is missing, so a later call
  // tries again.
  static int loadResource(platform::Dictionary* layout, const char* section);
  // The slot game's faces: point 0 the ace to 12 the king; none for a
  // colour above 3 or a point above 13.
  static platform::Sprite* getFaceSpr2(std::uint8_t card);
  static platform::Sprite* getMiniFaceSpr(std::uint8_t card);
  // Blackjack's faces: point 0 the two to 12 the ace, 13 the two again, the
  // jokers, the face-down card and no card.
  static platform::Sprite* getFaceSpr(std::uint8_t card);
  static void setFaceSprAnchorPoint(platform::Point anchor);
  static bool isLoaded();
  // Forgets both tables, so that another layout can be loaded (tests).
  static void unloadResource();

  static TigerPKCardSprite* create();
  static TigerPKCardSprite* create(std::uint8_t card);
  TigerPKCardSprite();

  void setCard(std::uint8_t card) override;
  void visit() override;
  platform::Sprite* face() const { return m_pFace.get(); }

 private:
  platform::Ref<platform::Sprite> m_pFace;
};
