// The two-player face of the settlement: the winner, the fan items of the
// two-player fan table with the doubling line, the totals and the
// counted-up win amount.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "AppFrame/config/UIConfig.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/text/CheckedFormat.h"
#include "ClientCore/time/TimeManager.h"
#include "GAME/messages/TableContext.h"
#include "GAME/rules/CardChecker.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/seat/SeatFaceHooks.h"
#include "GAME/settlement/WBalance.h"
#include "GAME/tablewin/TableWindowHooks.h"
#include "Platform/actions/CallFunc.h"
#include "Platform/actions/Ease.h"
#include "Platform/actions/Sequence.h"
#include "Platform/actions/TransformActions.h"
#include "Platform/actions/VisibilityActions.h"
#include "Platform/core/Log.h"
#include "VKControls/lists/VLabelBMFont.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

using platform::Dictionary;
using platform::Point;
using platform::Ref;

namespace {

constexpr std::array<const char*, 9> kNumerals = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr int kBigTotal = 30;
constexpr int kLargestDoubling = 8;  // 2^8
constexpr float kSettleSeconds = 0.5f;
constexpr float kTimesDelay = 2.0f;
constexpr float kFanDelay = 1.0f;
constexpr float kBigFanScale = 2.0f;
constexpr unsigned kCountUpDelayMs = 1000;
constexpr float kMaxItemMargin = 120.0f;

// The k of a multiplier 2^k (k from 1 to 8), or 0.
int doublingPower(int multiplier) {
  // A multiplier of 1 is 2^0 and gives 0, as do values such as 6 or 512, so animateTotals pops
  // nothing for them. 8 gives 3.
  for (int k = 1; k <= kLargestDoubling; ++k) {
    if (multiplier == (1 << k)) {
      return k;
    }
  }
  return 0;
}

// Hidden, then shown after the delay, settling from its start scale.
void popIn(VControl* control, float startScale, float delay) {
  // The centre anchor makes the control shrink around its own middle. Stopping the old actions
  // first keeps a delayed show from an earlier result from running into this one.
  control->setAnchorPoint(Point{0.5f, 0.5f});
  control->setScale(startScale);
  control->stopAllActions();
  control->runAction(platform::Sequence::create(
      {platform::Hide::create(), platform::DelayTime::create(delay), platform::Show::create(),
       platform::EaseSineIn::create(platform::ScaleTo::create(kSettleSeconds, 1.0f))}));
}

// The highest-valued item shown in the picture: the last one sent.
bool lastItem(const ERMJGAMERESULT& result, int& value, int& codeIndex) {
  // The count is cut to the array's size before it serves as an index. With no items the outputs
  // stay as the caller set them.
  const int count = std::min<int>(result.m_btItemCount, ERMJGAMERESULT::kItems);
  if (count <= 0) {
    return false;
  }
  value = result.m_abtItemValue[count - 1];
  // Codes count from 1 in the result and from 0 here: code 1 gives index 0, code 0 gives -1.
  codeIndex = result.m_abtItemCode[count - 1] - 1;
  return true;
}

}  // namespace

std::string WBalance::doublingName(int extraTimes) {
  // Two extra fan make one doubling: 6 gives 3 and reads 加倍三次. Past the nine numerals the count is
  // written in digits, so 20 gives 加倍10次.
  const int times = extraTimes / 2;
  if (times >= 1 && times <= static_cast<int>(kNumerals.size())) {
    return std::string("加倍") + kNumerals[static_cast<std::size_t>(times - 1)] + "次";
  }
  return "加倍" + std::to_string(times) + "次";
}

// One second, and one more for each digit left after dividing by 10000: 9999 takes 1000 ms, 10000
// takes 2000 ms, 250000 leaves 25 and takes 3000 ms. Integer division reaches zero for negative
// amounts too, so the loop ends.
unsigned WBalance::countUpMs(int amount) {
  constexpr unsigned kPerDigit = 1000;
  constexpr int kUnit = 10000;
  unsigned ms = kPerDigit;
  for (int rest = amount / kUnit; rest != 0; rest /= 10) {
    ms += kPerDigit;
  }
  return ms;
}

