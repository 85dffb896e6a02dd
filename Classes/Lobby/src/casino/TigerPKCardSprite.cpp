/*
 * Cuts two card sheets into tables of shared face sprites and finds a face by card byte, reading
 * the byte by one scheme for the slot game and by another for blackjack. Until loadResource has
 * returned 1 the lookups give null. A table entry is one sprite for everybody who shows that card,
 * so its position, scale and colour have to be set anew right before it is drawn, as
 * TigerPKCardSprite::visit does with the face setCard picked.
 */
#include "Lobby/casino/TigerPKCardSprite.h"

#include <array>
#include <string>

#include "Platform/core/Log.h"
#include "VKControls/base/CardSheet.h"

using platform::Point;
using platform::Ref;
using platform::Sprite;

namespace {

// Both tables use the large sheet's 14 columns, so one index formula serves them; column 13 of the
// small one stays null.
struct FaceTables {
  std::array<Ref<Sprite>, TigerPKCardSprite::kFaces> large;
  std::array<Ref<Sprite>, TigerPKCardSprite::kFaces> small;
  bool loaded = false;
};

FaceTables& tables() {
  static FaceTables faces;
  return faces;
}

int cardPoint(std::uint8_t card) { return card >> 4; }
int cardColour(std::uint8_t card) { return card & 15; }

// Cuts a sheet of four rows into faces of equal size; a sheet that cannot
// be loaded, or is too small to hold a face, leaves the table empty.
void cutSheet(const std::string& file, int columns, std::array<Ref<Sprite>, TigerPKCardSprite::kFaces>& table) {
  if (file.empty()) {
    return;
  }
  CardSheet sheet = CardSheet::cut(file, TigerPKCardSprite::kRows, columns, "TigerPKCardSprite");
  for (std::size_t index = 0; index < sheet.faces.size(); ++index) {
    int row = static_cast<int>(index) / columns;
    int column = static_cast<int>(index) % columns;
    // Renumbers for the table's 14 columns: cell 13 of the small sheet is row 1, column 0, and
    // goes to entry 14.
    table[static_cast<std::size_t>(row * TigerPKCardSprite::kColumns + column)] = sheet.faces[index];
  }
}

Sprite* entry(const std::array<Ref<Sprite>, TigerPKCardSprite::kFaces>& table, int index) {
  if (index < 0 || index >= TigerPKCardSprite::kFaces) {
    return nullptr;
  }
  return table[static_cast<std::size_t>(index)].get();
}

// Row 3 - c holds colour c; none for a colour or point off the sheet.
Sprite* slotFace(const std::array<Ref<Sprite>, TigerPKCardSprite::kFaces>& table, std::uint8_t card) {
  int colour = cardColour(card);
  int point = cardPoint(card);
  if (colour >= TigerPKCardSprite::kColours || point >= TigerPKCardSprite::kColumns) {
    return nullptr;
  }
  // Colour 0, point 12 gives 3 * 14 + 12 = 54. Point 13 is let through and reaches the special
  // faces of the large sheet.
  return entry(table, (TigerPKCardSprite::kColours - 1 - colour) * TigerPKCardSprite::kColumns + point);
}

}  // namespace

int TigerPKCardSprite::loadResource(platform::Dictionary* layout, const char* section) {
  FaceTables& faces = tables();
  if (faces.loaded) {
    return 1;
  }
  platform::Dictionary* sheets = getSectionByKey(layout, section);
  if (sheets == nullptr) {
    platform::Log::write("TigerPKCardSprite: the layout has no \"%s\" section", section != nullptr ? section : "");
    return 0;
  }
  cutSheet(sheets->string("TigerPKCardfilename"), kColumns, faces.large);
  cutSheet(sheets->string("MiniPKCardfilename"), kMiniColumns, faces.small);
  // Set once the section is found, even if a sheet gave no faces; another attempt then needs
  // unloadResource first.
  faces.loaded = true;
  return 1;
}

bool TigerPKCardSprite::isLoaded() { return tables().loaded; }

void TigerPKCardSprite::unloadResource() {
  FaceTables& faces = tables();
  faces.large = {};
  faces.small = {};
  faces.loaded = false;
}

Sprite* TigerPKCardSprite::getFaceSpr2(std::uint8_t card) { return slotFace(tables().large, card); }

Sprite* TigerPKCardSprite::getMiniFaceSpr(std::uint8_t card) { return slotFace(tables().small, card); }

Sprite* TigerPKCardSprite::getFaceSpr(std::uint8_t card) {
  const auto& large = tables().large;
  // The order of the tests matters. Card 0 means no card here, so the two of colour 0 is written
  // with point 13: 208 gives column 1, entry 43. The jokers come before the colour tests, so their
  // colour is ignored.
  if (card == 0 || card == kNoCard) {
    return entry(large, kFaceNoCard);
  }
  int point = cardPoint(card);
  int colour = cardColour(card);
  if (point == kPointSmallJoker) {
    return entry(large, kFaceSmallJoker);
  }
  if (point == kPointBigJoker) {
    return entry(large, kFaceBigJoker);
  }
  if (colour == kColourFaceDown) {
    return entry(large, kFaceDown);
  }
  if (colour >= kColours) {
    return nullptr;
  }
  // Blackjack counts from the two: its ace (12) and second two (13) sit in
  // the sheet's first columns.
  constexpr int kAce = 12;
  int column = point < kAce ? point + 1 : point - kAce;
  return entry(large, (kColours - 1 - colour) * kColumns + column);
}

void TigerPKCardSprite::setFaceSprAnchorPoint(Point anchor) {
  for (const Ref<Sprite>& face : tables().large) {
    if (face) {
      face->setAnchorPoint(anchor);
    }
  }
}

TigerPKCardSprite* TigerPKCardSprite::create() { return platform::createAutoreleased<TigerPKCardSprite>(); }

TigerPKCardSprite* TigerPKCardSprite::create(std::uint8_t card) {
  TigerPKCardSprite* sprite = create();
  if (sprite != nullptr) {
    sprite->setCard(card);
  }
  return sprite;
}

TigerPKCardSprite::TigerPKCardSprite() { setScale(1); }

void TigerPKCardSprite::setCard(std::uint8_t card) {
  CardSprite::setCard(card);
  // A card without a face clears m_pFace: visit then draws no face, and the content size stays as
  // it was.
  m_pFace = getFaceSpr(card);
  if (m_pFace) {
    setContentSize(m_pFace->getContentSize());
  }
}

void TigerPKCardSprite::visit() {
  CardSprite::visit();
  if (!isVisible() || !m_pFace) {
    return;
  }
  m_pFace->setPosition(getPosition());
  m_pFace->setColor(getColor());
  m_pFace->setScale(getScaleX());
  m_pFace->visit();
}
