#include "ShopRewards/bag/WGetTheProps.h"

#include <cstring>

#include "AppFrame/config/UIConfig.h"
#include "ClientCore/text/CheckedFormat.h"
#include "ClientCore/time/TimeManager.h"
#include "Platform/actions/CallFunc.h"
#include "Platform/actions/ColorActions.h"
#include "Platform/actions/Ease.h"
#include "Platform/actions/PositionActions.h"
#include "Platform/actions/Sequence.h"
#include "Platform/actions/TransformActions.h"
#include "Platform/core/Log.h"
#include "ShopRewards/payment/BoxesSection.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;

namespace {

constexpr int kPlatformBuild = 7;
constexpr int kBackDepth = 10;
constexpr float kSlideSeconds = 1.0f;
constexpr float kPopSeconds = 0.5f;
constexpr float kHoldSeconds = 2.0f;
constexpr float kLightSeconds = 1.0f;
constexpr float kLightFadeSeconds = 0.5f;
constexpr float kFadeOutSeconds = 0.5f;
constexpr float kLightInsetX = 70;
constexpr float kUpperLightInsetY = 20;
constexpr float kLowerLightY = -18;
constexpr const char* kBoxSeparator = "      ";

bool isKeepsake(const char* name) {
  return std::strcmp(name, WGetTheProps::kStarterPack) == 0 || std::strcmp(name, WGetTheProps::kMedal) == 0;
}

unsigned nowMs() { return TimeManager::singleton()->CurrentTime(); }

platform::ActionInterval* easedMove(Point to) {
  return platform::EaseBackInOut::create(platform::MoveTo::create(kSlideSeconds, to));
}

}  // namespace

WGetTheProps* WGetTheProps::create() { return platform::createAutoreleased<WGetTheProps>(); }

WGetTheProps* WGetTheProps::shared() {
  CommonLayout* common = CommonLayout::singleton();
  return common != nullptr ? common->m_pGetTheProps.get() : nullptr;
}

WGetTheProps::WGetTheProps() = default;

WGetTheProps::~WGetTheProps() = default;

bool WGetTheProps::init() {
  if (!VPopupWnd::init()) {
    return false;
  }
  buildControls();
  readFromPlist(boxesSection(), kSection);
  return true;
}

void WGetTheProps::buildControls() {
  m_pImgBg = VImage::create();
  m_pLight1 = VImage::create();
  m_pLight2 = VImage::create();
  m_pImgYouget = VImage::create();
  m_pLbName = VLabelTTF::create();
  m_pLbNumber = VLabelTTF::create();
  m_pItem = VImage::create();
  m_pPromptBox = VWindow::create();
  m_pMiddle = VWindow::create();
  m_pBtnCloseBox = VButton::create(this, &WGetTheProps::onBtnCloseBoxClick);
  m_pImgTitleInBox = VImage::create();
  m_pImgValueInBox = VImage::create();
  m_pImgIconInBox = VImage::create();
  m_pLbNameInBox = VLabelTTF::create();
  addChild(m_pImgBg.get(), kBackDepth, 0);
  m_pImgBg->addChild(m_pLight1.get());
  m_pImgBg->addChild(m_pLight2.get());
  addChild(m_pImgYouget.get(), kBackDepth + 1, 0);
  addChild(m_pItem.get(), kBackDepth + 2, 0);
  addChild(m_pPromptBox.get());
  for (VControl* part :
       std::initializer_list<VControl*>{m_pMiddle.get(), m_pImgTitleInBox.get(), m_pImgValueInBox.get(),
                                        m_pImgIconInBox.get(), m_pLbNameInBox.get(), m_pBtnCloseBox.get()}) {
    m_pPromptBox->addChild(part);
  }
  m_pImgBg->setCanTouch(false);
  m_pImgYouget->setCanTouch(false);
}

