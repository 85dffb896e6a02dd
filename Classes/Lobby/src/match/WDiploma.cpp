/*
 * Builds the award window, fills it for an award and animates it while it is visible. init creates
 * the controls before it reads the layout, because readFromPlist dereferences them. setSharePrize
 * has to come before show, which uses its flag to pick the share button and share point and then
 * clears it. setVisible notes the time of showing, and visit works out the zoom from that time and
 * the laid-out position.
 */
#include "Lobby/match/WDiploma.h"

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/DialogZoom.h"
#include "AppFrame/dialogs/DimScreen.h"
#include "AppFrame/scene/GameScene.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/time/TimeManager.h"
#include "Lobby/casino/WEntertainment.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/match/KeptWindow.h"
#include "Platform/core/Log.h"
#include "ShopRewards/share/Share.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VButton.h"

namespace {

constexpr int kTigerGame = 0;
constexpr int kBlackJackGame = 1;
constexpr const char* kTextIndent = "     ";

unsigned now() { return TimeManager::singleton()->CurrentTime(); }

}  // namespace

WDiploma* WDiploma::singleton() { return keptWindow<WDiploma>(); }

WDiploma* WDiploma::create() { return platform::createAutoreleased<WDiploma>(); }

WDiploma::WDiploma() { setLayoutName(kWindowName); }
WDiploma::~WDiploma() = default;

bool WDiploma::init() {
  if (!VPopupWnd::init()) {
    return false;
  }
  m_pBtnCancel = VButton::create(this, &WDiploma::onBtnClicked);
  addChild(m_pBtnCancel.get());
  m_pMsg = VRichText::create();
  addChild(m_pMsg.get());
  m_pBtnShareAndPick = VButton::create(this, &WDiploma::onShareClicked);
  m_pBtnShare = VButton::create(this, &WDiploma::onShareClicked);
  // Without sharing, the two buttons are still created but never become children, so they don't
  // appear, while readFromPlist and show can go on using them without a null check.
  m_bShareButtons = !UIConfig::closeShare && UIConfig::verType != kVariantWithoutShare;
  if (m_bShareButtons) {
    addChild(m_pBtnShareAndPick.get());
    addChild(m_pBtnShare.get());
  }
  m_pBtnTiger = VButton::create(this, &WDiploma::onBtnMiniGameClick);
  addChild(m_pBtnTiger.get());
  m_pBtnBlackJack = VButton::create(this, &WDiploma::onBtnMiniGameClick);
  addChild(m_pBtnBlackJack.get());
  readFromPlist(UIConfig::sharedDict(), kSection);
  // The base version is called directly, since there is no zoom to time or undo yet.
  VPopupWnd::setVisible(false);
  return true;
}

void WDiploma::readFromPlist(platform::Dictionary* dict, const char* key) {
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  VPopupWnd::readFromPlist(dict, key);
  // Read after the base class has handled the section. This is the resting position that visit
  // zooms around and setVisible restores.
  m_ptLaidOut = getPosition();
  m_pBtnCancel->readFromPlist(section, "btnCancel");
  m_pMsg->readFromPlist(section, "Msg");
  m_pBtnShareAndPick->readFromPlist(section, "btnShareAndPick");
  m_pBtnShare->readFromPlist(section, "btnShare");
  m_pBtnTiger->readFromPlist(section, "btnTiger");
  m_pBtnBlackJack->readFromPlist(section, "btnBlackJack");
}

// A second call before show replaces the first prize. show clears only the flag; kind, name and
// amount stay until the next call.
void WDiploma::setSharePrize(int kind, const std::string& name, int amount) {
  m_bCanShare = true;
  m_nShareKind = kind;
  m_sShareName = name;
  m_nShareAmount = amount;
}

void WDiploma::show(const char* text) {
  // A null text leaves just the indent; adding a null pointer to a std::string would be undefined.
  m_pMsg->setCaption(std::string(kTextIndent) + (text != nullptr ? text : ""));
  setVisible(true);
  platform::Log::write("奖状分享 CanShare = %d", m_bCanShare ? 1 : 0);
  m_pBtnShareAndPick->setVisible(m_bCanShare);
  m_pBtnShare->setVisible(!m_bCanShare);
  Share::singleton()->setSharePoint(m_bCanShare ? kSharePointWithPrize : kSharePointWithoutPrize);
  // Cleared only after the buttons and the share point have used it. The next show without a new
  // setSharePrize gets the plain button and point 4.
  m_bCanShare = false;
  WEntertainment* casino = SceneHall::singleton()->casinoList();
  m_pBtnTiger->setVisible(casino != nullptr && casino->haveMiniGame(kTigerGame));
  m_pBtnBlackJack->setVisible(casino != nullptr && casino->haveMiniGame(kBlackJackGame));
  registeControls();
  // Runs last, so it overrides the visibility chosen above: with navigation on, only the close
  // button is registered and these four are hidden.
  if (VControl::AllowNavigate) {
    for (VButton* button : {m_pBtnShareAndPick.get(), m_pBtnShare.get(), m_pBtnTiger.get(), m_pBtnBlackJack.get()}) {
      button->setVisible(false);
    }
  }
}

void WDiploma::registeControls() {
  if (!VControl::AllowNavigate) {
    return;
  }
  GameScene* scene = SceneManager::singleton()->scene();
  VUIManager* layer = scene != nullptr ? scene->controlLayer() : nullptr;
  if (layer == nullptr) {
    return;
  }
  layer->RegisterControl("DiplomaCancel", m_pBtnCancel.get());
  layer->useLayout(kWindowName);
}

void WDiploma::onBtnClicked(VControl*, platform::Point) { setVisible(false); }

void WDiploma::onShareClicked(VControl*, platform::Point) { Share::singleton()->showChooseChannel(); }

void WDiploma::onBtnMiniGameClick(VControl* sender, platform::Point) {
  WEntertainment* casino = SceneHall::singleton()->casinoList();
  if (casino != nullptr) {
    // One handler serves both buttons, so a sender other than the tiger button starts black jack.
    casino->playMiniGame(sender == m_pBtnTiger.get() ? kTigerGame : kBlackJackGame);
  }
}

void WDiploma::setVisible(bool visible) {
  VPopupWnd::setVisible(visible);
  if (visible) {
    // There is no check for an already visible window, so showing it again restarts the zoom.
    m_nShownAt = now();
  } else {
    // visit may have left the window partly zoomed; hiding it puts back full size and the laid-out
    // place.
    setScale(1.0f);
    setPosition(m_ptLaidOut);
  }
}

float WDiploma::zoomScale(unsigned elapsedMs) { return DialogZoom::scaleAt(elapsedMs, kZoomMs); }

void WDiploma::visit() {
  if (!isVisible()) {
    return;
  }
  // Drawn before the window, which would otherwise be dimmed as well.
  DimScreen::draw(kDimOpacity);
  // Shown at 5000 and drawn at 5100, the window is 100 ms into its 200 ms zoom. The unsigned
  // difference stays right when the clock wraps.
  DialogZoom::apply(*this, m_ptLaidOut, now() - m_nShownAt, kZoomMs);
  VPopupWnd::visit();
}
