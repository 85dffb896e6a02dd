/*
 * Draws one tile of the table and carries a discard through its two flights. The tile byte, seat,
 * slot index and kind decide everything else: updateSprite turns them into a frame, a face, a
 * position and a draw order, and must run again after any of them changes. hitCard starts the
 * flight to the show point, where the tile waits until hitToOut sends it on to its discard slot;
 * visit advances either flight by the clock and then draws. Frames and faces belong to the shared
 * MJCardLayout, so drawTile sets their position, colour and scale anew for each tile.
 */
#include "GAME/table/MJCardSprite.h"

#include "ClientCore/time/TimeManager.h"
#include "GAME/messages/TableContext.h"
#include "Platform/core/Log.h"
#include "Platform/render/DrawContext.h"
#include "Platform/render/QuadBuilder.h"

namespace {

constexpr unsigned char kFaceDown = 240;
constexpr unsigned char kHighestTile = 40;
constexpr unsigned char kHighestFacedTile = 29;
// Two-player honours (21 to 27) are drawn with the faces of the sheet's
// fourth column.
constexpr int kTwoPlayerHonourShift = 10;
constexpr int kTwoPlayerLastHonour = 27;
// Discards past the layout's table (a long hand can reach them) continue the
// last row; beyond this many the slot is surely not a real one.
constexpr int kMostDiscards = 32;
constexpr int kCheckedZRise = 50;
constexpr int kFlightZOrder = 2000;
constexpr int kShowZOrder = 1000;
constexpr platform::Color3B kWhite{255, 255, 255};
constexpr platform::Color3B kDimmed{125, 125, 125};
constexpr platform::Color3B kLatestDiscard{255, 255, 0};

std::uint32_t now() { return TimeManager::singleton()->CurrentTime(); }

bool twoPlayerGame() { return table::gameType() == table::kGameTwoPlayer; }

// The face value a tile byte is drawn with; 0 for a tile without a face.
int faceValueOf(unsigned char tile) {
  // Bytes above 29, kFaceDown among them, and the multiples of ten have no face.
  if (tile == 0 || tile > kHighestFacedTile || tile % 10 == 0) {
    return 0;
  }
  if (twoPlayerGame() && tile > 20) {
    // 21 becomes 31 and 27 becomes 37. In a two-player game 28 and 29 have no face, while other
    // games draw them under their own value.
    return tile <= kTwoPlayerLastHonour ? tile + kTwoPlayerHonourShift : 0;
  }
  return tile;
}

template <std::size_t N>
bool pick(const std::array<platform::Point, N>& table, int index, platform::Point& out) {
  if (index >= static_cast<int>(N)) {
    return false;
  }
  out = table[index];
  return true;
}

// A discard past the table's end, one step further along its last row.
bool extendDiscards(const MJCardLayout::Seat& seat, int index, platform::Point& out) {
  if (index >= kMostDiscards) {
    return false;
  }
  // The last entry is slot 22, so slot 24 lies two steps past it, a step being the gap between
  // slots 21 and 22. pick has already served the slots up to 22.
  constexpr int last = MJCardLayout::kOutSlots - 1;
  platform::Point step = seat.outPos[last] - seat.outPos[last - 1];
  out = seat.outPos[last] + step * static_cast<float>(index - last);
  return true;
}

}  // namespace

int MJCardSprite::loadResource(platform::Dictionary* dict, const char* name) {
  return MJCardLayout::shared().load(dict, name != nullptr ? name : "");
}

MJCardSprite* MJCardSprite::create() { return platform::createAutoreleased<MJCardSprite>(); }

MJCardSprite* MJCardSprite::create(unsigned char tile, unsigned char seat, unsigned char index, CARDSPRITETYPE kind) {
  MJCardSprite* sprite = create();
  // Before a layout is loaded the caller gets a bare sprite without tile data, not null.
  if (sprite == nullptr || !MJCardLayout::shared().isLoaded()) {
    return sprite;
  }
  if (tile > kHighestTile && tile != kFaceDown && tile != kNoCard) {
    platform::Log::write("tile: byte %d is no tile, shown as a back", tile);
  }
  // Only logged: the seat is kept, seatLayout then finds nothing for it, and updateSprite leaves
  // the tile without a frame.
  if (seat >= MJCardLayout::kSeats) {
    platform::Log::write("tile: seat %d is out of range, not shown", seat);
  }
  sprite->setCard(tile);
  // The second player of a two-player game uses the layout of seat 2. From here on m_btSeat names
  // the layout seat, not the seat passed in.
  sprite->m_btSeat = (twoPlayerGame() && seat == 1) ? 2 : seat;
  sprite->m_btIndex = index;
  sprite->m_nKind = kind;
  sprite->updateSprite();
  return sprite;
}

