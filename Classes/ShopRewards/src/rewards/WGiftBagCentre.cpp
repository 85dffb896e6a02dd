// The gift centre's service: listing and picking the server's gift bags,
// the first-top-up check and what the lobby's gift button learns from it.
#include "ShopRewards/rewards/WGiftBagCentre.h"

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/text/SignedRequest.h"
#include "ClientCore/text/SplitReply.h"
#include "ClientCore/text/StringUtils.h"
#include "Lobby/hall/SceneHall.h"
#include "Platform/actions/CallFunc.h"
#include "Platform/actions/PositionActions.h"
#include "Platform/actions/Repeat.h"
#include "Platform/actions/Sequence.h"
#include "Platform/actions/TransformActions.h"
#include "Platform/core/Log.h"
#include "ShopRewards/payment/BoxesSection.h"
#include "ShopRewards/rewards/RewardRequests.h"
#include "ShopRewards/rewards/WLoginGift.h"
#include "ShopRewards/rewards/WReliefMsgBox.h"
#include "ShopRewards/share/WTreasureBox.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"

namespace {

constexpr const char* kWaitText = "请稍等。。。。。";
constexpr const char* kListTag = "newquery";
constexpr const char* kPickTag = "pick";
constexpr const char* kQueryTag = "query";
constexpr const char* kFailed = "0";
constexpr const char* kRefused = "-1";
constexpr const char* kGivenSuffix = " 奖励已给您奉上，真是羡煞旁人了。";
constexpr const char* kPickFailedText = "领取失败，请稍后再试。";
constexpr std::size_t kBagParts = 3;
constexpr std::size_t kGoodsParts = 3;

// Without a player the gold reads as 0, which lies below any positive relief threshold in
// updataHintPoint.
int myGold() {
  Player* myself = PlayerManager::Singleton()->Myself();
  return myself != nullptr ? myself->m_User.m_nGold : 0;
}

bool isNumber(const std::string& text) { return rewards::isDecimal(text); }

int decimalOr(const std::string& text, int fallback) { return rewards::decimalOr(text, fallback); }

}  // namespace

bool WGiftBagCentre::s_bLayoutApplied = false;

WGiftBagCentre* WGiftBagCentre::create() { return platform::createAutoreleased<WGiftBagCentre>(); }

WGiftBagCentre* WGiftBagCentre::shared() {
  CommonLayout* common = CommonLayout::singleton();
  return common != nullptr ? common->m_pGiftBagCentre.get() : nullptr;
}

WGiftBagCentre::WGiftBagCentre() = default;

WGiftBagCentre::~WGiftBagCentre() = default;

// --- requests ----------------------------------------------------------------------------

std::string WGiftBagCentre::address(platform::Dictionary* section, int op, int bagId) {
  // The nonce is made once, signed as it stands and percent-encoded only for the address. A pick
  // of bag 5 by character 77 ends in "?op=1&chrid=77&gid=4&plat=2&bagid=5&rnd=...&auth=...".
  std::string nonce = SignedRequest::localTimeNonce();
  int chrId = rewards::myChrId();
  SignedRequest signing;
  signing.add(op).add(chrId).add(rewards::kGameId).add(rewards::kPlatform);
  std::string url = section->string(op == kOpPick ? "pickaddr" : "queryaddr");
  url += "?op=" + std::to_string(op) + "&chrid=" + std::to_string(chrId) + "&gid=" + std::to_string(rewards::kGameId) +
         "&plat=" + std::to_string(rewards::kPlatform);
  // Only a pick carries the bag id, and it has to be signed before the nonce is added: the digest
  // depends on the order of the fields.
  if (op == kOpPick) {
    signing.add(bagId);
    url += "&bagid=" + std::to_string(bagId);
  }
  signing.add(nonce);
  url += "&rnd=" + rewards::encoded(nonce) + "&auth=" + signing.sign("", SignedRequest::deployedSecret());
  return url;
}