void WGetTheProps::readFromPlist(platform::Dictionary* dict, const char* key) {
  VPopupWnd::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section != nullptr) {
    m_pImgBg->readFromPlist(section, "imgBg");
    m_pLight1->readFromPlist(section, "imgLinght");
    m_pLight2->readFromPlist(section, "imgLinght");
    m_pImgYouget->readFromPlist(section, "imgYouget");
    m_pLbName->readFromPlist(section, "lbName");
    m_pLbNumber->readFromPlist(section, "lbNumber");
    m_pPromptBox->readFromPlist(section, "wPromptBox");
    platform::Dictionary* box = section->dictionary("wPromptBox");
    platform::Dictionary* boxParts = box != nullptr ? box : section;
    m_pMiddle->readFromPlist(boxParts, "wMiddle");
    m_pBtnCloseBox->readFromPlist(boxParts, "btnCloseBox");
    m_pImgTitleInBox->readFromPlist(boxParts, "imgTitleInBox");
    m_pImgValueInBox->readFromPlist(boxParts, "imgValueInBox");
    m_pImgIconInBox->readFromPlist(boxParts, "imgIconInBox");
    m_pLbNameInBox->readFromPlist(boxParts, "lbNameInBox");
    m_ptItem = platform::parsePoint(section->string("itemPotin")).value_or(platform::Point{});
  }
  m_bgSize = m_pImgBg->getTextureSize();
  m_ptBg = m_pImgBg->getPosition();
  m_ptTitle = m_pImgYouget->getPosition();
  for (VImage* light : {m_pLight1.get(), m_pLight2.get()}) {
    light->setBlendFunc(platform::BlendMode::Additive);
    light->setVisible(false);
  }
  m_pItem->setPosition(m_ptItem);
  m_pItem->setVisible(false);
  m_pPromptBox->setVisible(false);
  m_pLbNameInBox->setCaption("");
  VControl::setVisible(false);
}

void WGetTheProps::setVisible(bool visible) {
  if (visible == isVisible()) {
    return;
  }
  VPopupWnd::setVisible(visible);
}

void WGetTheProps::visit() {
  if (m_bClosing && nowMs() - m_nFinishedAt > kClosingMs) {
    m_bClosing = false;
    if (m_pPromptBox->isVisible()) {
      m_pImgBg->setVisible(false);
    } else {
      setVisible(false);
    }
  }
  if (!isVisible()) {
    return;
  }
  // The banner slides in from beyond the screen's edges: no clipping.
  VControl::setViewPort(Point{0, 0}, platform::Size{0, 0});
  VPopupWnd::visit();
}

void WGetTheProps::setProps(const ADDITME& notice) {
  if (UIConfig::verType == kPlatformBuild && std::strcmp(notice.name, kStarterPack) == 0) {
    return;
  }
  if (isKeepsake(notice.name)) {
    showInBox(notice);
    return;
  }
  m_queue.push_back(notice);
  if (m_queue.size() == 1) {
    m_bClosing = false;
    setVisible(true);
    m_pImgBg->setVisible(true);
    StartPlay();
  }
}

void WGetTheProps::showInBox(const ADDITME& notice) {
  setVisible(true);
  if (m_queue.empty()) {
    m_pImgBg->setVisible(false);
  }
  m_pPromptBox->setVisible(true);
  std::string line = checkedFormatOf("%s X %d", notice.name, notice.count).value_or("");
  std::string text = m_pLbNameInBox->getCaption();
  text += text.empty() ? line : kBoxSeparator + line;
  m_pLbNameInBox->setCaption(text);
  float boxWidth = m_pPromptBox->getContentSize().width;
  float labelWidth = m_pLbNameInBox->getContentSize().width;
  m_pLbNameInBox->setPosition(Point{(boxWidth - labelWidth) * 0.5f, m_pLbNameInBox->getPositionY()});
}

void WGetTheProps::onBtnCloseBoxClick(VControl*, Point) {
  m_pPromptBox->setVisible(false);
  m_pLbNameInBox->setCaption("");
  if (m_queue.empty()) {
    setVisible(false);
  }
}

