// The four-seat face of the settlement: the seat rows, the winner choice,
// the chosen winner's shape names, fan and tiles, and the spoken names.

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "AppFrame/config/UIConfig.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/text/CheckedFormat.h"
#include "ClientCore/time/TimeManager.h"
#include "GAME/messages/TableContext.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/seat/SeatFaceHooks.h"
#include "GAME/settlement/HuNames.h"
#include "GAME/settlement/WBalance.h"
#include "GAME/table/MJCardSprite.h"
#include "GAME/tablewin/TableWindowHooks.h"
#include "Platform/actions/CallFunc.h"
#include "Platform/actions/Sequence.h"
#include "Platform/actions/TransformActions.h"
#include "Platform/core/Log.h"
#include "Platform/render/Sprite.h"
#include "Platform/render/Texture.h"
#include "VKControls/lists/VLabelBMFont.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;
using platform::Ref;

namespace {

constexpr platform::Color3B kNameColour{255, 255, 255};
constexpr platform::Color3B kCaptionColour{118, 78, 37};
// Added to the seat number as the z-order of a winner box, which puts the boxes above panel
// children with lower orders and gives each box its own layer.
constexpr int kWinnerBoxZ = 10000;
constexpr float kStarStartScale = 4.0f;
constexpr float kStarSettleSeconds = 0.1f;
// Horizontal steps between the pictures of two neighbouring shape names; nameGapAfter picks one by
// the row on the left.
constexpr float kNameGap = 75.0f;
constexpr float kKongNameGap = 100.0f;

// The shown amount has the fee added back, but its sign is the score's: a
// small loss stays unsigned even when the fee makes the figure positive.
std::string seatAmount(int score, int fee) {
  // With a fee of 100, a score of -50 shows "50", a score of 0 shows "+100" and a score of -500
  // shows "-400"; the minus comes from to_string, the plus only from the score.
  std::string text = score >= 0 ? "+" : "";
  text += std::to_string(score + fee);
  return text;
}

}  // namespace

// The index counts winners, not seats: when seats 1 and 3 win, boxes 0 and 1 exist and carry the
// tags 1 and 3. An index past the end gives null.
VCheckBox* WBalance::winnerBox(std::size_t index) const {
  return index < m_vecWinnerBoxes.size() ? m_vecWinnerBoxes[index].get() : nullptr;
}

// Resets the panel, stores the result, lays out the rows, picks a winner or the drawn face, and
// fills the amounts last. The helpers take no result of their own but read m_result, so it must be
// stored before clearWinners and layOutSeatRow run.
void WBalance::showBalance(const GAMERESULT& result) {
  // Holds a reference to the window for the whole call, so nothing called below can destroy it
  // midway.
  Ref<VControl> keep(this);
  // makeWinCardSprite reads the game type to choose place, scale and parent of the tiles, so it is
  // set before a winner is chosen.
  m_btGameType = table::kGameFourSeat;
  if (table::isMatch()) {
    m_pServiceFee->setCaption("");
  } else {
    m_pServiceFee->setCaption(checkedFormatOf("本房间每人每局服务费:%d", result.m_nServiceFee).value_or(""));
  }
  showMoneyButtons();
  showFourSeatParts(true);
  // The outcome parts wait for my own row; the light pulses only on a win.
  for (VControl* part : std::initializer_list<VControl*>{
           m_pTitleBand.get(), m_apStars[0].get(), m_apStars[1].get(), m_apStars[2].get(), m_pBtnShare.get(),
           m_pTitleWin.get(), m_pTitleLost.get(), m_pImgYouWin.get(), m_pImgYouLost.get(), m_pLogoWin.get(),
           m_pLogoLost.get(), m_pLogoEye.get(), m_pItemLightWon.get(), m_pItemLightLost.get(), m_pWinnerGold.get()}) {
    part->setVisible(false);
  }
  // My amount belongs to my outcome: a drawn hand, or a table I do not sit
  // at, shows no figure left over from the hand before.
  m_pWinnerGold->setCaption("0");
  m_result = result;
  m_nShownAt = TimeManager::singleton()->CurrentTime();
  clearWinners();
  // Creates the winner boxes that the test for a drawn hand below relies on. The seat count of the
  // table is capped at kSeats, the size of the row and copy arrays.
  for (int seat = 0; seat < std::min(kSeats, table::seatCount()); ++seat) {
    layOutSeatRow(seat);
  }
  m_pBack->setVisible(true);
  m_pErmjBack->setVisible(false);
  // The timer starts on the usual Continue and the parts go to their usual places, which undoes
  // the moves of an earlier drawn hand; showAsDrawn moves them again when nobody has won.
  moveTimerOnto(m_pBtnContinue.get());
  m_pImgLight->setVisible(true);
  m_pBtnDrawnContinue->setVisible(false);
  placeForDrawnHand(false);
  if (m_vecWinnerBoxes.empty()) {
    showAsDrawn();
  } else {
    m_pImgDrawn->setVisible(false);
    // The box must be checked before the handler is called by hand: the handler takes an unchecked
    // box for a touch on the current choice and returns without building names, fan or tiles.
    m_vecWinnerBoxes.front()->setChecked(true);
    onChkWinnerClick(m_vecWinnerBoxes.front().get(), Point{});
  }
  m_pTotalRate->setCaption(std::to_string(result.m_nRate));
  // A rate of 0 skips fillSeatAmounts, and with it showMyOutcome, so the title, stars and my
  // amount stay hidden as set above.
  if (result.m_nRate != 0) {
    for (int seat = 0; seat < kSeats; ++seat) {
      fillSeatAmounts(seat);
    }
  } else {
    m_pTotalFan->setCaption("0");
    for (SeatRow& row : m_vecRows) {
      row.amount->setCaption("0");
    }
  }
  m_pBtnReturn->setVisible(!isMatchTable());
  finishShowing();
}