bool WGiftBagCentre::httpRequest(int op, bool showWaiting, int bagId) {
  if (op < kOpQuery || op > kOpList) {
    return false;
  }
  platform::Dictionary* section = getSectionByKey(boxesSection(), kSection);
  if (section == nullptr) {
    platform::Log::write("WGiftBagCentre: the layout has no gift centre");
    return false;
  }
  const char* tag = op == kOpList ? kListTag : op == kOpPick ? kPickTag : kQueryTag;
  // A new listing makes the old count invalid at once; m_bListed turns true again only when
  // handleListing has read the reply.
  if (op == kOpList) {
    m_nServerBags = 0;
    m_bListed = false;
  } else if (op == kOpPick) {
    // Remembered for handlePick, which uses it to choose the box for a refusal and to lower the
    // first-top-up hint after a gift. It is -1 until the first pick.
    m_nFirstChargePick = bagId == GIFTBAG::kFirstTopUp ? 1 : 0;
  }
  return rewards::sendGet(address(section, op, bagId), tag, platform::HttpCallback(this, &WGiftBagCentre::httpResponse),
                          showWaiting ? kWaitText : nullptr);
}

void WGiftBagCentre::RequestHintPoint() {
  // Set before the request goes out, since handleListing reads it to keep the window closed and to
  // record the pending bags.
  m_bHintQuery = true;
  httpRequest(kOpList, false, 0);
  WReliefMsgBox::sendQuery(WReliefMsgBox::kSilentQuery);
}

// OK fetches the list again, this time behind the waiting box, so that a bag just picked is no
// longer taken from the old reply. Any other result leaves things as they are.
void WGiftBagCentre::onMsgBoxResult(VControl*) {
  CommonLayout* common = CommonLayout::singleton();
  if (common->m_pMsgBox->getModalResult() != WMsgBox::kResultOk) {
    return;
  }
  httpRequest(kOpList, true, 0);
  WReliefMsgBox::sendQuery(WReliefMsgBox::kSilentQuery);
}

// --- replies ------------------------------------------------------------------------------

void WGiftBagCentre::httpResponse(const platform::HttpResponse& response) {
  // Done before the reply is tested, so a failed request does not leave the modal box standing. An
  // empty body counts as a failure too.
  CommonLayout::singleton()->hideWaiting();
  if (!response.succeeded() || response.body.empty()) {
    platform::Log::write("WGiftBagCentre: the %s request failed (%d)", response.tag.c_str(), response.status);
    return;
  }
  // The body as a terminated text: it ends at its first zero byte.
  std::string body(response.body.c_str());
  // The tag set by httpRequest picks the handler. A reply tagged "query" has no branch and changes
  // nothing beyond closing the waiting box.
  if (response.tag == kListTag) {
    handleListing(body);
  } else if (response.tag == kPickTag) {
    handlePick(body);
  }
}

void WGiftBagCentre::handleListing(const std::string& body) {
  m_vReplyFields = SplitReply(body).fields();
  // Reset first because splitForOPCode writes it only when the reply holds a recommended game;
  // otherwise the game of an earlier listing would remain.
  m_nRecommendGame = -1;
  splitForOPCode(kOpList, false);
  m_nServerBags = static_cast<std::int32_t>(m_vGiftBags.size());
  // A silent listing fills the pending count for the gift button; one the player asked for opens
  // the window instead and leaves that count alone.
  if (m_bHintQuery) {
    m_nPendingBags = m_nServerBags;
    m_vPickedIds.clear();
  } else {
    setVisible(true);
  }
  // Must run before m_bHintQuery is cleared below, because it raises the first-top-up hint only
  // during a silent listing. The hint update comes last, as it reads what these steps have set.
  hasShouChong();
  m_bListed = true;
  m_bHintQuery = false;
  showGiftList();
  updataHintPoint();
}

