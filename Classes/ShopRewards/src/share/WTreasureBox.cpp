/*
 * Runs the treasure-box game, in which the player taps one of several boxes and sees a prize while
 * the others reveal decoys. The server's message stores the prize kind beforehand, and the tap
 * sends a request and shows that stored kind without waiting for an answer. Opening the window
 * reads the layout again and resets the boxes, and each array of controls shares one index per
 * box. visit() closes the window some time after a pick. The amounts shown come from the layout,
 * one for each prize kind.
 */
#include "ShopRewards/share/WTreasureBox.h"

#include <algorithm>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/DimScreen.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/protocol/BagShopMessages.h"
#include "ClientCore/text/CheckedFormat.h"
#include "Platform/actions/ActionInterval.h"
#include "Platform/actions/CallFunc.h"
#include "Platform/actions/PositionActions.h"
#include "Platform/actions/Repeat.h"
#include "Platform/actions/Sequence.h"
#include "Platform/actions/TransformActions.h"
#include "Platform/core/Clock.h"
#include "Platform/core/Random.h"
#include "Platform/render/PictureTexture.h"
#include "Platform/render/PixelTexture.h"
#include "ShopRewards/payment/BoxesSection.h"
#include "ShopRewards/share/WTreasureBoxPlay.h"
#include "VKControls/lists/VLabelBMFont.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;

namespace {

constexpr std::uint8_t kHalfDark = 128;
constexpr float kNumberGap = 24;
constexpr platform::Size kNumberSize{80, 40};
constexpr Point kLightAnchor{0.5f, 0.14f};
constexpr Point kLightAt{109, 155};
constexpr Point kCentre{0.5f, 0.5f};
constexpr int kCentreAligned = 1;
constexpr float kRise = 50;
constexpr float kFloat = 10;
// One float up and down takes 1.6 seconds, so 5000 of them last 8000 seconds, over two hours. In
// practice the animation runs until resetBoxes() stops it.
constexpr unsigned kFloatTimes = 5000;
constexpr const char* kPhoneCardHint = "恭喜获得开宝箱奖励：【<C=$A0F0F9>电话卡碎片 x%d</>】 ! ";
constexpr const char* kGoldHint = "恭喜获得开宝箱奖励： 【<C=$A0F0F9>手气 x%d</>】 ！";

// Rays on black: the black turns clear when the light is made from it.
constexpr const char* kLightPicture = "pic/iphone/common/wTreasureBox/light.png";

// Monotonic time, so changing the device's clock neither hastens nor delays the automatic closing.
long long nowMs() { return static_cast<long long>(platform::Clock::current().monotonicMs()); }

// The light behind an opened box, made once from its picture.
platform::Texture* lightTexture() {
  // Built at the first call and shared by all boxes. A failure is kept as well: the result stays
  // null for the run and the boxes go without a light picture.
  static platform::Ref<platform::Texture> light = [] {
    platform::Ref<platform::PictureTexture> picture(platform::PictureTexture::create(kLightPicture));
    platform::Pixels pixels;
    if (!picture || !picture->realise(platform::kPicturePixelsPerPoint, pixels)) {
      return platform::Ref<platform::Texture>();
    }
    return WTreasureBox::backTransparent(pixels);
  }();
  return light.get();
}

}  // namespace

WTreasureBox* WTreasureBox::create() { return platform::createAutoreleased<WTreasureBox>(); }

WTreasureBox* WTreasureBox::shared() {
  CommonLayout* common = CommonLayout::singleton();
  return common != nullptr ? common->m_pTreasureBox.get() : nullptr;
}

WTreasureBox::WTreasureBox() { m_sLayoutName = kNavigateLayout; }

WTreasureBox::~WTreasureBox() = default;

bool WTreasureBox::init() {
  if (!VPopupWnd::init()) {
    return false;
  }
  buildControls();
  readFromPlist(boxesSection(), kSection);
  VControl::setVisible(false);
  return true;
}

