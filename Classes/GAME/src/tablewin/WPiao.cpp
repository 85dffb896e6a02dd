/*
 * Offers three stakes over a dimmed table and sends the player's choice to the server. showModal
 * starts the clock and writes the amounts on the buttons, visit derives the pop-up zoom and the
 * countdown from that clock, and a click or a close ends in onBtnPiaoClick, which sends the answer
 * and hides the window. The layout must be read before the window is shown, because the zoom works
 * from the position recorded there. Methods that call out hold a reference to the window until
 * they return.
 */
#include "GAME/tablewin/WPiao.h"

#include <algorithm>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/DialogZoom.h"
#include "AppFrame/dialogs/DimScreen.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/time/TimeManager.h"
#include "GAME/messages/FourSeatMessages.h"
#include "GAME/tablewin/TableWindowHooks.h"
#include "Platform/core/Log.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelBMFont.h"
#include "VKControls/widgets/VButton.h"

using platform::Point;
using platform::Ref;

namespace {

constexpr std::uint8_t kDimOpacity = 191;  // 0.75 of full
constexpr const char* kButtonKeys[WPiao::kButtons] = {"btnPiao1", "btnPiao2", "btnPiao3"};
// Where a stake's text starts on its button, from the button's centre.
constexpr float kLabelLeft = 23.0f;
constexpr float kLabelRaise = 11.0f;

}  // namespace

WPiao* WPiao::create() { return platform::createAutoreleased<WPiao>(); }

WPiao::WPiao() = default;

WPiao::~WPiao() = default;

bool WPiao::init() {
  if (!VPopupWnd::init()) {
    return false;
  }
  m_pTimeBack = Ref<VWindow>(VWindow::create());
  addChild(m_pTimeBack.get());
  for (int i = 0; i < kButtons; ++i) {
    Ref<VButton> button(VButton::create(this, &WPiao::onBtnPiaoClick));
    Ref<VLabelBMFont> label(VLabelBMFont::create());
    button->addChild(label.get());
    addChild(button.get(), kStakes[i], kStakes[i]);
    // The tag is what onBtnPiaoClick reads back and sends, so it has to stay equal to the stake.
    button->setTag(kStakes[i]);
    m_apButtons[static_cast<std::size_t>(i)] = button;
    m_apLabels[static_cast<std::size_t>(i)] = label;
  }
  m_pLbTimer = Ref<VLabelBMFont>(VLabelBMFont::create());
  addChild(m_pLbTimer.get(), kTimerTag, kTimerTag);
  setLayoutName(kNavigateLayout);
  // Calls the base version directly, so that the override below does not run and switch the
  // keyboard layout during init.
  VControl::setVisible(false);
  return true;
}

void WPiao::readFromPlist(platform::Dictionary* dict, const char* key) {
  VPopupWnd::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    platform::Log::write("WPiao: the layout has no \"%s\" section", key != nullptr ? key : "");
    return;
  }
  m_pTimeBack->readFromPlist(section, "timeback");
  m_pLbTimer->readFromPlist(section, "lbTimer");
  const std::string font = section->string("btnFontName");
  for (int i = 0; i < kButtons; ++i) {
    m_apButtons[static_cast<std::size_t>(i)]->readFromPlist(section, kButtonKeys[i]);
    if (!font.empty()) {
      m_apLabels[static_cast<std::size_t>(i)]->setFontName(font.c_str());
    }
  }
  // The resting place of the window. visit hands this to the zoom on each draw instead of the
  // current position.
  m_ptLayout = getPosition();
  if (UIConfig::keyboard) {
    if (VUIManager* layer = currentSceneControlLayer()) {
      for (int i = 0; i < kButtons; ++i) {
        layer->RegisterControl(kButtonKeys[i], m_apButtons[static_cast<std::size_t>(i)].get());
      }
    }
  }
}

VButton* WPiao::stakeButton(int index) const {
  // An index outside 0 to 2 gives null instead of reading past the array.
  return index >= 0 && index < kButtons ? m_apButtons[static_cast<std::size_t>(index)].get() : nullptr;
}