void WGiftBagCentre::handlePick(const std::string& body) {
  SplitReply reply(body);
  CommonLayout* common = CommonLayout::singleton();
  const std::string& status = reply.field(0);
  if (status == kFailed || status == kRefused) {
    // The two branches yield a temporary string, not a reference into the reply, and binding it to
    // a const reference keeps it alive to the end of the block.
    const std::string& reason = reply.field(1).empty() ? std::string(kPickFailedText) : reply.field(1);
    // A refused first-top-up gift closes the centre and is told in the relief box with its buy and
    // cancel buttons. Refusals of other bags use the common box, whose OK reloads the list.
    if (m_nFirstChargePick == 1) {
      hideIfShown();
      if (WReliefMsgBox* relief = WReliefMsgBox::singleton()) {
        relief->showReliefMsg(reason.c_str(), true, false, true);
      }
    } else {
      common->m_pMsgBox->showMsg(reason.c_str(), true, false, this, &WGiftBagCentre::onMsgBoxResult);
    }
    updataHintPoint();
    return;
  }
  std::string message;
  // Goods are separated by "#" and their parts by "-"; the second part is the amount, the third
  // the name, and the first is not used. "1-500-Luck#2-3-Card" becomes "Luck x 500，Card x 3".
  // Pieces with fewer than three parts are skipped.
  for (const std::string& piece : rewards::splitText(reply.field(1), "#")) {
    std::vector<std::string> parts = rewards::splitText(piece, "-");
    if (parts.size() < kGoodsParts) {
      continue;
    }
    if (!message.empty()) {
      message += "，";
    }
    message += parts[2] + " x " + parts[1];
  }
  if (message.empty()) {
    // A reply that names no goods is not taken for a gift given.
    platform::Log::write("WGiftBagCentre: a pick reply without goods");
  } else {
    if (m_nFirstChargePick == 1) {
      // The first-top-up gift is taken: it no longer waits for the player.
      m_bFirstChargeHint = false;
    }
    message += kGivenSuffix;
    common->m_pMsgBox->showMsg(message.c_str(), true, false, this, &WGiftBagCentre::onMsgBoxResult);
  }
  updataHintPoint();
}

// Works on m_vReplyFields, which must be filled first, and ignores both parameters. The old bags
// go in any case, so an empty or "0" reply leaves an empty list.
void WGiftBagCentre::splitForOPCode(int, bool) {
  m_vGiftBags.clear();
  if (m_vReplyFields.empty() || m_vReplyFields[0] == kFailed) {
    return;
  }
  for (const std::string& field : m_vReplyFields) {
    std::vector<std::string> parts = rewards::splitText(field, "#");
    // A field reads id, name, details and an optional kind, split by "#". "7#Game#Play now#2:12"
    // gives bag 7 with kind "2" and value 12, so it becomes a recommendation of game 12. A field
    // with fewer than three parts or an id that is not a number is passed over, and the rest are
    // still read.
    if (parts.size() < kBagParts || !isNumber(parts[0])) {
      continue;
    }
    GIFTBAG bag;
    bag.id = decimalOr(parts[0], 0);
    bag.name = parts[1];
    bag.details = parts[2];
    if (bag.id == GIFTBAG::kRecommendedGameBag && UIConfig::closeRecommend) {
      continue;
    }
    if (parts.size() > kBagParts && !parts[3].empty()) {
      std::vector<std::string> kind = rewards::splitText(parts[3], ":");
      // splitText returns at least one part, so kind[0] exists even without a ":". A kind that
      // matches neither branch keeps the bag with its default kind.
      if (kind[0] == "1") {
        bag.kind = GIFTBAG::kKindBuy;
      } else if (kind[0] == "2" && kind.size() > 1 && isNumber(kind[1])) {
        // While navigation is allowed, recommendation bags are left out of the list and
        // m_nRecommendGame is not touched.
        if (VControl::AllowNavigate) {
          continue;
        }
        bag.kind = GIFTBAG::kKindRecommend;
        bag.value = decimalOr(kind[1], -1);
        // With several recommendations in one reply the last one stays here, while each bag keeps
        // its own value.
        m_nRecommendGame = bag.value;
      }
    }
    m_vGiftBags.push_back(bag);
  }
}