void WTreasureBox::buildControls() {
  m_pBtnClose = VButton::create(this, &WTreasureBox::onBtnCloseClicked);
  m_pImgTitle = VImage::create();
  m_pImgTreasureBox = VImage::create();
  m_pImgLottery = VImage::create();
  m_pImgHint = VImage::create();
  addChild(m_pImgTreasureBox.get());
  addChild(m_pImgTitle.get());
  addChild(m_pImgLottery.get());
  for (int i = 0; i < kBoxes; ++i) {
    m_pBoxBack[i] = VWindow::create();
    m_pCbBox[i] = VCheckBox::create(this, &WTreasureBox::onBoxClick);
    // The tag is the box's index, which onBoxClick() reads back from the sender.
    m_pCbBox[i]->setTag(i);
    m_pImgPrize[i] = VImage::create();
    m_pImgFrame[i] = VImage::create();
    m_pLbNum[i] = VLabelBMFont::create();
    m_pShade[i] = VWindow::create();
    m_pBtnLight[i] = VButton::create();
    // The light is only decoration and must not take the taps meant for the box.
    m_pBtnLight[i]->setCanTouch(false);
    if (platform::Texture* light = lightTexture()) {
      m_pBtnLight[i]->setFileWithTexture(light);
    }
    addChild(m_pBoxBack[i].get());
    // Added ahead of the checkbox, so that the light lies behind it.
    m_pBoxBack[i]->addChild(m_pBtnLight[i].get());
    m_pBoxBack[i]->addChild(m_pCbBox[i].get());
    // The prize and its number ride on the frame as it pulses and rises.
    m_pBoxBack[i]->addChild(m_pImgFrame[i].get());
    m_pImgFrame[i]->addChild(m_pImgPrize[i].get());
    m_pImgFrame[i]->addChild(m_pLbNum[i].get());
    m_pBoxBack[i]->addChild(m_pShade[i].get());
  }
  addChild(m_pImgHint.get());
  addChild(m_pBtnClose.get());
}

void WTreasureBox::readFromPlist(platform::Dictionary* dict, const char* key) {
  VPopupWnd::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  m_pBtnClose->readFromPlist(section, "btnClose");
  m_pImgTitle->readFromPlist(section, "imgTitle");
  m_pImgTreasureBox->readFromPlist(section, "imgTreasureBox");
  m_pImgLottery->readFromPlist(section, "imgLottery");
  m_pImgHint->readFromPlist(section, "imgHint");
  for (int kind = 0; kind < kPrizeKinds; ++kind) {
    // The keys run "gifttype0", "gifttype1" and so on, by prize kind.
    m_amounts[kind] = static_cast<int>(section->integer("gifttype" + std::to_string(kind)));
  }
  for (int i = 0; i < kBoxes; ++i) {
    readBox(section, i);
  }
}

void WTreasureBox::readBox(platform::Dictionary* section, int index) {
  bool different = section->integer("boBackDifferent") == 1;
  // With boBackDifferent at 1, box 2 reads its own section "back2"; otherwise all boxes read
  // "back".
  std::string backKey = different ? "back" + std::to_string(index) : "back";
  m_pBoxBack[index]->readFromPlist(section, backKey.c_str());
  Point at = m_pBoxBack[index]->getPosition();
  // The offset is added in both cases. With a layout x of 100, box 0 stays at 100 and box 2 moves
  // to 100 plus twice kBoxSpacing.
  m_pBoxBack[index]->setPosition({at.x + kBoxSpacing * static_cast<float>(index), at.y});
  platform::Dictionary* back = getSectionByKey(section, backKey.c_str());
  m_pCbBox[index]->readFromPlist(back, "cbxBox");
  m_pImgFrame[index]->readFromPlist(back, "imgGiftFrame");
  m_pShade[index]->readFromPlist(back, "wShade");
  // The frame's children are placed from its centre: the prize on it, the
  // number just above it.
  float frameHeight = m_pImgFrame[index]->getContentSize().height;
  m_pImgPrize[index]->setAnchorPoint(kCentre);
  m_pImgPrize[index]->setPosition({0, 0});
  VLabelBMFont* number = m_pLbNum[index].get();
  number->setFontName(section->string("numfont").c_str());
  number->setAnchorPoint(kCentre);
  // For a frame 100 high the number sits at 50 + 24 = 74 above the centre.
  number->setPosition({0, frameHeight / 2 + kNumberGap});
  number->setContentSize(kNumberSize);
  number->setAlignment(kCentreAligned);
  number->setCaption("x0");
}

// A kind outside the table becomes 0, which keeps m_nPrizeKind a valid index into m_amounts.
void WTreasureBox::setPrizeKind(int kind) { m_nPrizeKind = kind >= 0 && kind < kPrizeKinds ? kind : 0; }

int WTreasureBox::prizeAmount(int kind) const { return kind >= 0 && kind < kPrizeKinds ? m_amounts[kind] : 0; }

// Every kind other than the phone card shows the gold picture.
const char* WTreasureBox::pictureOf(int kind) { return kind == kPhoneCardKind ? kPhoneCardPicture : kGoldPicture; }

