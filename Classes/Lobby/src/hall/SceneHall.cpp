// The lobby's build: the steps of initialize, in the order the lobby's
// layers are stacked.
#include "Lobby/hall/SceneHall.h"

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WBindMobile.h"
#include "AppFrame/dialogs/WFunctionPrompt.h"
#include "AppFrame/dialogs/WMerchantDlg.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/dialogs/WMsgBoxInput.h"
#include "Lobby/casino/WEntertainment.h"
#include "Lobby/casino/WOtherGame.h"
#include "Lobby/hall/LayoutAnimation.h"
#include "Lobby/hall/MoveLight.h"
#include "Lobby/hall/WHallCircular.h"
#include "Lobby/hall/WHallContent.h"
#include "Lobby/hall/WMsgBanner.h"
#include "Lobby/leaderboard/WLeaderboard.h"
#include "Lobby/match/WMatchInfo.h"
#include "Lobby/match/WMatchList.h"
#include "Lobby/profile/WMyInfoBar.h"
#include "Lobby/room/WChooseRoom.h"
#include "Lobby/room/WRoomList.h"
#include "Platform/actions/CallFunc.h"
#include "Platform/actions/ColorActions.h"
#include "Platform/actions/Repeat.h"
#include "Platform/actions/Sequence.h"
#include "Platform/actions/TransformActions.h"
#include "Platform/audio/AudioEngine.h"
#include "Platform/core/Log.h"
#include "ShopRewards/payment/WShop.h"
#include "ShopRewards/rewards/WGiftBagCentre.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VEditBox.h"
#include "VKControls/widgets/VImage.h"
#include "VKControls/windows/VPopupWnd.h"
#include "VKControls/windows/VWindow.h"

namespace {

// Depths inside the background window, bottom to top.
constexpr int kBarsDepth = 53;
// One above the bars, so the content covers them where they overlap.
constexpr int kContentLayerDepth = 54;
constexpr int kChooserBackDepth = 99;
constexpr int kChooserDepth = 100;
// Equal to the chooser's depth, so the order between the two is settled by the reorder in
// addSharedWindows.
constexpr int kBannerDepth = 100;
constexpr int kMatchInfoDepth = 151;
constexpr int kMoreGamesDepth = 152;
constexpr int kLeavePopupDepth = 200;
// Used in two parents: the background window for the panel, and the account bar for its check box
// and the second relogin button. Depths order only children of the same parent.
constexpr int kControlPanelDepth = 1600;
// Depths of the lists inside the chooser's pane.
constexpr int kRoomListDepth = 1;
constexpr int kMatchListDepth = 2;
constexpr int kCasinoListDepth = 4;
// Taken from the shop button's own depth: a button at 0 puts the animation at -10.
constexpr int kShopAnimationBelow = 10;
constexpr float kLightCZScale = 0.7f;
constexpr float kPromotionTurnSeconds = 3.0f;
constexpr float kFullTurn = 360.0f;
constexpr int kVerTypeOwn = 0;
constexpr int kVerTypeAndGame = 7;
constexpr std::uint8_t kQuickstartLightOpacity = 60;
constexpr std::uint8_t kQuickstartLightHigh = 255;
constexpr std::uint8_t kQuickstartLightLow = 30;
constexpr float kQuickstartLightWait = 0.3f;
constexpr float kQuickstartLightFade = 0.5f;
constexpr const char* kLabelFont = "sans";
constexpr int kLabelFontSize = 20;

// A missing section reads as "off", so the build steps can ask about flags without testing the
// section first.
bool flagIsOne(platform::Dictionary* section, const char* key) {
  return section != nullptr && section->integer(key) == 1;
}

// Asks only whether the key is there, not what it holds. A missing section has no keys, so
// optional widgets are simply left out.
bool hasKey(platform::Dictionary* section, const char* key) { return section != nullptr && section->contains(key); }

}  // namespace

SceneHall* SceneHall::create() { return platform::createAutoreleased<SceneHall>(); }

// The object is made once, on the first call, and is returned even when init fails, with only a
// log line to show for it. The build itself is run from here while the scene reports that it is
// not initialized, so callers need not call initialize themselves.
SceneHall* SceneHall::singleton() {
  // The reference from new is the scene's own, kept for the process.
  static SceneHall* scene = [] {
    auto* made = new SceneHall();
    if (!made->init()) {
      platform::Log::write("the lobby scene could not be built");
    }
    return made;
  }();
  if (!scene->isInitialized()) {
    scene->initialize();
  }
  return scene;
}

