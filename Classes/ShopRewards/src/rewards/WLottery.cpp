// The card lottery: its window, its two requests and the draws.
#include "ShopRewards/rewards/WLottery.h"

#include <cstdio>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/protocol/BagShopMessages.h"
#include "ClientCore/protocol/CLIENTITEM.h"
#include "ClientCore/text/SignedRequest.h"
#include "ClientCore/text/SplitReply.h"
#include "ClientCore/time/TimeManager.h"
#include "Platform/actions/CallFunc.h"
#include "Platform/actions/ColorActions.h"
#include "Platform/actions/Sequence.h"
#include "Platform/actions/TransformActions.h"
#include "Platform/core/Log.h"
#include "ShopRewards/bag/WBag.h"
#include "ShopRewards/payment/BoxesSection.h"
#include "ShopRewards/rewards/PKCardSprite.h"
#include "ShopRewards/rewards/RewardRequests.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;

namespace {

constexpr const char* kWaitText = "请稍等。。。。。";
constexpr const char* kPickTag = "pick";
constexpr const char* kWinnersTag = "query";
// Two statuses take the place of a prize number in a pick answer: "-1" is only logged, "-2" brings
// a text that is shown to the player.
constexpr const char* kLogged = "-1";
constexpr const char* kShown = "-2";
constexpr const char* kNoCardText = "vad抽奖卡不足!";
constexpr const char* kCountText = "X %d (剩余数量)";
constexpr const char* kPrizePicture = "pic/iphone/common/Items/%d.png";
// Three different cards, stored together with prize 0 when a pick fails, so the hand reads as a
// loss.
constexpr const char* kFailedCards = "258";
// Slot x positions are kSlotLeft plus the slot times kSlotStep: 68, 288 and 508. Waves sit on that
// x, while cards and fades are shifted by their own offsets.
constexpr float kSlotLeft = 68;
constexpr float kSlotStep = 220;
constexpr float kWaveY = 120;
constexpr float kCardDx = -18;
constexpr float kCardY = 95;
constexpr float kFadeDx = 7;
constexpr float kFadeY = 130;
constexpr float kCardScale = 1.1f;
constexpr float kFadeScale = 2.2f;
constexpr float kWaveScale = 1.4f;
constexpr float kInnerWaveScale = 1.2f;
constexpr float kWaveEndScale = 2;
constexpr float kFadeInSeconds = 0.1f;
constexpr float kFadeOutSeconds = 0.7f;
constexpr float kWaveSeconds = 0.8f;
constexpr float kInnerWaveSeconds = 1.1f;

int countOf(const CLIENTITEM& item) { return item.m_anValue[CLIENTITEM::kValueCount]; }

}  // namespace

WLottery* WLottery::create() { return platform::createAutoreleased<WLottery>(); }

// Null both when there is no common layout yet and when the layout holds no lottery, so callers
// must check.
WLottery* WLottery::shared() {
  CommonLayout* common = CommonLayout::singleton();
  return common != nullptr ? common->m_pLottery.get() : nullptr;
}

WLottery::WLottery() = default;

WLottery::~WLottery() = default;

PKCardSprite* WLottery::card(int index) const {
  return index >= 0 && index < kCards ? m_pCards[static_cast<std::size_t>(index)].get() : nullptr;
}

// --- requests and answers -------------------------------------------------------------------

std::string WLottery::address(int op) const {
  // A missing section leaves the base address empty. The nonce is fetched once and a single
  // signing object yields both the text sent and its digest, so the two cover the same fields.
  platform::Dictionary* section = getSectionByKey(boxesSection(), kSection);
  std::string base = section != nullptr ? section->string("addr") : std::string();
  std::string nonce = SignedRequest::localTimeNonce();
  SignedRequest signing;
  signing.add(op).add(rewards::myChrId()).add(rewards::kGameId).add(rewards::kPlatform).add(nonce);
  std::string digest = signing.sign("|", SignedRequest::deployedSecret(), true);
  return base + signing.signingInput("|") + "&auth=" + digest;
}

// Returns true only if a request really went out. Picks and winners share this path and
// httpResponse; the tag tells their answers apart.
bool WLottery::httpRequest(int op, bool showWaiting) {
  if (op != kOpPick && op != kOpWinners) {
    return false;
  }
  // Winners are asked for again only after the ticker has used up the earlier ones.
  if (op == kOpWinners && !m_vWinners.empty()) {
    return false;
  }
  if (op == kOpPick && m_bPickOutstanding) {
    // The service keeps only its latest draw: a second pick in flight
    // could replace the one the player is about to flip.
    return false;
  }
  const char* tag = op == kOpPick ? kPickTag : kWinnersTag;
  bool sent = rewards::sendGet(address(op), tag, platform::HttpCallback(this, &WLottery::httpResponse),
                               showWaiting ? kWaitText : nullptr);
  // Follows the result of the send: only an answer clears the flag, so setting it for a request
  // that never left would block every later pick.
  if (op == kOpPick) {
    m_bPickOutstanding = sent;
  }
  return sent;
}

