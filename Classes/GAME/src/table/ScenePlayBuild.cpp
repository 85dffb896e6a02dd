/*
 * Builds the table scene's controls once and then fills them from a named layout section, as often
 * as the section changes. initialize makes bare controls, hangs them on the back window or the
 * control layer and connects their callbacks; load later gives them their layout entries and makes
 * the keyframe animations. The controls have to exist before load, because reading skips a null
 * pointer and load does not read the same section twice in a row. A control that could not be made
 * stays null in its member, so code that uses these members has to check them. Animations differ
 * from controls: they are made during load and replaced when another section brings its own.
 */
#include <cstdio>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "GAME/seat/WMJPlayerFace.h"
#include "GAME/seat/WPlayerInfo.h"
#include "GAME/settlement/WBalance.h"
#include "GAME/table/MJCardSprite.h"
#include "GAME/table/ScenePlay.h"
#include "GAME/table/TableGameType.h"
#include "GAME/tablewin/WAutoOutCard.h"
#include "GAME/tablewin/WHandselPool.h"
#include "GAME/tablewin/WNetBattery.h"
#include "GAME/tablewin/WPiao.h"
#include "GAME/tablewin/WTableControlPanel.h"
#include "GAME/widgets/BirdSprite.h"
#include "GAME/widgets/SocialTableHooks.h"
#include "GAME/widgets/VTimer.h"
#include "GAME/widgets/WCPGBar.h"
#include "GAME/widgets/WDoubleHint.h"
#include "GAME/widgets/WEmotion.h"
#include "GAME/widgets/WJackPot.h"
#include "Lobby/profile/WOPInstruction.h"
#include "Platform/actions/KeyframeAnimation.h"
#include "Platform/audio/AudioEngine.h"
#include "Platform/core/Log.h"
#include "Platform/render/Sprite.h"
#include "Platform/storage/Value.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelBMFont.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"
#include "VKControls/windows/VPopupWnd.h"
#include "VKControls/windows/VWindow.h"

namespace {

// Children of the back window are stacked by these values: buttons at 110, the control panel at
// 115, the piao chooser at 120 and the table info at 2000, over the default of 0. kAnimationDepth
// is not compared with them, since it orders children of the scene and of the special-hand
// animation.
constexpr int kTableInfoDepth = 2000;
constexpr int kButtonDepth = 110;
constexpr int kPiaoDepth = 120;
// The open control panel lies over the turn clock in the middle.
constexpr int kControlPanelDepth = 115;
constexpr int kAnimationDepth = 100;

// Adds a made control to a parent; a control that could not be made is
// left out with a log line, so the table still opens.
template <class T>
T* addTo(platform::Node* parent, T* control, const char* what, int depth = 0) {
  if (control == nullptr) {
    platform::Log::write("the table could not make its %s", what);
    return nullptr;
  }
  // With a null parent the control is still returned, but hangs nowhere. This happens to the
  // order-list title when its frame could not be made.
  if (parent != nullptr) {
    parent->addChild(control, depth);
  }
  return control;
}

// The counterpart of addTo for windows that lie directly on the control layer. The layer itself is
// not checked, so it must exist, and no depth can be chosen.
template <class T>
T* addToLayer(VUIManager* layer, T* control, const char* what) {
  if (control == nullptr) {
    platform::Log::write("the table could not make its %s", what);
    return nullptr;
  }
  layer->addControl(control);
  return control;
}

// Both null cases are skipped quietly: a control that addTo could not make, and a sub-section the
// layout does not have. In either case the control keeps whatever it had before, which lets
// readSectionControls run straight through without checks of its own.
void readControl(VControl* control, platform::Dictionary* section, const char* key) {
  if (control != nullptr && section != nullptr) {
    control->readFromPlist(section, key);
  }
}

}  // namespace