platform::Sprite* MJCardSprite::getCardFace(unsigned char tile) {
  int value = faceValueOf(tile);
  return value != 0 ? MJCardLayout::shared().face(value) : nullptr;
}

platform::Sprite* MJCardSprite::getHandDownData(unsigned char seat, platform::Rect* faceRect) {
  const MJCardLayout::Seat* data = MJCardLayout::shared().seat(seat);
  if (data == nullptr) {
    return nullptr;
  }
  if (faceRect != nullptr) {
    *faceRect = data->down.faceRect;
  }
  return data->down.sprite.get();
}

platform::Point MJCardSprite::getMyselfMJHitPosition() { return MJCardLayout::shared().seat(0)->showPos; }

int MJCardSprite::getMoveCardHeight() { return MJCardLayout::shared().moveCardHeight(); }

bool MJCardSprite::init() {
  if (!CardSprite::init()) {
    return false;
  }
  setAnchorPoint(platform::Point{0, 0});
  return true;
}

const MJCardLayout::Seat* MJCardSprite::seatLayout() const { return MJCardLayout::shared().seat(m_btSeat); }

const MJCardLayout::Frame* MJCardSprite::frameOf(CARDSPRITETYPE kind) const {
  const MJCardLayout::Seat* seat = seatLayout();
  if (seat == nullptr) {
    return nullptr;
  }
  switch (kind) {
    case CARDSPRITETYPE_HAND:
      return &seat->hand;
    case CARDSPRITETYPE_HANDBACK:
      return &seat->handBack;
    case CARDSPRITETYPE_DOWN:
      return &seat->down;
    case CARDSPRITETYPE_MELD:
      return &seat->meld;
    case CARDSPRITETYPE_MELDBACK:
      return &seat->meldBack;
    case CARDSPRITETYPE_OUT:
      return &seat->out;
    case CARDSPRITETYPE_HIT:
      return &seat->hit;
    default:
      return nullptr;
  }
}

bool MJCardSprite::slotPosition(platform::Point& out) const {
  // Set first, as pick writes only on success. getOrignPos ignores the result and relies on
  // getting the origin for a slot that does not exist.
  out = platform::Point{};
  const MJCardLayout::Seat* seat = seatLayout();
  if (seat == nullptr) {
    return m_nKind == CARDSPRITETYPE_NONE;
  }
  switch (m_nKind) {
    case CARDSPRITETYPE_HAND:
    case CARDSPRITETYPE_HANDBACK:
      return pick(seat->handPos, m_btIndex, out);
    case CARDSPRITETYPE_DOWN:
      return pick(seat->downPos, m_btIndex, out);
    case CARDSPRITETYPE_MELD:
    case CARDSPRITETYPE_MELDBACK:
      return pick(seat->meldPos, m_btIndex, out);
    case CARDSPRITETYPE_OUT:
      return pick(seat->outPos, m_btIndex, out) || extendDiscards(*seat, m_btIndex, out);
    case CARDSPRITETYPE_HIT:
      out = seat->showPos;
      return true;
    default:
      return true;
  }
}

platform::Point MJCardSprite::getOrignPos() const {
  platform::Point position;
  slotPosition(position);
  return position;
}

bool MJCardSprite::hasFace() const { return faceValueOf(m_btCard) != 0; }