SceneHall::SceneHall() = default;

SceneHall::~SceneHall() = default;

bool SceneHall::init() {
  if (!GameScene::init()) {
    return false;
  }
  setSectionName(kSection);
  return true;
}

void SceneHall::onEnter() { GameScene::onEnter(); }

void SceneHall::onExit() { GameScene::onExit(); }

// Null has two causes, no layout at all or a layout without this section, and callers can't tell
// them apart.
platform::Dictionary* SceneHall::hallSection() const {
  platform::Dictionary* layout = UIConfig::sharedDict();
  return layout != nullptr ? layout->dictionary(kSection) : nullptr;
}

// The order of steps matters beyond stacking, because later steps use members set by earlier ones
// without a null check. The background window comes first as the parent of the bars, the bars
// before their buttons, the shop button before the shop animation placed from it, and the chooser
// before the lists that live in its pane. A new step must follow whatever it attaches to or
// measures.
void SceneHall::initialize() {
  controlLayer()->setName(kLayerName);
  GameScene::initialize();
  platform::Dictionary* hall = hallSection();
  if (hall == nullptr) {
    // The build goes on with a null section: optional parts drop out through hasKey and flagIsOne,
    // while the windows and lists that other code points to are still created.
    platform::Log::write("SceneHall: the layout has no \"%s\" section", kSection);
  }
  readMusic(hall);
  buildBackground(hall);
  buildBars(hall);
  buildBottomButtons(hall);
  buildTopBar(hall);
  buildPromotion(hall);
  buildControlPanel(hall);
  buildShopAndGift(hall);
  buildQuickStart(hall);
  buildShopAnimation(hall);
  buildOnlineCount(hall);
  buildActivityButton(hall);
  buildFocusAnimations(hall);
  buildCarousel(hall);
  buildChooser(hall);
  buildLists(hall);
  buildBindPanel(hall);
  m_bAutoEnterRoomList = flagIsOne(hall, "boAutoEnterRoomList");
  // Comes after buildLists, which creates the list and hides it.
  m_pRoomList->showRoomList();
  m_pMyInfoBar = WMyInfoBar::create();
  m_pMyInfoBar->setVisible(false);
  buildLeavePopup(hall);
  // Touches the pay buttons and two lights, so it can run only once the bars and the top bar are
  // built.
  hideUnpaidControls();
  m_pBindMobile = WBindMobile::create();
  m_pBindMobile->setVisible(false);
  // The info bar, the phone binding panel and the mobile binding window must exist by now, as this
  // step puts them on the control layer.
  addSharedWindows();
  setHintTags();
  // Runs last, when the widgets made by the steps above exist.
  if (VControl::AllowNavigate) {
    buildForDpad(hall);
  }
}

// Without a "bgm" entry neither the scene's music nor the preload is touched.
void SceneHall::readMusic(platform::Dictionary* hall) {
  std::string music = hall != nullptr ? hall->string("bgm") : "";
  if (!music.empty()) {
    setBackgroundMusic(music);
    platform::AudioEngine::shared().preloadBackgroundMusic(music);
  }
}

// Makes a button that reports to a method of this scene, reads its look from the section and
// attaches it at the given depth. With a null parent it is left outside the tree, and the caller
// must keep the pointer and attach it later, as buildBottomButtons does for the game button.
VButton* SceneHall::addButton(VControl* parent, platform::Dictionary* section, const char* key,
                              void (SceneHall::*member)(VControl*, platform::Point), int depth) {
  VButton* button = VButton::create(this, member);
  button->readFromPlist(section, key);
  if (parent != nullptr) {
    parent->addChild(button, depth);
  }
  return button;
}

// The touch setting is applied after the layout is read, so the argument has the last word.
// Decorations pass false.
VImage* SceneHall::addImage(VControl* parent, platform::Dictionary* section, const char* key, bool touchable) {
  VImage* image = VImage::create();
  image->readFromPlist(section, key);
  image->setCanTouch(touchable);
  if (parent != nullptr) {
    parent->addChild(image);
  }
  return image;
}

