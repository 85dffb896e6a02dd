// The personal centre's window: building, layout, showing and hiding, the
// base-information tab, the avatar picker and the D-pad.
#include "Lobby/profile/WMyInfoBar.h"

#include <algorithm>
#include <cstdio>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/scene/GameScene.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/text/CheckedFormat.h"
#include "ClientCore/text/NumberFormat.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/leaderboard/WLeaderboard.h"
#include "Platform/actions/Repeat.h"
#include "Platform/actions/TransformActions.h"
#include "Platform/core/Log.h"
#include "Platform/core/Random.h"
#include "ShopRewards/payment/BoxesSection.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VComboBox.h"
#include "VKControls/widgets/VEditBox.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;
using platform::Ref;

namespace {

// Child depths inside the window; a higher one is drawn over a lower one. The panes use the
// default depth, so the tab bar at 10 covers their edge, and each dialog covers the tab bar, the
// title and the close button. Change account, at 15, lies over the other two dialogs.
enum Depth : int { kTabBarDepth = 10, kPickerDepth = 11, kPasswordDepth = 12, kChangeAccountDepth = 15 };

// Builds that log in through a platform, whose account cannot be changed
// here.
bool accountChangesHidden() {
  // buildBaseInfo and readBaseInfo both ask this. When it is true, the buttons for changing the
  // account and the password are created but given no parent, so they do not appear.
  return UIConfig::verType == 4 || UIConfig::verType == 5 || UIConfig::verType == 7 || UIConfig::newSdk;
}

// Each key serves twice: as the label's section under wBaseInfo and as its name for label().
// fillBaseInfo calls through the result of label() without a null test, so a key it uses must stay
// in this list.
constexpr const char* kLabelKeys[] = {"nickname", "native", "gold", "silver",    "level", "exp",       "winRate",
                                      "charm",    "guild",  "rank", "lovePoint", "vipLv", "titleName", "account"};
constexpr const char* kComingSoon = "敬请期待！";
constexpr int kComingSoonMs = 3000;
constexpr const char* kNicknamePlaceHolder = "请输入新昵称";
constexpr const char* kBuffFormat = "pic/iphone/common/Items/1023%d.png";
// The buff is subtracted from this: a buff of 1 picks number 7 and a buff of 8 picks number 0, so
// for 1 to 8 the format gets a single digit.
constexpr int kBuffBase = 8;
constexpr const char* kNoWinRate = "不统计";
constexpr platform::Color3B kDimmedAvatar{200, 200, 200};
constexpr platform::Color3B kChosenAvatar{255, 255, 255};
constexpr float kLightScale = 0.7f;
constexpr float kLightTurnSeconds = 2;
constexpr Point kPatternCopyAt{593, -25};
// A row's back sits just right of its caption picture.
constexpr float kRowBackLeft = -8;
constexpr float kRowBackUp = 2;
constexpr platform::Size kWideRowBack{177, 30};
constexpr platform::Size kNarrowRowBack{120, 30};

// Accepts null because some controls exist for certain layouts or builds only, such as the buff's
// back and the pay point button.
void setShown(VControl* control, bool shown) {
  if (control != nullptr) {
    control->setVisible(shown);
  }
}

void showEditBox(VEditBox* box, bool shown) {
  if (box == nullptr) {
    return;
  }
  if (!shown) {
    box->closeIME();
  } else if (GameScene* scene = SceneManager::singleton()->scene()) {
    // The field hangs above everything on the scene that shows the window.
    box->setTopNode(scene);
  }
  box->setVisible(shown, false);
}

// Null when there is no scene or the scene has no control layer; callers test for it before
// registering anything.
VUIManager* currentLayer() {
  GameScene* scene = SceneManager::singleton()->scene();
  return scene != nullptr ? scene->controlLayer() : nullptr;
}

}  // namespace

WMyInfoBar* WMyInfoBar::create() { return platform::createAutoreleased<WMyInfoBar>(); }

WMyInfoBar::WMyInfoBar() = default;

WMyInfoBar::~WMyInfoBar() = default;

// --- building ------------------------------------------------------------------------

bool WMyInfoBar::init() {
  if (!VPopupWnd::init()) {
    return false;
  }
  setFitScreen(true);
  setLayoutName(kNavigateLayout);
  // buildTabs has to come first: it creates the base-information pane and the bank pane that
  // buildBaseInfo and buildBankControls add their controls to.
  buildTabs();
  buildBaseInfo();
  buildAvatarPicker();
  buildPasswordDialog();
  buildChangeAccount();
  buildBankControls();
  m_pCbBaseInfo->setChecked(true);
  setOnVisible(this, &WMyInfoBar::onBankVisible);
  // Hides through VControl so that the override, with its dialog and layout work, does not run
  // during building.
  VControl::setVisible(false);
  return true;
}

void WMyInfoBar::buildTabs() {
  // The title and the close button lie on the panes' edge, over them.
  m_pTitle = VImage::create();
  addChild(m_pTitle.get(), kTabBarDepth);
  m_pBtnClose = VButton::create(this, &WMyInfoBar::onBtnCloseClick);
  addChild(m_pBtnClose.get(), kTabBarDepth);
  m_pTabBar = VWindow::create();
  addChild(m_pTabBar.get(), kTabBarDepth);
  m_pCbBaseInfo = VCheckBox::create(this, &WMyInfoBar::onCbBaseInfoClick);
  m_pCbBank = VCheckBox::create(this, &WMyInfoBar::onCbBankClick);
  m_pCbHelp = VCheckBox::create(this, &WMyInfoBar::onCbHelpClick);
  m_pCbFAQ = VCheckBox::create(this, &WMyInfoBar::onCbHelpClick);
  for (VCheckBox* tab : {m_pCbBaseInfo.get(), m_pCbBank.get(), m_pCbHelp.get(), m_pCbFAQ.get()}) {
    m_pTabBar->addChild(tab);
  }
  if (VControl::AllowNavigate) {
    m_pCbBaseInfo->m_pfnOnFocusOn = VSenderCallback(this, &WMyInfoBar::onCbFocusOnEvent);
    m_pCbBank->m_pfnOnFocusOn = VSenderCallback(this, &WMyInfoBar::onCbFocusOnEvent);
  }
  m_pBaseInfo = VWindow::create();
  m_pBank = VWindow::create();
  m_pHelpPane = VWindow::create();
  addChild(m_pBaseInfo.get());
  addChild(m_pBank.get());
  addChild(m_pHelpPane.get());
  m_pBank->setVisible(false);
  m_pHelpPane->setVisible(false);
  // Attached after the pane was hidden above, so that first hiding does not call onBankVisible.
  m_pBank->setOnVisible(this, &WMyInfoBar::onBankVisible);
  m_pRtHelp = VRichText::create();
  m_pRtFAQ = VRichText::create();
  m_pHelpPane->addChild(m_pRtHelp.get());
  m_pHelpPane->addChild(m_pRtFAQ.get());
}

