// The lobby by remote control: the names the navigation layouts know, the
// controls a remote cannot use hidden, the layout chosen for what is open,
// and the look of the focused button.
#include <algorithm>
#include <array>

#include "Lobby/hall/LayoutAnimation.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/hall/WHallContent.h"
#include "Lobby/room/WChooseRoom.h"
#include "Platform/core/Log.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VImage.h"
#include "VKControls/windows/VWindow.h"

namespace {

// Below the bottom bar's buttons, so the light shines from behind them.
constexpr int kButtonFocusDepth = -1;
// The focus light is drawn for a bottom-bar seal; other buttons scale it.
constexpr float kButtonFocusSide = 90.0f;
constexpr std::uint8_t kOpaque = 255;
constexpr std::array<int, 4> kContentIndexes = {WHallContent::kOrdinaryTab, WHallContent::kOrdinary2Tab,
                                                WHallContent::kMatchTab, WHallContent::kCasinoTab};

void hideAndDisable(VControl* control) {
  if (control != nullptr) {
    control->setEnabled(false);
    control->setVisible(false);
  }
}

void hide(platform::Node* node) {
  if (node != nullptr) {
    node->setVisible(false);
  }
}

// Moves a control along x by `dx`, keeping its height.
void shiftX(VControl* control, float dx) {
  platform::Point at = control->getPosition();
  control->setPosition(at.x + dx, at.y);
}

VButton* contentButton(WHallContent* content, int index) {
  switch (index) {
    case WHallContent::kOrdinaryTab:
      return content->ordinaryButton();
    case WHallContent::kOrdinary2Tab:
      return content->ordinary2Button();
    case WHallContent::kMatchTab:
      return content->matchButton();
    case WHallContent::kCasinoTab:
      return content->casinoButton();
    default:
      return nullptr;
  }
}

}  // namespace

void SceneHall::buildForDpad(platform::Dictionary* hall) {
  registerDpadNames();
  placeDpadButtons(hall);
  controlLayer()->loadLayout(kNavigateFile);
  hideForDpad();
  decorateFocusedButtons();
  buildButtonFocusAnimation(hall);
}

void SceneHall::registerDpadNames() {
  VUIManager* layer = controlLayer();
  layer->RegisterControl("btnfeedback", m_pBtnFeedback.get());
  layer->RegisterControl("btnshop", m_pBtnShop.get());
  layer->RegisterControl("btnbag", m_pBtnBag.get());
  layer->RegisterControl("btnprize", m_pBtnGift.get());
  layer->RegisterControl("btnactivity", m_pBtnActivity.get());
  layer->RegisterControl("btnmoregame", m_pBtnGame.get());
  layer->RegisterControl("faststart", m_pBtnQuickStart.get());
  layer->RegisterControl("head", m_pHeadBg.get());
  layer->RegisterControl("yulechang", m_pHallContent->casinoButton());
  layer->RegisterControl("huanlechang", m_pHallContent->ordinaryButton());
  // The two-player card stands beside the four-seat one; without a name the
  // remote could never reach the two-player rooms.
  layer->RegisterControl("huanlechang2", m_pHallContent->ordinary2Button());
  layer->RegisterControl("jingjichang", m_pHallContent->matchButton());
  layer->RegisterControl("tuijian", m_pBtnPromotion);
  layer->RegisterControl("fenxiang", m_pBtnShare);
  layer->RegisterControl("duihuan", m_pBtnExchange);
  layer->RegisterControl("addgold", m_pImgTxtGold.get());
  layer->RegisterControl("addsilver", m_pImgTxtSilver.get());
  layer->RegisterControl("hallbtnPay1", m_pBtnPay.get());
  layer->RegisterControl("hallbtnPay2", m_pBtnPay2.get());
  layer->RegisterControl("btnnotice", m_pBtnNotice.get());
  layer->RegisterControl("btnsetup", m_pBtnSet.get());
  layer->RegisterControl("btnexit", m_pBtnRelogin.get());
}