// Sets up the two nested parents of the lobby: the background window, which the bars, chooser and
// popups join later, and the content layer inside it for the hall content, the right-hand image
// and a leaderboard that isn't full screen.
void SceneHall::buildBackground(platform::Dictionary* hall) {
  m_pBack = VWindow::create();
  m_pBack->setFitScreen(true);
  m_pBack->readFromPlist(hall, "back");
  controlLayer()->addControl(m_pBack);
  m_pContent = VWindow::create();
  m_pBack->addChild(m_pContent, kContentLayerDepth);
  m_pHallContent = WHallContent::create();
  m_pHallContent->readFromPlist(hall, "hallContent");
  m_pContent->addChild(m_pHallContent.get(), 0);
  addLeaderboard();
  if (hasKey(hall, "imgright1")) {
    m_pImgRight1 = addImage(m_pContent, hall, "imgright1", false);
  }
}

// The leaderboard belongs to the shared layout, not to this scene, so one that already has a
// parent is left where it is. A full screen one goes straight onto the control layer; otherwise it
// lies in the content layer and is stacked with it.
void SceneHall::addLeaderboard() {
  CommonLayout* common = CommonLayout::singleton();
  if (!common->m_bHasLeaderboard || common->m_pLeaderboard->getParent() != nullptr) {
    return;
  }
  if (common->m_pLeaderboard->m_bFullScreen) {
    controlLayer()->addControl(common->m_pLeaderboard.get());
  } else {
    m_pContent->addChild(common->m_pLeaderboard.get());
  }
}

void SceneHall::buildBars(platform::Dictionary* hall) {
  m_pBgDown = VWindow::create();
  m_pBgDown->readFromPlist(hall, "bgdown");
  m_pBack->addChild(m_pBgDown, kBarsDepth);
  m_pBgAccCenter = VWindow::create();
  m_pBgAccCenter->readFromPlist(hall, "bgAccCenter");
  m_pBack->addChild(m_pBgAccCenter, kBarsDepth);
  m_pLightCZ = addImage(m_pBack, hall, "lightCZ", false);
  // Set after the layout is read, so this fixed scale applies whatever the section holds.
  m_pLightCZ->setScale(kLightCZScale);
  m_pLightDownShop = addImage(m_pBgDown, hall, "lightdownshop", false);
}

void SceneHall::buildBottomButtons(platform::Dictionary* hall) {
  m_pBtnBag = addButton(m_pBgDown, hall, "btnBag", &SceneHall::onBtnBagClicked);
  m_pBtnExchange = addButton(m_pBgDown, hall, "btnExchange", &SceneHall::onBtnExchangeClicked);
  // The help button is laid out only in D-pad builds.
  m_pBtnHallHelp = VButton::create(this, &SceneHall::onbtnHelpClick);
  // Two conditions apply: the layout must describe the button for it to be made, and hasOtherGame
  // must be on for it to be attached. With only the first met, the button exists but has no
  // parent; with neither, the member stays unset, so code using it must allow for both.
  if (hasKey(hall, "btnGame")) {
    m_pBtnGame = addButton(nullptr, hall, "btnGame", &SceneHall::onbtnGameClick);
    if (UIConfig::hasOtherGame) {
      m_pBgDown->addChild(m_pBtnGame.get());
    }
  }
  m_pBtnFeedback = addButton(m_pBgDown, hall, "btnFeedback", &SceneHall::onBtnFeedbackClicked);
}