void WMyInfoBar::buildBaseInfo() {
  m_pImgDecorate = VImage::create();
  m_pBaseInfo->addChild(m_pImgDecorate.get());
  m_pImgDecorate->setVisible(false);
  for (const char* key : kLabelKeys) {
    Ref<VLabelTTF> label = VLabelTTF::create();
    m_pBaseInfo->addChild(label.get());
    m_labels.emplace_back(key, label);
  }
  m_pEdNickname = makeEditBox(m_pBaseInfo.get(), kNicknameBytes, kNicknamePlaceHolder);
  m_pEdNickname->setOnImeHide(this, &WMyInfoBar::onNicknameEdboxhide);
  m_pBtnEdit = VButton::create(this, &WMyInfoBar::onBtnEditClick);
  m_pBaseInfo->addChild(m_pBtnEdit.get());
  m_pSexBox = VComboBox::create();
  m_pSexBox->setOnChange(this, &WMyInfoBar::onCbSexClick);
  m_pBaseInfo->addChild(m_pSexBox.get());
  // Created without a handler; readAvatar adds one unless UIConfig::auditing is set, in which case
  // the picture takes no touches.
  m_pImgAvater = VButton::create();
  m_pBaseInfo->addChild(m_pImgAvater.get());
  m_pBtnPay = VButton::create(this, &WMyInfoBar::onBtnShopClick);
  m_pBtnBuy = VButton::create(this, &WMyInfoBar::onBtnGameShopClick);
  m_pBaseInfo->addChild(m_pBtnPay.get());
  m_pBaseInfo->addChild(m_pBtnBuy.get());
  m_pBtnPsdModi = VButton::create(this, &WMyInfoBar::onBtnPsdModiClick);
  m_pBtnChangeAccount = VButton::create(this, &WMyInfoBar::onBtnChangeAccount);
  // The member stays set either way, because registeControls passes it on whatever the build.
  if (!accountChangesHidden()) {
    m_pBaseInfo->addChild(m_pBtnChangeAccount.get());
  }
  m_pBtnBox = VWindow::create();
  m_pBaseInfo->addChild(m_pBtnBox.get());
  m_pBtnBox->setVisible(false);
}

VEditBox* WMyInfoBar::makeEditBox(VControl* parent, int maxBytes, const char* placeHolder) {
  // The parent keeps the box alive after this returns, and the callers store the pointer in a
  // member as well. The box starts hidden.
  VEditBox* box = VEditBox::create(nullptr);
  parent->addChild(box);
  box->setMaxLength(maxBytes);
  box->setPlaceHolder(placeHolder);
  box->setVisible(false, false);
  return box;
}

void WMyInfoBar::buildAvatarPicker() {
  m_pPicModi = VWindow::create();
  addChild(m_pPicModi.get(), kPickerDepth);
  m_pPicModi->setVisible(false);
  // A touch that ends on the picker itself applies the choice.
  m_pPicModi->setOnTouches(this, nullptr, nullptr, &WMyInfoBar::onBtnCloseClick);
  // These controls get no parent yet. readAvatarPicker adds them after the background pieces, so
  // that they are drawn above them.
  m_pHeadList = VListView::create();
  m_pChkBoy = VCheckBox::create(this, &WMyInfoBar::onChkSexClicked);
  m_pChkGirl = VCheckBox::create(this, &WMyInfoBar::onChkSexClicked);
  m_pBtnPickerOk = VButton::create(this, &WMyInfoBar::onBtnCloseClick);
  m_pBtnPickerClose = VButton::create(this, &WMyInfoBar::onBtnPickerCloseClick);
  if (VControl::AllowNavigate) {
    m_pChkBoy->m_pfnOnFocusOn = VSenderCallback(this, &WMyInfoBar::onCbFocusOnEvent);
    m_pChkGirl->m_pfnOnFocusOn = VSenderCallback(this, &WMyInfoBar::onCbFocusOnEvent);
  }
  m_pChkBoy->setChecked(true);
}

void WMyInfoBar::buildPasswordDialog() {
  m_pPsdModi = VWindow::create();
  addChild(m_pPsdModi.get(), kPasswordDepth);
  m_pPsdModi->setVisible(false);
  m_pPsdBody = VWindow::create();
  m_pPsdModi->addChild(m_pPsdBody.get());
  m_pEdOldPsd = makeEditBox(m_pPsdBody.get(), kPasswordBytes, "请输入原密码");
  m_pEdNewPsd = makeEditBox(m_pPsdBody.get(), kPasswordBytes, "请输入新密码");
  m_pEdNewPsd2 = makeEditBox(m_pPsdBody.get(), kPasswordBytes, "请再次输入新密码");
  // Passwords never show on screen.
  for (VEditBox* box : {m_pEdOldPsd.get(), m_pEdNewPsd.get(), m_pEdNewPsd2.get()}) {
    box->setPassword(true);
  }
  m_pEdNewPsd2->setOnImeShow(this, &WMyInfoBar::onPsdImeShow);
  m_pEdNewPsd2->setOnImeHide(this, &WMyInfoBar::onPsdImeHide);
  m_pLbPsdHint = VLabelTTF::create();
  m_pPsdBody->addChild(m_pLbPsdHint.get());
}

void WMyInfoBar::buildChangeAccount() {
  m_pChangeAccount = VWindow::create();
  addChild(m_pChangeAccount.get(), kChangeAccountDepth);
  m_pChangeAccount->setVisible(false);
  // The list of account types, the auto-login box and the hint wait for readChangeAccount to give
  // them a parent, since their order among the children decides what covers what.
  m_pCmbIdTypes = VComboBox::create();
  m_pCmbIdTypes->setOnChange(this, &WMyInfoBar::onCmBoxClick);
  m_pEdtAccount = makeEditBox(m_pChangeAccount.get(), kAccountBytes, "请输入账号");
  m_pEdtPwd = makeEditBox(m_pChangeAccount.get(), kLoginPasswordBytes, "请输入密码");
  m_pEdtPwd->setPassword(true);
  for (VEditBox* box : {m_pEdtAccount.get(), m_pEdtPwd.get()}) {
    box->setOnImeShow(this, &WMyInfoBar::onAccountImeShow);
    box->setOnImeHide(this, &WMyInfoBar::onAccountImeHide);
  }
  m_pChkAutoLogin = VCheckBox::create(this, &WMyInfoBar::onChkAutoLoginClicked);
  m_pImgHint = VImage::create();
}