// For a pick, the waiting notice and the outstanding flag are cleared before anything is checked,
// so a failed or empty answer also leaves the way free for a new request.
void WLottery::httpResponse(const platform::HttpResponse& response) {
  if (response.tag == kPickTag) {
    CommonLayout::singleton()->hideWaiting();
    m_bPickOutstanding = false;
  }
  if (!response.succeeded()) {
    platform::Log::write("WLottery: the %s request failed (%d)", response.tag.c_str(), response.status);
    // A failed pick drops any held draw. Between draws it also leaves a losing hand behind, so the
    // window has no stale prize.
    if (response.tag == kPickTag) {
      m_bDrawHeld = false;
      // The cards being flipped stay those of their own draw.
      if (!m_bDrawing) {
        m_sCards = kFailedCards;
        m_nPrize = 0;
      }
    }
    return;
  }
  // Built from a C string, so the text ends at the first zero byte if the body contains one.
  std::string body(response.body.c_str());
  if (body.empty()) {
    return;
  }
  if (response.tag == kPickTag) {
    handlePick(body);
    return;
  }
  // New names go to the end of the list and empty fields are skipped, so a stray separator puts no
  // blank line on the ticker.
  SplitReply winners(body);
  for (const std::string& entry : winners.fields()) {
    if (!entry.empty()) {
      m_vWinners.push_back(entry);
    }
  }
}

// Field 0 is a prize number or a status, field 1 the prize name or the message to show, and field
// 2 the cards. A valid draw is held first and becomes the current one only when no flip is in
// progress.
void WLottery::handlePick(const std::string& body) {
  SplitReply reply(body);
  const std::string& status = reply.field(0);
  if (status == kShown) {
    CommonLayout::singleton()->m_pMsgBox->showMsg(reply.field(1).c_str(), true, false);
    return;
  }
  if (status == kLogged) {
    platform::Log::write("WLottery: the draw was refused");
    m_bDrawHeld = false;
  } else {
    // A draw is three cards and a prize of 0 to 5; anything else is no draw.
    int prize = rewards::decimalOr(status, -1);
    if (prize < 0 || prize > kPrizes || reply.field(2).size() != static_cast<std::size_t>(kCards)) {
      platform::Log::write("WLottery: a draw answer that is no draw");
      return;
    }
    m_heldDraw = Draw{prize, reply.field(1), reply.field(2)};
    m_bDrawHeld = true;
    // While cards are being flipped the new draw has to wait, or the remaining cards would come
    // from a different hand than the first.
    if (!m_bDrawing) {
      takeHeldDraw();
    }
  }
  // Reached after a valid draw or a "-1" refusal, not after a message or a malformed answer. The
  // flag is cleared so that later picks do not call show, which would reset the flips in progress.
  if (m_bOpenOnPick) {
    m_bOpenOnPick = false;
    show();
  }
}

// Copies the draw but leaves m_bDrawHeld set, so a draw taken for display can still be played. The
// first flip clears the flag.
void WLottery::takeHeldDraw() {
  m_nPrize = m_heldDraw.prize;
  m_sPrizeName = m_heldDraw.prizeName;
  m_sCards = m_heldDraw.cards;
}

// --- cards ----------------------------------------------------------------------------------

std::uint8_t WLottery::cardOfCharacter(char character) {
  // Card values rise in steps of 16, from 16 for '3' through 112 for '9' and 128 for ten up to 192
  // for an ace and 208 for a two. Letters are matched in lower case only, and an unknown character
  // gives 0.
  constexpr std::uint8_t kTen = 128;
  constexpr std::uint8_t kAce = 192;
  constexpr std::uint8_t kTwo = 208;
  constexpr std::uint8_t kJack = 144;
  constexpr std::uint8_t kQueen = 160;
  constexpr std::uint8_t kKing = 176;
  constexpr std::uint8_t kPointStep = 16;
  switch (character) {
    case '0':
      return kTen;
    case '1':
    case 'a':
      return kAce;
    case '2':
      return kTwo;
    case 'j':
      return kJack;
    case 'q':
      return kQueen;
    case 'k':
      return kKing;
    default:
      break;
  }
  // '7' is five above '2', which gives 5 * 16 = 80.
  if (character >= '3' && character <= '9') {
    return static_cast<std::uint8_t>((character - '2') * kPointStep);
  }
  return 0;
}