// Runs when no seat has a win flag. It hides the whole seat panel and shows the drawn picture with
// its own Continue, so it must come after the code in showBalance that makes the panel visible.
void WBalance::showAsDrawn() {
  m_pImgDrawn->setVisible(true);
  m_pBack->setVisible(false);
  m_pImgLight->setVisible(false);
  m_pLightAction->setVisible(false);
  m_pBtnDrawnContinue->setVisible(true);
  // One Continue on a drawn hand, the one in the middle, with the countdown.
  m_pBtnContinue->setVisible(false);
  moveTimerOnto(m_pBtnDrawnContinue.get());
  placeForDrawnHand(true);
  table::hideTablePicture();
  m_nFanTotal = 0;
  m_pTotalFan->setCaption("0");
}

// Drops what belongs to the hand before. The boxes are also children of the panel, so each is
// taken off its parent before the vector lets go of it. The copies are made again by layOutSeatRow
// and the voice folders are set again by fillSeatAmounts.
void WBalance::clearWinners() {
  for (Ref<VCheckBox>& box : m_vecWinnerBoxes) {
    box->removeFromParent();
  }
  m_vecWinnerBoxes.clear();
  m_vecNamePictures.clear();
  m_vecNameRows.clear();
  for (Ref<GamePlayer>& copy : m_apSeatCopies) {
    copy = nullptr;
  }
  for (std::string& folder : m_asVoiceFolders) {
    folder.clear();
  }
}

void WBalance::layOutSeatRow(int seat) {
  const GAMERESULT::Seat& record = m_result.m_aSeats[seat];
  SeatRow& row = m_vecRows[static_cast<std::size_t>(seat)];
  // Any bit in the flag word counts as a win, so several seats can win the same hand and each gets
  // a box.
  const bool won = record.m_wHuFlag != 0;
  if (won) {
    Ref<VCheckBox> box(VCheckBox::create(this, &WBalance::onChkWinnerClick));
    box->setUpFileName(m_sWinnerFileUp.c_str());
    box->setDownFileName(m_sWinnerFileDown.c_str());
    box->setPosition(Point{m_ptWinnerBox.x, row.back->getPositionY()});
    m_pBack->addChild(box.get(), kWinnerBoxZ + seat, seat);
    // The tag is how onChkWinnerClick and checkedWinnerSeat get from a box back to its seat.
    box->setTag(seat);
    m_vecWinnerBoxes.push_back(box);
  }
  // File 0 is the back of a winning row, file 1 that of the others.
  row.back->setFileName(m_asRowBackFiles[won ? 0 : 1].c_str());
  row.name->setColor(kNameColour);
  row.fanCaption->setColor(kCaptionColour);
  row.piaoCaption->setColor(kCaptionColour);
  makeSeatCopy(seat);
}