void WGetTheProps::StartPlay() {
  if (m_bPlaying) {
    ActionComplete();
    setItemValue();
    return;
  }
  m_bPlaying = true;
  for (VLabelTTF* label : {m_pLbName.get(), m_pLbNumber.get()}) {
    if (label->getParent() != m_pImgBg.get()) {
      label->removeFromParent();
      m_pImgBg->addChild(label);
    }
  }
  m_pLbName->setVisible(true);
  m_pImgBg->stopAllActions();
  m_pImgBg->setOpacity(255);
  m_pItem->setVisible(false);
  setVisible(true);
  setItemValue();
  m_pImgBg->setPosition(Point{kBackStartX, m_ptBg.y});
  m_pImgBg->runAction(easedMove(m_ptBg));
  m_pImgYouget->setPosition(Point{kTitleStartX, m_ptTitle.y});
  m_pImgYouget->runAction(platform::Sequence::create(
      {easedMove(m_ptTitle),
       platform::CallFunc::create(platform::Callback<void()>(this, &WGetTheProps::ActionComplete))}));
}

void WGetTheProps::setItemValue() {
  if (m_queue.empty()) {
    return;
  }
  const ADDITME& front = m_queue.front();
  std::optional<std::string> picture = checkedFormatOf(kItemPicture, static_cast<int>(front.iconId));
  if (picture) {
    m_pItem->loadImage(picture->c_str());
  }
  m_pLbName->setCaption(front.name);
  if (front.count < 1) {
    m_pLbNumber->setVisible(false);
  } else {
    m_pLbNumber->setVisible(true);
    m_pLbNumber->setCaption("X" + std::to_string(front.count));
  }
}

void WGetTheProps::ActionComplete() {
  m_pItem->stopAllActions();
  m_pItem->setVisible(true);
  m_pItem->setScale(0);
  m_pItem->runAction(platform::EaseBackInOut::create(platform::ScaleTo::create(kPopSeconds, 1.0f)));
  MoveLight();
  runAction(platform::Sequence::create(
      {platform::DelayTime::create(kHoldSeconds),
       platform::CallFunc::create(platform::Callback<void()>(this, &WGetTheProps::LateOverComplete))}));
}

void WGetTheProps::MoveLight() {
  float w = m_bgSize.width;
  float h = m_bgSize.height;
  struct Sweep {
    VImage* light;
    Point from;
    Point to;
  };
  for (const Sweep& sweep :
       {Sweep{m_pLight1.get(), {w - kLightInsetX, h - kUpperLightInsetY}, {-kLightInsetX, h - kUpperLightInsetY}},
        Sweep{m_pLight2.get(), {-kLightInsetX, kLowerLightY}, {w - kLightInsetX, kLowerLightY}}}) {
    sweep.light->stopAllActions();
    sweep.light->setVisible(true);
    sweep.light->setOpacity(0);
    sweep.light->setPosition(sweep.from);
    sweep.light->runAction(
        platform::Spawn::create({platform::MoveTo::create(kLightSeconds, sweep.to),
                                 platform::Sequence::create({platform::FadeIn::create(kLightFadeSeconds),
                                                             platform::FadeOut::create(kLightFadeSeconds)})}));
  }
}

void WGetTheProps::LateOverComplete() {
  if (!m_queue.empty()) {
    m_queue.pop_front();
  }
  if (!m_queue.empty()) {
    StartPlay();
    return;
  }
  m_pImgBg->runAction(platform::FadeOut::create(kFadeOutSeconds));
  m_pLbName->removeFromParent();
  m_pLbNumber->removeFromParent();
  addChild(m_pLbName.get());
  addChild(m_pLbNumber.get());
  m_pLbName->setVisible(false);
  m_pLbNumber->setVisible(false);
  m_bPlaying = false;
  m_pLight1->setVisible(false);
  m_pLight2->setVisible(false);
  m_bClosing = true;
  m_nFinishedAt = nowMs();
}