VLabelBMFont* WPiao::stakeLabel(int index) const {
  return index >= 0 && index < kButtons ? m_apLabels[static_cast<std::size_t>(index)].get() : nullptr;
}

void WPiao::showModal() {
  Ref<VControl> keep(this);
  table::hideMessageBoxAndEmotion();
  VPopupWnd::showModal();
  // Both the zoom and the countdown count from here, so every showing starts again at 5 seconds.
  m_nShownAt = TimeManager::singleton()->CurrentTime();
  // Read at each showing, so the captions follow the rate of the room at that moment.
  const int rate = table::roomRate();
  for (int i = 0; i < kButtons; ++i) {
    placeStakeLabel(i, rate);
  }
}

void WPiao::placeStakeLabel(int index, int rate) {
  VButton* button = m_apButtons[static_cast<std::size_t>(index)].get();
  VLabelBMFont* label = m_apLabels[static_cast<std::size_t>(index)].get();
  // Widened before the multiplication, so a large rate times 5 does not overflow an int. A rate of
  // 100 gives 100, 200 and 500.
  label->setCaption(std::to_string(static_cast<long long>(rate) * kStakes[index]));
  label->setAnchorPoint(Point{0, 0});
  const platform::Size size = button->getContentSize();
  // The x is fixed, so a longer caption grows to the right; the label's height is read after its
  // caption is set. On a 120 by 60 button a label 20 high lands at x = 60 - 23 = 37 and y = 30 +
  // 11 - 10 = 31.
  label->setPosition(
      Point{size.width / 2 - kLabelLeft, size.height / 2 + kLabelRaise - label->getContentSize().height / 2});
}

void WPiao::onBtnPiaoClick(VControl* sender, Point) {
  Ref<VControl> keep(this);
  Packets::CSPiao answer;
  // No sender means stake 0. The clamp keeps the tag within the byte field: without it, a tag of
  // -1 would go out as 255.
  answer.m_btPiao = sender != nullptr ? static_cast<std::uint8_t>(std::clamp(sender->getTag(), 0, 255)) : 0;
  NetManager::SendPacket(&answer);
  setVisible(false);
}

// The back key and the outside touch answer the server with no stake, so
// the chooser never vanishes while the server waits for it.
void WPiao::onClose() {
  // A click hides the window, so a close that follows it finds nothing visible and sends no second
  // answer.
  if (isVisible()) {
    onBtnPiaoClick(nullptr, Point{});
  }
}

void WPiao::setVisible(bool visible) {
  Ref<VControl> keep(this);
  // Read before the base call changes it. Only a real change switches the keyboard layout, to the
  // chooser's own when shown and back to "Main" when hidden.
  const bool changed = visible != isVisible();
  VPopupWnd::setVisible(visible);
  if (!changed || !UIConfig::keyboard) {
    return;
  }
  if (VUIManager* layer = currentSceneControlLayer()) {
    layer->useLayout(visible ? kNavigateLayout : "Main");
  }
}

int WPiao::countdown() const {
  const unsigned elapsed = TimeManager::singleton()->CurrentTime() - m_nShownAt;
  // Counts whole seconds: 0 to 999 ms gives 5, 1000 ms gives 4, and from 5000 ms on the result
  // stays 0.
  return std::max(kCountdownSeconds - static_cast<int>(elapsed / 1000), 0);
}

void WPiao::visit() {
  if (!isVisible()) {
    return;
  }
  Ref<VControl> keep(this);
  // Drawn before the window itself, so the shade lies behind the buttons.
  DimScreen::draw(kDimOpacity);
  const unsigned elapsed = TimeManager::singleton()->CurrentTime() - m_nShownAt;
  DialogZoom::apply(*this, m_ptLayout, elapsed, kPopMs);
  m_pLbTimer->setCaption(std::to_string(countdown()));
  VPopupWnd::visit();
}