int MJCardSprite::computedZOrder() const {
  int index = m_btIndex;
  switch (m_nKind) {
    case CARDSPRITETYPE_HAND:
    case CARDSPRITETYPE_HANDBACK:
    case CARDSPRITETYPE_DOWN:
      if (m_btSeat == 0) {
        return 120;
      }
      // Seat 1 stacks the other way round: its slots 0 and 5 get 130 and 125, where seats 2 and 3
      // get 110 and 115.
      return m_btSeat == 1 ? 130 - index : index + 110;
    case CARDSPRITETYPE_MELD:
    case CARDSPRITETYPE_MELDBACK: {
      // For seats other than 1, slots 0 to 2 get 100 to 102 and slot 3 gets 103 + 20 = 123, which
      // lifts it over its group.
      int z = m_btSeat == 1 ? 150 - index : index + 100;
      // The fourth tile of a kong sits on top of its group.
      return index % 4 == 3 ? z + 20 : z;
    }
    case CARDSPRITETYPE_OUT:
      switch (m_btSeat) {
        case 0:
          // Each row of ten lies below the one before: slots 0 to 9 get 150 to 159, slot 10 gets
          // 140 and slot 20 gets 130.
          return 150 + index - 20 * (index / 10);
        case 1:
          return 100 - index;
        case 2:
          return index + 20;
        default:
          return index + 100;
      }
    case CARDSPRITETYPE_HIT:
      return kShowZOrder;
    default:
      return 0;
  }
}

void MJCardSprite::updateSprite() {
  // A tile without a face changes its kind for good, so the frame and slot lookups below see the
  // back. Nothing here turns a back into a face-up kind again.
  if (!hasFace()) {
    if (m_nKind == CARDSPRITETYPE_HAND) {
      m_nKind = CARDSPRITETYPE_HANDBACK;
    } else if (m_nKind == CARDSPRITETYPE_MELD) {
      m_nKind = CARDSPRITETYPE_MELDBACK;
    }
  }
  int z = m_nExplicitZ > 0 ? m_nExplicitZ : computedZOrder();
  platform::Point target;
  const MJCardLayout::Frame* frame = frameOf(m_nKind);
  if (!slotPosition(target)) {
    platform::Log::write("tile: slot %d of kind %d at seat %d is beyond the layout, not shown", m_btIndex, m_nKind,
                         m_btSeat);
    // Without a frame drawTile draws nothing, so a tile with no slot does not show up at the
    // origin.
    frame = nullptr;
  }
  m_pFrame = frame != nullptr ? frame->sprite : nullptr;
  m_faceRect = frame != nullptr ? frame->faceRect : platform::Rect{};
  if (m_pFrame) {
    // The frame sprite is shared and still has the scale of the tile it was last drawn for.
    m_pFrame->setScale(1.0f);
    if (!(getContentSize() == m_pFrame->getContentSize())) {
      setContentSize(m_pFrame->getContentSize());
    }
  }
  // The rise is added to the slot position worked out above, not to the current one, so repeated
  // updates do not lift the tile further. A tile 80 high rises by 20. The content size must be set
  // by now.
  if (isChecked()) {
    target.y += getContentSize().height / 4;
    z += kCheckedZRise;
  }
  setZOrder(z);
  applyFace();
  setPosition(target);
}

void MJCardSprite::applyFace() {
  m_pFace = getCardFace(m_btCard);
  // Backs keep whatever face scale and rotation they had; drawTile tests the same rectangle and
  // skips the face.
  if (!m_pFace || m_faceRect.size.empty()) {
    return;
  }
  platform::Size face = m_pFace->getContentSize();
  float sx = m_faceRect.size.width / face.width;
  float sy = m_faceRect.size.height / face.height;
  bool sideways = m_btSeat == 1 || m_btSeat == 3;
  m_fFaceScaleX = (sideways ? sy : sx) * getScaleX();
  m_fFaceScaleY = (sideways ? sx : sy) * getScaleY();
  switch (m_btSeat) {
    case 1:
      m_nFaceRotation = 270;
      break;
    case 2:
      // This choice must agree with placeFace: the face turns around its own lower left corner, so
      // an upright face is placed by the lower left of its area and one turned by 180 by the upper
      // right.
      m_nFaceRotation = twoPlayerGame() ? 0 : 180;
      break;
    case 3:
      m_nFaceRotation = 90;
      break;
    default:
      m_nFaceRotation = 0;
      break;
  }
}

void MJCardSprite::setPosition(platform::Point position) {
  CardSprite::setPosition(position);
  // The target moves along with the position, or the next visit would pull the tile back to its
  // old target.
  m_targetPos = position;
  placeFace(position);
}