// The help button and the close button exist only on the D-pad: the remote
// has no other way to the help or to the back-key chain by the menu key.
void SceneHall::placeDpadButtons(platform::Dictionary* hall) {
  hide(m_pBtnGame.get());
  hide(m_pBtnFeedback.get());
  m_pBtnHallHelp->readFromPlist(hall, "btnHallHelp");
  if (m_pBtnHallHelp->getParent() == nullptr) {
    m_pBgDown->addChild(m_pBtnHallHelp.get());
  }
  m_pBtnHallHelp->setVisible(true);
  controlLayer()->RegisterControl("hallbtnHelp", m_pBtnHallHelp.get());
  controlLayer()->RegisterControl("btnLeaderboard", m_pBtnLeaderboard.get());
  m_pBtnHallCloseTv = VButton::create(this, &SceneHall::onReLoginClick);
  m_pBtnHallCloseTv->readFromPlist(hall, "btnHallCloseTv");
  m_pBack->addChild(m_pBtnHallCloseTv);
  controlLayer()->RegisterControl("btnmenu", m_pBtnHallCloseTv);
}

void SceneHall::hideForDpad() {
  hideAndDisable(m_pCtrlPnlBox);
  hideAndDisable(m_pBtnShare);
  hideAndDisable(m_pBtnPromotion);
  hide(m_pImgLightPromotion.get());
  hideAndDisable(m_pBtnExchange);
  hide(m_pBtnPay2.get());
  hide(m_pBtnGame.get());
  hide(m_pImgTxtSilver.get());
  // The cards' glows mark the focused card only.
  for (int index : kContentIndexes) {
    hide(m_pHallContent->glowOf(index));
  }
}

void SceneHall::decorateFocusedButtons() {
  std::array<VControl*, 7> buttons = {m_pBtnLeaderboard.get(), m_pBtnShop.get(), m_pBtnActivity.get(),  m_pBtnBag.get(),
                                      m_pBtnPay.get(),         m_pBtnGift.get(), m_pBtnQuickStart.get()};
  for (VControl* button : buttons) {
    if (button != nullptr) {
      button->m_pfnOnFocusOn = VSenderCallback(this, &SceneHall::SetButtonScalEventOnTv);
      button->m_pfnOnFocusOff = VSenderCallback(this, &SceneHall::SetHallButtonFocusOffSelectorOnTV);
    }
  }
  for (int index : kContentIndexes) {
    if (VButton* button = contentButton(m_pHallContent.get(), index)) {
      button->m_pfnOnFocusOn = VSenderCallback(this, &SceneHall::SetButtonScalEventOnTv);
      button->m_pfnOnFocusOff = VSenderCallback(this, &SceneHall::SetHallButtonFocusOffSelectorOnTV);
    }
  }
}

void SceneHall::buildButtonFocusAnimation(platform::Dictionary* hall) {
  platform::Dictionary* section = VControl::getSectionByKey(hall, "aniButtonOnTV");
  if (section == nullptr) {
    return;
  }
  m_pAniButtonOnTV = layoutanim::create(section);
  if (m_pAniButtonOnTV == nullptr) {
    return;
  }
  m_pBgDown->addChild(m_pAniButtonOnTV.get(), kButtonFocusDepth);
  layoutanim::playFirst(m_pAniButtonOnTV.get());
  // Shown only behind a focused button.
  m_pAniButtonOnTV->setVisible(false);
}

bool SceneHall::isGrowingButton(const VControl* control) const {
  return control != nullptr &&
         (control == m_pBtnLeaderboard.get() || control == m_pBtnShop.get() || control == m_pBtnActivity.get() ||
          control == m_pBtnBag.get() || control == m_pBtnPay.get() || control == m_pBtnGift.get() ||
          control == m_pBtnQuickStart.get());
}

int SceneHall::contentIndexOf(const VControl* control) const {
  for (int index : kContentIndexes) {
    if (control != nullptr && contentButton(m_pHallContent.get(), index) == control) {
      return index;
    }
  }
  return -1;
}

