// The lottery's layout, its congratulation and fireworks, and the ticker of
// recent winners.
#include <algorithm>
#include <cstdio>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "ClientCore/time/TimeManager.h"
#include "Platform/actions/ColorActions.h"
#include "Platform/actions/PositionActions.h"
#include "Platform/actions/Repeat.h"
#include "Platform/actions/Sequence.h"
#include "Platform/actions/TransformActions.h"
#include "Platform/core/Random.h"
#include "ShopRewards/payment/BoxesSection.h"
#include "ShopRewards/rewards/PKCardSprite.h"
#include "ShopRewards/rewards/RewardRequests.h"
#include "ShopRewards/rewards/WLottery.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/richtext/RichTextMarkup.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;

namespace {

constexpr const char* kFireworkPicture = "pic/iphone/common/wLottery/firework%d.png";
constexpr const char* kPrizePicture = "pic/iphone/common/Items/%d.png";
constexpr const char* kHint1 = "抽中三张A至三张10即可获得以下奖励！";
constexpr const char* kHint2 = "点击翻牌开始抽奖，每次抽奖消耗1张抽奖卡";
constexpr const char* kWinnerText = "恭喜%s抽中 %s!";
constexpr int kFireworkDepth = 102;
// The three limits are compared with "greater than": the second set starts at 800 ms, the third at
// 1500 ms, and the show ends at 5000 ms.
constexpr unsigned kSecondSetAfter = 799;
constexpr unsigned kThirdSetAfter = 1499;
constexpr unsigned kShowEndsAfter = 4999;
// One cycle is nine frames of 180 ms. It must stay kFireworkFrames times kFrameMs, or the frame
// worked out in showFireworks could run past the picture array.
constexpr unsigned kCycleMs = 1620;
constexpr unsigned kFrameMs = 180;
constexpr float kFireworkScale = 1.5f;
constexpr unsigned kTickerStepMs = 100;
constexpr float kCrawlDivisor = 40;
constexpr float kFastRise = 3;
constexpr float kRise = 2;
constexpr float kNextLineGap = 30;
constexpr float kInsideBottom = 1;
constexpr float kInsideTop = 2;
constexpr float kCongratulationFrom = 0.5f;
constexpr float kCongratulationPeak = 1.2f;
constexpr float kLightScale = 1.2f;
constexpr float kLightInset = 12;
constexpr float kPatternTurn = 180;

unsigned now() { return TimeManager::singleton()->CurrentTime(); }

}  // namespace

// The controls must exist before the layout is read into them. The window starts hidden, and init
// succeeds even without a lottery section; m_bEnabled then tells the difference.
bool WLottery::init() {
  if (!VWindow::init()) {
    return false;
  }
  buildControls();
  PKCardSprite::loadResource(UIConfig::sharedDict(), PKCardSprite::kSection);
  VControl::setVisible(false);
  readFromPlist(boxesSection(), kSection);
  return true;
}

// Only the back window is attached here; the other controls join it in readParts. They are created
// regardless of the layout, so the members are never null after init even if the section is
// missing.
void WLottery::buildControls() {
  m_pBack = VWindow::create();
  addChild(m_pBack.get());
  m_pBtnClose = VButton::create(this, &WLottery::onBtnCloseClicked);
  m_pBtnContinue = VButton::create(this, &WLottery::onBtnContinueClicked);
  m_pRtHint1 = VRichText::create();
  m_pLbHint2 = VLabelTTF::create();
  m_pTicker = VWindow::create();
  // The ticker draws through a hook of its own, which limits the moving line to the area of the
  // bar.
  m_pTicker->setOnVisit(this, &WLottery::onTickerVisit);
  m_pImgBlackBar = VImage::create();
  m_pLbOtherPrize = VRichText::create();
  m_pLbSurplus = VLabelTTF::create();
  m_pShade = VImage::create();
  m_pImgCongratulation = VImage::create();
  m_pImgMoveLight = VImage::create();
  m_pImgPrizeFrame = VImage::create();
  m_pImgPrize = VImage::create();
  for (auto& cardSlot : m_pCards) {
    cardSlot = PKCardSprite::create(PKCardSprite::kFaceDown);
    // All cards share one handler, which finds the slot by comparing the sender.
    cardSlot->m_pfnTouchEnded = VTouchCallback(this, &WLottery::onCardClick);
  }
  for (auto& fade : m_pFades) {
    fade = VImage::create();
  }
  for (auto& wave : m_pWaves) {
    wave = VImage::create();
    wave->setCanTouch(false);
  }
  for (int set = 0; set < kFireworkSets; ++set) {
    for (int frame = 0; frame < kFireworkFrames; ++frame) {
      VImage* image = VImage::create();
      char picture[128];
      std::snprintf(picture, sizeof picture, kFireworkPicture, frame);
      image->loadImage(picture);
      image->setVisible(false);
      image->setCanTouch(false);
      // With the anchor in the middle, the random point chosen later is the centre of the burst,
      // and scaling leaves it there.
      image->setAnchorPoint(Point{0.5f, 0.5f});
      m_pFireworks[static_cast<std::size_t>(set)][static_cast<std::size_t>(frame)] = image;
    }
  }
}