// Takes a snapshot of the seat's hand and melds, so that choosing a winner later draws from the
// copy and not from the live player. A seat without a player keeps a null copy, and choosing it
// then shows no tiles.
void WBalance::makeSeatCopy(int seat) {
  Player* player = PlayerManager::Singleton()->getPlayer(m_result.m_aSeats[seat].m_nChrId);
  if (player == nullptr) {
    return;
  }
  Ref<GamePlayer> copy = Ref<GamePlayer>::adopt(GamePlayer::create(&player->m_User));
  if (copy == nullptr) {
    return;
  }
  // Only a GamePlayer carries tiles; for another kind of player the copy is kept without a hand
  // being copied into it. The counts are clamped because they later bound the loops over these
  // arrays.
  if (auto* seated = dynamic_cast<GamePlayer*>(player)) {
    copy->m_nCardCount = std::clamp(seated->m_nCardCount, 0, GamePlayer::kHandBytes);
    std::memcpy(copy->m_btCards, seated->m_btCards, sizeof copy->m_btCards);
    copy->m_nEatCount = std::clamp(seated->m_nEatCount, 0, static_cast<int>(seat::kMaxMelds));
    std::memcpy(copy->m_EatCards, seated->m_EatCards, sizeof copy->m_EatCards);
  }
  m_apSeatCopies[static_cast<std::size_t>(seat)] = copy;
}

// Looks for my own id first and falls back to the player on seat 0 when that finds nothing. Gives
// -1 when neither is found, so the answer must be checked before it is used as an index.
int WBalance::mySeatIn(const GAMERESULT& result) const {
  PlayerManager* players = PlayerManager::Singleton();
  Player* me = players->Myself();
  Player* atMyPlace = players->seat(0);
  for (int seat = 0; seat < kSeats; ++seat) {
    const int id = result.m_aSeats[seat].m_nChrId;
    if (me != nullptr && me->m_User.m_nChrId == id) {
      return seat;
    }
  }
  for (int seat = 0; seat < kSeats; ++seat) {
    if (atMyPlace != nullptr && atMyPlace->m_User.m_nChrId == m_result.m_aSeats[seat].m_nChrId) {
      return seat;
    }
  }
  return -1;
}

void WBalance::fillSeatAmounts(int seat) {
  const GAMERESULT::Seat& record = m_result.m_aSeats[seat];
  SeatRow& row = m_vecRows[static_cast<std::size_t>(seat)];
  // The stake is counted inside the fan of the record and shown apart from it. With a fan of 7, a
  // stake of 2 and a room rate of 100, the row shows a fan count of 5 and a piao amount of 200.
  const int stake = table::piaoStake(seat);
  if (Player* player = PlayerManager::Singleton()->getPlayer(record.m_nChrId)) {
    // The folder is kept here because speakNextName needs it after this call, when the player may
    // have left the table.
    m_asVoiceFolders[static_cast<std::size_t>(seat)] = player->m_sSoundPath;
    row.amount->setCaption(seatAmount(record.m_nScore, m_result.m_nServiceFee));
    if (table::isMatch()) {
      // A match shows no piao, and writing blanks also clears the texts of an earlier hand.
      row.piaoCaption->setCaption(" ");
      row.piaoAmount->setCaption(" ");
    } else {
      row.piaoCaption->setCaption("飘:");
      row.piaoAmount->setCaption(std::to_string(stake * table::roomRate()));
    }
    // My own row also decides the title, stars and lights. This happens only while the player is
    // still found, so a seat that was left changes nothing but its row.
    if (seat == mySeatIn(m_result)) {
      showMyOutcome(seat);
    }
  } else {
    // A seat whose player left keeps its row and its amounts.
    row.amount->setCaption(seatAmount(record.m_nScore, m_result.m_nServiceFee));
  }
  row.name->setCaption(record.m_sName);
  row.banker->setVisible(record.m_nChrId == m_result.m_nBankerChrId);
  row.fanCaption->setCaption("番数:");
  row.fanCount->setCaption(std::to_string(record.m_nFan - stake));
  for (Ref<VImage>& bird : row.birds) {
    bird->setVisible(false);
  }
  // Only 1 and 2 are accepted, matching the two pictures and positions of a row. Another count,
  // such as 3, shows no bird instead of being cut down to 2.
  const int birds = record.m_btBirdCount == 1 || record.m_btBirdCount == 2 ? record.m_btBirdCount : 0;
  for (int i = 0; i < birds; ++i) {
    VImage* bird = row.birds[static_cast<std::size_t>(i)].get();
    // The file name is a format that takes the bird's index, 0 or 1; if formatting fails the name
    // is empty.
    bird->loadImage(checkedFormatOf(m_sBirdFile, i).value_or("").c_str());
    bird->setPosition(m_aptBirdPos[static_cast<std::size_t>(i)]);
    bird->setVisible(true);
    bird->setGrayScale(false);
  }
}