// Fills the account bar. The gold and silver fields are buttons themselves and share their
// handlers with the pay buttons placed inside them, so a press on the field or on its pay button
// does the same thing. The head picture and its background are paired in the same way.
void SceneHall::buildTopBar(platform::Dictionary* hall) {
  VWindow* top = m_pBgAccCenter;
  m_pImgTxtName = addImage(top, hall, "imgtxtname", false);
  m_pNickname = VLabelTTF::create("", kLabelFont, kLabelFontSize);
  m_pNickname->readFromPlist(hall, "nikename");
  top->addChild(m_pNickname.get());
  m_pImgTxtGold = addButton(top, hall, "imgtxtgold", &SceneHall::onBtnShopClicked);
  m_pImgGoldIcon = addImage(top, hall, "imggoldIcon", false);
  m_pLbGold = VLabelTTF::create("", kLabelFont, kLabelFontSize);
  m_pLbGold->readFromPlist(hall, "lbGold");
  top->addChild(m_pLbGold.get());
  m_pImgTxtSilver = addButton(top, hall, "imgtxtSilver", &SceneHall::onBtnGameShopClicked);
  m_pImgSilverIcon = addImage(top, hall, "imgSilverIcon", false);
  m_pLbSilver = VLabelTTF::create("", kLabelFont, kLabelFontSize);
  m_pLbSilver->readFromPlist(hall, "lbSilver");
  top->addChild(m_pLbSilver.get());
  // A child of the gold field, so its layout position counts from that field and it moves and
  // hides along with it.
  m_pBtnPay = addButton(m_pImgTxtGold.get(), hall, "btnPay", &SceneHall::onBtnShopClicked);
  m_pBtnPay2 = addButton(m_pImgTxtSilver.get(), hall, "btnPay2", &SceneHall::onBtnGameShopClicked);
  // The frame, the leaderboard button and the account sign are optional; their members stay unset
  // when the layout leaves them out.
  if (flagIsOne(hall, "boHasFrame")) {
    m_pHeadFrame = addImage(top, hall, "headFrame", false);
  }
  m_pHeadBg = addButton(top, hall, "headbg", &SceneHall::onbtnAccCenterClick);
  m_pHeadPic = addButton(m_pHeadBg.get(), hall, "headPic", &SceneHall::onbtnAccCenterClick);
  if (hasKey(hall, "btnLeaderboard")) {
    m_pBtnLeaderboard = addButton(m_pBgDown, hall, "btnLeaderboard", &SceneHall::onbtnLeaderboardClick);
  }
  if (hasKey(hall, "accCenterSign")) {
    m_pAccCenterSign = addImage(top, hall, "accCenterSign", false);
  }
  m_pBtnShare = addButton(top, hall, "btnShare", &SceneHall::onbtnShareClick);
  // The share button is hidden rather than left out, so the member is valid in every
  // configuration.
  if (UIConfig::closeShare || UIConfig::verType == kVerTypeAndGame) {
    m_pBtnShare->setVisible(false);
  }
}

// The button is made for every verType, but only type 0 shows it and gets the turning light. For
// other types m_pImgLightPromotion is not set here.
void SceneHall::buildPromotion(platform::Dictionary* hall) {
  m_pBtnPromotion = addButton(m_pBgAccCenter, hall, "btnPromotion", &SceneHall::onbtnPromotionClick);
  if (UIConfig::verType != kVerTypeOwn) {
    m_pBtnPromotion->setVisible(false);
    return;
  }
  m_pImgLightPromotion = addImage(m_pBgAccCenter, hall, "imgLightPromotion", false);
  platform::Size light = m_pImgLightPromotion->getContentSize();
  platform::Size button = m_pBtnPromotion->getContentSize();
  platform::Point at = m_pBtnPromotion->getPosition();
  // Centres the light on the button, with both positions taken as lower left corners. A button at
  // x = 100, 80 wide, with a light 120 wide gives 100 + (80 - 120) / 2 = 80, so the light sticks
  // out 20 on each side.
  m_pImgLightPromotion->setPosition(at.x + (button.width - light.width) / 2, at.y + (button.height - light.height) / 2);
  // One round is a full turn, so each repeat starts at the angle where the last one ended and no
  // jump is seen.
  m_pImgLightPromotion->runAction(
      platform::RepeatForever::create(platform::RotateBy::create(kPromotionTurnSeconds, kFullTurn)));
}

// The check box and the panel it opens have different parents: the box sits in the account bar,
// the panel in the background window. Hiding the bar therefore doesn't hide an open panel.
void SceneHall::buildControlPanel(platform::Dictionary* hall) {
  m_pCtrlPnlBox = VCheckBox::create(this, &SceneHall::onCbOpenCtrlPnlClick);
  m_pCtrlPnlBox->readFromPlist(hall, "cbOpenCtrlPnl");
  m_pBgAccCenter->addChild(m_pCtrlPnlBox, kControlPanelDepth);
  m_pCtrlPnl = VWindow::create();
  m_pCtrlPnl->readFromPlist(hall, "wCtrlPnl");
  m_pCtrlPnl->setVisible(false);
  // Above the content layer and the chooser: the open panel covers the room cards.
  m_pBack->addChild(m_pCtrlPnl, kControlPanelDepth);
  // The notice, settings and relogin buttons are described inside the panel's own section, while
  // "relogin2" is read from the lobby's.
  platform::Dictionary* panel = VControl::getSectionByKey(hall, "wCtrlPnl");
  m_pBtnNotice = addButton(m_pCtrlPnl, panel, "btnNotice", &SceneHall::onNoticeClick);
  m_pBtnSet = addButton(m_pCtrlPnl, panel, "btnSet", &SceneHall::onbtnSetClick);
  m_pBtnRelogin = addButton(m_pCtrlPnl, panel, "relogin", &SceneHall::onReLoginClick);
  // A second way to the same relogin handler, outside the panel. It starts hidden.
  m_pRelogin2 = addButton(m_pBgAccCenter, hall, "relogin2", &SceneHall::onReLoginClick, kControlPanelDepth);
  m_pRelogin2->setVisible(false);
}