// Animation callbacks receive only the frame node, so the box is found by comparing pointers. The
// result is -1 for a node that is no box's frame.
int WTreasureBox::boxOf(const platform::Node* frame) const {
  for (int i = 0; i < kBoxes; ++i) {
    if (m_pImgFrame[i].get() == frame) {
      return i;
    }
  }
  return -1;
}

// --- opening and closing ---------------------------------------------------

void WTreasureBox::setVisible(bool visible) {
  // Hiding, or showing a window that is already open, goes straight to the base class. Without
  // this a second show would reset the boxes in the middle of a reveal.
  if (!visible || isVisible()) {
    VPopupWnd::setVisible(visible);
    return;
  }
  VPopupWnd::setVisible(true);
  m_nClickCount = 0;
  // resetBoxes() stops the animations but moves nothing back, so positions changed by the last
  // prize can only come right through this new reading of the layout.
  readFromPlist(boxesSection(), kSection);
  resetBoxes();
  m_pImgHint->setVisible(true);
  if (VControl::AllowNavigate) {
    registerAndUseLayout({{"treasureClose", m_pBtnClose.get()},
                          {"treasureBox0", m_pCbBox[0].get()},
                          {"treasureBox1", m_pCbBox[1].get()},
                          {"treasureBox2", m_pCbBox[2].get()}});
  }
}

void WTreasureBox::resetBoxes() {
  for (int i = 0; i < kBoxes; ++i) {
    m_pCbBox[i]->setChecked(false);
    m_pCbBox[i]->setCanTouch(true);
    // Actions left from the last opening would go on moving the frame, and their callbacks would
    // show the number again before a pick.
    m_pImgPrize[i]->stopAllActions();
    m_pImgFrame[i]->stopAllActions();
    m_pImgPrize[i]->setVisible(false);
    m_pImgFrame[i]->setVisible(false);
    m_pLbNum[i]->setVisible(false);
    m_pBtnLight[i]->setVisible(false);
    m_pShade[i]->setVisible(false);
    m_shownKinds[i] = 0;
  }
}

void WTreasureBox::visit() {
  if (!isVisible()) {
    return;
  }
  DimScreen::draw(kHalfDark);
  // The time is checked as the window is drawn, so no timer is needed. Before a pick the window
  // stays open without limit.
  if (m_bPicked && nowMs() - m_nPickTime > kAutoCloseMs) {
    m_bPicked = false;
    VPopupWnd::setVisible(false);
    return;
  }
  VPopupWnd::visit();
}

void WTreasureBox::onBtnCloseClicked(VControl*, Point) {
  // Left set, the old pick time would make visit() close the window right after a later opening.
  m_bPicked = false;
  setVisible(false);
}

void WTreasureBox::hide() { setVisible(false); }

// --- picking ---------------------------------------------------------------

void WTreasureBox::onBoxClick(VControl* sender, Point) {
  // All boxes stop taking touches at once, the tapped one too, so one opening allows one pick.
  for (const auto& box : m_pCbBox) {
    box->setCanTouch(false);
  }
  m_bPicked = true;
  m_nPickTime = nowMs();
  m_pImgHint->setVisible(false);
  ++m_nClickCount;
  int picked = sender != nullptr ? sender->getTag() : -1;
  // A second guard beside the touch lock: only the first click of an opening, from a sender with a
  // valid tag, sends the request and reveals prizes.
  if (m_nClickCount != 1 || picked < 0 || picked >= kBoxes) {
    return;
  }
  // The tap checked the box; it shows open with the prize.
  Packets::CSBBox request;
  NetManager::SendPacket(&request);
  // The coin decides which decoy is fixed. With three boxes and box 1 picked, a coin of 1 gives
  // box 0 kDecoyKind and box 2 a random kind; a coin of 0 swaps the two.
  int coin = platform::Random::below(2);
  bool firstDecoy = true;
  int firstKind = 0;
  for (int i = 0; i < kBoxes; ++i) {
    if (i == picked) {
      showPrize(i, m_nPrizeKind);
      continue;
    }
    int kind = 0;
    if (firstDecoy) {
      kind = coin == 1 ? kDecoyKind : platform::Random::below(kPrizeKinds);
      firstKind = kind;
      firstDecoy = false;
    } else {
      // One decoy is always the common prize.
      kind = coin == 1 ? platform::Random::below(kPrizeKinds) : kDecoyKind;
    }
    (void)firstKind;
    showDecoy(i, kind);
  }
}