void WBalance::showMyOutcome(int seat) {
  const GAMERESULT::Seat& record = m_result.m_aSeats[seat];
  const Point rowAt = m_vecRows[static_cast<std::size_t>(seat)].back->getPosition();
  m_nStarCount = getStarLevel(record.m_nScore);
  if (m_nStarCount >= kStars) {
    m_pBtnShare->setVisible(true);
    // The button carries the score with it, so the amount is tied to the hand that earned it.
    m_pBtnShare->setUserValue(record.m_nScore);
  }
  const bool won = record.m_wHuFlag != 0;
  m_pItemLightWon->setVisible(won);
  m_pItemLightLost->setVisible(!won);
  (won ? m_pItemLightWon : m_pItemLightLost)->setPosition(rowAt);
  if (won) {
    // Only the earned stars are started; the others stay hidden since showBalance. With a star
    // count of 2, stars 0 and 1 appear.
    for (int k = 0; k < m_nStarCount; ++k) {
      startStar(k);
    }
  } else {
    // Without a win all three stars show at once, grey. The scale is set back because startStar
    // enlarges a star before its action shrinks it.
    for (Ref<VImage>& star : m_apStars) {
      star->setVisible(true);
      star->setGrayScale(true);
      star->setScale(1.0f);
    }
  }
  m_pTitleBand->setVisible(true);
  m_pTitleWin->setVisible(won);
  m_pTitleLost->setVisible(!won);
  m_pImgLight->setVisible(won);
  m_pLightAction->setGrayScale(!won);
  m_pWinnerGold->setGrayScale(!won);
  showMyAmount(record.m_nScore);
}

// The line beside the title says what I won or lost. A hand that left my
// gold as it was is neither: nothing claims a loss of 0.
void WBalance::showMyAmount(int score) {
  const bool won = m_pTitleWin->isVisible();
  const bool even = score == 0;
  m_pImgYouWin->setVisible(won && !even);
  m_pLogoWin->setVisible(won && !even);
  m_pImgYouLost->setVisible(!won && !even);
  m_pLogoLost->setVisible(!won && !even);
  m_pWinnerGold->setVisible(!even);
}

// The star waits, is shown through onStarDelayDone, then shrinks from four times its size to
// normal in 0.1 seconds. The waits are 1.5, 2.0 and 2.5 seconds for stars 0, 1 and 2, so they land
// one after another.
void WBalance::startStar(int index) {
  constexpr float kStarStep = 0.5f;
  constexpr float kStarDelay = 1.0f;
  VImage* star = m_apStars[static_cast<std::size_t>(index)].get();
  star->setGrayScale(false);
  star->setScale(kStarStartScale);
  // An action left from an earlier showing would otherwise run alongside the new one and show or
  // scale the star at the wrong time.
  star->stopAllActions();
  star->runAction(platform::Sequence::create(
      {platform::DelayTime::create(static_cast<float>(index + 1) * kStarStep + kStarDelay),
       platform::CallFunc::create(platform::Callback<void(platform::Node*)>(this, &WBalance::onStarDelayDone)),
       platform::ScaleTo::create(kStarSettleSeconds, 1.0f)}));
}