void SceneHall::buildShopAndGift(platform::Dictionary* hall) {
  // "ShopUpDown" set to 1 puts the shop button in the account bar; any other value, or none, puts
  // it in the bottom bar.
  VWindow* shopParent = flagIsOne(hall, "ShopUpDown") ? m_pBgAccCenter : m_pBgDown;
  m_pBtnShop = addButton(shopParent, hall, "btnShop", &SceneHall::onBtnShopClicked);
  // The key that is present picks both the section and the parent. They must change together,
  // since a layout position only makes sense in the bar it was written for.
  bool giftUp = hasKey(hall, "btnGift_up");
  m_pBtnGift = addButton(giftUp ? m_pBgAccCenter : m_pBgDown, hall, giftUp ? "btnGift_up" : "btnGift",
                         &SceneHall::onbtnGiftClick);
  if (WGiftBagCentre* centre = WGiftBagCentre::shared()) {
    // Copied once, after the layout has placed the button, and counted within the bar that holds
    // it. Moving the button later doesn't update the centre's copy.
    centre->m_ptGiftButton = m_pBtnGift->getPosition();
  }
}

void SceneHall::buildQuickStart(platform::Dictionary* hall) {
  m_pBtnQuickStart = addButton(m_pBgDown, hall, "btnquickstart", &SceneHall::onbtnQuickStartClick);
  // Keeps the laid-out position, so it is still known if the button is moved later.
  m_ptQuickStart = m_pBtnQuickStart->getPosition();
  m_pQuickstartSweep = MoveLight::create();
  if (m_pQuickstartSweep != nullptr) {
    // The sweep has to be read before it is played, because play builds its actions from the
    // values read here.
    m_pQuickstartSweep->readFromPlist(hall, "mlQuickstart");
    m_pBtnQuickStart->addChild(m_pQuickstartSweep.get());
    m_pQuickstartSweep->play();
  }
  // The sweep, this animation and the light below are children of the button, so they follow it
  // when it moves or hides. Each is optional, and the code goes on without it.
  m_pAniQuickstart = layoutanim::create(VControl::getSectionByKey(hall, "aniQuickstart"));
  if (m_pAniQuickstart != nullptr) {
    m_pBtnQuickStart->addChild(m_pAniQuickstart.get());
    layoutanim::playFirst(m_pAniQuickstart.get());
  }
  if (!hasKey(hall, "quickstartLight")) {
    return;
  }
  m_pQuickstartLight = addImage(m_pBtnQuickStart.get(), hall, "quickstartLight", false);
  m_pQuickstartLight->setBlendFunc(VImage::kBlendDestinationColor, VImage::kBlendOne);
  m_pQuickstartLight->setOpacity(kQuickstartLightOpacity);
  // One round takes 0.3 + 0.5 + 0.5 + 0.5 = 1.8 seconds: wait, brighten to 255, hold, dim to 30.
  // The starting opacity of 60 is seen only in the first round; later ones begin at 30.
  auto* pulse = platform::Sequence::create({platform::DelayTime::create(kQuickstartLightWait),
                                            platform::FadeTo::create(kQuickstartLightFade, kQuickstartLightHigh),
                                            platform::DelayTime::create(kQuickstartLightFade),
                                            platform::FadeTo::create(kQuickstartLightFade, kQuickstartLightLow)});
  m_pQuickstartLight->runAction(platform::RepeatForever::create(pulse));
}