void WBalance::showBalance(const ERMJGAMERESULT& result) {
  Ref<VControl> keep(this);
  // A result with nothing to show leaves the window as it stands.
  if (result.m_btResult != ERMJGAMERESULT::kDrawn && result.m_btResult != ERMJGAMERESULT::kWon) {
    if (result.m_btResult != ERMJGAMERESULT::kNothingToShow) {
      platform::Log::write("WBalance: result kind %d shows nothing", result.m_btResult);
    }
    if (!isVisible()) {
      NetManager::Singleton()->UnblockProcess(kGameOverId);
    }
    return;
  }
  m_btGameType = table::kGameTwoPlayer;
  Dictionary* section = getSectionByKey(getSectionByKey(getSectionByKey(UIConfig::sharedDict(), "gameERMJ"), kSection),
                                        kTwoPlayerSection);
  showMoneyButtons();
  showFourSeatParts(false);
  // Stored before the switch: the winner, the item list and the totals read the member, and
  // countUpGold reads it again on later calls.
  m_ermjResult = result;
  m_pErmjBack->setVisible(true);
  m_pBack->setVisible(false);
  moveTimerOnto(m_pErmjContinue.get());
  m_pErmjContinue->setVisible(true);
  m_pBtnDrawnContinue->setVisible(false);
  switch (result.m_btResult) {
    case ERMJGAMERESULT::kDrawn:
      m_pImgDrawn->setVisible(true);
      // A drawn hand undoes part of the common setup above: the result back goes, and the timer
      // moves on to the other continue button.
      m_pErmjBack->setVisible(false);
      m_pBtnDrawnContinue->setVisible(true);
      moveTimerOnto(m_pBtnDrawnContinue.get());
      placeForDrawnHand(true);
      table::hideTablePicture();
      break;
    case ERMJGAMERESULT::kWon:
      m_pImgDrawn->setVisible(false);
      placeForDrawnHand(false);
      showTwoPlayerWinner(section);
      break;
    default:
      return;
  }
  m_pErmjReturn->setVisible(!isMatchTable());
  finishShowing();
}

// Needs m_ermjResult to be stored already. A winner who is not found is logged and the window
// still opens, with an empty name and picture path.
void WBalance::showTwoPlayerWinner(Dictionary* section) {
  Player* winner = PlayerManager::Singleton()->getPlayer(m_ermjResult.m_nWinChrId);
  if (winner == nullptr) {
    platform::Log::write("WBalance: the winner %d is not at the table", m_ermjResult.m_nWinChrId);
  }
  makeWinCardSprite(dynamic_cast<GamePlayer*>(winner));
  Player* me = PlayerManager::Singleton()->Myself();
  const bool iWon = me != nullptr && me->m_User.m_nChrId == m_ermjResult.m_nWinChrId;
  // Must come before showHighestItem, which keeps the back's height as it stands and replaces only
  // its width and horizontal place.
  m_pMaxItemBack->readFromPlist(section, iWon ? "wMaxHuTypeBackWin" : "wMaxHuTypeBackLost");
  m_pErmjWin->setVisible(iWon);
  m_pErmjLost->setVisible(!iWon);
  showHighestItem();
  m_pAvatar->loadImage(winner != nullptr ? winner->m_sHeadPic.c_str() : "");
  m_pPlayerName->setCaption(winner != nullptr ? winner->m_User.m_sNickName : "");
  // The start lies one second ahead, so countUpGold gets a negative elapsed time and leaves "+0"
  // standing until it has passed.
  m_nCountUpStart = TimeManager::singleton()->CurrentTime() + kCountUpDelayMs;
  m_pGoldWin->setCaption("+0");
  fillItemList();
  animateTotals();
}

