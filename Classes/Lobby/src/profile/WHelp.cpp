/*
 * Shows help texts on a row of tabs, of which one is selected at a time. init creates the
 * controls; readFromPlist places them, fills in the texts and selects the first rules tab. From
 * then on clicks and D-pad focus both end in selectRules or selectFAQ, which pass every tab
 * through selectTab, so a tab's tick, its touch state and its text change together. readFromPlist
 * has to run after init, because it uses the controls without creating them. Showing the window on
 * a D-pad build also registers its controls with the scene's layer.
 */
#include "Lobby/profile/WHelp.h"

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/scene/GameScene.h"
#include "ClientCore/app/SceneManager.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;
using platform::Ref;

namespace {

// Which configuration text each tab shows, for the build with its own
// texts and for every other build; an empty key leaves the tab empty.
struct HelpKeys {
  const char* rules[WHelp::kRulesTabs];
  const char* faq;
};
constexpr HelpKeys kOwnBuildKeys{{"help_andGame", ""}, "FAQ_andGame"};
constexpr HelpKeys kDefaultKeys{{"help", "help1"}, "FAQ"};

void selectTab(VCheckBox* tab, VRichText* text, bool selected) {
  tab->setChecked(selected);
  // The selected tab takes no touches, so tapping it again does nothing.
  tab->setCanTouch(!selected);
  text->setVisible(selected);
}

}  // namespace

WHelp* WHelp::create() { return platform::createAutoreleased<WHelp>(); }

WHelp::WHelp() = default;

WHelp::~WHelp() = default;

bool WHelp::init() {
  if (!VPopupWnd::init()) {
    return false;
  }
  setFitScreen(true);
  setLayoutName(kNavigateLayout);
  m_pBack = VWindow::create();
  m_pContent = VWindow::create();
  m_pTitle = VImage::create();
  m_pBtnClose = VButton::create(this, &WHelp::onBtnCloseClick);
  m_pCbxFAQ = VCheckBox::create(this, &WHelp::onCbxFAQClick);
  m_pRtFAQ = VRichText::create();
  addChild(m_pBack.get());
  m_pBack->addChild(m_pCbxFAQ.get());
  m_pBack->addChild(m_pContent.get());
  for (int index = 0; index < kRulesTabs; ++index) {
    m_apCbxRules[index] = VCheckBox::create(this, &WHelp::onCbxRulesClick);
    m_apRtRules[index] = VRichText::create();
    m_pBack->addChild(m_apCbxRules[index].get());
    m_pContent->addChild(m_apRtRules[index].get());
  }
  m_pContent->addChild(m_pRtFAQ.get());
  addChild(m_pTitle.get());
  addChild(m_pBtnClose.get());
  for (int index = 0; index < kRulesTabs; ++index) {
    m_apRtRules[index]->setOnCommand(CommonLayout::singleton(), &CommonLayout::onRichTextItemClicked);
    m_apRtRules[index]->setVisible(false);
  }
  m_pRtFAQ->setOnCommand(CommonLayout::singleton(), &CommonLayout::onRichTextItemClicked);
  m_pRtFAQ->setVisible(false);
  m_pCbxFAQ->setChecked(true);
  VControl::setVisible(false);
  return true;
}

void WHelp::readFromPlist(platform::Dictionary* dict, const char* key) {
  platform::Dictionary* section = getSectionByKey(dict, key);
  platform::Dictionary* back = section != nullptr ? section->dictionary("imgBack0") : nullptr;
  // Both imgBack0 and its wBack are needed below. Without them the window keeps the state init
  // gave it, with all texts hidden.
  if (back == nullptr || back->dictionary("wBack") == nullptr) {
    return;
  }
  VPopupWnd::readFromPlist(dict, key);
  for (const char* name : {"wintitleback", "wintitleback2"}) {
    if (section->dictionary(name) != nullptr) {
      VImage* image = VImage::create();
      image->readFromPlist(section, name);
      m_pBack->addChild(image);
    }
  }
  m_pBack->readFromPlist(section, "imgBack0");
  m_pCbxFAQ->readFromPlist(back, "cbxFAQ");
  m_pContent->readFromPlist(back, "wBack");
  platform::Dictionary* content = back->dictionary("wBack");
  for (int index = 0; index < kRulesTabs; ++index) {
    // The tabs have numbered sections, cbxRules0 and cbxRules1, while the texts share rtRules:
    // they occupy the same place and one is visible at a time.
    std::string tabKey = "cbxRules" + std::to_string(index);
    m_apCbxRules[index]->readFromPlist(back, tabKey.c_str());
    m_apRtRules[index]->readFromPlist(content, "rtRules");
  }
  m_pRtFAQ->readFromPlist(content, "rtRules");
  m_pTitle->readFromPlist(section, "imgTitle");
  m_pBtnClose->readFromPlist(section, "btnClose");
  setTexts();
  selectRules(0);
  m_pCbxFAQ->setChecked(false);
  // The focus handler goes on the two tabs that registeControls gives to the layer, the first
  // rules tab and the FAQ tab.
  if (VControl::AllowNavigate) {
    m_apCbxRules[0]->m_pfnOnFocusOn = VSenderCallback(this, &WHelp::onCbFocusOnEvent);
    m_pCbxFAQ->m_pfnOnFocusOn = VSenderCallback(this, &WHelp::onCbFocusOnEvent);
  }
}