// The back window comes first because the later steps add children to it. Navigation comes last
// because it registers the back window and the menu button by name, and both must have been made
// by then.
void ScenePlay::initialize() {
  SceneGame::initialize();
  buildBackWindow();
  buildTableControls();
  buildSeatControls();
  buildLayerWindows();
  addSharedWindows();
  controlLayer()->setOnKeypadClicked(this, &ScenePlay::onKeypadBackClicked, &ScenePlay::onKeypadMenuClicked,
                                     &ScenePlay::onKeypadLeft, &ScenePlay::onKeypadRight, &ScenePlay::onKeypadUp,
                                     &ScenePlay::onKeypadDown, &ScenePlay::onKeypadCentre);
  m_bOrdListOpen = false;
  if (VControl::AllowNavigate) {
    registerNavigation();
  }
}

// The D-pad's names of the table, and the picture that explains the
// remote's keys at the table.
void ScenePlay::registerNavigation() {
  m_pBackWindow->m_pfnOnNavigate = VNavigateCallback(this, &ScenePlay::onBackNavigateKey);
  if (m_pBtnMenu != nullptr) {
    controlLayer()->RegisterControl("btnmenu", m_pBtnMenu);
  }
  controlLayer()->RegisterControl("allcontrol", m_pBackWindow);
  controlLayer()->loadLayout("pic2/layout_game.txt");
  // The help window belongs to CommonLayout and may already be on this layer through the shared
  // windows, so it is added only when the layer does not have it.
  if (WOPInstruction* help = CommonLayout::singleton()->m_pOPInstruction.get();
      help != nullptr && !controlLayer()->hasControl(help)) {
    controlLayer()->addControl(help);
  }
  if (WEmotion* emotion = table::emotionPanel()) {
    controlLayer()->RegisterControl("Emotion", emotion);
  }
}

// The arrows are the table's own walk (navigateByKey), which moves my hand
// once per key; answering them here as well would move it twice whenever a
// navigation layout holds the back window.
int ScenePlay::onBackNavigateKey(VControl* node, int key) {
  // The range test needs the four arrow codes to be consecutive, with left the lowest and down the
  // highest. Arrows give 0, meaning not handled here; another key gives 1 only when
  // onWBackNavigate took it.
  if (key >= VKEY_LEFT && key <= VKEY_DOWN) {
    return 0;
  }
  return onWBackNavigate(node, key) ? 1 : 0;
}

void ScenePlay::buildBackWindow() {
  m_pBackWindow = VWindow::create();
  m_pBackWindow->setFitScreen(true);
  m_pBackWindow->setOnTouches(this, nullptr, nullptr, &ScenePlay::onBackTouchEnded);
  m_pBackWindow->setOnVisit(this, &ScenePlay::onWBackVisit);
  controlLayer()->addControl(m_pBackWindow);
  // The table helpers get the same window, so code outside the scene can reach it without going
  // through ScenePlay.
  table::setBackWindow(m_pBackWindow);
  for (auto& image : m_pBackImg) {
    image = addTo(m_pBackWindow, VImage::create(), "back image");
    if (image != nullptr) {
      image->setEnabled(false);
    }
  }
}

