#include "ShopRewards/share/WTreasureBoxPlay.h"

#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/text/CheckedFormat.h"
#include "Platform/actions/ActionInterval.h"
#include "Platform/actions/CallFunc.h"
#include "Platform/actions/PositionActions.h"
#include "Platform/actions/Repeat.h"
#include "Platform/actions/Sequence.h"
#include "Platform/actions/TransformActions.h"
#include "ShopRewards/payment/BoxesSection.h"
#include "ShopRewards/share/WTreasureBox.h"
#include "VKControls/lists/VLabelBMFont.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;

namespace {

constexpr int kStyleShadow = 0;
constexpr float kGoldInsetX = 7;
constexpr float kGoldInsetY = 5;
constexpr int kTwoDigits = 10;
constexpr Point kRightBottom{1, 0};

}  // namespace

WTreasureBoxPlay* WTreasureBoxPlay::create(int style) {
  auto* button = new WTreasureBoxPlay();
  if (!button->initWithStyle(style)) {
    button->release();
    return nullptr;
  }
  button->autorelease();
  return button;
}

WTreasureBoxPlay::WTreasureBoxPlay() = default;

WTreasureBoxPlay::~WTreasureBoxPlay() = default;

bool WTreasureBoxPlay::initWithStyle(int style) {
  if (!VWindow::init()) {
    return false;
  }
  m_nStyle = style;
  buildControls();
  platform::Dictionary* box = getSectionByKey(boxesSection(), WTreasureBox::kSection);
  readLayout(getSectionByKey(box, kSection));
  m_pRtNoGiftHint->setCaption(kFirstHint);
  m_pNoGiftHint->setVisible(false);
  return true;
}

void WTreasureBoxPlay::buildControls() {
  m_pBack = VWindow::create();
  m_pBack1 = VWindow::create();
  m_pImgBoxLight = VImage::create();
  m_pBtnBBox = VButton::create(this, &WTreasureBoxPlay::onBtnTreasureBoxClick);
  m_pLbGold = VLabelTTF::create();
  m_pImgGoldFrame = VImage::create();
  m_pImgGold = VImage::create();
  m_pImgHint = VImage::create();
  m_pLbCount = VLabelBMFont::create();
  m_pImgHint2 = VImage::create();
  m_pNoGiftHint = VWindow::create();
  m_pRtNoGiftHint = VRichText::create();
  m_pStyleB = VWindow::create();
  addChild(m_pBack.get());
  addChild(m_pBack1.get());
  addChild(m_pImgGoldFrame.get());
  addChild(m_pImgGold.get());
  addChild(m_pLbGold.get());
  addChild(m_pImgBoxLight.get());
  addChild(m_pBtnBBox.get());
  addChild(m_pImgHint.get());
  m_pImgHint->addChild(m_pLbCount.get());
  addChild(m_pImgHint2.get());
  addChild(m_pNoGiftHint.get());
  m_pNoGiftHint->addChild(m_pStyleB.get());
  m_pNoGiftHint->addChild(m_pRtNoGiftHint.get());
}

void WTreasureBoxPlay::readLayout(platform::Dictionary* section) {
  if (section == nullptr) {
    return;
  }
  bool shadow = m_nStyle == kStyleShadow;
  VWindow::readFromPlist(section->dictionary("posfalse") != nullptr && shadow ? section : nullptr, "posfalse");
  m_pBack->readFromPlist(section, shadow ? "shadow" : "wBack");
  m_pBack1->readFromPlist(section, "wBack1");
  m_pImgBoxLight->readFromPlist(section, "imgBoxLight");
  m_pBtnBBox->readFromPlist(section, shadow ? "btnBBoxfalse" : "btnBBox");
  m_pImgGoldFrame->readFromPlist(section, "imgGoldFrame");
  m_pImgGold->readFromPlist(section, "imgGold");
  m_pLbGold->readFromPlist(section, "lbGold");
  m_pLbGold->setAnchorPoint(kRightBottom);
  Point frame = m_pImgGoldFrame->getPosition();
  float frameWidth = m_pImgGoldFrame->getContentSize().width;
  m_pLbGold->setPosition({frame.x + frameWidth - kGoldInsetX, frame.y + kGoldInsetY});
  m_pLbGold->setVisible(!shadow);
  m_pImgHint->readFromPlist(section, "imgHint");
  m_pLbCount->setFontName(section->string("needCountFnt").c_str());
  m_pLbCount->setVisible(!section->contains("needCount"));
  m_pImgHint2->readFromPlist(section, "imgHint2");
  m_pNoGiftHint->readFromPlist(section, "wNoGiftHint");
  platform::Dictionary* hint = getSectionByKey(section, "wNoGiftHint");
  m_pRtNoGiftHint->readFromPlist(hint, "rtNoGiftHint");
  m_pStyleB->readFromPlist(hint, "wStyleB");
  m_sOpenPicture = section->string("strBtnBBoxOpenFileName");
  m_sClosedPicture = section->string("strBtnBBoxCloseFileName");
  m_boxPosition = m_pBtnBBox->getPosition();
}

void WTreasureBoxPlay::setVisible(bool visible) { VWindow::setVisible(visible); }

