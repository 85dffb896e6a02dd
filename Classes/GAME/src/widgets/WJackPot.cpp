/*
 * Shows the pool, the current bet and the last win from values pushed in by setJackPot and
 * setWinBet, each of which stores its arguments and then redraws its own part. The texts are
 * written to the labels even while the info window is hidden, so opening it needs no refresh. In
 * the other direction, a click on the automatic-bet box sends the new state to the server through
 * setAutoBet.
 */
#include "GAME/widgets/WJackPot.h"

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/protocol/RoomMessages.h"
#include "ClientCore/text/CheckedFormat.h"
#include "GAME/seat/SeatTableHooks.h"
#include "GAME/widgets/SocialTableHooks.h"
#include "Platform/core/Log.h"
#include "VKControls/richtext/RichTextMarkup.h"

namespace {

constexpr const char* kHint = "提示：本房间每注：%d，当前下注：%d";
constexpr const char* kWinText = "恭喜 %s 在%d倍率房间一把获得%d手气";

}  // namespace

WJackPot* WJackPot::create() { return platform::createAutoreleased<WJackPot>(); }

bool WJackPot::init() {
  if (!VWindow::init()) {
    return false;
  }
  setLayoutKey(kSection);
  m_pBet = VCheckBox::create(this, &WJackPot::onBtnBetClick);
  // The box only displays state: updateJackPot sets it and touches are refused.
  m_pBet->setCanTouch(false);
  addChild(m_pBet.get());
  m_pBtnInfo = VButton::create(this, &WJackPot::onBtnInfoClick);
  addChild(m_pBtnInfo.get());
  m_pAutoBet = VCheckBox::create(this, &WJackPot::onChkAutoBetClick);
  // Starts ticked without sending anything; a request goes out only when onChkAutoBetClick runs.
  m_pAutoBet->setChecked(true);
  addChild(m_pAutoBet.get());
  m_pTotalGold = VLabelTTF::create();
  addChild(m_pTotalGold.get());
  m_pInfo = VWindow::create();
  m_pInfo->setVisible(false);
  addChild(m_pInfo.get());
  m_pInfoBack = VWindow::create();
  // Hint and win text sit inside m_pInfoBack, which sits inside m_pInfo, so toggling m_pInfo shows
  // or hides them together.
  m_pInfo->addChild(m_pInfoBack.get());
  m_pHint = VLabelTTF::create();
  m_pInfoBack->addChild(m_pHint.get());
  m_pWinMsg = VRichText::create();
  m_pInfoBack->addChild(m_pWinMsg.get());
  // Read last, since readFromPlist uses the controls built above without checking them.
  platform::Dictionary* layout = UIConfig::sharedDict();
  readFromPlist(layout != nullptr ? layout->dictionary(CommonLayout::kBoxesSection) : nullptr, kSection);
  return true;
}

void WJackPot::readFromPlist(platform::Dictionary* dict, const char* key) {
  VWindow::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  m_pBet->readFromPlist(section, "btnBet");
  m_pBtnInfo->readFromPlist(section, "btnInfo");
  m_pAutoBet->readFromPlist(section, "chAutoBet");
  m_pTotalGold->readFromPlist(section, "lbTotalGold");
  // The info window's parts are laid out in the panel's own section, each
  // placed inside its parent.
  m_pInfo->readFromPlist(section, "infoBack");
  m_pInfoBack->readFromPlist(section, "wInfoBack");
  m_pHint->readFromPlist(section, "lbHint");
  m_pWinMsg->readFromPlist(section, "lbWinMsg");
}

void WJackPot::setJackPot(std::uint32_t amount, std::uint8_t maxBet, std::uint8_t bet) {
  platform::Log::write("SCJackPotHandle: gold = %d, maxbet = %d, curbet = %d", static_cast<int>(amount), maxBet, bet);
  m_dwJackPot = amount;
  m_btMaxBet = maxBet;
  m_btCurBet = bet;
  updateJackPot();
}

void WJackPot::updateJackPot() {
  m_pTotalGold->setCaption(std::to_string(m_dwJackPot));
  // The bet is widened to int so that %d receives a number and not a character type. A failed
  // format leaves the hint empty.
  m_pHint->setCaption(checkedFormatOf(kHint, table::roomRate(), static_cast<int>(m_btCurBet)).value_or(""));
  // Ticked means no current bet: a bet of 0 checks the box, a bet of 3 clears it.
  m_pBet->setChecked(m_btCurBet == 0);
}

void WJackPot::setWinBet(const std::string& nickname, int rate, int amount) {
  m_sWinner = nickname;
  m_nWinRate = rate;
  m_nWinAmount = amount;
  showWinBet();
}

void WJackPot::showWinBet() {
  // Two versions are built from the same values: this one keeps the raw nickname for the message
  // hint, the log and getWinSentence.
  m_sWinText = checkedFormatOf(kWinText, m_sWinner, m_nWinRate, m_nWinAmount).value_or("");
  // The nickname comes from another player: it shows as text, never as markup.
  std::string shown = checkedFormatOf(kWinText, neutraliseMarkup(m_sWinner), m_nWinRate, m_nWinAmount).value_or("");
  m_pWinMsg->setCaption(shown);
  Player* me = PlayerManager::Singleton()->Myself();
  // The winner is recognised by nickname alone, compared with the raw name because neutralising
  // could change it. Before login there is no own player and no hint.
  if (me != nullptr && m_sWinner == me->m_User.m_sNickName) {
    table::showMessageHint(m_sWinText);
  }
  platform::Log::write("winbet = %s", m_sWinText.c_str());
}

void WJackPot::setAutoBet(bool on) {
  Packets::CSJackPot request;
  request.m_btValue = on ? Packets::CSJackPot::kAutoBetOn : Packets::CSJackPot::kAutoBetOff;
  platform::Log::write("flag = %x", request.m_btValue);
  NetManager::SendPacket(&request);
}

void WJackPot::setVisible(bool visible) { VWindow::setVisible(visible); }

void WJackPot::onBtnInfoClick(VControl*, platform::Point) { m_pInfo->setVisible(!m_pInfo->isVisible()); }

void WJackPot::onBtnBetClick(VControl*, platform::Point) {}

// Relies on the box having already switched to its new state when the callback runs.
void WJackPot::onChkAutoBetClick(VControl*, platform::Point) { setAutoBet(m_pAutoBet->isChecked()); }