// The star whose delay ended names itself by the node that ran the action.
void WBalance::onStarDelayDone(platform::Node* star) {
  for (std::size_t k = 0; k < m_apStars.size(); ++k) {
    if (m_apStars[k].get() == star) {
      starVisibleAndSound(static_cast<int>(k));
    }
  }
}

// True when the win flags carry the banker bit or when the second player of the result is the
// banker; describeHu takes the answer along with both flag words.
bool WBalance::bankerInvolved(std::uint16_t word) const {
  return settlement::checkHuFlag(word, settlement::kHuBanker) || m_result.m_nSecondChrId == m_result.m_nBankerChrId;
}

// Makes the given box the only checked one and rebuilds the names, the fan total and the tiles for
// its seat. showBalance also calls it directly for the first winner.
void WBalance::onChkWinnerClick(VControl* box, Point) {
  auto* chosen = dynamic_cast<VCheckBox*>(box);
  if (chosen == nullptr) {
    return;
  }
  if (!chosen->isChecked()) {
    // The boxes are a radio group: touching the chosen one keeps it.
    chosen->setChecked(true);
    return;
  }
  for (Ref<VCheckBox>& other : m_vecWinnerBoxes) {
    if (other.get() != chosen) {
      other->setChecked(false);
    }
  }
  // The old names go before the seat is checked, so a refused seat does not keep the names of the
  // winner before.
  m_vecNamePictures.clear();
  m_vecNameRows.clear();
  // Zero makes the last spoken time look long past, so the new winner's names need not wait out
  // the gap left by the previous choice.
  m_nLastSpoken = 0;
  m_nNextName = 1;
  m_nFanTotal = 0;
  const int seat = chosen->getTag();
  if (seat < 0 || seat >= std::min(kSeats, table::seatCount()) || m_result.m_aSeats[seat].m_wHuFlag == 0) {
    return;
  }
  const GAMERESULT::Seat& record = m_result.m_aSeats[seat];
  settlement::HuDescription shapes =
      settlement::describeHu(record.m_wHuFlag, record.m_wHuFlag2, bankerInvolved(record.m_wHuFlag));
  for (int row : shapes.rows) {
    makeHuName(row);
  }
  m_nFanTotal = shapes.fan;
  m_pTotalFan->setCaption(std::to_string(m_nFanTotal));
  const int mine = mySeatIn(m_result);
  if (mine >= 0) {
    // This is my own amount whichever winner is chosen. The sign is dropped, so -800 shows as 800,
    // and the win or loss pictures beside it tell the direction.
    m_pWinnerGold->setCaption(std::to_string(std::abs(m_result.m_aSeats[mine].m_nScore)));
  }
  if (GamePlayer* copy = m_apSeatCopies[static_cast<std::size_t>(seat)].get()) {
    makeWinCardSprite(copy);
  } else {
    // Called with null to remove the tiles of the winner shown before.
    makeWinCardSprite(nullptr);
  }
}

void WBalance::makeHuName(int row) {
  // Recorded before the picture is tried, so a missing name sheet costs the picture but not the
  // entry in nameRows.
  m_vecNameRows.push_back(row);
  if (m_pNameSheet == nullptr || row < 0 || row >= settlement::kHuNameRows) {
    return;
  }
  const platform::Size sheet = m_pNameSheet->size();
  // The sheet is a single column of equally high names. The integer division keeps the cut on
  // whole pixels and leaves a remainder at the end of the sheet unused.
  const float rowHeight = static_cast<float>(static_cast<int>(sheet.height) / settlement::kHuNameRows);
  platform::Rect cut{{0, rowHeight * static_cast<float>(row)}, {sheet.width, rowHeight}};
  Ref<platform::Sprite> picture(platform::Sprite::createWithTexture(m_pNameSheet.get(), cut));
  if (picture == nullptr) {
    return;
  }
  // Anchored at its corner, a picture's position is its left edge, which lets drawNamePictures
  // simply add up the gaps.
  picture->setAnchorPoint(Point{0, 0});
  m_vecNamePictures.push_back(picture);
}