void WBalance::showHighestItem() {
  int value = 0;
  int codeIndex = -1;
  bool loaded = false;
  // A missing item, a negative row, or a file name that can't be formatted or loaded leaves loaded
  // false, and the m_sFilePingHu picture is used instead.
  if (lastItem(m_ermjResult, value, codeIndex)) {
    const int row = CardChecker::getHuTimesIndex(value, codeIndex);
    if (row >= 0) {
      std::string file = checkedFormatOf(m_sFileHuType, row, codeIndex).value_or("");
      loaded = !file.empty() && m_pMaxItem->loadImage(file.c_str());
    }
  }
  if (!loaded) {
    m_pMaxItem->loadImage(m_sFilePingHu.c_str());
  }
  // Measured after the picture is chosen, since the back is sized from it. A picture 200 wide
  // gives a back of 320 and a left offset of 60.
  const platform::Size picture = m_pMaxItem->getTextureSize();
  // Whole points, so the stretched back has no seams.
  const platform::Size back{std::round(picture.width + kMaxItemMargin), m_pMaxItemBack->getContentSize().height};
  m_pMaxItemBack->setContentSize(back);
  m_pMaxItem->setAutoSize(true);
  m_pMaxItem->setPosition(Point{(back.width - picture.width) / 2, (back.height - picture.height) / 2});
  const float infoWidth = m_pWinInfo->getContentSize().width;
  m_pMaxItemBack->setPosition(Point{std::round((infoWidth - back.width) / 2), m_pMaxItemBack->getPositionY()});
}

void WBalance::fillItemList() {
  m_pItemList->clean();
  const int count = std::min<int>(m_ermjResult.m_btItemCount, ERMJGAMERESULT::kItems);
  const bool doubled = m_ermjResult.m_nMultiple >= 2;
  const int rows = count + (doubled ? 1 : 0);
  // At least one column, since the loop divides by this number.
  const int columns = std::max(1, m_pItemList->getColumnCount());
  Ref<VListItem> item;
  for (int j = 0; j < rows; ++j) {
    // Each list item holds one row of cells. With 5 entries in 2 columns, items start at j = 0, 2
    // and 4, and the last has one cell.
    if (j % columns == 0) {
      item = Ref<VListItem>(VListItem::create());
      m_pItemList->addChild(item.get());
    }
    std::string name;
    std::string fan;
    if (j < count) {
      // Read backwards: with 3 items the indices are 2, 1, 0, so the item that showHighestItem
      // pictures heads the list.
      const int index = count - 1 - j;
      const int value = m_ermjResult.m_abtItemValue[index];
      name = CardChecker::getHuTypeName(value, m_ermjResult.m_abtItemCode[index] - 1);
      fan = std::to_string(value) + "番";
    } else {
      name = doublingName(m_ermjResult.m_nExtraTimes);
      fan = std::to_string(m_ermjResult.m_nExtraTimes) + "番";
    }
    item->addSubitem(makeItemCell(name, fan), j % columns);
  }
  m_pItemList->resize();
}

VControl* WBalance::makeItemCell(const std::string& name, const std::string& fan) {
  VWindow* cell = VWindow::create();
  VLabelTTF* nameLabel = VLabelTTF::create();
  VLabelTTF* fanLabel = VLabelTTF::create();
  nameLabel->readFromPlist(m_pItemSection.get(), "lbHuTypeName");
  fanLabel->readFromPlist(m_pItemSection.get(), "lbHuTimes");
  nameLabel->setCaption(name);
  fanLabel->setCaption(fan);
  // The name goes in before the fan; twoPlayerItems tells the two labels apart by this order.
  cell->addChild(nameLabel);
  cell->addChild(fanLabel);
  if (Dictionary* cellSection = getSectionByKey(m_pItemSection.get(), "cell")) {
    cell->setContentSize(cellSection->size("size").value_or(platform::Size{}));
  }
  return cell;
}

