/*
 * Draws playing cards from one shared set of face sprites. loadResource cuts the sheet and reads
 * the seats' places once; setCard then maps a card byte to a face through faceIndex, and visit
 * draws that face with the card's own position, colour and scale. Cards showing the same face
 * share one sprite, so nothing set on it lasts beyond a draw. Load the resource before creating
 * cards, because a card looks up its face only in setCard.
 */
#include "ShopRewards/rewards/PKCardSprite.h"

#include <algorithm>
#include <array>
#include <string>

#include "Platform/core/Log.h"
#include "VKControls/base/CardSheet.h"

using platform::Point;
using platform::Ref;
using platform::Sprite;

namespace {

constexpr int kFaces = PKCardSprite::kRows * PKCardSprite::kColumns;
constexpr int kSuits = 4;
constexpr int kAce = 12;
constexpr int kTwo = 13;
constexpr int kSmallJoker = 14;
constexpr int kBigJoker = 15;
constexpr int kSuitFaceDown = 15;
constexpr int kSpecialColumn = 13;
constexpr float kCheckedRise = 20;
constexpr platform::Color3B kHighlighted{180, 180, 180};
constexpr platform::Color3B kWhite{255, 255, 255};

struct SeatPlaces {
  Point hand;
  int handInterval = 0;
  int handIntervalMax = 0;
  float handScale = 1;
  Point out;
  int outInterval = 0;
  float outScale = 1;
};

struct Faces {
  std::array<Ref<Sprite>, kFaces> table;
  std::array<SeatPlaces, PKCardSprite::kSeats> seats;
  platform::Size cell;
  bool loaded = false;
};

Faces& faces() {
  static Faces shared;
  return shared;
}

// A seat without a section keeps its defaults: places at the origin, intervals of 0 and a scale of
// 1.
void readSeats(platform::Dictionary* section) {
  for (int seat = 0; seat < PKCardSprite::kSeats; ++seat) {
    platform::Dictionary* place = section->dictionary(("seat" + std::to_string(seat)).c_str());
    if (place == nullptr) {
      continue;
    }
    SeatPlaces& kept = faces().seats[static_cast<std::size_t>(seat)];
    kept.hand = place->point("handpos").value_or(Point{});
    kept.handInterval = static_cast<int>(place->integer("handInterval"));
    kept.handIntervalMax = static_cast<int>(place->integer("handIntervalmax"));
    kept.handScale = static_cast<float>(place->real("handScale"));
    kept.out = place->point("outpos").value_or(Point{});
    kept.outInterval = static_cast<int>(place->integer("outInterval"));
    kept.outScale = static_cast<float>(place->real("outScale"));
  }
}

}  // namespace

// Does nothing once loaded, even for another layout; unloadResource must come first. The loaded
// flag is set last, so a failed attempt can be repeated.
bool PKCardSprite::loadResource(platform::Dictionary* layout, const char* sectionName) {
  Faces& shared = faces();
  if (shared.loaded) {
    return true;
  }
  platform::Dictionary* section = getSectionByKey(layout, sectionName);
  if (section == nullptr) {
    platform::Log::write("PKCardSprite: the layout has no card faces");
    return false;
  }
  CardSheet sheet = CardSheet::cut(section->string("filename"), kRows, kColumns, "PKCardSprite");
  if (sheet.empty()) {
    return false;
  }
  std::copy(sheet.faces.begin(), sheet.faces.end(), shared.table.begin());
  shared.cell = sheet.cell;
  readSeats(section);
  shared.loaded = true;
  return true;
}

void PKCardSprite::unloadResource() { faces() = Faces{}; }

bool PKCardSprite::isLoaded() { return faces().loaded; }

// The high four bits are the point, the low four the suit. 0xC0 is the ace of suit 0: column 0 of
// row 3. 0x10 has point 1 and goes to column 2, since ace and two take the first columns. Unusable
// values give the empty card, so the index stays inside the table.
int PKCardSprite::faceIndex(std::uint8_t card) {
  constexpr int kEmptyCard = 3 * kColumns + kSpecialColumn;
  if (card == 0 || card == kNoCard) {
    return kEmptyCard;
  }
  int point = card >> 4;
  int suit = card & 15;
  // Jokers are tested before the suit, so their low bits do not matter.
  if (point == kBigJoker) {
    return kSpecialColumn;
  }
  if (point == kSmallJoker) {
    return kColumns + kSpecialColumn;
  }
  if (suit == kSuitFaceDown) {
    return 2 * kColumns + kSpecialColumn;
  }
  if (suit >= kSuits || point < 1 || point > kTwo) {
    return kEmptyCard;
  }
  int column = point == kAce ? 0 : point == kTwo ? 1 : point + 1;
  return (kSuits - 1 - suit) * kColumns + column;
}

Sprite* PKCardSprite::getFaceSpr(std::uint8_t card) {
  return faces().table[static_cast<std::size_t>(faceIndex(card))].get();
}

platform::Size PKCardSprite::getOrignSize() { return faces().cell; }

// A seat outside the range gives the origin instead of reading past the array.
Point PKCardSprite::getHandPos(int seat) {
  return seat >= 0 && seat < kSeats ? faces().seats[static_cast<std::size_t>(seat)].hand : Point{};
}

Point PKCardSprite::getOutPos(int seat) {
  return seat >= 0 && seat < kSeats ? faces().seats[static_cast<std::size_t>(seat)].out : Point{};
}

PKCardSprite* PKCardSprite::create() { return platform::createAutoreleased<PKCardSprite>(); }

PKCardSprite* PKCardSprite::create(std::uint8_t card) {
  PKCardSprite* sprite = create();
  if (sprite != nullptr) {
    sprite->setCard(card);
  }
  return sprite;
}

PKCardSprite::PKCardSprite() { setScale(1); }

PKCardSprite::~PKCardSprite() = default;

void PKCardSprite::setPosition(Point position) { CardSprite::setPosition(position); }

// Takes the size of the face, so layout follows the picture; without a face the old size stays.
void PKCardSprite::setCard(std::uint8_t card) {
  CardSprite::setCard(card);
  m_pFace = getFaceSpr(card);
  if (m_pFace) {
    setContentSize(m_pFace->getContentSize());
  }
}

void PKCardSprite::visit() {
  CardSprite::visit();
  if (!isVisible() || !m_pFace) {
    return;
  }
  // Set anew on each draw, because another card with the same face may have moved or tinted the
  // sprite.
  m_pFace->setPosition(getPosition());
  m_pFace->setColor(getColor());
  m_pFace->setScale(getScaleX());
  m_pFace->visit();
}

void PKCardSprite::setChecked(bool checked) {
  // Without this check a repeated call would shift the card again. Checking moves y from 100 to
  // 120, and unchecking brings it back to 100.
  if (checked == m_bChecked) {
    return;
  }
  CardSprite::setChecked(checked);
  Point at = getPosition();
  setPosition(Point{at.x, at.y + (checked ? kCheckedRise : -kCheckedRise)});
}

void PKCardSprite::setHighLight(bool highLight) {
  if (highLight == m_bHighLight) {
    return;
  }
  CardSprite::setHighLight(highLight);
  // Unhighlighting sets white, so any other colour given to the card before is lost.
  setColor(highLight ? kHighlighted : kWhite);
}