// The controls are made here without place or picture; readSectionControls supplies both. A new
// control therefore needs a line in each of the two methods, and the key used there must exist in
// the layout of both game types or be skipped for one of them.
void ScenePlay::buildTableControls() {
  VWindow* back = m_pBackWindow;
  m_pTimeBack = addTo(back, VWindow::create(), "clock back");
  m_pTableInfo = addTo(back, VWindow::create(), "table info", kTableInfoDepth);
  setHidden(m_pTableInfo);
  // The four labels are children of the back window, although their layout entries lie inside
  // "tableInfo". Hiding m_pTableInfo therefore does not hide them; they need to be hidden on their
  // own.
  m_pRate = addTo(back, VLabelTTF::create(), "rate label");
  m_pTableName = addTo(back, VLabelTTF::create(), "table name");
  m_pTableID = addTo(back, VLabelTTF::create(), "table line");
  m_pMatchHint = addTo(back, VLabelTTF::create(), "match hint");
  m_pMJTable = addTo(back, VWindow::create(), "table picture");
  setHidden(m_pMJTable);
  m_pTime = addTo(back, VLabelTTF::create(), "clock");
  m_pBtnReady = addTo(back, VButton::create(this, &ScenePlay::onBtnReady), "ready button");
  m_pBtnMenu = addTo(back, VButton::create(this, &ScenePlay::onMenuButtonClick), "menu button");
  m_pHandselPool = addTo(back, WHandselPool::create(), "bonus pool");
  if (m_pHandselPool != nullptr) {
    m_pHandselPool->setHandselPoolState(true);
  }
  m_pBtnNewQuickPay =
      addTo(back, VButton::create(this, &ScenePlay::onbtnOpenNewQuickPayClick), "quick-pay button", kButtonDepth);
  m_pCtrlPanel = addTo(back, WTableControlPanel::create(), "control panel", kControlPanelDepth);
  m_pBtnEmotion = addTo(back, VButton::create(this, &ScenePlay::onBtnEmotionClick), "emotion button", kButtonDepth);
  m_pBtnOrdList = addTo(back, VButton::create(this, &ScenePlay::onbtnOrdListClick), "order-list button");
  m_pNetBattery = addTo(back, WNetBattery::create(), "network window");
}

// Faces are made for all kMaxSeats seats whatever the game type, because the scene is built once
// while the type can change between loads. readSectionControls decides later which faces the
// current table uses.
void ScenePlay::buildSeatControls() {
  VWindow* back = m_pBackWindow;
  for (int seat = 0; seat < kMaxSeats; ++seat) {
    WMJPlayerFace* face = addTo(back, WMJPlayerFace::create(), "seat face");
    m_pPlayerFace[static_cast<std::size_t>(seat)] = face;
    // The null stays in the array at its own index, so the remaining seats keep their numbers.
    if (face == nullptr) {
      continue;
    }
    face->setVisible(false);
    // One click handler serves all the faces; the tag carries the seat number that tells them
    // apart.
    face->setTag(seat);
    face->setOnTouches(this, nullptr, nullptr, &ScenePlay::onPlayerFaceClick);
  }
  m_pTimer = addTo(back, VTimer::create(), "turn timer");
  m_pBtnAutoOutCard = addTo(back, VButton::create(this, &ScenePlay::onBtnAutoOutCardClick), "auto-play button");
  m_pBtnMiniTiger = addTo(back, VButton::create(this, &ScenePlay::onBtnMiniTigerClick), "slot-machine button");
  m_pBtnTing = addTo(back, VButton::create(), "ting button");
  // This button is created without a click handler and follows the whole touch instead: began,
  // moved and ended. The range callback receives a bool pointer through which onTingRange gives
  // its answer on whether a point counts as on the button.
  if (m_pBtnTing != nullptr) {
    m_pBtnTing->setVisible(false);
    m_pBtnTing->setOnTouches(this, &ScenePlay::onTingTouchBegan, &ScenePlay::onTingTouchMoved,
                             &ScenePlay::onTingTouchEnded);
    m_pBtnTing->m_pfnInRange = VRangeCallback(this, &ScenePlay::onTingRange);
  }
}