void SceneHall::buildShopAnimation(platform::Dictionary* hall) {
  platform::Dictionary* section = VControl::getSectionByKey(hall, "aniShop");
  m_pAniShop = layoutanim::create(section);
  if (m_pAniShop == nullptr) {
    return;
  }
  // Here "pos" is an offset from the shop button, not a place in the bar, so the position that
  // create set is replaced. A button at (300, 40) with "pos" (5, -10) puts the animation at (305,
  // 30). The button must already be placed.
  platform::Point offset = layoutanim::offset(section);
  platform::Point shop = m_pBtnShop->getPosition();
  m_pAniShop->setPosition(shop.x + offset.x, shop.y + offset.y);
  m_pBgDown->addChild(m_pAniShop.get(), m_pBtnShop->getZOrder() - kShopAnimationBelow);
  layoutanim::playFirst(m_pAniShop.get());
}

// The address is kept even when the layout has no label for the number, so the two parts can be
// present separately. Without an "online" section both members are left as they were.
void SceneHall::buildOnlineCount(platform::Dictionary* hall) {
  platform::Dictionary* online = VControl::getSectionByKey(hall, "online");
  if (online == nullptr) {
    return;
  }
  m_sOnlineUrl = online->string("url");
  if (online->contains("lbOnlineNumber")) {
    m_pLbOnlineNumber = VLabelTTF::create("", kLabelFont, kLabelFontSize);
    m_pLbOnlineNumber->readFromPlist(online, "lbOnlineNumber");
    // Clears any caption the layout gave, so the label stays blank until a number is set.
    m_pLbOnlineNumber->setCaption("");
    m_pBgDown->addChild(m_pLbOnlineNumber.get());
  }
}

void SceneHall::buildActivityButton(platform::Dictionary* hall) {
  // Follows the same rule as the gift button: an "_up" key moves it to the account bar, and
  // without one it goes to the bottom bar.
  bool up = hasKey(hall, "btnActivity_up");
  m_pBtnActivity = addButton(up ? m_pBgAccCenter : m_pBgDown, hall, up ? "btnActivity_up" : "btnActivity",
                             &SceneHall::onbtnActivityClick);
  // Gives the scene a callback tied to the drawing of this button.
  m_pBtnActivity->m_pfnOnDraw = VSenderCallback(this, &SceneHall::onBtnActivityOnDraw);
}

// Each name serves both as the layout key and as the key in m_focusAnimations. A name with no
// section, or whose animation can't be made, gets no entry, so a lookup must allow for a missing
// one.
void SceneHall::buildFocusAnimations(platform::Dictionary* hall) {
  for (const char* name : kFocusAnimationNames) {
    platform::Dictionary* section = VControl::getSectionByKey(hall, name);
    if (section == nullptr) {
      continue;
    }
    platform::KeyframeAnimation* animation = layoutanim::create(section);
    if (animation == nullptr) {
      continue;
    }
    // They start hidden and not playing; whoever shows one must also start it.
    animation->setVisible(false);
    m_pBgDown->addChild(animation);
    m_focusAnimations[name] = animation;
  }
}

// Prepares the phone binding panel and the carousel. The panel gets no parent here;
// addSharedWindows puts it on the control layer.
void SceneHall::buildCarousel(platform::Dictionary* hall) {
  m_pBindPhone = VWindow::create();
  m_pBindPhone->setVisible(false);
  m_pBindPhoneInner = VWindow::create();
  m_pBindPhone->addChild(m_pBindPhoneInner.get());
  // The flag is only stored: the carousel is created and attached either way.
  m_bNoCircular = flagIsOne(hall, "boNoCircular");
  m_pHallCircular = WHallCircular::create();
  // With "haveMatch" on the lobby is built as with it off: the lists do not
  // exist yet at this step and stay hidden until the chooser shows them.
  if (UIConfig::isHaveMatch()) {
    platform::Log::write("SceneHall: \"haveMatch\" is on; the lobby is laid out as without it");
  }
  m_pHallCircular->readFromPlist(hall, "hallCircular");
  m_pBack->addChild(m_pHallCircular.get());
}