// Without the section nothing else is read, and m_bEnabled records that the lottery is not in the
// layout.
void WLottery::readFromPlist(platform::Dictionary* dict, const char* key) {
  platform::Dictionary* section = getSectionByKey(dict, key);
  m_bEnabled = section != nullptr;
  if (section == nullptr) {
    return;
  }
  VWindow::readFromPlist(dict, key);
  readParts(section);
}

// Meant to run once per window: each run creates new decorations and adds every control to the
// root.
void WLottery::readParts(platform::Dictionary* section) {
  VWindow* root = m_pBack.get();
  root->readFromPlist(section, "wBack");
  auto decoration = [&](const char* name, bool turned) {
    VImage* part = VImage::create();
    part->readFromPlist(section, name);
    part->setCanTouch(false);
    if (turned) {
      part->setRotation(kPatternTurn);
    }
    root->addChild(part);
    m_vDecorations.emplace_back(part);
  };
  for (const char* name :
       {"wStyleB", "wPatternTop", "imgTitle", "imgLottery", "imgLotteryName", "imgLotteryCard", "imgCallsCard"}) {
    decoration(name, false);
  }
  decoration("wPatternBottom", true);
  m_pRtHint1->readFromPlist(section, "rtHint1");
  m_pRtHint1->setCaption(kHint1);
  m_pLbHint2->readFromPlist(section, "lbHint2");
  m_pLbHint2->setCaption(kHint2);
  m_pLbSurplus->readFromPlist(section, "lbSurplus");
  m_pLbSurplus->setCaption(" ");
  for (VControl* part : {static_cast<VControl*>(m_pRtHint1.get()), static_cast<VControl*>(m_pLbHint2.get()),
                         static_cast<VControl*>(m_pLbSurplus.get())}) {
    part->setCanTouch(false);
    root->addChild(part);
  }
  // Missing entries become zero, so a layout without "sizeBar" gives the ticker a bar without
  // area.
  m_ptBar = section->point("ccpBar").value_or(Point{});
  m_szBar = section->size("sizeBar").value_or(platform::Size{});
  m_ptStart = section->point("ccpStart").value_or(Point{});
  m_pImgBlackBar->readFromPlist(section, "imgBlackBar");
  m_pLbOtherPrize->readFromPlist(section, "lbOtherPrize");
  m_pLbOtherPrize->setCaption(" ");
  // Overrides the position read with "lbOtherPrize"; the line starts, and later starts over, at
  // "ccpStart".
  m_pLbOtherPrize->setPosition(m_ptStart);
  m_pTicker->addChild(m_pImgBlackBar.get());
  m_pTicker->addChild(m_pLbOtherPrize.get());
  m_pTicker->setCanTouch(false);
  root->addChild(m_pTicker.get());
  m_sFadeFile = section->string("imgFade");
  m_sWaveFile = section->string("imgWave");
  for (int j = 0; j < kCards; ++j) {
    auto slot = static_cast<std::size_t>(j);
    // Both waves of a slot use the same picture and differ only in their scale and speed.
    m_pWaves[slot * 2]->loadImage(m_sWaveFile.c_str());
    m_pWaves[slot * 2 + 1]->loadImage(m_sWaveFile.c_str());
    m_pFades[slot]->loadImage(m_sFadeFile.c_str());
    // Fades and waves are anchored in the middle, so that their scaling spreads evenly around
    // their point.
    m_pFades[slot]->setAnchorPoint(Point{0.5f, 0.5f});
    m_pWaves[slot * 2]->setAnchorPoint(Point{0.5f, 0.5f});
    m_pWaves[slot * 2 + 1]->setAnchorPoint(Point{0.5f, 0.5f});
    root->addChild(m_pWaves[slot * 2].get());
    root->addChild(m_pWaves[slot * 2 + 1].get());
    root->addChild(m_pCards[slot].get());
    root->addChild(m_pFades[slot].get());
  }
  m_pShade->readFromPlist(section, "wShade");
  m_pImgPrizeFrame->readFromPlist(section, "imgPrizeFrame");
  m_pImgPrize->readFromPlist(section, "imgPrize");
  m_pImgCongratulation->readFromPlist(section, "imgCongratulation");
  m_pImgMoveLight->readFromPlist(section, "imgMoveLight");
  // Remembered before any animation moves the light, so that every congratulation can start from
  // the same place.
  m_ptLightHome = m_pImgMoveLight->getPosition();
  // The congratulation parts stay hidden until Congratulation shows them, and take no touches
  // meant for the cards or buttons.
  for (VImage* part :
       {m_pShade.get(), m_pImgPrizeFrame.get(), m_pImgPrize.get(), m_pImgCongratulation.get(), m_pImgMoveLight.get()}) {
    part->setVisible(false);
    part->setCanTouch(false);
    root->addChild(part);
  }
  m_pBtnContinue->readFromPlist(section, "btnContinue");
  m_pBtnContinue->setVisible(false);
  root->addChild(m_pBtnContinue.get());
  m_pBtnClose->readFromPlist(section, "btnClose");
  root->addChild(m_pBtnClose.get());
  for (auto& set : m_pFireworks) {
    for (auto& image : set) {
      root->addChild(image.get(), kFireworkDepth);
    }
  }
  // The bounds for the random firework positions, taken from the back window once its layout has
  // been read.
  m_szFireworkArea = root->getContentSize();
}