// Most windows here go straight onto the control layer, while the piao chooser and the seats' piao
// marks are children of the back window and so share its stacking with the table controls.
void ScenePlay::buildLayerWindows() {
  VUIManager* layer = controlLayer();
  m_pCPGBar = addToLayer(layer, WCPGBar::create(), "claim bar");
  setHidden(m_pCPGBar);
  m_pTingPanel = addToLayer(layer, VWindow::create(), "ting panel");
  setHidden(m_pTingPanel);
  m_pOrdListFrame = addToLayer(layer, VWindow::create(), "order-list frame");
  // Parked past the right edge until the ranking button slides it in.
  setHidden(m_pOrdListFrame);
  m_pImgOrdListFrameTitle = addTo(m_pOrdListFrame, VImage::create(), "order-list title");
  setHidden(m_pImgOrdListFrameTitle);
  m_pPiao = addTo(m_pBackWindow, WPiao::create(), "piao chooser", kPiaoDepth);
  setHidden(m_pPiao);
  m_pCallBoard = addToLayer(layer, VWindow::create(), "dice board");
  setHidden(m_pCallBoard);
  m_pBalance = addToLayer(layer, WBalance::create(), "settlement");
  if (m_pBalance != nullptr) {
    // Hiding comes before setOnVisible, so this first change of visibility cannot reach
    // onBalanceVisible while the scene is still being built.
    m_pBalance->setVisible(false);
    m_pBalance->setOnVisible(this, &ScenePlay::onBalanceVisible);
  }
  m_pPlayerInfo = addToLayer(layer, WPlayerInfo::create(), "player info");
  setHidden(m_pPlayerInfo);
  for (int seat = 0; seat < kMaxSeats; ++seat) {
    auto index = static_cast<std::size_t>(seat);
    m_pImgShowPiao[index] = addTo(m_pBackWindow, VImage::create(), "piao mark");
    m_pLbShowPiao[index] = addTo(m_pBackWindow, VLabelBMFont::create(), "piao label");
    setHidden(m_pImgShowPiao[index]);
    setHidden(m_pLbShowPiao[index]);
  }
  WDoubleHint* doubleHint = addToLayer(layer, WDoubleHint::create(), "doubling hint");
  // The member has the base type VPopupWnd; the local pointer keeps the WDoubleHint type for
  // setOnBack. The parts are built only when the hint exists, as they need it for their parent.
  m_pDoubleHint = doubleHint;
  if (doubleHint != nullptr) {
    doubleHint->setOnBack(VSenderCallback(this, &ScenePlay::onDoubleHintBack));
    doubleHint->setVisible(false);
    buildDoubleHintControls();
  }
}

// The buttons and gold labels are siblings of the win and lost windows, not their children.
// Showing or hiding one of those two windows leaves the labels and buttons as they are, so a
// change of question has to switch them separately.
void ScenePlay::buildDoubleHintControls() {
  m_pDoubleWin = addTo(m_pDoubleHint, VWindow::create(), "doubling win part");
  m_pDoubleLost = addTo(m_pDoubleHint, VWindow::create(), "doubling lost part");
  m_pBtnHuInDoubleHint =
      addTo(m_pDoubleHint, VButton::create(this, &ScenePlay::onBtnHuInDoubleHintClick), "doubling win button");
  m_pBtnDoubleInDoubleHint =
      addTo(m_pDoubleHint, VButton::create(this, &ScenePlay::onBtnDoubleInDoubleHintClick), "double button");
  m_pLbDoubleWinGold = addTo(m_pDoubleHint, VLabelBMFont::create(), "doubling win label");
  m_pLbDoubleHint = addTo(m_pDoubleHint, VLabelTTF::create(), "doubling hint label");
  m_pLbDoubleLostGold = addTo(m_pDoubleHint, VLabelBMFont::create(), "doubling lost label");
}

// These windows are owned outside the scene and are only attached here. The final loop asks
// hasControl first because a window added by the steps above may also be in the shared list.
void ScenePlay::addSharedWindows() {
  VUIManager* layer = controlLayer();
  if (WAutoOutCard* autoPlay = CommonLayout::singleton()->m_pAutoOutCard.get()) {
    layer->addControl(autoPlay);
  }
  // The quick-phrase panel waits hidden for the emotion button; the jackpot
  // panel shows itself when the room's pot reports.
  if (WEmotion* emotion = table::emotionPanel()) {
    emotion->setVisible(false);
    layer->addControl(emotion);
  }
  if (WJackPot* jackPot = table::jackPotPanel()) {
    layer->addControl(jackPot);
  }
  // The match ranking slides in at the table; the diploma and the relive
  // offer open over it.
  CommonLayout::singleton()->addMatchWindowsTo(layer);
  // Every family's shared windows answer at the table too, as in the lobby
  // and the room.
  for (VControl* window : CommonLayout::singleton()->sharedWindows()) {
    // The list can hold empty places for windows that were not made, and these are passed over.
    if (window != nullptr && !layer->hasControl(window)) {
      layer->addControl(window);
    }
  }
}