// Face offsets are measured on the unscaled frame, so they follow the
// tile's scale.
void MJCardSprite::placeFace(platform::Point p) {
  if (!hasFace() || m_faceRect.size.empty()) {
    return;
  }
  float kx = getScaleX();
  float ky = getScaleY();
  platform::Size s = getContentSize();
  // On the way to the show point and while resting there, the face stands upright in the show
  // frame for every seat, matching the zero rotation set in hitCard.
  if (m_nAnimState == kFlyingToShow || m_nAnimState == kInShow) {
    const MJCardLayout::Seat* seat = seatLayout();
    platform::Rect h = seat != nullptr ? seat->hit.faceRect : m_faceRect;
    m_facePos = platform::Point{p.x + h.origin.x * kx, p.y + (s.height - h.origin.y - h.size.height) * ky};
    return;
  }
  const platform::Rect& r = m_faceRect;
  // The rectangle is measured from the top and positions from the bottom. In a frame 50 by 70 with
  // a rectangle at (5, 8) of size 40 by 50, left is 5, right 45, bottom 70 - 8 - 50 = 12 and top
  // 62.
  float left = r.origin.x * kx;
  float right = (s.width - r.origin.x) * kx;
  float bottom = (s.height - r.origin.y - r.size.height) * ky;
  float top = (s.height - r.origin.y) * ky;
  switch (m_btSeat) {
    case 0:
      m_facePos = platform::Point{p.x + left, p.y + bottom};
      break;
    case 1:
      m_facePos = platform::Point{p.x + right, p.y + bottom};
      break;
    case 2:
      m_facePos = twoPlayerGame() ? platform::Point{p.x + left, p.y + bottom} : platform::Point{p.x + right, p.y + top};
      break;
    default:
      m_facePos = platform::Point{p.x + left, p.y + top};
      break;
  }
}

// Starts the flight from wherever the tile is now. The kind and index already name the final
// discard slot, while the frame and face are those of the show slot, so updateSprite must not run
// until hitToOut.
void MJCardSprite::hitCard(unsigned char index) {
  m_nKind = CARDSPRITETYPE_OUT;
  m_nAnimState = kFlyingToShow;
  m_nAnimStart = now();
  const MJCardLayout::Seat* seat = seatLayout();
  m_pFrame = seat != nullptr ? seat->hit.sprite : nullptr;
  // The show slot has a face area of its own: a hidden hand tile turned
  // into a discard had none.
  m_faceRect = seat != nullptr ? seat->hit.faceRect : platform::Rect{};
  m_pFace = getCardFace(m_btCard);
  if (m_pFace && seat != nullptr) {
    platform::Size face = m_pFace->getContentSize();
    m_fFaceScaleX = seat->hit.faceRect.size.width / face.width * getScaleX();
    m_fFaceScaleY = seat->hit.faceRect.size.height / face.height * getScaleY();
  }
  m_nFaceRotation = 0;
  m_animFrom = getPosition();
  m_btIndex = index;
  setZOrder(kFlightZOrder);
}

void MJCardSprite::hitToOut() {
  // Only a tile resting at the show point can leave it; a call during the first flight is ignored.
  if (m_nAnimState != kInShow) {
    return;
  }
  m_nAnimState = kFlyingToOut;
  m_nAnimStart = now();
  updateSprite();
  const MJCardLayout::Seat* seat = seatLayout();
  // updateSprite has just put the tile into its discard slot with that slot's draw order. Both are
  // set back, so that the second flight starts at the show point and passes over the other tiles.
  setPosition(seat != nullptr ? seat->showPos : getPosition());
  setZOrder(kFlightZOrder);
}

void MJCardSprite::moveAlong(platform::Point from, platform::Point to, std::uint32_t elapsedMs) {
  float t = static_cast<float>(elapsedMs) / static_cast<float>(kFlightMs);
  // Only the target moves here; visit carries it over to the position and the face. Callers pass
  // less than kFlightMs, so the share stays below 1: half the time gives the midpoint.
  m_targetPos = from + (to - from) * t;
}