void WMyInfoBar::buildBankControls() {
  m_pEdBankGold = makeEditBox(m_pBank.get(), kNicknameBytes, "请输入金额");
  m_pEdBankSilver = makeEditBox(m_pBank.get(), kNicknameBytes, "请输入金额");
  m_pEdPswd2 = makeEditBox(m_pBank.get(), kLoginPasswordBytes, "请输入二级密码");
  m_pEdBankGold->setKeyboardType(kKeyboardNumber);
  m_pEdBankSilver->setKeyboardType(kKeyboardNumber);
  for (VEditBox* box : {m_pEdBankGold.get(), m_pEdBankSilver.get(), m_pEdPswd2.get()}) {
    box->setOnImeShow(this, &WMyInfoBar::onImeShow);
    box->setOnImeHide(this, &WMyInfoBar::onImeHide);
  }
}

// --- layout ----------------------------------------------------------------------------

void WMyInfoBar::readFromPlist(platform::Dictionary* dict, const char* key) {
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    platform::Log::write("WMyInfoBar: the layout has no \"%s\" section", key != nullptr ? key : "");
    return;
  }
  // Set once the section is found. setVisible reads the layout on showing if this is still false,
  // so after a failed read the next showing tries again.
  m_bLayoutRead = true;
  VPopupWnd::readFromPlist(dict, key);
  readWindowParts(section);
  readBaseInfo(section);
  readAvatarPicker(section);
  readPasswordDialog(section);
  readChangeAccount(section);
  if (UIConfig::isHallTop()) {
    raiseOverEverything();
  }
}

void WMyInfoBar::readWindowParts(platform::Dictionary* section) {
  m_pBtnClose->readFromPlist(section, "btnClose");
  // The tabs lie in the tab bar, placed inside it.
  m_pTabBar->readFromPlist(section, "wTabBar");
  m_pCbBaseInfo->readFromPlist(section, "cbBaseInfo");
  m_pCbBank->readFromPlist(section, "cbBank");
  m_pCbHelp->readFromPlist(section, "cbHelp");
  m_pCbFAQ->readFromPlist(section, "cbFAQ");
  m_pBaseInfo->readFromPlist(section, "wBaseInfo");
  m_pBank->readFromPlist(section, "wBank");
  m_pHelpPane->readFromPlist(section, "wHelp");
  m_sBankUrl = readPListString(section, "wBank", "url");
}

void WMyInfoBar::readBaseInfo(platform::Dictionary* section) {
  platform::Dictionary* base = section->dictionary("wBaseInfo");
  if (base == nullptr) {
    return;
  }
  // Decorations come before the labels. They also get negative depths, -1 for the backs and extras
  // and -2 for lights and patterns, so the texts stay on top of them.
  readRowBacks(base);
  readLights(base);
  for (auto& [key, label] : m_labels) {
    label->readFromPlist(base, key.c_str());
    // A layout turns a label off by leaving out its section. fillBaseInfo can still set its
    // caption, since the label object exists.
    label->setVisible(base->dictionary(key) != nullptr);
  }
  m_pEdNickname->readFromPlist(base, "ednickname");
  m_pEdNickname->setMaxLength(kNicknameBytes);
  m_pBtnEdit->readFromPlist(base, "btnEdit");
  m_pSexBox->readFromPlist(base, "sexCmbBox");
  // Cleared first so that reading the layout again does not double the entries. The order matters:
  // index 0 is male and 1 is female, the numbers ownSex() returns and fillBaseInfo passes to
  // setItemIndex.
  m_pSexBox->clearItems();
  m_pSexBox->addItem("男");
  m_pSexBox->addItem("女");
  readAvatar(base);
  readBuff(base);
  readPictureButtons(base);
  m_pBtnPay->readFromPlist(base, "btnPay");
  m_pBtnBuy->readFromPlist(base, "btnBuy");
  // Zero leaves the size from each button's own section; applying it would make both buttons
  // vanish.
  double scale = base->real("scaleBtnPayAndBuy");
  if (scale != 0) {
    m_pBtnPay->setScale(static_cast<float>(scale));
    m_pBtnBuy->setScale(static_cast<float>(scale));
  }
  if (!accountChangesHidden()) {
    m_pBaseInfo->addChild(m_pBtnPsdModi.get());
    m_pBtnPsdModi->readFromPlist(base, "btnPsdModi");
    m_pBtnChangeAccount->readFromPlist(base, "btnChangeAccount");
  }
  m_pImgDecorate->readFromPlist(base, "imgDecorate");
  readPayPointRow(base);
}

// The avatar, its frame and, outside review builds, the ways to change it.
void WMyInfoBar::readAvatar(platform::Dictionary* base) {
  m_pImgAvater->readFromPlist(base, "imgAvater");
  if (base->integer("boHasFrame") == 1) {
    m_pImgHeadPicFrame = VImage::create();
    m_pBaseInfo->addChild(m_pImgHeadPicFrame.get());
    m_pImgHeadPicFrame->readFromPlist(base, "imgHeadPicFrame");
  }
  if (UIConfig::auditing) {
    // Review builds show no avatar choice and no sex row.
    m_pImgAvater->setCanTouch(false);
    m_pSexBox->setVisible(false);
  } else {
    m_pImgAvater->m_pfnTouchEnded = VTouchCallback(this, &WMyInfoBar::onBtnPicClick);
    m_pBtnOpenBox = VButton::create(this, &WMyInfoBar::onBtnPicClick);
    m_pBaseInfo->addChild(m_pBtnOpenBox.get());
    m_pBtnOpenBox->readFromPlist(base, "btnopenbox");
    if (base->dictionary("avaterHint") != nullptr) {
      VImage* hint = VImage::create();
      m_pBaseInfo->addChild(hint);
      hint->readFromPlist(base, "avaterHint");
    }
  }
}

void WMyInfoBar::readBuff(platform::Dictionary* base) {
  // Without this section m_pBuffBack and m_pImgBuff stay null, and refreshBuff takes the null
  // picture as its sign to do nothing.
  if (base->dictionary("wBuffBack") == nullptr) {
    return;
  }
  m_pBuffBack = VWindow::create();
  m_pBaseInfo->addChild(m_pBuffBack.get());
  m_pBuffBack->readFromPlist(base, "wBuffBack");
  m_pImgBuff = VImage::create();
  m_pBuffBack->addChild(m_pImgBuff.get());
  m_pImgBuff->readFromPlist(base->dictionary("wBuffBack"), "imgBuff");
}

// The box of picture sources; each one is still to come.
void WMyInfoBar::readPictureButtons(platform::Dictionary* base) {
  m_pBtnBox->readFromPlist(base, "wbtnbox");
  platform::Dictionary* box = base->dictionary("wbtnbox");
  for (const char* name : {"btndropup", "btnHeadPic", "btnPhoto", "btnPicAlbum"}) {
    // Turned into a string so that the text is compared; == on two char pointers would compare
    // addresses.
    if (UIConfig::auditing && std::string(name) == "btnHeadPic") {
      continue;
    }
    VButton* button = VButton::create(this, &WMyInfoBar::onBtnComingSoonClick);
    m_pBtnBox->addChild(button);
    button->readFromPlist(box, name);
  }
}