void ScenePlay::load(const char* section) {
  const char* name = section != nullptr ? section : "game";
  // Only the section name is compared. After load(nullptr), which means "game", a load("game")
  // returns at once, while load("gameERMJ") reads everything again. m_btGameType must be set
  // before the call, because it picks the card pictures and the number of faces, and changing it
  // alone does not cause a new read.
  if (m_bLoaded && m_sLoadedSection == name) {
    return;
  }
  m_sSectionName = name;
  m_sLoadedSection = name;
  platform::Dictionary* layout = UIConfig::sharedDict();
  const char* cards = m_btGameType == table::kGameTwoPlayer ? "MJCardERMJ" : "MJCard";
  MJCardSprite::loadResource(layout, cards);
  platform::Dictionary* dict = layout != nullptr ? layout->dictionary(name) : nullptr;
  // The name was already stored and the scene counts as loaded, so asking for the same missing
  // section again returns early instead of logging each time. The controls keep what they had.
  if (dict == nullptr) {
    platform::Log::write("ScenePlay: the layout has no \"%s\" section", name);
    m_bLoaded = true;
    return;
  }
  // A section that names no music plays none.
  std::string music = dict->string("bgm");
  // The name is handed on even when empty, so that the music of a previously loaded section does
  // not remain set.
  setBackgroundMusic(music);
  if (!music.empty()) {
    platform::AudioEngine::shared().preloadBackgroundMusic(music);
  }
  readSectionControls(dict);
  readAnimations(dict->dictionary("MJAnimation"));
  readTingButtonAnimation(dict);
  readOrderListTitle(dict);
  // This stands after readSectionControls so that the hiding is applied on top of whatever the
  // section set for these three controls.
  if (UIConfig::verType == 1) {
    setHidden(m_pNetBattery);
    setHidden(m_pTimeBack);
    setHidden(m_pTime);
  }
  std::string flag = dict->string("readyFlag");
  // Without a named picture a plain sprite is made, so the code that draws the ready flag has an
  // object to work with in both cases. The Ref lets go of the sprite from an earlier load.
  m_pReadyFlag =
      platform::Ref<platform::Sprite>(flag.empty() ? platform::Sprite::create() : platform::Sprite::create(flag));
  BirdSprite::loadResource(layout, "bird");
  readPiaoMarks(dict->dictionary("Piao"));
  readDoubleHint(dict->dictionary("doubleHint"));
  m_bLoaded = true;
}