// The picture and frame appear at once, but the number stays hidden until numFontVisible() runs
// within the sequence.
void WTreasureBox::showPrize(int box, int kind) {
  m_shownKinds[box] = kind;
  m_pImgPrize[box]->loadImage(pictureOf(kind));
  m_pLbNum[box]->setCaption(checkedFormatOf("x%d", prizeAmount(kind)).value_or(""));
  m_pImgPrize[box]->setVisible(true);
  m_pImgFrame[box]->setVisible(true);
  m_pShade[box]->setVisible(false);
  VButton* light = m_pBtnLight[box].get();
  light->setAnchorPoint(kLightAnchor);
  light->setPosition(kLightAt);
  // Starts at nothing and grows to full size in a quarter of a second.
  light->setScale(0);
  light->setVisible(true);
  light->runAction(platform::ScaleTo::create(0.25f, 1));
  VImage* frame = m_pImgFrame[box].get();
  auto* floatUp = platform::MoveBy::create(0.8f, {0, kFloat});
  auto* floatDown = platform::MoveBy::create(0.8f, {0, -kFloat});
  // The frame pulses for 0.6 seconds, then the number appears, the frame rises by kRise in 0.2
  // seconds and rests for one second. Floating starts after 1.8 seconds; each round moves up and
  // down by the same kFloat, so the frame does not drift.
  frame->runAction(platform::Sequence::create({
      platform::ScaleTo::create(0.2f, 1),
      platform::ScaleTo::create(0.2f, 1.6f),
      platform::ScaleTo::create(0.2f, 1),
      platform::CallFunc::create(platform::Callback<void(platform::Node*)>(this, &WTreasureBox::numFontVisible)),
      platform::MoveBy::create(0.2f, {0, kRise}),
      platform::DelayTime::create(1),
      platform::CallFunc::create(platform::Callback<void(platform::Node*)>(this, &WTreasureBox::delayVisible)),
      platform::Repeat::create(platform::Sequence::create({floatUp, floatDown}), kFloatTimes),
  }));
}

void WTreasureBox::showDecoy(int box, int kind) {
  m_shownKinds[box] = kind;
  m_pImgPrize[box]->loadImage(pictureOf(kind));
  m_pLbNum[box]->setCaption(checkedFormatOf("x%d", prizeAmount(kind)).value_or(""));
  m_pShade[box]->setVisible(false);
  // No tap opened this box, so it is checked here to show it open. Decoys have no animation, and
  // their number is visible straight away.
  m_pCbBox[box]->setChecked(true);
  m_pImgPrize[box]->setVisible(true);
  m_pImgFrame[box]->setVisible(true);
  m_pLbNum[box]->setVisible(true);
}

void WTreasureBox::numFontVisible(platform::Node* frame) {
  // The sequence runs on the frame, so the frame is what arrives here and leads back to the box's
  // number.
  int box = boxOf(frame);
  if (box >= 0) {
    m_pLbNum[box]->setVisible(true);
  }
}

void WTreasureBox::delayVisible(platform::Node* frame) {
  int box = boxOf(frame);
  if (box >= 0) {
    m_pImgPrize[box]->setVisible(true);
  }
}

// --- messages --------------------------------------------------------------

void WTreasureBox::hintMsgBox() {
  if (!m_bShowHint) {
    return;
  }
  // Both formats take a single whole number, so the same call fills either of them.
  const char* format = m_nPrizeKind == kPhoneCardKind ? kPhoneCardHint : kGoldHint;
  std::string text = checkedFormatOf(format, prizeAmount(m_nPrizeKind)).value_or("");
  CommonLayout::singleton()->m_pMsgBox->showMsg(text.c_str(), true, false, {}, kHintCloseMs);
}

void WTreasureBox::delayOperate() {
  WTreasureBoxPlay* button = CommonLayout::singleton()->m_pTreasureBoxPlay.get();
  // The play button may be absent, and then there is nothing to update. The count is refreshed in
  // every state, but only kReady makes the button ask for action.
  if (button == nullptr) {
    return;
  }
  button->showPlayCount();
  if (m_btState == kReady) {
    button->askForAction();
  }
}

platform::Ref<platform::Texture> WTreasureBox::backTransparent(const platform::Pixels& image) {
  // Works on a copy, so the caller's picture is left as it was.
  platform::Pixels light = image;
  std::size_t pixels = light.rgba.size() / 4;
  for (std::size_t i = 0; i < pixels; ++i) {
    std::uint8_t* pixel = &light.rgba[i * 4];
    // Opacity becomes the strongest colour channel while the colours stay. A pixel of (200, 120,
    // 40) gets alpha 200, and pure black gets 0 and vanishes.
    pixel[3] = std::max({pixel[0], pixel[1], pixel[2]});
  }
  return platform::Ref<platform::Texture>(platform::PixelTexture::create(std::move(light)));
}