// The chooser and its optional back are separate children of the background window, at depths 100
// and 99, so the back lies directly under the chooser. Both start hidden, and since neither
// contains the other, each must be shown and hidden on its own.
void SceneHall::buildChooser(platform::Dictionary* hall) {
  m_pChooseRoom = WChooseRoom::create();
  m_pChooseRoom->readFromPlist(hall, "wChooseRoom");
  m_pChooseRoom->setVisible(false);
  m_pBack->addChild(m_pChooseRoom, kChooserDepth);
  if (hasKey(hall, "wChooseRoomBack")) {
    m_pChooseRoomBack = VWindow::create();
    m_pChooseRoomBack->readFromPlist(hall, "wChooseRoomBack");
    m_pChooseRoomBack->setVisible(false);
    m_pBack->addChild(m_pChooseRoomBack, kChooserBackDepth);
  }
}

void SceneHall::buildLists(platform::Dictionary* hall) {
  // The room, match and casino lists go into the chooser's pane, so showing one of them has no
  // visible effect while the chooser is hidden. The list of other games is different: it lies in
  // the background window, above the chooser.
  VWindow* pane = m_pChooseRoom->getBackWindow();
  m_pRoomList = WRoomList::create();
  m_pRoomList->readFromPlist(hall, "roomlist");
  m_pRoomList->setVisible(false);
  pane->addChild(m_pRoomList, kRoomListDepth);
  m_pMatchList = WMatchList::create();
  m_pMatchList->registerIn(controlLayer());
  m_pMatchList->readFromPlist(hall, "matchlist");
  m_pMatchList->setVisible(false);
  pane->addChild(m_pMatchList, kMatchListDepth);
  m_pEntertainment = WEntertainment::create();
  m_pEntertainment->readFromPlist(hall, "entertainmentlist");
  m_pEntertainment->setVisible(false);
  pane->addChild(m_pEntertainment, kCasinoListDepth);
  WMatchInfo* matchInfo = WMatchInfo::singleton();
  // The match window is a single shared object that may already be attached somewhere, and a node
  // can't be given a second parent.
  if (matchInfo->getParent() == nullptr) {
    m_pBack->addChild(matchInfo, kMatchInfoDepth);
  }
  m_pOtherGame = WOtherGame::create();
  m_pOtherGame->readFromPlist(hall, "gamelist");
  m_pOtherGame->setVisible(false);
  m_pBack->addChild(m_pOtherGame, kMoreGamesDepth);
  if (hasKey(hall, "imgGameTitle")) {
    m_pImgGameTitle = addImage(m_pBack, hall, "imgGameTitle", false);
  }
  // The order here is what the index passed to panel means: 0 the hall content, 1 matches, 2
  // rooms, 3 other games, 4 the casino list. Changing it changes which window each index returns.
  m_apPanels = {m_pHallContent.get(), m_pMatchList, m_pRoomList, m_pOtherGame, m_pEntertainment};
}

// Builds the popup from nested sections: "wLeaveHint" for the window, then "wLeaveHintBack" inside
// it for the pane that holds the picture, the buttons and the text.
void SceneHall::buildLeavePopup(platform::Dictionary* hall) {
  m_pLeaveHint = VPopupWnd::create();
  m_pLeaveHint->readFromPlist(hall, "wLeaveHint");
  m_pLeaveHint->setVisible(false);
  m_pBack->addChild(m_pLeaveHint.get(), kLeavePopupDepth);
  platform::Dictionary* popup = VControl::getSectionByKey(hall, "wLeaveHint");
  m_pLeaveHintBack = VWindow::create();
  m_pLeaveHintBack->readFromPlist(popup, "wLeaveHintBack");
  m_pLeaveHint->addChild(m_pLeaveHintBack.get());
  platform::Dictionary* back = VControl::getSectionByKey(popup, "wLeaveHintBack");
  // A layout without the nested pane section can describe the picture, buttons and text directly
  // in the popup's section.
  platform::Dictionary* inner = back != nullptr ? back : popup;
  m_pImgMiniGameHint = addImage(m_pLeaveHintBack.get(), inner, "imgMiniGameHint", false);
  // The three buttons share one handler, so the control passed to it is what tells the choices
  // apart.
  m_pBtnLeave = addButton(m_pLeaveHintBack.get(), inner, "btnLeave", &SceneHall::askLeaveHall);
  m_pBtnDontLeave = addButton(m_pLeaveHintBack.get(), inner, "btnDontLeave", &SceneHall::askLeaveHall);
  m_pBtnDontLeaveAndPlayMiniGame =
      addButton(m_pLeaveHintBack.get(), inner, "btnDontLeaveAndPlayMiniGame", &SceneHall::askLeaveHall);
  m_pLbLeaveHint = VRichText::create();
  m_pLbLeaveHint->readFromPlist(inner, "lbLeaveHint");
  m_pLeaveHintBack->addChild(m_pLbLeaveHint.get());
  // The popup's own "leaveHint" wins, the lobby's is used when that is empty, and with neither the
  // caption is set to an empty text.
  std::string hint = popup != nullptr ? popup->string("leaveHint") : "";
  if (hint.empty() && hall != nullptr) {
    hint = hall->string("leaveHint");
  }
  m_pLbLeaveHint->setCaption(hint);
}