void ScenePlay::readSectionControls(platform::Dictionary* dict) {
  readControl(m_pBackWindow, dict, "back");
  readControl(m_pBackImg[0], dict, "backimg1");
  readControl(m_pBackImg[1], dict, "backimg2");
  readControl(m_pTimeBack, dict, "timeback");
  readControl(m_pTableInfo, dict, "tableInfo");
  // The four labels are read from inside the "tableInfo" entry. If the section has none, info is
  // null and readControl leaves the labels alone.
  platform::Dictionary* info = dict->dictionary("tableInfo");
  readControl(m_pTableName, info, "tableName");
  readControl(m_pRate, info, "rate");
  readControl(m_pTableID, info, "tableID");
  readControl(m_pMatchHint, info, "matchHint");
  readControl(m_pMJTable, dict, "mjtable");
  readControl(m_pTime, dict, "time");
  readControl(m_pBtnReady, dict, "btnReady");
  readControl(m_pHandselPool, dict, "WHandselPool");
  readControl(m_pBtnNewQuickPay, dict, "btnNewQuickPay");
  platform::Dictionary* layout = UIConfig::sharedDict();
  // The control panel is read from the shared "CommonBox" section and not from the table's own, so
  // both game types give it the same layout.
  readControl(m_pCtrlPanel, layout != nullptr ? layout->dictionary("CommonBox") : nullptr, "ctrlPnl");
  readControl(m_pBtnEmotion, dict, "btnEmotion");
  readControl(m_pBtnOrdList, dict, "btnOrdList");
  readControl(m_pNetBattery, dict, "netBattery");
  for (int seat = 0; seat < kMaxSeats; ++seat) {
    char key[32];
    std::snprintf(key, sizeof key, "playerFace%d", seat);
    WMJPlayerFace* face = seatFace(seat);
    // Seats past the table's size are hidden, not read. With a size of 2, faces 0 and 1 read
    // "playerFace0" and "playerFace1" and the others are hidden, which also clears faces left over
    // from a larger table.
    if (seat < getMaxTableSeat()) {
      readControl(face, dict, key);
    } else if (face != nullptr) {
      face->setVisible(false);
    }
  }
  readControl(m_pTimer, dict, "timer");
  readControl(m_pBtnAutoOutCard, dict, "btnAutoOutCard");
  readControl(m_pBtnMiniTiger, dict, "btnMiniTiger");
  // A missing or unreadable point becomes the default point instead of stopping the load. The
  // other parsePoint calls here do the same.
  m_ccpMiniTiger = platform::parsePoint(dict->string("ccpMiniTiger")).value_or(platform::Point{});
  readControl(m_pBtnTing, dict, "btnting");
  // The button can be moved later, so its place in the layout is noted right after reading, while
  // getPosition still gives it.
  if (m_pBtnTing != nullptr) {
    m_ptTingBtn = m_pBtnTing->getPosition();
  }
  readControl(m_pCPGBar, dict, "CPGBar");
  readControl(m_pTingPanel, dict, "wting");
  readControl(m_pOrdListFrame, dict, "wOrdListFrame");
  // The two-player game plays no piao, so its layout has no chooser.
  if (m_btGameType != table::kGameTwoPlayer) {
    readControl(m_pPiao, dict, "Piao");
  }
  readControl(m_pCallBoard, dict, "callBoard");
  readControl(m_pBalance, dict, "balance");
  readControl(m_pPlayerInfo, dict, "playerInfo");
  readControl(m_pDoubleHint, dict->dictionary("doubleHint"), "wDoubleHint");
  for (int index = 0; index < kMaxSeats; ++index) {
    char key[32];
    std::snprintf(key, sizeof key, "wOrdPath%d", index);
    m_sOrdPath[static_cast<std::size_t>(index)] = dict->string(key);
  }
  m_sIconPath = dict->string("iconPath");
  m_sTimerFile = dict->string("timerfile");
  m_sTingCountFont = dict->string("tingcount");
  m_sTingFanFont = dict->string("tingfan");
}

void ScenePlay::readPiaoMarks(platform::Dictionary* piao) {
  if (piao == nullptr) {
    return;
  }
  // Every seat reads the same two entries for its picture and label, and only the place differs:
  // seat 2 takes "ccpShowPiao2". The position has to be set after readControl, since the shared
  // entry could otherwise put all seats in one spot. Both marks end hidden, even if the entry
  // would show them.
  for (int seat = 0; seat < kMaxSeats; ++seat) {
    auto index = static_cast<std::size_t>(seat);
    readControl(m_pImgShowPiao[index], piao, "imgShowPiao");
    readControl(m_pLbShowPiao[index], piao, "lbShowPiao");
    char key[32];
    std::snprintf(key, sizeof key, "ccpShowPiao%d", seat);
    platform::Point at = platform::parsePoint(piao->string(key)).value_or(platform::Point{});
    if (m_pImgShowPiao[index] != nullptr) {
      m_pImgShowPiao[index]->setPosition(at);
      m_pImgShowPiao[index]->setVisible(false);
    }
    if (m_pLbShowPiao[index] != nullptr) {
      m_pLbShowPiao[index]->setPosition(at);
      m_pLbShowPiao[index]->setVisible(false);
    }
  }
}