void WLottery::setVisible(bool visible) { VWindow::setVisible(visible); }

// --- the congratulation ---------------------------------------------------------------------

void WLottery::showPrizePicture() {
  // Keeps the index within m_nPrizeItems and leaves the old picture for a loss. Prize 2 reads
  // entry 1 and loads 2062.png.
  if (m_nPrize < 1 || m_nPrize > kPrizes) {
    return;
  }
  char picture[128];
  std::snprintf(picture, sizeof picture, kPrizePicture, m_nPrizeItems[static_cast<std::size_t>(m_nPrize - 1)]);
  m_pImgPrize->loadImage(picture);
}

void WLottery::Congratulation() {
  // The prize shown is the one this draw won.
  showPrizePicture();
  for (VImage* part : {m_pShade.get(), m_pImgCongratulation.get(), m_pImgPrize.get(), m_pImgPrizeFrame.get()}) {
    part->setVisible(true);
  }
  // Stopping first keeps two scale sequences from working against each other. The title grows from
  // 0.5 to 1.2 in half a second and settles at 1 after another 0.2 seconds.
  m_pImgCongratulation->stopAllActions();
  m_pImgCongratulation->setScale(kCongratulationFrom);
  m_pImgCongratulation->runAction(platform::Sequence::create(
      {platform::ScaleTo::create(0.5f, kCongratulationPeak), platform::ScaleTo::create(0.2f, 1)}));
  moveLightAndFirework();
}