// Without a shop, or with one that has no channel, the two pay buttons and two lights are hidden
// but stay in the tree, so their members remain valid. The shop button and the gold and silver
// fields are not touched.
void SceneHall::hideUnpaidControls() {
  if (WShop::shared() != nullptr && WShop::shared()->hasShopChannel()) {
    return;
  }
  m_pBtnPay->setVisible(false);
  m_pBtnPay2->setVisible(false);
  m_pLightDownShop->setVisible(false);
  m_pLightCZ->setVisible(false);
}

// Skips null and anything the layer already holds. That lets addSharedWindows name a window
// directly and also meet it in the shared list without adding it twice.
void SceneHall::addToLayer(VControl* control) {
  if (control != nullptr && !controlLayer()->hasControl(control)) {
    controlLayer()->addControl(control);
  }
}

// Puts the top-level windows on the control layer, sets the key handlers and takes over the
// message banner. Many of these windows belong to CommonLayout and not to this scene, so they may
// already exist or be attached when this runs.
void SceneHall::addSharedWindows() {
  CommonLayout* common = CommonLayout::singleton();
  addToLayer(common->m_pFunctionPrompt.get());
  addToLayer(common->m_pMerchantDlg.get());
  addToLayer(m_pMyInfoBar.get());
  addToLayer(m_pBindPhone.get());
  addToLayer(m_pBindMobile.get());
  for (VControl* window : common->sharedWindows()) {
    // The match information lies in the background window, under the
    // chooser; as a top-level control too it would be drawn twice.
    if (window != WMatchInfo::singleton()) {
      addToLayer(window);
    }
  }
  addToLayer(common->m_pMsgBox.get());
  // The input box is created on first need and stored in the shared layout, so later users find
  // the same one.
  if (!common->m_pMsgBoxInput) {
    common->m_pMsgBoxInput = WMsgBoxInput::create();
  }
  addToLayer(common->m_pMsgBoxInput.get());
  // Only the first callback, for the back key, does the lobby's own work; the rest go to one
  // shared handler.
  controlLayer()->setOnKeypadClicked(this, &SceneHall::onKeypadBackClicked, &SceneHall::onKeypadIgnored,
                                     &SceneHall::onKeypadIgnored, &SceneHall::onKeypadIgnored,
                                     &SceneHall::onKeypadIgnored, &SceneHall::onKeypadIgnored,
                                     &SceneHall::onKeypadIgnored);
  if (WMsgBanner* banner = CommonLayout::singleton()->msgBanner()) {
    // The banner is shared and may still hang in another parent, which has to let go of it before
    // the background window can take it.
    if (banner->getParent() != nullptr) {
      banner->removeFromParent(false);
    }
    m_pBack->addChild(banner, kBannerDepth);
    // At the same depth the chooser, when open, covers the marquee under its tab bar.
    m_pBack->reorderChild(m_pChooseRoom, kChooserDepth);
  }
}

// Needs all six buttons to exist. The help button is created in buildBottomButtons even where it
// is not laid out, so tagging it here works in every build.
void SceneHall::setHintTags() {
  m_pHeadPic->setHintTag(kHintHead);
  m_pBtnPay->setHintTag(kHintPay);
  m_pBtnHallHelp->setHintTag(kHintHelp);
  m_pBtnBag->setHintTag(kHintBag);
  m_pBtnExchange->setHintTag(kHintExchange);
  m_pBtnGift->setHintTag(kHintGift);
}

// An index out of range gives null, so callers must test the result. The check comes before the
// cast, since -1 would turn into a huge unsigned index.
VWindow* SceneHall::panel(int index) const {
  if (index < 0 || index >= kPanelCount) {
    return nullptr;
  }
  return m_apPanels[static_cast<std::size_t>(index)];
}