void WHelp::setTexts() {
  platform::Dictionary* config = UIConfig::sharedConfig();
  platform::Dictionary* strings = config != nullptr ? config->dictionary("strings") : nullptr;
  if (strings == nullptr) {
    return;
  }
  const HelpKeys& keys = UIConfig::verType == kOwnTextsVerType ? kOwnBuildKeys : kDefaultKeys;
  for (int index = 0; index < kRulesTabs; ++index) {
    // Default builds show "help" on the first rules tab and "help1" on the second. The test looks
    // at the key's first character, so an empty key is not looked up.
    m_asRules[index] = *keys.rules[index] != '\0' ? strings->string(keys.rules[index]) : "";
    m_apRtRules[index]->setCaption(m_asRules[index]);
  }
  m_sFAQ = strings->string(keys.faq);
  m_pRtFAQ->setCaption(m_sFAQ);
}

void WHelp::selectRules(int index) {
  // Runs over the whole row rather than just the old and the new tab, so the result is right
  // whatever state the boxes were in, including a box that toggled itself on the click.
  for (int other = 0; other < kRulesTabs; ++other) {
    selectTab(m_apCbxRules[other].get(), m_apRtRules[other].get(), other == index);
  }
  selectTab(m_pCbxFAQ.get(), m_pRtFAQ.get(), false);
}

void WHelp::selectFAQ() {
  for (int index = 0; index < kRulesTabs; ++index) {
    selectTab(m_apCbxRules[index].get(), m_apRtRules[index].get(), false);
  }
  selectTab(m_pCbxFAQ.get(), m_pRtFAQ.get(), true);
}

void WHelp::onCbxRulesClick(VControl* sender, Point) {
  for (int index = 0; index < kRulesTabs; ++index) {
    if (sender == m_apCbxRules[index].get()) {
      selectRules(index);
    }
  }
}

void WHelp::onCbxFAQClick(VControl*, Point) { selectFAQ(); }

void WHelp::onBtnCloseClick(VControl*, Point) { setVisible(false); }

void WHelp::onCbFocusOnEvent(VControl* sender) {
  auto* tab = dynamic_cast<VCheckBox*>(sender);
  // The layout's first focus on a remembered tab is not the player's choice.
  if (tab == nullptr || tab->isChecked() || takingLayout()) {
    return;
  }
  if (tab == m_pCbxFAQ.get()) {
    selectFAQ();
  } else {
    // Any other box is treated as a rules tab, and onCbxRulesClick ignores one it does not know.
    onCbxRulesClick(tab, Point{});
  }
  tab->setFocus();
}

void WHelp::registeControls(VUIManager* layer) {
  // The names are registered first and the layout is taken into use last, once its controls are
  // known to the layer.
  layer->RegisterControl("cbxRules", m_apCbxRules[0].get());
  layer->RegisterControl("cbxFAQ", m_pCbxFAQ.get());
  layer->RegisterControl("WHelpbtnClose", m_pBtnClose.get());
  layer->RegisterControl("rtRules", m_apRtRules[0].get());
  layer->RegisterControl("rtFAQ", m_pRtFAQ.get());
  layer->useLayout(kNavigateLayout);
}

void WHelp::setVisible(bool visible) {
  // Setting the state it already has does nothing, so a repeated show does not register the
  // controls or take the layout again.
  if (visible == isVisible()) {
    return;
  }
  Ref<VControl> keep(this);
  VPopupWnd::setVisible(visible);
  if (!visible || !VControl::AllowNavigate) {
    return;
  }
  GameScene* scene = SceneManager::singleton()->scene();
  if (scene != nullptr && scene->controlLayer() != nullptr) {
    // Lives until the end of this block. While it does, onCbFocusOnEvent sees takingLayout() and
    // leaves the selected tab alone when the layout places its first focus.
    TakingLayout taking(*this);
    registeControls(scene->controlLayer());
  }
}