// Both actions on the light repeat for ever, so old ones are stopped before new ones are added;
// endFireworks stops them at the end of the show.
void WLottery::moveLightAndFirework() {
  VImage* light = m_pImgMoveLight.get();
  light->stopAllActions();
  light->setVisible(true);
  light->setScale(kLightScale);
  light->setPosition(m_ptLightHome);
  // With a title 300 wide the light travels 288 to the right in one second, then jumps back almost
  // at once. The fade takes one second as well, so it keeps close to the pace of the sweep.
  float sweep = m_pImgCongratulation->getContentSize().width - kLightInset;
  light->runAction(platform::RepeatForever::create(platform::Sequence::create(
      {platform::MoveBy::create(1, Point{sweep, 0}), platform::MoveBy::create(0.001f, Point{-sweep, 0})})));
  light->runAction(platform::RepeatForever::create(
      platform::Sequence::create({platform::FadeIn::create(0.2f), platform::FadeOut::create(0.8f)})));
  // From here on each visit advances the fireworks, until runFireworks finds the time used up.
  m_bFireworks = true;
  m_nFireworkStart = now();
}

// Hides all pictures of the set, then shows the one that belongs to the current time. The slot
// selects the remembered position, so each set bursts in its own place.
void WLottery::showFireworks(int set, unsigned start, int slot) {
  auto& images = m_pFireworks[static_cast<std::size_t>(set)];
  for (auto& image : images) {
    image->setVisible(false);
  }
  // The difference is unsigned, so start must not lie in the future. runFireworks ensures this by
  // calling the later sets only after their start time has come.
  unsigned elapsed = now() - start;
  // At 2000 ms the cycle has 380 ms behind it, and 380 / 180 gives frame 2.
  auto frame = static_cast<int>((elapsed % kCycleMs) / kFrameMs);
  auto place = static_cast<std::size_t>(slot);
  // The first frame is drawn on several visits, so the flag lets only the first of them choose a
  // position. The last frame sets it again for the next cycle; if no visit falls on that frame,
  // the old position is kept.
  if (frame == 0 && m_bNewFireworkPos[place]) {
    // At least 1, so that the random call always gets a range with a value in it, even for an area
    // without size.
    int width = std::max(static_cast<int>(m_szFireworkArea.width), 1);
    int height = std::max(static_cast<int>(m_szFireworkArea.height), 1);
    m_ptFirework[place] =
        Point{static_cast<float>(platform::Random::below(width)), static_cast<float>(platform::Random::below(height))};
    m_bNewFireworkPos[place] = false;
  } else if (frame == kFireworkFrames - 1) {
    m_bNewFireworkPos[place] = true;
  }
  VImage* shown = images[static_cast<std::size_t>(frame)].get();
  shown->setPosition(m_ptFirework[place]);
  shown->setScale(kFireworkScale);
  shown->setVisible(true);
}

// Stops the endless actions as well as hiding the parts; the light would otherwise keep running
// unseen.
void WLottery::endFireworks() {
  m_bFireworks = false;
  for (VImage* part :
       {m_pImgCongratulation.get(), m_pImgMoveLight.get(), m_pImgPrizeFrame.get(), m_pImgPrize.get(), m_pShade.get()}) {
    part->stopAllActions();
    part->setVisible(false);
  }
  for (auto& set : m_pFireworks) {
    for (auto& image : set) {
      image->setVisible(false);
    }
  }
}

void WLottery::runFireworks(unsigned time) {
  unsigned elapsed = time - m_nFireworkStart;
  if (elapsed > kShowEndsAfter) {
    endFireworks();
    return;
  }
  showFireworks(0, m_nFireworkStart, 0);
  // The second set counts from 800 ms after the start, so it begins with its own frame 0 rather
  // than joining the first set in mid-cycle. The third does the same from 1500 ms.
  if (elapsed > kSecondSetAfter) {
    showFireworks(1, m_nFireworkStart + kSecondSetAfter + 1, 1);
  }
  if (elapsed > kThirdSetAfter) {
    showFireworks(2, m_nFireworkStart + kThirdSetAfter + 1, 2);
  }
}

// --- the ticker -------------------------------------------------------------------------------