void ScenePlay::readDoubleHint(platform::Dictionary* hint) {
  if (hint == nullptr) {
    return;
  }
  // The hint's parts sit beside it in the sub-section, placed inside it.
  platform::Dictionary* window = hint;
  readControl(m_pDoubleWin, window, "wDoubleHintWin");
  readControl(m_pDoubleLost, window, "wDoubleHintLost");
  readControl(m_pBtnHuInDoubleHint, window, "btnHuInDoubleHint");
  readControl(m_pBtnDoubleInDoubleHint, window, "btnDoubleInDoubleHint");
  readControl(m_pLbDoubleWinGold, window, "lbDoubleWinGold");
  readControl(m_pLbDoubleHint, window, "lbDoubleHint");
  readControl(m_pLbDoubleLostGold, window, "lbDoubleLostGold");
  // The win and lost parts share one place; the hint shows the one its
  // question needs when it is asked.
  setHidden(m_pDoubleWin);
  setHidden(m_pDoubleLost);
}

void ScenePlay::readAnimations(platform::Dictionary* animations) {
  // The check comes before dropAnimations, so a section without animations keeps those of the
  // previous one instead of leaving the table with none.
  if (animations == nullptr) {
    return;
  }
  dropAnimations();
  m_pAniAct = makeAnimation(animations->dictionary("aniAct"));
  m_pAniHu = makeAnimation(animations->dictionary("aniHu"));
  m_pAniDouble = makeAnimation(animations->dictionary("aniDouble"));
  m_pAniDuiju = makeAnimation(animations->dictionary("aniDuiju"));
  m_pAniTesupaixin = makeAnimation(animations->dictionary("aniTesupaixin"));
  // The amount and the hand picture are children of this animation, so they move and hide with it
  // and are made only when it exists. Both start hidden and are made anew with each new animation.
  if (m_pAniTesupaixin != nullptr) {
    m_pLbMoneyNum = VLabelBMFont::create();
    if (m_pLbMoneyNum != nullptr) {
      m_pLbMoneyNum->readFromPlist(animations->dictionary("aniTesupaixin"), "lbMoneyNum");
      // The anchor is set after reading so that it holds whatever the entry says. At 0.5 across,
      // the amount stays centred on its place as its number of digits changes.
      m_pLbMoneyNum->setAnchorPoint({0.5F, 0.0F});
      m_pLbMoneyNum->setCaption("0");
      m_pLbMoneyNum->setVisible(false);
      m_pAniTesupaixin->addChild(m_pLbMoneyNum, kAnimationDepth);
    }
    m_pImgPaixin = VImage::create();
    if (m_pImgPaixin != nullptr) {
      m_pImgPaixin->readFromPlist(animations->dictionary("aniTesupaixin"), "imgPaixin");
      m_pImgPaixin->setVisible(false);
      m_pAniTesupaixin->addChild(m_pImgPaixin, kAnimationDepth);
    }
  }
}