void WMyInfoBar::readRowBacks(platform::Dictionary* base) {
  struct RowBack {
    const char* image;
    const platform::Size* size;  // null keeps the layout's size
  };
  // Each row names its caption picture and, where the value needs a set width, the size for the
  // back behind it: 177 by 30 for gold and silver, 120 by 30 for sex, experience, level and pay
  // points. Rows missing from the layout are skipped.
  const RowBack rows[] = {{"imgAccount", nullptr},       {"imgNikeName", nullptr},         {"imgNative", nullptr},
                          {"imgSilver", &kWideRowBack},  {"imgSex", &kNarrowRowBack},      {"imgExp", &kNarrowRowBack},
                          {"imgLevel", &kNarrowRowBack}, {"imgPayPoint", &kNarrowRowBack}, {"imgWinRate", nullptr},
                          {"imgGold", &kWideRowBack}};
  for (const RowBack& row : rows) {
    if (base->dictionary(row.image) == nullptr) {
      continue;
    }
    if (std::string(row.image) == "imgSex" && UIConfig::auditing) {
      continue;
    }
    Ref<VImage> image = VImage::create();
    image->readFromPlist(base, row.image);
    Ref<VWindow> back = VWindow::create();
    back->readFromPlist(base, "boxBack0");
    // The place follows from the picture: one at x 100 with a width of 60 puts the back at 100 +
    // 60 - 8 = 152, and at y 50 the back gets 52.
    back->setPosition(Point{image->getPositionX() + image->getContentSize().width + kRowBackLeft,
                            image->getPositionY() + kRowBackUp});
    if (row.size != nullptr) {
      back->setContentSize(*row.size);
    }
    // Backs first, so the values drawn over them stay readable.
    m_pBaseInfo->addChild(back.get(), -1);
    m_pBaseInfo->addChild(image.get());
    m_decorations.push_back(back);
    m_decorations.push_back(image);
  }
  for (const char* name : {"boxBackName", "boxBackSex", "imgSilverIcon", "imgGoldIcon"}) {
    if (base->dictionary(name) != nullptr) {
      Ref<VImage> extra = VImage::create();
      extra->readFromPlist(base, name);
      m_pBaseInfo->addChild(extra.get(), -1);
      m_decorations.push_back(extra);
    }
  }
}

void WMyInfoBar::readLights(platform::Dictionary* base) {
  if (base->dictionary("imgLight") != nullptr) {
    // Two copies of the same picture turn in opposite directions, one full turn in two seconds
    // each, for as long as they live.
    for (float turn : {360.0f, -360.0f}) {
      Ref<VImage> light = VImage::create();
      light->readFromPlist(base, "imgLight");
      light->setScale(kLightScale);
      light->runAction(platform::RepeatForever::create(platform::RotateBy::create(kLightTurnSeconds, turn)));
      m_pBaseInfo->addChild(light.get(), -2);
      m_decorations.push_back(light);
    }
  }
  if (base->dictionary("wpattern") != nullptr) {
    // The first copy stays where the layout puts it; the second is turned by 180 degrees and set
    // at a fixed point, which overrides the layout's position.
    for (int copy = 0; copy < 2; ++copy) {
      Ref<VImage> pattern = VImage::create();
      pattern->readFromPlist(base, "wpattern");
      if (copy == 1) {
        pattern->setRotation(180);
        pattern->setPosition(kPatternCopyAt);
      }
      m_pBaseInfo->addChild(pattern.get(), -2);
      m_decorations.push_back(pattern);
    }
  }
}

void WMyInfoBar::readPayPointRow(platform::Dictionary* base) {
  platform::Dictionary* payPoint = base->dictionary("PayPoint");
  // The row exists for build type 0 alone. Elsewhere the label and button stay null, which is why
  // registeControls hides the button through setShown. The caption reads -- until something else
  // sets it.
  if (payPoint == nullptr || UIConfig::verType != 0) {
    return;
  }
  m_sPayPointPage = payPoint->string("PayPointUrl");
  m_pLbPayPoint = VLabelTTF::create();
  m_pBaseInfo->addChild(m_pLbPayPoint.get());
  m_pLbPayPoint->readFromPlist(payPoint, "lbPayPoint");
  m_pLbPayPoint->setCaption("--");
  m_pBtnPayPoint = VButton::create(this, &WMyInfoBar::onBtnPayPointClick);
  m_pBaseInfo->addChild(m_pBtnPayPoint.get());
  m_pBtnPayPoint->readFromPlist(payPoint, "btnPayPoint");
}

void WMyInfoBar::readAvatarPicker(platform::Dictionary* section) {
  m_pPicModi->readFromPlist(section, "wPicModi");
  platform::Dictionary* picker = section->dictionary("wPicModi");
  // Kept for later, because rebuildAvatarGrid takes the look of every cell from this dictionary
  // each time the grid is made.
  m_pPickerSection = platform::Ref<platform::Dictionary>(picker);
  if (picker == nullptr) {
    return;
  }
  for (const char* name : {"wback", "wContent", "wshadow", "cbxBack"}) {
    if (picker->dictionary(name) != nullptr) {
      VWindow* part = VWindow::create();
      part->readFromPlist(picker, name);
      m_pPicModi->addChild(part);
    }
  }
  m_pPicModi->addChild(m_pHeadList.get());
  m_pHeadList->readFromPlist(picker, "lvHeadList");
  for (VControl* control : std::initializer_list<VControl*>{m_pChkBoy.get(), m_pChkGirl.get(), m_pBtnPickerOk.get(),
                                                            m_pBtnPickerClose.get()}) {
    m_pPicModi->addChild(control);
  }
  m_pChkBoy->readFromPlist(picker, "chkBoy");
  m_pChkGirl->readFromPlist(picker, "chkGirl");
  m_pBtnPickerOk->readFromPlist(picker, "btnok");
  m_pBtnPickerClose->readFromPlist(picker, "btnclose");
}