// An index past the hand gives 0, including any index while m_sCards is still empty.
std::uint8_t WLottery::getCard(int index) const {
  if (index < 0 || index >= static_cast<int>(m_sCards.size())) {
    return 0;
  }
  return cardOfCharacter(m_sCards[static_cast<std::size_t>(index)]);
}

// A missing item and an item with a count of 0 both mean there is no card to spend.
bool WLottery::haveLotteryCard() const {
  const CLIENTITEM* item = WBag::singleton()->findItem(m_llCardItemId);
  return item != nullptr && countOf(*item) >= 1;
}

// --- opening and drawing --------------------------------------------------------------------

void WLottery::show() {
  placeSlots();
  showCount();
  // Prizes count from 1 and the array from 0: prize 1 loads item 6070 and prize 5 loads 2071.
  // Prize 0 is a loss and has no picture.
  if (m_nPrize >= 1 && m_nPrize <= kPrizes) {
    char picture[128];
    std::snprintf(picture, sizeof picture, kPrizePicture, m_nPrizeItems[static_cast<std::size_t>(m_nPrize - 1)]);
    m_pImgPrize->loadImage(picture);
  }
  // Back to a state in which the next tap is a first flip and has to pass the checks in
  // onCardClick again.
  m_nFlips = 0;
  m_nRevealed = 0;
  m_bDrawing = false;
  m_pBtnContinue->setVisible(false);
  // visit does nothing while the window is hidden, so without this the ticker would take the whole
  // hidden time as one huge step.
  m_nTickerTime = TimeManager::singleton()->CurrentTime();
  setVisible(true);
}

void WLottery::placeSlots() {
  for (int j = 0; j < kCards; ++j) {
    auto slot = static_cast<std::size_t>(j);
    float x = kSlotLeft + kSlotStep * static_cast<float>(j);
    for (int w = 0; w < 2; ++w) {
      // Each slot owns two neighbouring waves, the outer at slot * 2 and the inner after it; slot
      // 2 uses entries 4 and 5.
      VImage* wave = m_pWaves[slot * 2 + static_cast<std::size_t>(w)].get();
      // An effect left over from an earlier flip would otherwise go on changing the scale and
      // opacity set here.
      wave->stopAllActions();
      wave->setScale(w == 0 ? kWaveScale : kInnerWaveScale);
      wave->setPosition(Point{x, kWaveY});
      // Out of sight until a flip flashes it: this toolkit draws the cards
      // from their lower-left corner, so a resting ring at the wave's point
      // would sit beside its card rather than round it.
      wave->setOpacity(0);
    }
    PKCardSprite* flipped = m_pCards[slot].get();
    flipped->setCard(PKCardSprite::kFaceDown);
    flipped->setScale(kCardScale);
    flipped->setPosition(Point{x + kCardDx, kCardY});
    flipped->setCanTouch(true);
    VImage* fade = m_pFades[slot].get();
    fade->stopAllActions();
    fade->setScale(kFadeScale);
    fade->setVisible(false);
    fade->setCanTouch(false);
    fade->setPosition(Point{x + kFadeDx, kFadeY});
  }
}

void WLottery::showCount() {
  const CLIENTITEM* item = WBag::singleton()->findItem(m_llCardItemId);
  // Without the item the label keeps its previous text.
  if (item == nullptr) {
    return;
  }
  char text[64];
  std::snprintf(text, sizeof text, kCountText, countOf(*item));
  m_pLbSurplus->setCaption(text);
}

// The item must be in the bag, as the result of findItem is used unchecked; onCardClick makes sure
// through haveLotteryCard just before. The local count is lowered first, so the label shows the
// new number without waiting for an answer.
void WLottery::spendCard() {
  CLIENTITEM spent = *WBag::singleton()->findItem(m_llCardItemId);
  spent.m_anValue[CLIENTITEM::kValueCount] -= 1;
  WBag::singleton()->updateItem(spent);
  Packets::CSDropItem drop;
  drop.m_nItemId = m_llCardItemId;
  NetManager::SendPacket(&drop);
  showCount();
}