void WBalance::drawNamePictures() {
  // The pictures are not children of the window, so they don't follow it by themselves. Position
  // and scale are taken from the window on each draw, and visit is called on each picture here.
  const Point origin = getPosition() + m_ptNameOrigin;
  float x = origin.x;
  for (std::size_t i = 0; i < m_vecNamePictures.size(); ++i) {
    if (i > 0) {
      x += nameGapAfter(m_vecNameRows[i - 1]);
    }
    platform::Sprite* picture = m_vecNamePictures[i].get();
    picture->setPosition(Point{x, origin.y});
    picture->setScale(getScale());
    picture->visit();
  }
}

float WBalance::nameGapAfter(int row) const {
  if (row == settlement::kRowHaoHuaQiDui || row == settlement::kRowChaoHaoHuaQiDui) {
    return static_cast<float>(static_cast<int>(m_szName.width));
  }
  // A range test that rests on the order of the row constants: a row inserted between these two
  // would get the wider gap as well.
  if (row >= settlement::kRowGangKai && row <= settlement::kRowHaiDiLao) {
    return kKongNameGap;
  }
  return kNameGap;
}

void WBalance::speakNextName() {
  if (m_vecNameRows.empty()) {
    return;
  }
  const unsigned now = TimeManager::singleton()->CurrentTime();
  // The unsigned difference stays right when the millisecond clock wraps past its maximum. Until
  // more than a second has passed the call does nothing, so it can be made on every frame.
  if (now - m_nLastSpoken <= kSpeakGapMs) {
    return;
  }
  if (m_nNextName >= m_vecNameRows.size()) {
    m_nNextName = 0;
  }
  const char* sound = settlement::huNameSound(m_vecNameRows[m_nNextName]);
  // A name without a sound file, or with effects switched off, plays nothing but still uses up its
  // turn and its second.
  if (*sound != '\0' && UIConfig::playEffect) {
    VControl::playEffect(m_asVoiceFolders[static_cast<std::size_t>(checkedWinnerSeat())] + sound + ".ogg");
  }
  m_nLastSpoken = now;
  ++m_nNextName;
  if (m_nNextName >= m_vecNameRows.size()) {
    m_vecNameRows.clear();
  }
}

// The result is used as an index into the voice folders, so tags outside the seats are passed over
// and seat 0 is the answer when no box is checked.
int WBalance::checkedWinnerSeat() const {
  for (const Ref<VCheckBox>& box : m_vecWinnerBoxes) {
    if (box->isChecked() && box->getTag() >= 0 && box->getTag() < kSeats) {
      return box->getTag();
    }
  }
  return 0;
}

// Removes the tiles on show and lays out the melds, then the hand, from left to right. A null copy
// only clears. Both faces use it and differ in start, scale and parent.
void WBalance::makeWinCardSprite(GamePlayer* copy) {
  for (Ref<MJCardSprite>& tile : m_vecWinCards) {
    tile->setScale(1.0f);
    tile->dead();
    tile->removeFromParent();
  }
  m_vecWinCards.clear();
  if (copy == nullptr) {
    return;
  }
  const bool twoPlayer = m_btGameType == table::kGameTwoPlayer;
  TileRun run;
  run.at = twoPlayer ? m_ptErmjWinCards : Point{300, 225};
  run.scale = twoPlayer ? 1.2f : 0.9f;
  // The raise is given at full size and scaled with the tiles; it comes to 18 on both faces, from
  // 15 * 1.2 and from 20 * 0.9.
  run.raise = (twoPlayer ? 15.0f : 20.0f) * run.scale;
  run.parent = twoPlayer ? static_cast<VControl*>(m_pErmjBack.get()) : static_cast<VControl*>(this);
  constexpr float kMeldGap = 10.0f;
  const int melds = std::clamp(copy->m_nEatCount, 0, static_cast<int>(seat::kMaxMelds));
  for (int m = 0; m < melds; ++m) {
    addMeld(copy->m_EatCards[m], run);
    run.at.x += kMeldGap;
  }
  const int tiles = std::clamp(copy->m_nCardCount, 0, GamePlayer::kHandBytes);
  for (int i = 0; i < tiles; ++i) {
    addTile(copy->m_btCards[i], run, false);
  }
}