void WMyInfoBar::readPasswordDialog(platform::Dictionary* section) {
  m_pPsdModi->readFromPlist(section, "wPsdModi");
  platform::Dictionary* dialog = section->dictionary("wPsdModi");
  if (dialog == nullptr) {
    return;
  }
  m_sPsdUrl = dialog->string("url");
  m_sSexUrl = dialog->string("urlsex");
  m_sNicknameUrl = dialog->string("urlnikename");
  m_pPsdBody->readFromPlist(dialog, "wback");
  platform::Dictionary* body = dialog->dictionary("wback");
  // Layouts may hold the pieces in wback or directly in the dialog. From here on parts stands for
  // whichever of the two applies, and it is not null.
  platform::Dictionary* parts = body != nullptr ? body : dialog;
  for (const char* name : {"wtop", "wmiddle", "wbottom", "winName"}) {
    if (parts->dictionary(name) != nullptr) {
      VWindow* part = VWindow::create();
      part->readFromPlist(parts, name);
      m_pPsdBody->addChild(part, -1);
    }
  }
  VButton* close = VButton::create(this, &WMyInfoBar::onBtnPsdCloseClick);
  m_pPsdBody->addChild(close);
  close->readFromPlist(parts, "btnclose");
  VButton* ok = VButton::create(this, &WMyInfoBar::psdHttpRequest);
  m_pPsdBody->addChild(ok);
  ok->readFromPlist(parts, "btnok");
  VWindow* editBack = VWindow::create();
  m_pPsdBody->addChild(editBack, -1);
  editBack->readFromPlist(parts, "editBack");
  platform::Dictionary* edits = parts->dictionary("editBack");
  // The boxes lie on the dialog body, placed inside the edit back.
  Point origin = editBack->getPosition();
  for (auto [box, name] : {std::pair{m_pEdOldPsd.get(), "edOldPsd"}, std::pair{m_pEdNewPsd.get(), "edNewPsd"},
                           std::pair{m_pEdNewPsd2.get(), "edNewPsd2"}}) {
    box->readFromPlist(edits, name);
    // Box positions in the layout are relative to editBack, yet the boxes are children of the
    // body, so its origin is added: with editBack at (40, 100), a box at (20, 30) ends at (60,
    // 130).
    box->setPosition(Point{box->getPositionX() + origin.x, box->getPositionY() + origin.y});
    box->setMaxLength(kPasswordBytes);
  }
  const char* hints[] = {"6-12位英文字母、数字、下划线", "请再次输入"};
  for (int index = 0; index < 2; ++index) {
    VLabelTTF* hint = VLabelTTF::create();
    m_pPsdBody->addChild(hint);
    std::string key = index == 0 ? "lbhint" : "lbhint2";
    // The second hint falls back to the first hint's section when the layout has no lbhint2.
    hint->readFromPlist(parts, parts->dictionary(key) != nullptr ? key.c_str() : "lbhint");
    hint->setCaption(hints[index]);
  }
  m_pLbPsdHint->readFromPlist(parts, "lbpsdhint");
}

void WMyInfoBar::readChangeAccount(platform::Dictionary* section) {
  m_pChangeAccount->readFromPlist(section, "wChangeAccount");
  platform::Dictionary* dialog = section->dictionary("wChangeAccount");
  if (dialog == nullptr) {
    return;
  }
  for (const char* name : {"wBack", "wmiddle", "changeAccountTitleBack", "changeAccountEditBack"}) {
    VWindow* part = VWindow::create();
    // These pieces go to depth -1, behind the boxes that buildChangeAccount has already added,
    // although they are added later.
    m_pChangeAccount->addChild(part, -1);
    part->readFromPlist(dialog, name);
  }
  for (const char* name : {"changeAccountTitle", "imgSplitLine", "imgAutoLogin"}) {
    VImage* part = VImage::create();
    m_pChangeAccount->addChild(part);
    part->readFromPlist(dialog, name);
  }
  VButton* close = VButton::create(this, &WMyInfoBar::onCloseChangeAccount);
  m_pChangeAccount->addChild(close);
  close->readFromPlist(dialog, "btnCloseChangeAccount");
  VButton* login = VButton::create(this, &WMyInfoBar::onBtnLoginClick);
  m_pChangeAccount->addChild(login);
  login->readFromPlist(dialog, "btnLogin");
  m_pEdtAccount->readFromPlist(dialog, "edtAccount");
  // Limits and password mode are set again after the layout is read, so they hold whatever the
  // section contained.
  m_pEdtAccount->setMaxLength(kAccountBytes);
  m_pEdtPwd->readFromPlist(dialog, "edtPwd");
  m_pEdtPwd->setMaxLength(kLoginPasswordBytes);
  m_pEdtPwd->setPassword(true);
  m_pChangeAccount->addChild(m_pChkAutoLogin.get());
  m_pChkAutoLogin->readFromPlist(dialog, "chkAutoLogin");
  m_pChangeAccount->addChild(m_pImgHint.get());
  m_pImgHint->readFromPlist(dialog, "imgHint");
  m_pImgHint->setVisible(false);
  // The list opens over the account box: added last.
  m_pChangeAccount->addChild(m_pCmbIdTypes.get());
  m_pCmbIdTypes->readFromPlist(dialog, "cmbidtypes");
  fillIdTypes();
}

void WMyInfoBar::fillIdTypes() {
  m_pCmbIdTypes->clearItems();
  platform::Dictionary* config = UIConfig::sharedConfig();
  platform::Dictionary* types = config != nullptr ? config->dictionary("IDType") : nullptr;
  if (types != nullptr) {
    int count = static_cast<int>(types->integer("count"));
    for (int index = 0; index < count; ++index) {
      // A missing entry ends the list even if count promises more: with a count of 5 and no entry
      // "2", two names are added.
      platform::Dictionary* entry = types->dictionary(std::to_string(index));
      if (entry == nullptr) {
        break;
      }
      m_pCmbIdTypes->addItem(entry->string("name").c_str());
    }
  }
  int code = UIConfig::readInt("IDCode", 0);
  // Only the codes 0 and 1 are restored from the configuration; any other stored number, such as
  // 4, selects the first type.
  m_pCmbIdTypes->setItemIndex(code == 0 || code == 1 ? code : 0);
}

void WMyInfoBar::raiseOverEverything() {
  for (VControl* part : {static_cast<VControl*>(m_pTabBar.get()), static_cast<VControl*>(m_pPsdModi.get()),
                         static_cast<VControl*>(m_pPicModi.get())}) {
    // The depth is read before the removal and used again, so just the order among children of
    // equal depth changes: each part becomes the newest there. The reference keeps the part alive
    // while it has no parent.
    Ref<VControl> keep(part);
    int z = part->getZOrder();
    part->removeFromParent(false);
    addChild(part, z);
  }
}

// --- showing and hiding -----------------------------------------------------------------