void WLottery::createLab(const std::string& entry) {
  // Splits at the first comma only: "a,b,c" gives the name "a" and the prize "b,c". Without a
  // comma the whole entry is the name and the prize is empty.
  std::size_t comma = entry.find(',');
  std::string name = entry.substr(0, comma);
  std::string prize = comma == std::string::npos ? std::string() : entry.substr(comma + 1);
  char text[512];
  // Name and prize come from the service's answer and end up in a rich text line, so markup in
  // them is neutralised first. A text over 511 bytes is cut.
  std::snprintf(text, sizeof text, kWinnerText, neutraliseMarkup(name).c_str(), neutraliseMarkup(prize).c_str());
  m_sTickerText = text;
  m_pLbOtherPrize->setCaption(m_sTickerText);
  m_pLbOtherPrize->setPosition(m_ptStart);
  m_pLbOtherPrize->setVisible(true);
}

// A line that has risen out of the bar gives way to the next winner; with
// none waiting it is hidden where it is and stays there until one comes, so
// that it does not drift on upwards for as long as the window stays open.
void WLottery::moveTickerLine(unsigned steps) {
  VRichText* line = m_pLbOtherPrize.get();
  float height = line->getContentSize().height;
  bool gone = line->getPositionY() > m_ptStart.y + height + kNextLineGap;
  if (gone && !m_vWinners.empty()) {
    showNextWinner();
    return;
  }
  if (gone) {
    line->setVisible(false);
    return;
  }
  riseTickerLine(steps);
  // Checked again after the move, so that the next winner follows in the same step instead of
  // waiting for another one.
  if (line->getPositionY() > m_ptStart.y + height + kNextLineGap && !m_vWinners.empty()) {
    showNextWinner();
  }
}

// The entry is removed as soon as it is shown. When the list runs empty, httpRequest will accept a
// new request for winners.
void WLottery::showNextWinner() {
  createLab(m_vWinners.front());
  m_vWinners.erase(m_vWinners.begin());
}

void WLottery::riseTickerLine(unsigned steps) {
  VRichText* line = m_pLbOtherPrize.get();
  float height = line->getContentSize().height;
  float bottom = line->getPositionY();
  float top = bottom + height;
  float barBottom = m_ptBar.y;
  float barTop = m_ptBar.y + m_szBar.height;
  float rise = 0;
  if (bottom >= barBottom + kInsideBottom && top <= barTop - kInsideTop) {
    // A real division: a line inside the bar crawls, so that it can be read.
    rise = static_cast<float>(steps) / kCrawlDivisor;
  } else if (top > barTop - kInsideTop) {
    rise = kFastRise * static_cast<float>(steps);
  } else {
    rise = kRise * static_cast<float>(steps);
  }
  line->setPosition(Point{line->getPositionX(), bottom + rise});
}

// Nothing moves until more than 100 ms have gathered, so short frames add up across visits. At 250
// ms the line moves two steps and the time mark advances by the full 250.
void WLottery::stepTicker(unsigned elapsedMs) {
  if (elapsedMs <= kTickerStepMs) {
    return;
  }
  moveTickerLine(elapsedMs / kTickerStepMs);
  m_nTickerTime += elapsedMs;
}

// The unsigned difference stays correct when the millisecond clock wraps round.
void WLottery::drawTicker(unsigned time) { stepTicker(time - m_nTickerTime); }

void WLottery::onTickerVisit(VControl*) {
  // The view port is given in world coordinates, so the bar's offset is added to the ticker's
  // world position. The empty one set afterwards ends the bar's limit before other controls are
  // drawn.
  Point origin = m_pTicker->getWorldPosition();
  VControl::setViewPort(Point{origin.x + m_ptBar.x, origin.y + m_ptBar.y}, m_szBar);
  m_pTicker->doVisit();
  VControl::setViewPort(Point{}, platform::Size{});
}

void WLottery::visit() {
  // While hidden, neither the ticker nor the fireworks are advanced.
  if (!isVisible()) {
    return;
  }
  // One reading serves both the ticker and the check for the end of the fireworks. The ticker
  // moves before the children are visited; the fireworks are set afterwards, so their frame shows
  // on the next visit.
  unsigned time = now();
  drawTicker(time);
  VWindow::visit();
  if (m_bFireworks) {
    runFireworks(time);
  }
}