void WTreasureBoxPlay::showPlayCount() {
  WTreasureBox* box = WTreasureBox::shared();
  if (box == nullptr) {
    return;
  }
  if (box->state() == WTreasureBox::kAllTaken) {
    m_pImgHint->setVisible(false);
    m_pImgHint2->setVisible(true);
    m_pBtnBBox->setGrayScale(true);
    return;
  }
  m_pImgHint->setVisible(true);
  m_pImgHint2->setVisible(false);
  m_pBtnBBox->setGrayScale(false);
  int left = static_cast<int>(box->m_btNeeded) - static_cast<int>(box->m_btPlayed);
  m_pLbCount->setCaption(checkedFormatOf("%d", left).value_or(""));
  m_pLbCount->setPosition({left < kTwoDigits ? kOneDigitX : kTwoDigitsX, kCountY});
}

void WTreasureBoxPlay::setBoxPicture(bool open) {
  if (open == m_bShowsOpen && !(open ? m_sOpenPicture : m_sClosedPicture).empty()) {
    return;
  }
  m_bShowsOpen = open;
  const std::string& picture = open ? m_sOpenPicture : m_sClosedPicture;
  if (!picture.empty()) {
    m_pBtnBBox->setFileName(picture.c_str());
  }
}

void WTreasureBoxPlay::visit() {
  if (!isVisible()) {
    return;
  }
  WTreasureBox* box = WTreasureBox::shared();
  bool ready = box != nullptr && box->state() == WTreasureBox::kReady;
  if (!ready) {
    if (m_bActionRunning) {
      stopBoxAction();
    }
    setBoxPicture(false);
  } else if (m_bActionAsked && !m_bActionRunning) {
    showBoxAction();
    setBoxPicture(true);
  }
  if (Player* myself = PlayerManager::Singleton()->Myself()) {
    m_pLbGold->setCaption(checkedFormatOf("%d", myself->m_User.m_nGold).value_or(""));
  }
  VWindow::visit();
}

void WTreasureBoxPlay::onBtnTreasureBoxClick(VControl*, Point) {
  WTreasureBox* box = WTreasureBox::shared();
  if (box == nullptr) {
    return;
  }
  if (box->state() == WTreasureBox::kReady) {
    box->setVisible(true);
  } else {
    m_pNoGiftHint->setVisible(!m_pNoGiftHint->isVisible());
    if (box->state() == WTreasureBox::kAllTaken) {
      m_pRtNoGiftHint->setCaption(kAllTakenText);
    } else {
      int left = static_cast<int>(box->m_btNeeded) - static_cast<int>(box->m_btPlayed);
      m_pRtNoGiftHint->setCaption(checkedFormatOf(kGamesLeftFormat, left).value_or(""));
    }
  }
  stopBoxAction();
}

void WTreasureBoxPlay::showBox(bool visible) {
  m_pBtnBBox->setVisible(visible);
  m_pImgHint->setVisible(visible);
  m_pBack1->setVisible(visible);
}

void WTreasureBoxPlay::showBoxAction() {
  WTreasureBox* box = WTreasureBox::shared();
  if (box == nullptr || box->state() != WTreasureBox::kReady) {
    return;
  }
  m_bActionRunning = true;
  auto* jump = platform::Sequence::create({
      platform::ScaleTo::create(0.1f, 1.2f, 0.8f),
      platform::MoveBy::create(0.01f, {0, -2}),
      platform::ScaleTo::create(0.3f, 1),
      platform::MoveBy::create(0.05f, {0, 10}),
      platform::RotateTo::create(0.1f, 20),
      platform::RotateTo::create(0.1f, -15),
      platform::RotateTo::create(0.1f, 10),
      platform::RotateTo::create(0.1f, 0),
      platform::MoveBy::create(0.01f, {0, 2}),
      platform::MoveBy::create(0.05f, {0, -10}),
      platform::ScaleTo::create(0.1f, 1.2f, 0.8f),
      platform::MoveBy::create(0.01f, {0, -2}),
      platform::ScaleTo::create(0.3f, 1),
      platform::MoveBy::create(0.01f, {0, 2}),
      platform::DelayTime::create(0.7f),
  });
  m_pBtnBBox->runAction(platform::RepeatForever::create(jump));
}

void WTreasureBoxPlay::stopBoxAction() {
  m_bActionAsked = false;
  m_bActionRunning = false;
  m_pBtnBBox->stopAllActions();
  m_pBtnBBox->setPosition(m_boxPosition);
  m_pBtnBBox->setScaleX(1);
  m_pBtnBBox->setScaleY(1);
  m_pBtnBBox->setRotation(0);
}

bool WTreasureBoxPlay::isInRange(Point local) {
  // The hit area is the content rectangle centred on the position.
  platform::Size size = getContentSize();
  return local.x >= -size.width / 2 && local.x <= size.width / 2 && local.y >= -size.height / 2 &&
         local.y <= size.height / 2;
}

void WTreasureBoxPlay::checkUsefulRange() {
  // The box button's own hit area stays its content rectangle.
  m_pBtnBBox->setCanTouch(m_pBtnBBox->isVisible());
}