void WMyInfoBar::setVisible(bool visible) {
  Ref<VControl> keep(this);
  if (visible) {
    if (isVisible()) {
      return;
    }
    VPopupWnd::setVisible(true);
    platform::Dictionary* boxes = boxesSection();
    if (!m_bLayoutRead) {
      readFromPlist(boxes, kSection);
    }
    m_pTitle->readFromPlist(getSectionByKey(boxes, kSection), m_bHelpMode ? "titlehelp" : "titlename");
    if (!m_bHelpMode) {
      setShown(m_pCbHelp.get(), false);
      setShown(m_pCbFAQ.get(), false);
      setShown(m_pCbBaseInfo.get(), true);
      setShown(m_pCbBank.get(), true);
      // Ticked before the call because onCbBaseInfoClick takes an unticked box for a second click
      // on the open tab: it would tick it and return without filling in anything.
      m_pCbBaseInfo->setChecked(true);
      onCbBaseInfoClick(m_pCbBaseInfo.get(), Point{});
    }
    showDecoration();
    closeChangeAccount();
    if (VControl::AllowNavigate) {
      if (VUIManager* layer = currentLayer()) {
        // While this object lives, onCbFocusOnEvent ignores the focus the layout gives a tab, so
        // showing the window does not switch tabs.
        TakingLayout taking(*this);
        registeControls(layer);
      }
    }
    return;
  }
  // A request to hide first goes to an open dialog. That call closes the dialog and leaves the
  // window visible, and another one is needed to hide the window itself.
  if (closeInnermostDialog()) {
    return;
  }
  VPopupWnd::setVisible(false);
  closeChangeAccount();
  showEditBox(m_pEdNickname.get(), false);
}

bool WMyInfoBar::closeInnermostDialog() {
  // At most one dialog is closed per call, looked for in the order picker, password, change
  // account. True tells setVisible that the request has been used up.
  if (m_pPicModi->isVisible()) {
    closeAvatarPicker();
    return true;
  }
  if (m_pPsdModi->isVisible()) {
    onBtnPsdCloseClick(nullptr, Point{});
    return true;
  }
  if (m_pChangeAccount->isVisible()) {
    onCloseChangeAccount(nullptr, Point{});
    return true;
  }
  return false;
}

void WMyInfoBar::hide() {
  // Goes through the dialogs from the highest depth to the lowest: 15, 12, 11. The last branch
  // runs when all three are hidden, so closeInnermostDialog finds nothing there and setVisible
  // really hides the window.
  if (m_pChangeAccount->isVisible()) {
    closeChangeAccount();
  } else if (m_pPsdModi->isVisible()) {
    closePasswordDialog();
  } else if (m_pPicModi->isVisible()) {
    m_pPicModi->setVisible(false);
  } else {
    setVisible(false);
  }
}

void WMyInfoBar::showDecoration() {
  CommonLayout* common = CommonLayout::singleton();
  // Without a leaderboard the decoration is left as it was. With one, an empty file name hides it,
  // which is also the case without a player.
  if (!common->m_bHasLeaderboard || !common->m_pLeaderboard) {
    return;
  }
  Player* myself = PlayerManager::Singleton()->Myself();
  std::string file =
      myself != nullptr ? common->m_pLeaderboard->getDecorateFileByNikename(myself->m_User.m_sNickName) : "";
  if (file.empty()) {
    m_pImgDecorate->setVisible(false);
    return;
  }
  platform::Dictionary* boxes = boxesSection();
  m_pImgDecorate->readFromPlist(getSectionByKey(getSectionByKey(boxes, kSection), "wBaseInfo"), "imgDecorate");
  m_pImgDecorate->setVisible(true);
  // The player's own picture is loaded last, after the layout section, so that it is not replaced
  // by one the section names.
  m_pImgDecorate->loadImage(file.c_str());
}

void WMyInfoBar::onBtnCloseClick(VControl* sender, Point) {
  Ref<VControl> keep(this);
  // Several controls share this handler. The picker's OK button and the picker's own area apply
  // the chosen avatar; the window's close button goes on below, past the override, so an open
  // dialog does not hold the window back.
  if (sender == m_pBtnPickerOk.get() || sender == m_pPicModi.get()) {
    applyAvatarChoice();
    return;
  }
  VPopupWnd::setVisible(false);
  closeChangeAccount();
  showEditBox(m_pEdNickname.get(), false);
}

void WMyInfoBar::onBtnComingSoonClick(VControl*, Point) {
  CommonLayout::singleton()->m_pMsgBox->showMsg(kComingSoon, true, false, VSenderCallback(), kComingSoonMs);
}

void WMyInfoBar::onBtnShopClick(VControl* sender, Point at) { CommonLayout::singleton()->onBtnShopClick(sender, at); }

void WMyInfoBar::onBtnGameShopClick(VControl* sender, Point at) {
  CommonLayout::singleton()->onBtnGameShopClick(sender, at);
}

// --- the base-information tab -----------------------------------------------------------

void WMyInfoBar::onCbBaseInfoClick(VControl*, Point) {
  // A check box toggles itself before its handler runs, so an unticked box here means the open tab
  // was clicked again. The tick is put back and nothing is refreshed.
  if (!m_pCbBaseInfo->isChecked()) {
    m_pCbBaseInfo->setChecked(true);
    return;
  }
  m_pCbBank->setChecked(false);
  m_pBaseInfo->setVisible(true);
  m_pBank->setVisible(false);
  m_pHelpPane->setVisible(false);
  Player* myself = PlayerManager::Singleton()->Myself();
  if (myself != nullptr) {
    fillBaseInfo(*myself);
  }
  infoHttpRequest(kInfoPayPoint, false);
  refreshBuff();
}

VLabelTTF* WMyInfoBar::label(const std::string& key) const {
  for (const auto& [name, control] : m_labels) {
    if (name == key) {
      return control.get();
    }
  }
  return nullptr;
}

int WMyInfoBar::ownSex() const {
  Player* myself = PlayerManager::Singleton()->Myself();
  // Without a player the answer is 0, the same as for a male one. The number doubles as the index
  // in m_pSexBox, the picker's tab and the sex argument of avatarFile.
  return myself != nullptr && myself->m_User.isGirl() ? 1 : 0;
}

int WMyInfoBar::validAvatarIndex(int stored, int count) {
  if (count <= 0) {
    return 0;
  }
  // A stored number is kept while it fits. With 10 faces, 4 stays 4, whereas 12 or -1 gives a
  // random one of the ten. The random number is not stored here, so it can differ at the next call
  // until applyAvatarChoice writes a real choice.
  if (stored >= 0 && stored < count) {
    return stored;
  }
  return platform::Random::below(count);
}

std::string WMyInfoBar::winRateText(const int counts[4]) {
  // The sum is a long long, so four large int counts cannot overflow it. No games at all gives a
  // fixed text instead of a division by zero. Counts of 3, 5, 1 and 1 give 3 * 100 / 10, shown as
  // 30.00%.
  long long total = 0;
  for (int index = 0; index < 4; ++index) {
    total += counts[index];
  }
  if (total == 0) {
    return kNoWinRate;
  }
  double rate = static_cast<double>(counts[0]) * 100.0 / static_cast<double>(total);
  return checkedFormatOf("%.2f%%", rate).value_or("");
}