void WBalance::addMeld(const EATCARD& meld, TileRun& run) {
  // Zero means no tile: addTile skips it, so a chow or pung leaves the fourth entry at 0 and
  // places three tiles.
  unsigned char tiles[4] = {};
  switch (meld.m_btKind) {
    case kEatChow: {
      // The claimed tile in the middle, the lower of the other two left.
      unsigned char others[2];
      int n = 0;
      // Collects the two tiles of the run that were not claimed, in rising order. For a run
      // starting at 3 with 5 claimed the others are 3 and 4, and the meld is laid out as 3, 5, 4.
      for (int k = 0; k < 3 && n < 2; ++k) {
        auto tile = static_cast<unsigned char>(meld.m_btFirst + k);
        if (tile != meld.m_btSecond) {
          others[n++] = tile;
        }
      }
      if (n < 2) {
        platform::Log::write("WBalance: a chow whose claimed tile is not in its run");
        return;
      }
      tiles[0] = others[0];
      tiles[1] = meld.m_btSecond;
      tiles[2] = others[1];
      break;
    }
    case kEatPung:
      tiles[0] = tiles[1] = tiles[2] = meld.m_btFirst;
      break;
    case kEatExposedKong:
    case kEatConcealedKong:
      tiles[0] = tiles[1] = tiles[2] = meld.m_btFirst;
      tiles[3] = meld.m_btSecond;
      break;
    default:
      return;
  }
  for (int k = 0; k < 4; ++k) {
    addTile(tiles[k], run, k == 3);
    if (k == 1) {
      // Remembers where the second tile went, because the fourth tile of a kong is placed from
      // there after the run has moved on.
      run.second = run.lastPlaced;
    }
  }
}

// Places one tile at the run's position and moves the run along. A zero tile or a failed sprite
// returns early without moving it, so no hole is left in the row.
void WBalance::addTile(unsigned char tile, TileRun& run, bool fourth) {
  if (tile == 0) {
    return;
  }
  Ref<MJCardSprite> sprite(MJCardSprite::create(tile, 0, 1, CARDSPRITETYPE_OUT));
  if (sprite == nullptr) {
    platform::Log::write("WBalance: no tile sprite for %d", tile);
    return;
  }
  sprite->setOwner(this);
  run.parent->addChild(sprite.get());
  sprite->setCardScal(run.scale);
  // Kept in this list so that the next makeWinCardSprite can find and remove it; a tile missing
  // here would stay on the window.
  m_vecWinCards.push_back(sprite);
  if (fourth) {
    // The fourth tile of a kong lies on the second, raised.
    sprite->setPosition(run.second + Point{0, run.raise});
    // Returns before the step to the right, so a kong takes up the width of three tiles.
    return;
  }
  sprite->setPosition(run.at);
  run.lastPlaced = run.at;
  constexpr float kOverlap = 2.0f;
  // Moves by the scaled width less 2, so neighbours overlap slightly. A tile 60 wide at scale 0.9
  // moves the run by 52.
  run.at.x += sprite->getContentSize().width * run.scale - kOverlap;
}

// --- what the tests and the table read -----------------------------------------

std::string WBalance::seatAmountText(int seat) const {
  // A seat outside 0 to 3 gives an empty text. For a valid seat the rows must already have been
  // built, since the vector is indexed without a check of its size.
  return seat >= 0 && seat < kSeats ? m_vecRows[static_cast<std::size_t>(seat)].amount->getCaption() : "";
}

std::string WBalance::seatFanText(int seat) const {
  return seat >= 0 && seat < kSeats ? m_vecRows[static_cast<std::size_t>(seat)].fanCount->getCaption() : "";
}

std::string WBalance::seatPiaoText(int seat) const {
  return seat >= 0 && seat < kSeats ? m_vecRows[static_cast<std::size_t>(seat)].piaoAmount->getCaption() : "";
}

std::string WBalance::fanTotalText() const { return m_pTotalFan->getCaption(); }