void WBalance::animateTotals() {
  const int base = m_ermjResult.m_nBaseTimes;
  const int extra = m_ermjResult.m_nExtraTimes;
  const int multiple = m_ermjResult.m_nMultiple;
  platform::Log::write("m_nBaseTimes %d, m_nExtraTimes %d", base, extra);
  m_pLbHuFan->setCaption(std::to_string(base + extra));
  m_pLbTimes->setCaption(std::to_string(multiple));
  // The product is worked out in long long, as it can outgrow an int. Base 6, extra 4 and multiple
  // 4 give 40, which reaches kBigTotal and pops in.
  const long long total = static_cast<long long>(base + extra) * multiple;
  float delay = 0;
  // An earlier popIn may have been cut off while the label was hidden or enlarged, so it is put
  // back to a plain state first. The total below gets the same treatment.
  m_pLbTimes->stopAllActions();
  m_pLbTimes->setVisible(true);
  m_pLbTimes->setScale(1.0f);
  if (int k = doublingPower(multiple); k != 0) {
    // The start scale grows with the doubling: 2 starts at 1.0 and so only appears late, 8 starts
    // at 2.0, 256 at 4.5.
    popIn(m_pLbTimes.get(), static_cast<float>(k + 1) * 0.5f, kTimesDelay);
    delay = kTimesDelay;
  }
  m_pLbFan->stopAllActions();
  m_pLbFan->setVisible(true);
  m_pLbFan->setScale(1.0f);
  if (total >= kBigTotal) {
    m_pLbFan->setFontName(m_sFntFan1.c_str());
    // The total follows the multiplier: it waits 3 seconds when the multiplier pops in and 1
    // second when it doesn't.
    popIn(m_pLbFan.get(), kBigFanScale, delay + kFanDelay);
  } else {
    m_pLbFan->setFontName(m_sFntFan0.c_str());
  }
  m_pLbFan->setCaption(std::to_string(total));
}

// Works out the text from the clock on each call, so uneven calls do not change the pace. After a
// drawn hand the back is hidden and nothing is written.
void WBalance::countUpGold() {
  if (!m_pErmjBack->isVisible()) {
    return;
  }
  const int amount = m_ermjResult.m_nWinScore;
  const unsigned duration = countUpMs(amount);
  // Signed and wide, so a start still ahead gives a negative value and not a huge one.
  const long long elapsed = static_cast<long long>(TimeManager::singleton()->CurrentTime()) - m_nCountUpStart;
  char text[32];
  if (elapsed >= 0 && elapsed < duration) {
    m_bCountingUp = true;
    // A linear share of the amount: with 250000 over 3000 ms, 1500 ms in shows +125000.
    const auto shown = static_cast<int>(static_cast<float>(elapsed) / static_cast<float>(duration) * amount);
    std::snprintf(text, sizeof text, "+%d", shown);
    m_pGoldWin->setCaption(text);
    return;
  }
  // The flag lets the exact amount be written once when the time is up; later calls leave the
  // caption alone.
  if (elapsed >= 0 && m_bCountingUp) {
    m_bCountingUp = false;
    std::snprintf(text, sizeof text, "+%d", amount);
    m_pGoldWin->setCaption(text);
  }
}

std::string WBalance::twoPlayerGoldText() const { return m_pGoldWin->getCaption(); }

std::vector<std::pair<std::string, std::string>> WBalance::twoPlayerItems() const {
  std::vector<std::pair<std::string, std::string>> shown;
  for (int i = 0; i < m_pItemList->getCount(); ++i) {
    auto* item = dynamic_cast<VListItem*>(m_pItemList->getChildren()[static_cast<std::size_t>(i)].get());
    if (item == nullptr) {
      continue;
    }
    for (int c = 0; VControl* cell = item->getSubitem(c); ++c) {
      auto labels = cell->getChildren();
      auto* name = labels.size() > 1 ? dynamic_cast<VLabelTTF*>(labels[0].get()) : nullptr;
      auto* fan = labels.size() > 1 ? dynamic_cast<VLabelTTF*>(labels[1].get()) : nullptr;
      if (name != nullptr && fan != nullptr) {
        shown.emplace_back(name->getCaption(), fan->getCaption());
      }
    }
  }
  return shown;
}