void SceneHall::SetButtonScalEventOnTv(VControl* control) {
  if (!VControl::AllowNavigate || control == nullptr) {
    return;
  }
  if (m_pAniQuickstart != nullptr && m_pAniQuickstart->isVisible()) {
    m_pAniQuickstart->setVisible(false);
  }
  if (int index = contentIndexOf(control); index >= 0) {
    focusContentButton(index);
    return;
  }
  if (!isGrowingButton(control)) {
    return;
  }
  float width = control->getContentSize().width;
  control->setScale(kFocusScale);
  shiftX(control, -width * (kFocusScale - 1.0f) * 0.5f);
  if (control == m_pBtnQuickStart.get()) {
    if (m_pAniQuickstart != nullptr) {
      m_pAniQuickstart->setVisible(true);
    }
    return;
  }
  showButtonFocusAnimation(control);
}

// The light stands centred on the button wherever the button lies: the gold
// pay button sits in the top bar, inside its caption picture, so its place
// is taken from the screen, not from its parent.
void SceneHall::showButtonFocusAnimation(VControl* control) {
  if (m_pAniButtonOnTV == nullptr) {
    return;
  }
  platform::Size size = control->getContentSize();
  platform::Point centre = control->convertToWorldSpace({size.width / 2, size.height / 2});
  m_pAniButtonOnTV->setPosition(m_pBgDown->convertToNodeSpace(centre));
  float side = std::max(size.width, size.height) * kFocusScale;
  m_pAniButtonOnTV->setScale(side > 0 ? side / kButtonFocusSide : 1.0f);
  m_pAniButtonOnTV->setVisible(true);
}

void SceneHall::SetHallButtonFocusOffSelectorOnTV(VControl* control) {
  if (!VControl::AllowNavigate || control == nullptr) {
    return;
  }
  if (m_pAniQuickstart != nullptr && m_pAniQuickstart->isVisible()) {
    m_pAniQuickstart->setVisible(false);
  }
  if (m_pAniButtonOnTV != nullptr) {
    m_pAniButtonOnTV->setVisible(false);
  }
  if (int index = contentIndexOf(control); index >= 0) {
    unfocusContentButton(index);
    return;
  }
  if (!isGrowingButton(control)) {
    return;
  }
  control->setScale(1.0f);
  if (control == m_pBtnQuickStart.get()) {
    control->setPosition(m_ptQuickStart);
    return;
  }
  float width = control->getContentSize().width;
  shiftX(control, width * (kFocusScale - 1.0f) * 0.5f);
}

// The card's highlight glows behind it while the other cards dim. The card
// itself stays shown: the glow is drawn behind the card, not in its place,
// and the focus must rest on something the player sees.
void SceneHall::focusContentButton(int index) {
  if (platform::KeyframeAnimation* glow = m_pHallContent->glowOf(index)) {
    glow->setVisible(true);
    layoutanim::playFirst(glow);
  }
  for (int other : kContentIndexes) {
    VButton* button = contentButton(m_pHallContent.get(), other);
    if (button != nullptr && other != index) {
      button->setOpacity(kDimmedCardOpacity);
    }
  }
}

void SceneHall::unfocusContentButton(int index) {
  if (platform::KeyframeAnimation* glow = m_pHallContent->glowOf(index)) {
    glow->stop();
    glow->setVisible(false);
  }
  for (int other : kContentIndexes) {
    if (VButton* button = contentButton(m_pHallContent.get(), other)) {
      button->setOpacity(kOpaque);
    }
  }
}

void SceneHall::useNavigateLayout() {
  if (!VControl::AllowNavigate) {
    return;
  }
  platform::Log::write("SceneHall::useNavigateLayout");
  const char* layout = kNavigateLayoutMain;
  if (m_pChooseRoom != nullptr && m_pChooseRoom->isVisible()) {
    layout = m_pChooseRoom->getEntertainmentTab()->isChecked() ? "Entertainments"
             : m_pChooseRoom->getMatchTab()->isChecked()       ? "Matchs"
                                                               : "Rooms";
  }
  controlLayer()->useLayout(layout);
}