std::string WMyInfoBar::avatarFile(const std::string& path, int sex, int index) {
  // The path has to bring its own trailing slash: "faces/", 1 and 3 make "faces/girl3.png".
  return path + (sex == 1 ? "girl" : "boy") + std::to_string(index) + ".png";
}

void WMyInfoBar::fillBaseInfo(const Player& myself) {
  const CLIENTUSER& user = myself.m_User;
  if (!myself.m_sHeadPic.empty()) {
    m_pImgAvater->setFileName(myself.m_sHeadPic.c_str());
  }
  CommonLayout* common = CommonLayout::singleton();
  m_nHeadIndex = validAvatarIndex(UIConfig::readInt(kHeadIndexKey, 0), common->m_nFaceCount);
  label("account")->setCaption(user.m_sAccount);
  label("nickname")->setCaption(user.m_sNickName);
  label("nickname")->setVisible(true);
  showEditBox(m_pEdNickname.get(), false);
  m_pEdNickname->setPlaceHolder(kNicknamePlaceHolder);
  m_pEdNickname->setInputText(user.m_sNickName);
  label("native")->setCaption(user.m_sFrom);
  label("gold")->setCaption(formatMoney(user.m_nGold, false));
  label("silver")->setCaption(std::to_string(user.m_nSilver));
  label("level")->setCaption(std::to_string(user.m_anStats[CLIENTUSER::kStatLevel]));
  label("exp")->setCaption(std::to_string(user.m_anStats[CLIENTUSER::kStatExperience]));
  // winRateText reads four numbers from this address on, so the four result counts have to be
  // adjacent in m_anStats, with the first one being the count the rate is made of.
  label("winRate")->setCaption(winRateText(&user.m_anStats[CLIENTUSER::kStatFirstResult]));
  m_pSexBox->setItemIndex(ownSex());
  // A nickname can be changed only while it is still the account name.
  m_pBtnEdit->setVisible(std::string(user.m_sNickName) == user.m_sAccount);
}

void WMyInfoBar::refreshBuff() {
  if (!m_pImgBuff) {
    return;
  }
  Player* myself = PlayerManager::Singleton()->Myself();
  // The record's u16 after the guild names carries the buff.
  int buff = myself != nullptr ? myself->m_User.m_wMedal : 0;
  bool shown = buff != 0;
  m_pImgBuff->setVisible(shown);
  setShown(m_pBuffBack.get(), shown);
  if (shown) {
    // A buff of 3 gives 8 - 3 = 5 and so the file 10235.png.
    std::string file = checkedFormatOf(kBuffFormat, kBuffBase - buff).value_or("");
    m_pImgBuff->loadImage(file.c_str());
  }
}

// --- the avatar picker ---------------------------------------------------------------------

void WMyInfoBar::onBtnPicClick(VControl*, Point) {
  if (UIConfig::auditing) {
    return;
  }
  m_pPicModi->setVisible(true);
  m_nHeadIndex = validAvatarIndex(UIConfig::readInt(kHeadIndexKey, 0), CommonLayout::singleton()->m_nFaceCount);
  m_pChkBoy->setChecked(false);
  m_pChkGirl->setChecked(false);
  VCheckBox* own = ownSex() == 1 ? m_pChkGirl.get() : m_pChkBoy.get();
  // The player's own sex decides the first tab. It is ticked before the call, since
  // onChkSexClicked treats an unticked box as a click on the open tab and returns without building
  // the grid.
  own->setChecked(true);
  onChkSexClicked(own, Point{});
  if (VControl::AllowNavigate) {
    own->setFocus();
  }
}

void WMyInfoBar::onChkSexClicked(VControl* sender, Point) {
  auto* tab = dynamic_cast<VCheckBox*>(sender);
  if (tab == nullptr) {
    return;
  }
  // Same rule as for the main tabs: an unticked box was the open tab, so it is ticked again and
  // the grid stays. Below, the other box is unticked, which leaves one of the two ticked.
  if (!tab->isChecked()) {
    tab->setChecked(true);
    return;
  }
  VCheckBox* other = tab == m_pChkBoy.get() ? m_pChkGirl.get() : m_pChkBoy.get();
  other->setChecked(false);
  rebuildAvatarGrid(tab == m_pChkGirl.get() ? 1 : 0);
}

void WMyInfoBar::rebuildAvatarGrid(int tabSex) {
  // The other sex's avatars can be looked at, but OK is disabled on that tab and no picture
  // carries the mark.
  bool ownTab = tabSex == ownSex();
  m_pBtnPickerOk->setEnabled(ownTab);
  m_pHeadList->clean();
  CommonLayout* common = CommonLayout::singleton();
  // A layout without columns still lays the avatars out one a row.
  int columns = std::max(1, m_pHeadList->getColumnCount());
  Ref<VListItem> row;
  std::vector<VControl*> navigationRow;
  for (int index = 0; index < common->m_nFaceCount; ++index) {
    // A new row begins at every multiple of the column count. With 7 faces and 3 columns that is
    // at 0, 3 and 6, and the last row has one cell. The finished row is handed to the navigation
    // when the next one begins; the first time row is null and nothing is handed over.
    if (index % columns == 0) {
      if (row && VControl::AllowNavigate) {
        m_pHeadList->addNavigateItem(navigationRow);
      }
      navigationRow.clear();
      row = VListItem::create();
      m_pHeadList->addChild(row.get());
    }
    VButton* cell = VButton::create(this, &WMyInfoBar::onSelHeadItemClicked);
    cell->readFromPlist(m_pPickerSection.get(), "imgAvatarBg");
    VImage* picture = VImage::create();
    picture->readFromPlist(m_pPickerSection.get(), "imgAvatar");
    picture->loadImage(avatarFile(common->m_sFacePath, tabSex, index).c_str());
    // onSelHeadItemClicked reads the avatar's number back from this tag.
    picture->setTag(index);
    picture->setOnTouches(this, nullptr, nullptr, &WMyInfoBar::onSelHeadItemClicked);
    VImage* flag = VImage::create();
    flag->readFromPlist(m_pPickerSection.get(), "checkedflag");
    flag->setTag(kCheckedFlagTag);
    // The mark lies on the picture, so it must not take the touch meant for it.
    flag->setCanTouch(false);
    bool chosen = ownTab && index == m_nHeadIndex;
    flag->setVisible(chosen);
    picture->setColor(chosen ? kChosenAvatar : kDimmedAvatar);
    picture->addChild(flag);
    cell->addChild(picture);
    row->addSubitem(cell, index);
    navigationRow.push_back(cell);
  }
  // The loop hands over a row only when another follows, so the last one is added here.
  if (row && VControl::AllowNavigate) {
    m_pHeadList->addNavigateItem(navigationRow);
  }
  m_pHeadList->resize();
}