void WLottery::onCardClick(VControl* sender, Point) {
  int index = -1;
  for (int j = 0; j < kCards; ++j) {
    if (m_pCards[static_cast<std::size_t>(j)].get() == sender) {
      index = j;
    }
  }
  if (index < 0) {
    return;
  }
  // A count of 0 marks the first flip of a draw, the only one that costs a card. The second and
  // third skip this block.
  if (m_nFlips == 0) {
    // A draw is revealed only when the service answered one that no flip
    // has spent yet; without one (or without a card) the tap does nothing.
    if (!m_bDrawHeld || m_bPickOutstanding || !haveLotteryCard()) {
      return;
    }
    spendCard();
    // The held draw becomes the current one and its place is freed at once, so an answer arriving
    // from here on is kept for the next draw. m_bDrawing keeps such an answer from touching this
    // hand.
    takeHeldDraw();
    m_bDrawHeld = false;
    m_bDrawing = true;
    m_nRevealed = 0;
  }
  if (!m_bDrawing) {
    return;
  }
  m_nFlips += 1;
  auto slot = static_cast<std::size_t>(index);
  // A card that stayed touchable could be tapped twice and counted as two of the three flips.
  m_pCards[slot]->setCanTouch(false);
  VImage* fade = m_pFades[slot].get();
  fade->setVisible(true);
  fade->setOpacity(0);
  // The callback receives only the node, so the fade itself carries the number of its slot.
  fade->setUserValue(index);
  fade->runAction(platform::Sequence::create(
      {platform::FadeIn::create(kFadeInSeconds),
       platform::CallFunc::create(platform::Callback<void(platform::Node*)>(this, &WLottery::onFadedIn))}));
}

void WLottery::onFadedIn(platform::Node* node) {
  auto* fade = dynamic_cast<VControl*>(node);
  if (fade != nullptr) {
    cardClickCallback(fade->getUserValue());
  }
}

// Runs once the fade is fully opaque, so the face is swapped underneath it and appears as the fade
// goes out.
void WLottery::cardClickCallback(int index) {
  if (index < 0 || index >= kCards) {
    return;
  }
  auto slot = static_cast<std::size_t>(index);
  m_pCards[slot]->setCard(getCard(index));
  VImage* fade = m_pFades[slot].get();
  fade->setScale(kFadeScale);
  fade->runAction(platform::FadeOut::create(kFadeOutSeconds));
  VImage* wave = m_pWaves[slot * 2].get();
  wave->setScale(kWaveScale);
  wave->setOpacity(255);
  wave->runAction(platform::Spawn::create(
      {platform::FadeOut::create(kWaveSeconds), platform::ScaleTo::create(kWaveSeconds, kWaveEndScale)}));
  VImage* inner = m_pWaves[slot * 2 + 1].get();
  inner->setScale(kInnerWaveScale);
  inner->setOpacity(255);
  inner->runAction(platform::Spawn::create(
      {platform::FadeOut::create(kInnerWaveSeconds), platform::ScaleTo::create(kInnerWaveSeconds, kWaveEndScale)}));
  // Counts faces shown, not taps: after three quick taps m_nFlips is already 3 while this may
  // still be 0, and the draw must not end before the last face is visible.
  m_nRevealed += 1;
  if (m_nRevealed < kCards) {
    return;
  }
  // The next draw cannot start yet although the counters are back at 0, because the three cards
  // stay untouchable until Continue or show enables them.
  m_nRevealed = 0;
  m_nFlips = 0;
  m_bDrawing = false;
  m_pBtnContinue->setVisible(true);
  if (isWinning()) {
    Congratulation();
  }
  // A draw that came while this one was flipped is already the next one.
  if (!m_bDrawHeld) {
    // The next draw is fetched ahead of time, without a waiting notice, so that it is usually
    // there when the player continues.
    httpRequest(kOpPick, false);
  }
}

void WLottery::onBtnContinueClicked(VControl*, Point) {
  m_pBtnContinue->setVisible(false);
  if (!haveLotteryCard()) {
    CommonLayout::singleton()->m_pMsgBox->showMsg(kNoCardText, true, false);
  } else if (!m_bDrawHeld) {
    // The draw asked for after the last one never came: ask again.
    httpRequest(kOpPick, true);
  }
  // The cards are turned back even when none is left to spend or no draw is held; a tap is then
  // stopped by the checks in onCardClick.
  for (const auto& flipped : m_pCards) {
    flipped->setCard(PKCardSprite::kFaceDown);
    flipped->setCanTouch(true);
  }
}

void WLottery::onBtnCloseClicked(VControl*, Point) {
  setVisible(false);
  // Armed again on closing, so that handlePick opens the window with the next draw or refusal.
  m_bOpenOnPick = true;
}