void WGiftBagCentre::hasShouChong() {
  // Searches the raw reply fields, not m_vGiftBags, so the finding does not depend on which bags
  // splitForOPCode kept.
  for (const std::string& field : m_vReplyFields) {
    if (rewards::splitText(field, "#")[0] == std::to_string(GIFTBAG::kFirstTopUp)) {
      m_bHasFirstCharge = true;
      if (m_bHintQuery) {
        m_bFirstChargeHint = true;
      }
      return;
    }
  }
  // Only the has-first-charge mark falls here. The hint for the button is separate and is lowered
  // by handlePick once the gift is given.
  m_bHasFirstCharge = false;
}

// --- the gift button ---------------------------------------------------------------------

void WGiftBagCentre::updataHintPoint() {
  WReliefMsgBox* relief = WReliefMsgBox::singleton();
  // Relief counts as ready only when gold is strictly below the threshold and a claim is left:
  // with a threshold of 1000, 999 qualifies and 1000 does not. Both numbers come from the relief
  // box, as last stored from the server's answer.
  m_bReliefReady = relief != nullptr && myGold() < relief->m_nThreshold && relief->m_btLeft > 0;
  WLoginGift* loginGift = WLoginGift::shared();
  bool loginGiftWaiting = loginGift != nullptr && !loginGift->m_bPickedToday;
  m_bSomethingWaiting =
      m_nPendingBags > 0 || m_bFirstChargeHint || treasureBoxReady() || m_bReliefReady || loginGiftWaiting;
  // This step can stop the button's motion but does not start it; a positive finding is only kept
  // for isSomethingWaiting.
  if (!m_bSomethingWaiting) {
    stopAction();
  }
}

bool WGiftBagCentre::treasureBoxReady() {
  WTreasureBox* box = WTreasureBox::shared();
  return box != nullptr && box->state() == WTreasureBox::kReady;
}

bool WGiftBagCentre::isSomethingWaiting() const { return m_bSomethingWaiting; }

void WGiftBagCentre::stopAction() {
  SceneHall* hall = SceneHall::singleton();
  VButton* button = hall != nullptr ? hall->giftButton() : nullptr;
  if (button == nullptr) {
    return;
  }
  // Stopping cuts the motion off wherever it stands, so scale, rotation and position are put back
  // by hand. The position comes from m_ptGiftButton, which must hold the button's resting place.
  button->stopAllActions();
  button->setScale(1);
  button->setRotation(0);
  button->setPosition(m_ptGiftButton);
}

void WGiftBagCentre::runAction() {
  SceneHall* hall = SceneHall::singleton();
  VButton* button = hall != nullptr ? hall->giftButton() : nullptr;
  if (button == nullptr) {
    return;
  }
  platform::Point home = m_ptGiftButton;
  // Each target is measured from the resting place, not from where the button is, so the offsets
  // do not add up over the rounds.
  auto moveTo = [home](float seconds, float dy) {
    return platform::MoveTo::create(seconds, platform::Point{home.x, home.y + dy});
  };
  // One round squashes the button, lets it hop and wobble, squashes it again and pauses, about 2
  // seconds in all with the 0.7 second rest. It ends 2 units off the resting place in y, which is
  // one more reason for stopAction to restore the position.
  std::vector<platform::FiniteTimeAction*> steps = {platform::ScaleTo::create(0.1f, 1.2f, 0.8f),
                                                    moveTo(0.01f, -2),
                                                    platform::ScaleTo::create(0.3f, 1, 1),
                                                    moveTo(0.05f, 8),
                                                    platform::RotateTo::create(0.1f, 20),
                                                    platform::RotateTo::create(0.1f, -15),
                                                    platform::RotateTo::create(0.1f, 10),
                                                    platform::RotateTo::create(0.1f, 0),
                                                    moveTo(0.01f, 10),
                                                    moveTo(0.05f, -2),
                                                    platform::ScaleTo::create(0.1f, 1.2f, 0.8f),
                                                    moveTo(0.01f, -4),
                                                    platform::ScaleTo::create(0.3f, 1, 1),
                                                    moveTo(0.01f, -2),
                                                    platform::DelayTime::create(0.7f)};
  // The sequence has no end of its own; it runs until stopAction stops the button's actions.
  button->runAction(platform::RepeatForever::create(platform::Sequence::create(steps)));
}