void WMyInfoBar::onSelHeadItemClicked(VControl* sender, Point) {
  if (sender == nullptr) {
    return;
  }
  // Taken before rebuildAvatarGrid, which empties the list the sender is in.
  m_nHeadIndex = sender->getTag();
  int tabSex = m_pChkGirl->isChecked() ? 1 : 0;
  if (tabSex != ownSex()) {
    return;
  }
  rebuildAvatarGrid(tabSex);
  // With a D-pad the pick is applied at once; otherwise it waits for OK or a touch on the picker.
  if (VControl::AllowNavigate) {
    applyAvatarChoice();
  }
}

void WMyInfoBar::applyAvatarChoice() {
  closeAvatarPicker();
  CommonLayout* common = CommonLayout::singleton();
  // The picker is closed either way. A number outside 0 to m_nFaceCount - 1 changes nothing else,
  // which covers a face count of 0 as well.
  if (m_nHeadIndex < 0 || m_nHeadIndex >= common->m_nFaceCount) {
    return;
  }
  std::string file = avatarFile(common->m_sFacePath, ownSex(), m_nHeadIndex);
  if (Player* myself = PlayerManager::Singleton()->Myself()) {
    myself->m_sHeadPic = file;
    myself->m_sHeadPic2 = file;
  }
  m_pImgAvater->setFileName(file.c_str());
  if (VButton* lobbyHead = SceneHall::singleton()->headPicture()) {
    lobbyHead->setFileName(file.c_str());
  }
  // Stored under the key that fillBaseInfo and onBtnPicClick read, and flushed at once so the
  // choice is written out.
  UIConfig::writeInt(kHeadIndexKey, m_nHeadIndex);
  UIConfig::flush();
}

void WMyInfoBar::onBtnPickerCloseClick(VControl*, Point) { closeAvatarPicker(); }

void WMyInfoBar::closeAvatarPicker() {
  m_pPicModi->setVisible(false);
  useOwnLayout();
}

void WMyInfoBar::useOwnLayout() {
  // The controls were registered when the window was shown, so taking the layout again is enough.
  // The TakingLayout guard keeps the returning focus from switching tabs.
  if (!VControl::AllowNavigate) {
    return;
  }
  if (VUIManager* layer = currentLayer()) {
    TakingLayout taking(*this);
    layer->useLayout(kNavigateLayout);
  }
}

// --- D-pad ---------------------------------------------------------------------------------------

void WMyInfoBar::registeControls(VUIManager* layer) {
  // The picker's controls are registered here with the rest, so opening it needs no registration
  // of its own.
  layer->RegisterControl("cbBaseInfo", m_pCbBaseInfo.get());
  layer->RegisterControl("cbBank", m_pCbBank.get());
  layer->RegisterControl("btnClose", m_pBtnClose.get());
  layer->RegisterControl("btnHeadPic", m_pImgAvater.get());
  layer->RegisterControl("btnEdit", m_pBtnEdit.get());
  layer->RegisterControl("sexCmbBox", m_pSexBox.get());
  layer->RegisterControl("btnChangeAccount", m_pBtnChangeAccount.get());
  layer->RegisterControl("btnPsdModi", m_pBtnPsdModi.get());
  layer->RegisterControl("edBankGold", m_pEdBankGold.get());
  layer->RegisterControl("edBankSilver", m_pEdBankSilver.get());
  layer->RegisterControl("edPswd2", m_pEdPswd2.get());
  layer->RegisterControl("btnBankSave", m_pBtnBankSave.get());
  layer->RegisterControl("btnBankLoad", m_pBtnBankLoad.get());
  layer->RegisterControl("chkBoy", m_pChkBoy.get());
  layer->RegisterControl("chkGirl", m_pChkGirl.get());
  layer->RegisterControl("lvHeadList", m_pHeadList.get());
  // The pay point button is not among the controls registered for the D-pad, so it is hidden; it
  // may also be null.
  setShown(m_pBtnPayPoint.get(), false);
  layer->useLayout(kNavigateLayout);
}

void WMyInfoBar::onCbFocusOnEvent(VControl* sender) {
  auto* tab = dynamic_cast<VCheckBox*>(sender);
  // The layout's first focus on a remembered tab is not the player's choice.
  if (tab == nullptr || tab->isChecked() || takingLayout()) {
    return;
  }
  // Focus does not toggle a box the way a click does, so the tick is set here. Without it
  // onCbBaseInfoClick and onChkSexClicked would take the box for the open tab and return early.
  tab->setChecked(true);
  if (tab == m_pCbBaseInfo.get()) {
    onCbBaseInfoClick(tab, Point{});
  } else if (tab == m_pCbBank.get()) {
    onCbBankClick(tab, Point{});
  } else {
    onChkSexClicked(tab, Point{});
  }
}

// --- help mode, which nothing turns on ---------------------------------------------------

void WMyInfoBar::onCbHelpClick(VControl* sender, Point) {
  auto* tab = dynamic_cast<VCheckBox*>(sender);
  if (tab == nullptr) {
    return;
  }
  tab->setChecked(true);
  VCheckBox* other = tab == m_pCbHelp.get() ? m_pCbFAQ.get() : m_pCbHelp.get();
  other->setChecked(false);
  m_pCbBaseInfo->setChecked(false);
  m_pCbBank->setChecked(false);
  m_pBaseInfo->setVisible(false);
  m_pBank->setVisible(false);
  m_pHelpPane->setVisible(true);
  platform::Dictionary* config = UIConfig::sharedConfig();
  platform::Dictionary* strings = config != nullptr ? config->dictionary("strings") : nullptr;
  // The texts are loaded on the first click that finds the configuration's strings, and the flag
  // is set at that point; without them a later click tries again. Both use the section rtHelp,
  // since they occupy the same place and one is shown at a time.
  if (!m_bHelpLoaded && strings != nullptr) {
    m_bHelpLoaded = true;
    platform::Dictionary* boxes = boxesSection();
    platform::Dictionary* help = getSectionByKey(getSectionByKey(boxes, kSection), "wHelp");
    m_pRtHelp->readFromPlist(help, "rtHelp");
    m_pRtFAQ->readFromPlist(help, "rtHelp");
    m_pRtHelp->setCaption(strings->string("help"));
    m_pRtFAQ->setCaption(strings->string("FAQ"));
    m_pRtHelp->setOnCommand(CommonLayout::singleton(), &CommonLayout::onRichTextItemClicked);
    m_pRtFAQ->setOnCommand(CommonLayout::singleton(), &CommonLayout::onRichTextItemClicked);
  }
  m_pRtHelp->setVisible(tab == m_pCbHelp.get());
  m_pRtFAQ->setVisible(tab == m_pCbFAQ.get());
}