void MJCardSprite::stepAnimation() {
  if (m_nAnimState != kFlyingToShow && m_nAnimState != kFlyingToOut) {
    return;
  }
  const MJCardLayout::Seat* seat = seatLayout();
  platform::Point show = seat != nullptr ? seat->showPos : getPosition();
  // Unsigned subtraction keeps the difference right when the millisecond clock wraps around.
  std::uint32_t elapsedMs = now() - m_nAnimStart;
  if (m_nAnimState == kFlyingToShow) {
    if (elapsedMs < kFlightMs) {
      moveAlong(m_animFrom, show, elapsedMs);
      return;
    }
    // The tile stays here without a time limit until hitToOut is called.
    m_nAnimState = kInShow;
    m_nAnimStart = now();
    m_targetPos = show;
    return;
  }
  if (elapsedMs < kFlightMs) {
    moveAlong(show, getOrignPos(), elapsedMs);
    return;
  }
  m_nAnimState = kAtRest;
  m_nKind = CARDSPRITETYPE_OUT;
  // Brings the tile from the flight's draw order down to that of its slot. The colour that follows
  // marks the newest discard.
  updateSprite();
  setColor(kLatestDiscard);
}

void MJCardSprite::visit() {
  if (!isVisible()) {
    return;
  }
  // Read before the step, because the step may end the flight and its last target must still be
  // applied. A hidden tile takes no steps, but flights go by the clock, so it catches up when
  // shown again.
  bool animating = m_nAnimState == kFlyingToShow || m_nAnimState == kFlyingToOut;
  stepAnimation();
  if (m_pFrame && !(getContentSize() == m_pFrame->getContentSize())) {
    setContentSize(m_pFrame->getContentSize());
  }
  if (animating || !(getPosition() == m_targetPos)) {
    setPosition(m_targetPos);
  }
  drawTile();
}

void MJCardSprite::drawTile() {
  if (!m_pFrame) {
    return;
  }
  m_pFrame->setPosition(getPosition());
  m_pFrame->setColor(getColor());
  m_pFrame->setScaleX(getScaleX());
  m_pFrame->setScaleY(getScaleY());
  m_pFrame->visit();
  // The face is drawn after the frame so that it lies on top, with the scale and rotation prepared
  // by applyFace or hitCard.
  if (m_pFace && hasFace() && !m_faceRect.size.empty()) {
    m_pFace->setAnchorPoint(platform::Point{0, 0});
    m_pFace->setColor(getColor());
    m_pFace->setPosition(m_facePos);
    m_pFace->setRotation(static_cast<float>(m_nFaceRotation));
    m_pFace->setScaleX(m_fFaceScaleX);
    m_pFace->setScaleY(m_fFaceScaleY);
    m_pFace->visit();
  }
  addTileNote();
}

void MJCardSprite::addTileNote() {
  platform::Size size = m_pFrame->getContentSize();
  platform::Rect local{getPosition(), {size.width * getScaleX(), size.height * getScaleY()}};
  platform::DrawNote note;
  note.kind = platform::DrawNote::Kind::Tile;
  note.rect = platform::worldBounds(local);
  note.value = m_btCard;
  note.detail = m_btSeat;
  note.extra = m_nKind;
  platform::DrawContext::current().addNote(std::move(note));
}

// Face scales already hold the old scale; they take only the change.
void MJCardSprite::setCardScal(float scale) {
  // Going from 1.0 to 0.5 is a change of 0.5, which takes a face scale of 0.8 to 0.4. An old scale
  // of 0 can't be divided by, so the new scale is taken as it is.
  float change = getScaleX() != 0 ? scale / getScaleX() : scale;
  setScale(scale);
  m_fFaceScaleX *= change;
  m_fFaceScaleY *= change;
  placeFace(getPosition());
}

void MJCardSprite::setChecked(bool checked) {
  if (checked == isChecked()) {
    return;
  }
  CardSprite::setChecked(checked);
  // Works from the slot again, so unchecking brings the tile back to its exact place and draw
  // order.
  updateSprite();
  VControl::setNeedCloseControl(this, !checked);
}

void MJCardSprite::onControlNeedClose(VControl* control) {
  if (control == this) {
    setChecked(false);
    return;
  }
  CardSprite::onControlNeedClose(control);
}

void MJCardSprite::setHighLight(bool highLight) {
  CardSprite::setHighLight(highLight);
  // Ending the highlight sets white whatever the colour was before, the yellow of the latest
  // discard included.
  setColor(highLight ? kDimmed : kWhite);
}