// The ting button's glow plays inside the button, looping; a layout read
// again replaces it.
void ScenePlay::readTingButtonAnimation(platform::Dictionary* section) {
  // The old glow goes before the new entry is looked up, so a section that names none ends up
  // without a glow. The pointer is cleared with it because the node may not outlive its removal.
  if (m_pAniBtnTing != nullptr) {
    m_pAniBtnTing->removeFromParent();
    m_pAniBtnTing = nullptr;
  }
  platform::Dictionary* entry = section->dictionary("anibtnting");
  if (entry == nullptr || m_pBtnTing == nullptr) {
    return;
  }
  std::string file = entry->string("csbFile");
  platform::KeyframeData* data = platform::KeyframeCache::shared().addFile(file);
  m_pAniBtnTing = data != nullptr ? platform::KeyframeAnimation::createWithData(data) : nullptr;
  if (m_pAniBtnTing == nullptr) {
    platform::Log::write("the ting button's animation \"%s\" could not be made", entry->string("name").c_str());
    return;
  }
  m_pAniBtnTing->setPosition(platform::parsePoint(entry->string("pos")).value_or(platform::Point{}));
  // As a child of the button the glow appears and hides with it. Unlike the animations from
  // makeAnimation it gets no listener and no entry in m_animationPlaces.
  m_pBtnTing->addChild(m_pAniBtnTing);
  m_pAniBtnTing->play(0);
}

void ScenePlay::readOrderListTitle(platform::Dictionary* section) {
  if (m_pImgOrdListFrameTitle == nullptr) {
    return;
  }
  platform::Dictionary* frame = section->dictionary("wOrdListFrame");
  bool named = frame != nullptr && frame->dictionary("imgOrdListFrameTitle") != nullptr;
  if (named) {
    m_pImgOrdListFrameTitle->readFromPlist(frame, "imgOrdListFrameTitle");
  }
  // A section without a title also hides the one read for an earlier section. As a child of the
  // frame, a visible title still shows only while the frame does.
  m_pImgOrdListFrameTitle->setVisible(named);
}

// A layout read again (the other game type's) makes its own animations; the
// previous ones leave the scene rather than pile up hidden.
void ScenePlay::dropAnimations() {
  // The list holds the addresses of the members, so the loop can clear the members themselves and
  // not just copies of the pointers.
  for (platform::KeyframeAnimation** animation :
       {&m_pAniAct, &m_pAniHu, &m_pAniDouble, &m_pAniDuiju, &m_pAniTesupaixin}) {
    if (*animation != nullptr) {
      // The place is erased while the pointer is still at hand. A leftover entry would be keyed by
      // a node that is gone, and a later animation could get the same address.
      m_animationPlaces.erase(*animation);
      (*animation)->removeFromParent();
      *animation = nullptr;
    }
  }
  // Both are children of m_pAniTesupaixin and leave with it. They stay null unless readAnimations
  // makes that animation again.
  m_pLbMoneyNum = nullptr;
  m_pImgPaixin = nullptr;
}

// Returns null, after a log line if there was an entry, when the animation cannot be made; the
// member then stays null and the load goes on. "csbFile" is preferred and "sJson" is used only
// when it is empty.
platform::KeyframeAnimation* ScenePlay::makeAnimation(platform::Dictionary* entry) {
  if (entry == nullptr) {
    return nullptr;
  }
  std::string file = entry->string("csbFile");
  if (file.empty()) {
    file = entry->string("sJson");
  }
  std::string name = entry->string("sName");
  platform::KeyframeData* data = platform::KeyframeCache::shared().addFile(file);
  platform::KeyframeAnimation* animation =
      data != nullptr ? platform::KeyframeAnimation::createWithData(data) : nullptr;
  if (animation == nullptr) {
    platform::Log::write("the table animation \"%s\" could not be made", name.c_str());
    return nullptr;
  }
  animation->setPosition(platform::parsePoint(entry->string("pos")).value_or(platform::Point{}));
  animation->setVisible(false);
  // All the animations made here report to the same method, which receives the animation as an
  // argument to tell them apart.
  animation->setListener(platform::KeyframeListener(this, &ScenePlay::onAnimationEvent));
  addChild(animation, kAnimationDepth);
  // The place is stored after setPosition, so the map holds the layout's point. A play that moves
  // the animation can start from this fixed point each time, and offsets do not add up from one
  // play to the next.
  m_animationPlaces[animation] = animation->getPosition();
  return animation;
}
