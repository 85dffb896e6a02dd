// The client by the remote alone, on the D-pad channel: arrows, centre, back
// and menu, never a tap. From the first start's registration through the
// lobby's windows, a four-seat hand and a two-player hand, each with a claim,
// back to the login page; after every key the focus rests on something shown.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WBindMobile.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/dialogs/WMsgBoxInput.h"
#include "AppFrame/dialogs/WSetup.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "AppFrame/login/WRegister.h"
#include "ClientCore/app/SceneManager.h"
#include "GAME/messages/TableContext.h"
#include "GAME/settlement/WBalance.h"
#include "GAME/table/SceneGame.h"
#include "GAME/table/ScenePlay.h"
#include "GAME/widgets/WCPGBar.h"
#include "Lobby/casino/WBlackJack.h"
#include "Lobby/casino/WTiger.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/leaderboard/WLeaderboard.h"
#include "Lobby/match/WDiploma.h"
#include "Lobby/profile/WHelp.h"
#include "Lobby/profile/WMyInfoBar.h"
#include "Lobby/room/SceneRoom.h"
#include "Lobby/room/WChooseRoom.h"
#include "ShopRewards/bag/WBag.h"
#include "ShopRewards/notice/WActivity.h"
#include "ShopRewards/notice/WNotice.h"
#include "ShopRewards/payment/WShop.h"
#include "ShopRewards/payment/WShopCentre.h"
#include "ShopRewards/rewards/WGiftBagCentre.h"
#include "ShopRewards/rewards/WReliefMsgBox.h"
#include "ShopRewards/share/WShareActivity.h"
#include "ShopRewards/share/WShareNotice.h"
#include "ShopRewards/shop/WExchange.h"
#include "ShopRewards/shop/WGameShop.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VEditBox.h"
#include "journeys/support/DPadJourney.h"

namespace {

using journey::focusIsShown;
using practice::Tiles;

constexpr int kPollMs = 100;
constexpr int kSceneMs = 30000;
constexpr int kHandMs = 600000;
constexpr int kSwitchMs = 15000;

// Four seats: my pair of 15 meets South's first discard, my three 22 West's.
const Tiles kMine = {2, 2, 4, 5, 7, 8, 11, 15, 15, 22, 22, 22, 29};
const Tiles kSouth = {2, 4, 6, 8, 12, 14, 16, 18, 21, 24, 26, 28, 17};
const Tiles kWest = {1, 2, 4, 8, 11, 12, 14, 18, 21, 24, 26, 27, 16};
const Tiles kNorth = {6, 7, 8, 9, 13, 16, 18, 19, 23, 26, 28, 29, 5};
// Two players: my pair of 1 meets the opponent's first discard.
const Tiles kMineOfTwo = {1, 1, 5, 5, 5, 7, 8, 21, 21, 23, 23, 26, 27};
const Tiles kOpponent = {2, 2, 3, 4, 4, 6, 6, 22, 24, 25, 26, 27, 9};

// Keeps what the input box handed back.
class TypedText : public platform::Object {
 public:
  void answered(VControl* sender) {
    auto* box = static_cast<WMsgBoxInput*>(sender);
    answers.push_back(box->m_bOk ? box->getInputText() : "<cancelled>");
  }
  std::vector<std::string> answers;
};

class DPadJourneyTest : public journey::DPadJourney {
 protected:
  void startOnTheDpad(const std::string& name, int width, int height) {
    options.channel = "tv";
    startClient(name, width, height);
    ASSERT_TRUE(VControl::AllowNavigate) << "the D-pad channel navigates";
    size = std::to_string(width) + "x" + std::to_string(height);
  }

  static GameScene* current() { return SceneManager::singleton()->scene(); }
  static VUIManager* layer() { return current() != nullptr ? current()->controlLayer() : nullptr; }
  // The control registered under a navigation name in the open scene.
  static VControl* named(const std::string& name) {
    return layer() != nullptr ? layer()->getRegControl(name) : nullptr;
  }
  static std::string layoutName() { return layer() != nullptr ? layer()->getCurrentLayoutName() : ""; }

  bool reach(GameScene* scene, int limitMs = kSceneMs) {
    return stepUntil([scene] { return current() == scene; }, limitMs);
  }

  // A layout is active and its first focus is one of its own controls.
  void expectLayoutInUse() {
    DefineLayout* layout = layer()->getCurrentLayout();
    ASSERT_NE(layout, nullptr) << "a navigation layout is active";
    bool held = false;
    for (const auto& [groupName, group] : layout->groups) {
      held = held || group->findItemOf(VControl::FocusControl.get()) != nullptr;
    }
    EXPECT_TRUE(held) << layoutName() << " holds the focused control";
  }

  // Shows a pop-up again twice: each time it shows the kept tab, not the
  // other one its layout gives the focus to.
  void expectShownAgainOn(const std::function<void()>& show, VCheckBox* kept, VCheckBox* other) {
    for (int shown = 0; shown < 2; ++shown) {
      show();
      session->step(kPollMs);
      EXPECT_TRUE(kept->isChecked());
      EXPECT_FALSE(other->isChecked());
    }
  }
  static void showAgain(VPopupWnd* popup) {
    popup->setVisible(false);
    popup->setVisible(true);
  }

  // The first start opens the registration; its OK registers and logs in,
  // and a fresh player is seated in a room at once. Back leads to the lobby.
  void registerByKeys() {
    // The registration opens once the version file has come.
    ASSERT_TRUE(stepUntil(
        [] {
          WRegister* opened = WRegister::existing();
          return opened != nullptr && opened->isVisible();
        },
        kSceneMs))
        << "the first start registers";
    session->step(500);
    EXPECT_EQ(layoutName(), WRegister::kNavigateLayout);
    expectLayoutInUse();
    ASSERT_TRUE(walkTo(named("regok")));
    key("centre");
    // The lobby opens on the way to the room; the room's back leads back.
    ASSERT_TRUE(reach(SceneRoom::singleton())) << "a fresh registration quick-starts";
    session->step(500);
    // The lobby opened the free-gift tab on the way; it stays over the room.
    closeAnyNotice();
    key("back");
    ASSERT_TRUE(reach(SceneHall::singleton()));
    session->step(2000);
    closeAnyNotice();
    // The login's leaderboard comes and goes by itself; the walk starts once
    // the lobby's own layout holds the focus.
    ASSERT_TRUE(
        stepUntil([] { return layoutName() == GameScene::kNavigateLayoutMain && !leaderboardShown(); }, kSceneMs));
  }

  static bool leaderboardShown() {
    CommonLayout* common = CommonLayout::singleton();
    return common->m_pLeaderboard != nullptr && common->m_pLeaderboard->isVisible();
  }

  // A first start opens the notices over the lobby, and they stay over the
  // room it quick-starts into; back closes them.
  void closeAnyNotice() {
    WNotice* notice = WNotice::shared();
    if (notice != nullptr && notice->isVisible()) {
      expectLayoutInUse();
      key("back");
      EXPECT_FALSE(notice->isVisible()) << "back closes the notices";
    }
  }

  struct LobbyWindow {
    const char* button;
    std::function<VControl*()> window;  // asked after the click: some are made on first use
  };

  std::vector<LobbyWindow> lobbyWindows() {
    CommonLayout* common = CommonLayout::singleton();
    std::vector<LobbyWindow> windows = {
        {"head", [] { return SceneHall::singleton()->personalCentre(); }},
        {"btnbag", [common] { return common->m_pBag.get(); }},
        {"btnshop", [] { return WShop::shared(); }},
        {"btnprize", [] { return WGiftBagCentre::shared(); }},
        {"btnactivity", [] { return WActivity::shared(); }},
        {"hallbtnHelp", [common] { return common->m_pSetup != nullptr ? common->m_pSetup->help() : nullptr; }},
    };
    if (common->m_bHasLeaderboard) {
      windows.push_back({"btnLeaderboard", [common] { return common->m_pLeaderboard.get(); }});
    }
    return windows;
  }

  // Each window the lobby opens by a button: centre opens it with its own
  // layout, back closes it and the lobby's layout returns.
  void openAndCloseTheLobbyWindows() {
    for (const LobbyWindow& each : lobbyWindows()) {
      SCOPED_TRACE(each.button);
      ASSERT_TRUE(walkTo(named(each.button)));
      if (std::string(each.button) == "btnbag") {
        // A bottom-bar button grows over its light.
        session->step(500);
        shot("dpad-lobby-bar-" + size + ".png");
      }
      key("centre");
      session->step(1000);
      VControl* window = each.window();
      ASSERT_NE(window, nullptr);
      EXPECT_TRUE(window->isVisible());
      expectLayoutInUse();
      key("back");
      session->step(500);
      EXPECT_FALSE(window->isVisible()) << "back closes it";
      EXPECT_EQ(layoutName(), GameScene::kNavigateLayoutMain);
    }
    // The menu key runs the back chain: with nothing open, the leave popup.
    key("menu");
    ASSERT_TRUE(SceneHall::singleton()->leavePopup()->isVisible());
    EXPECT_EQ(layoutName(), "wLeavehall");
    expectLayoutInUse();
    key("back");
    EXPECT_FALSE(SceneHall::singleton()->leavePopup()->isVisible());
  }

  // The phone binding by keys: the field takes the first focus, the arrows
  // reach the bind and close buttons, back closes it.
  void walkThePhoneBinding() {
    WBindMobile* bind = SceneHall::singleton()->bindMobile();
    bind->setVisible(true);
    session->step(500);
    EXPECT_EQ(layoutName(), WBindMobile::kNavigateLayout);
    expectLayoutInUse();
    EXPECT_EQ(VControl::FocusControl.get(), bind->numberField());
    key("down");
    EXPECT_EQ(VControl::FocusControl.get(), named("bindbtnOk"));
    key("up");
    key("up");
    EXPECT_EQ(VControl::FocusControl.get(), named("bindbtnClose"));
    shot("dpad-bindmobile-" + size + ".png");
    key("back");
    session->step(500);
    EXPECT_FALSE(bind->isVisible()) << "back closes the phone binding";
    EXPECT_EQ(layoutName(), GameScene::kNavigateLayoutMain);
  }

  // The input box by keys: centre on the field types into it, down and
  // right reach OK, whose centre hands the text back.
  void walkTheInputBox() {
    platform::Ref<TypedText> typed(new TypedText());
    typed->release();
    WMsgBoxInput* box = CommonLayout::singleton()->m_pMsgBoxInput.get();
    ASSERT_NE(box, nullptr);
    box->showMsg("请输入赠送人昵称：", typed.get(), &TypedText::answered);
    session->step(500);
    EXPECT_EQ(layoutName(), WMsgBoxInput::kNavigateLayout);
    expectLayoutInUse();
    EXPECT_EQ(VControl::FocusControl.get(), box->editBox());
    key("centre");
    ASSERT_TRUE(run("type 青竹"));
    key("down");
    EXPECT_EQ(VControl::FocusControl.get(), box->cancelButton());
    key("right");
    EXPECT_EQ(VControl::FocusControl.get(), box->okButton());
    shot("dpad-inputbox-" + size + ".png");
    key("centre");
    session->step(500);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(typed->answers, (std::vector<std::string>{"青竹"}));
    EXPECT_EQ(layoutName(), GameScene::kNavigateLayoutMain);
  }

  // Each tab of the chooser brings its own layout; the four-seat tab comes
  // back to the rooms.
  void visitTheChoosersTabs() {
    const std::pair<const char*, const char*> tabs[] = {
        {"cbJingji", "Matchs"}, {"cbYule", "Entertainments"}, {"cbHuanle", "Rooms"}};
    for (const auto& [tab, layout] : tabs) {
      SCOPED_TRACE(tab);
      VControl* box = named(tab);
      if (box == nullptr || !box->isVisible()) {
        continue;
      }
      ASSERT_TRUE(walkTo(box));
      key("centre");
      session->step(1000);
      EXPECT_EQ(layoutName(), layout);
      expectLayoutInUse();
    }
  }

  // From the lobby's card through the chooser's first room to a dealt table.
  void enterTheFourSeatRoom() {
    ASSERT_TRUE(walkTo(named("huanlechang")));
    shot("dpad-lobby-" + size + ".png");
    key("centre");
    session->step(1000);
    ASSERT_TRUE(SceneHall::singleton()->chooser()->isVisible());
    EXPECT_EQ(layoutName(), "Rooms");
    expectLayoutInUse();
    visitTheChoosersTabs();
    ASSERT_TRUE(walkTo(named("roomlist")));
    shot("dpad-chooser-" + size + ".png");
    key("centre");
    ASSERT_TRUE(reach(SceneRoom::singleton()));
    session->step(500);
    EXPECT_EQ(layoutName(), GameScene::kNavigateLayoutMain);
    shot("dpad-room-" + size + ".png");
  }

  // Plays my seat by keys until the settlement: centre takes what the claim
  // bar offers first, and on my turn sends the raised tile.
  void playAHandByKeys(const std::string& picture) {
    ASSERT_TRUE(dealt());
    int claims = 0;
    bool pictured = false;
    bool settled = false;
    for (int waited = 0; waited < kHandMs && !settled; waited += kPollMs) {
      session->step(kPollMs);
      settled = table()->balance() != nullptr && table()->balance()->isVisible();
      if (settled) {
        break;
      }
      if (table()->cpgBar()->isVisible() && !table()->cpgBar()->getShownButtons().empty()) {
        session->step(kPollMs);
        key("centre");
        ++claims;
      } else if (myTurn()) {
        session->step(kPollMs);
        if (!pictured) {
          shot(picture);
          pictured = true;
        }
        key("centre");
      }
    }
    ASSERT_TRUE(settled) << "the hand came to its settlement";
    EXPECT_GT(claims, 0) << "a claim was made by keys";
    session->step(static_cast<int>(WBalance::kAppearMs) + kPollMs);
  }

  // Return on the settlement, then back from the room, to the lobby.
  void leaveTheTable() {
    for (int i = 0; i < 6 && VControl::FocusControl.get()->layoutKey() != "btnReturn"; ++i) {
      key("right");
    }
    ASSERT_EQ(VControl::FocusControl.get()->layoutKey(), "btnReturn");
    key("centre");
    ASSERT_TRUE(stepUntil([] { return current() != table(); }, kSceneMs)) << "Return leaves the table";
    if (current() == SceneRoom::singleton()) {
      key("back");
    }
    ASSERT_TRUE(reach(SceneHall::singleton()));
    session->step(1000);
    closeAnyNotice();
  }

  // The two-player card switches servers; the chooser's quick start seats me.
  void enterTheTwoPlayerRoom() {
    bool chooser = SceneHall::singleton()->chooser()->isVisible();
    ASSERT_TRUE(walkTo(named(chooser ? "cbHuanle2" : "huanlechang2")));
    key("centre");
    ASSERT_TRUE(stepUntil(
        [] {
          return current() == SceneHall::singleton() && SceneHall::singleton()->m_nGameType == table::kGameTwoPlayer &&
                 WLogin::shared()->m_bLoggedIn;
        },
        kSwitchMs))
        << "the lobby moved to the two-player server";
    session->step(2000);
    closeAnyNotice();
    if (!SceneHall::singleton()->chooser()->isVisible()) {
      ASSERT_TRUE(walkTo(named("huanlechang2")));
      key("centre");
      session->step(1000);
    }
    ASSERT_TRUE(SceneHall::singleton()->chooser()->isVisible());
    ASSERT_TRUE(walkTo(named("faststart2")));
    key("centre");
    ASSERT_TRUE(reach(SceneRoom::singleton()));
  }

  // Back walks out of whatever is open; the leave popup's leave button
  // returns to the login page.
  void leaveToTheLoginPage() {
    for (int i = 0; i < 6 && !SceneHall::singleton()->leavePopup()->isVisible(); ++i) {
      key("back");
      session->step(500);
    }
    ASSERT_TRUE(SceneHall::singleton()->leavePopup()->isVisible());
    ASSERT_TRUE(walkTo(named("btnLeaveHall")));
    key("centre");
    ASSERT_TRUE(reach(SceneLogin::singleton()));
    session->step(1000);
    EXPECT_EQ(layoutName(), GameScene::kNavigateLayoutMain);
  }

  // Logs in on the D-pad channel through the form and waits until the
  // lobby's own layout holds the focus.
  void logInByRemote(const std::string& name, const std::string& account) {
    options.channel = "tv";
    logInToLobby(name, 1280, 720, account, "secret1");
    ASSERT_TRUE(VControl::AllowNavigate);
    ASSERT_TRUE(
        stepUntil([] { return layoutName() == GameScene::kNavigateLayoutMain && !leaderboardShown(); }, kSceneMs));
  }

  // Whether the focus lies inside the pop-up, not on the scene under it.
  static bool focusInside(const VControl* popup) {
    for (const platform::Node* up = VControl::FocusControl.get(); up != nullptr; up = up->getParent()) {
      if (up == popup) {
        return true;
      }
    }
    return false;
  }

  // Shows a pop-up as its own opener does: the two share windows name their
  // controls when they are opened, the others when they are shown.
  static void open(VPopupWnd* popup) {
    if (auto* notice = dynamic_cast<WShareNotice*>(popup)) {
      notice->show();
    } else if (auto* activity = dynamic_cast<WShareActivity*>(popup)) {
      activity->show();
    } else if (auto* diploma = dynamic_cast<WDiploma*>(popup)) {
      diploma->show("第一名");
    } else if (auto* relief = dynamic_cast<WReliefMsgBox*>(popup)) {
      relief->showReliefMsg("是否现在领取？", false, true, true);
    } else if (auto* input = dynamic_cast<WMsgBoxInput*>(popup)) {
      input->showMsg("请输入赠送人昵称：", VSenderCallback{});
    } else if (auto* box = dynamic_cast<WMsgBox*>(popup)) {
      box->showMsg("一个问题", true, true, VSenderCallback{});
    } else {
      popup->setVisible(true);
    }
  }

  // The pop-ups of the open scene's layer that have a layout and are hidden;
  // taken first, since a pop-up that shows moves to the top of the layer.
  static std::vector<platform::Ref<VPopupWnd>> hiddenPopUps() {
    std::vector<platform::Ref<VPopupWnd>> popups;
    VUIManager* scene = layer();
    for (std::size_t i = 1; i < scene->getControlCount(); ++i) {
      auto* popup = dynamic_cast<VPopupWnd*>(scene->getControl(i));
      if (popup != nullptr && !popup->getLayoutName().empty() && !popup->isVisible()) {
        popups.emplace_back(popup);
      }
    }
    return popups;
  }

  // Opens a pop-up, walks it by the arrows and hides it: its layout takes
  // over, the focus rests inside it on something shown, and the scene's
  // layout comes back. False when it did not show (the share notice before
  // its picture is fetched, say).
  bool walkPopUp(const std::function<VPopupWnd*()>& opener) {
    VPopupWnd* popup = opener();
    session->step(500);
    if (popup == nullptr || !popup->isVisible()) {
      return false;
    }
    EXPECT_EQ(layoutName(), popup->getLayoutName());
    EXPECT_TRUE(focusIsShown() && focusInside(popup)) << "the first focus is on the pop-up";
    walkAround(popup);
    popup->setVisible(false);
    session->step(500);
    EXPECT_EQ(layoutName(), GameScene::kNavigateLayoutMain) << "the scene's layout is back";
    EXPECT_TRUE(focusIsShown());
    return true;
  }

  // Every arrow a few times over: the focus stays on something shown inside
  // the pop-up for as long as the pop-up is up, and never on a part its
  // layout left without a size.
  void walkAround(VPopupWnd* popup) {
    for (const char* arrow : {"right", "down", "left", "up", "right", "down"}) {
      for (int i = 0; i < 3 && popup->isVisible(); ++i) {
        key(arrow);
        EXPECT_TRUE(!popup->isVisible() || focusInside(popup)) << "after " << arrow << " the focus left the pop-up";
        EXPECT_TRUE(!popup->isVisible() || focusHasArea()) << "after " << arrow << " the focus rests on no area";
      }
    }
  }
  static bool focusHasArea() {
    VControl* focus = VControl::FocusControl.get();
    return focus != nullptr && focus->getContentSize().width > 0 && focus->getContentSize().height > 0;
  }

  std::string size;
};

TEST_F(DPadJourneyTest, FromTheFirstStartThroughTwoTablesBackToTheLoginPageByKeysAlone) {
  startOnTheDpad("dpad", 1280, 720);
  stackHands(practice::stackedWall({kMine, kSouth, kWest, kNorth}, 19, {15, 22, 13, 14, 6, 3, 11, 12}, {15, 1}));
  registerByKeys();
  openAndCloseTheLobbyWindows();
  walkThePhoneBinding();
  walkTheInputBox();

  enterTheFourSeatRoom();
  playAHandByKeys("dpad-table-" + size + ".png");
  leaveTheTable();

  stackHands(practice::stackedWall({kMineOfTwo, kOpponent}, 25, {1, 5, 9, 21}, {3}));
  enterTheTwoPlayerRoom();
  playAHandByKeys("dpad-two-" + size + ".png");
  leaveTheTable();

  leaveToTheLoginPage();
  EXPECT_EQ(hiddenFocus, 0) << "the focus was on something shown after each of " << keys << " keys";
}

// The notice window's layout remembers the tab the arrows last moved onto
// and gives it the focus whenever the window shows a tab; that focus is not
// the player choosing the tab, so showing the other tab does not turn into
// showing this one, which would show the window again without end.
TEST_F(DPadJourneyTest, TheNoticeLayoutsOwnFocusOnATabDoesNotSwitchTabs) {
  startOnTheDpad("dpad-notice", 1280, 720);
  registerByKeys();
  WNotice* notice = WNotice::shared();
  ASSERT_NE(notice, nullptr);
  notice->showFreeGift();
  session->step(kPollMs);
  // Up to the close button, left onto the notice tab.
  key("up");
  key("left");
  ASSERT_EQ(VControl::FocusControl.get(), notice->noticeTab());
  EXPECT_TRUE(notice->noticeTab()->isChecked()) << "the arrows onto the tab show it";
  expectShownAgainOn([notice] { notice->showFreeGift(); }, notice->giftTab(), notice->noticeTab());
  EXPECT_TRUE(journey::focusIsShown());
}

// The same in the leaderboard: the arrows from its earnings tab back onto
// the gold tab show the gold list once.
TEST_F(DPadJourneyTest, TheLeaderboardLayoutsOwnFocusOnATabDoesNotSwitchTabs) {
  startOnTheDpad("dpad-leaderboard", 1280, 720);
  registerByKeys();
  CommonLayout::singleton()->showLeaderboard();
  session->step(kPollMs * 5);
  WLeaderboard* board = CommonLayout::singleton()->m_pLeaderboard.get();
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(board->goldTab()->isChecked());
  // The layout's first focus is the gold tab, the earnings tab its right.
  key("right");
  ASSERT_EQ(VControl::FocusControl.get(), board->earningsTab());
  EXPECT_TRUE(board->earningsTab()->isChecked());
  key("left");
  ASSERT_EQ(VControl::FocusControl.get(), board->goldTab());
  EXPECT_TRUE(board->goldTab()->isChecked());
  EXPECT_FALSE(board->earningsTab()->isChecked());
  EXPECT_TRUE(journey::focusIsShown());
}

// The profile opens on its base information: the layout's first focus on
// the bank tab, where the arrows left it last time, does not open the bank.
TEST_F(DPadJourneyTest, TheProfileLayoutsOwnFocusOnATabDoesNotSwitchTabs) {
  startOnTheDpad("dpad-profile", 1280, 720);
  registerByKeys();
  WMyInfoBar* profile = SceneHall::singleton()->personalCentre();
  ASSERT_NE(profile, nullptr);
  profile->setVisible(true);
  session->step(kPollMs);
  ASSERT_EQ(VControl::FocusControl.get(), profile->baseInfoTab());
  key("right");
  ASSERT_EQ(VControl::FocusControl.get(), profile->bankTab());
  EXPECT_TRUE(profile->bankTab()->isChecked()) << "the arrows onto the tab show it";
  expectShownAgainOn([profile] { showAgain(profile); }, profile->baseInfoTab(), profile->bankTab());
  EXPECT_TRUE(journey::focusIsShown());
}

// The same in the help. Only a touch leaves its remembered tab unshown, so
// this one case calls the rules tab's click as a tap would, after the arrows
// showed the questions; the help shown again keeps the rules.
TEST_F(DPadJourneyTest, TheHelpLayoutsOwnFocusOnATabDoesNotSwitchTabs) {
  startOnTheDpad("dpad-help", 1280, 720);
  registerByKeys();
  CommonLayout::singleton()->onBtnSetupClick(nullptr, {});
  session->step(kPollMs);
  ASSERT_NE(CommonLayout::singleton()->m_pSetup, nullptr);
  WHelp* help = CommonLayout::singleton()->m_pSetup->help();
  help->setVisible(true);
  session->step(kPollMs);
  ASSERT_EQ(VControl::FocusControl.get(), help->rulesTab(0));
  key("right");
  ASSERT_EQ(VControl::FocusControl.get(), help->faqTab());
  EXPECT_TRUE(help->faqTab()->isChecked()) << "the arrows onto the tab show it";
  help->onCbxRulesClick(help->rulesTab(0), {});
  ASSERT_TRUE(help->rulesTab(0)->isChecked());
  expectShownAgainOn([help] { showAgain(help); }, help->rulesTab(0), help->faqTab());
}

// The focused screens on a four-by-three screen.
TEST_F(DPadJourneyTest, TheFocusShowsOnAFourByThreeScreen) {
  startOnTheDpad("dpad-small", 1024, 768);
  stackHands(practice::stackedWall({kMine, kSouth, kWest, kNorth}, 19, {15, 22, 13, 14, 6, 3, 11, 12}, {15, 1}));
  registerByKeys();
  enterTheFourSeatRoom();
  ASSERT_TRUE(dealt());
  ASSERT_TRUE(stepUntil([this] { return myTurn(); }, kSceneMs));
  session->step(kPollMs * 3);
  shot("dpad-table-" + size + ".png");
  EXPECT_EQ(hiddenFocus, 0);
}

// Every pop-up a scene's control layer holds finds the layout it names in
// that scene's navigation file, so none falls back to the scene's own.
TEST_F(DPadJourneyTest, EveryPopUpOfAScenesLayerHasItsLayoutInTheScenesFile) {
  startOnTheDpad("dpad-layouts", 1280, 720);
  ASSERT_TRUE(stepUntil([] { return dynamic_cast<SceneLogin*>(current()) != nullptr; }, kSceneMs));
  const std::pair<const char*, GameScene*> scenes[] = {{"login", SceneLogin::singleton()},
                                                       {"lobby", SceneHall::singleton()},
                                                       {"room", SceneRoom::singleton()},
                                                       {"table", SceneGame::singleton()}};
  // A frame lets go of what the scenes' builds handed to the frame's pool.
  session->step(kPollMs);
  std::set<std::string> checked;
  for (const auto& [title, scene] : scenes) {
    SCOPED_TRACE(title);
    ASSERT_NE(scene, nullptr);
    VUIManager* layer = scene->controlLayer();
    ASSERT_NE(layer->getLayout(GameScene::kNavigateLayoutMain), nullptr) << "the scene's file is read";
    for (std::size_t i = 1; i < layer->getControlCount(); ++i) {
      auto* popup = dynamic_cast<VPopupWnd*>(layer->getControl(i));
      if (popup == nullptr || popup->getLayoutName().empty()) {
        continue;
      }
      EXPECT_NE(layer->getLayout(popup->getLayoutName()), nullptr) << popup->getLayoutName();
      checked.insert(popup->getLayoutName());
    }
  }
  for (const char* name : {WMsgBoxInput::kNavigateLayout, WBindMobile::kNavigateLayout, "WMsgBox", "WMerchantDlg"}) {
    EXPECT_EQ(checked.count(name), 1u) << name << " is among the pop-ups found";
  }
}

// Every pop-up of the lobby that has a layout of its own, shown over the
// lobby: its layout takes over, the focus rests inside it on something shown
// whatever the arrows do, and when it goes the lobby's layout comes back.
TEST_F(DPadJourneyTest, EveryLobbyPopUpHoldsAShownFocusAndGivesTheLobbyBack) {
  logInByRemote("dpad-popups", "remote01");
  std::set<std::string> walked;
  for (const platform::Ref<VPopupWnd>& each : hiddenPopUps()) {
    VPopupWnd* popup = each.get();
    SCOPED_TRACE(popup->getLayoutName());
    if (walkPopUp([popup] {
          open(popup);
          return popup;
        })) {
      walked.insert(popup->getLayoutName());
    }
  }
  for (const char* name : {"WMsgBoxInput", "WBag", "WGiftBagCentre", "WActivity", "WNotice", "WTreasureBox",
                           "WShareActivity", "Share", "WMsgBox"}) {
    EXPECT_EQ(walked.count(name), 1u) << name << " was walked";
  }
  // The two casino games are made on first use, inside the mini-game window.
  CommonLayout* common = CommonLayout::singleton();
  EXPECT_TRUE(walkPopUp([common] {
    common->showTiger();
    return common->m_pTiger.get();
  }));
  EXPECT_TRUE(walkPopUp([common] {
    common->showBlackJack();
    return common->m_pBlackJack.get();
  }));
  EXPECT_EQ(hiddenFocus, 0);
}

// A box over the game shop hands the remote back to the shop, not to the
// lobby under it; the shop's goods are reached in the open tab's list.
TEST_F(DPadJourneyTest, TheGameShopGetsTheRemoteBackFromABoxOverIt) {
  logInByRemote("dpad-gameshop", "remote02");
  CommonLayout* common = CommonLayout::singleton();
  common->onBtnGameShopClick(nullptr, {});
  WGameShop* shop = WGameShop::shared();
  ASSERT_TRUE(stepUntil([shop] { return shop->isVisible() && !shop->loadedColumns().empty(); }, kSceneMs));
  session->step(500);
  EXPECT_EQ(layoutName(), WGameShop::kNavigateLayout);
  VControl* goods = named("lvItems");
  ASSERT_NE(goods, nullptr);
  EXPECT_TRUE(goods->isVisible()) << "the remote walks the list it sees";
  EXPECT_EQ(goods, shop->goodsList(shop->getSelectedChannelIdx()));
  EXPECT_TRUE(focusIsShown());

  common->m_pMsgBox->showMsg("一个问题", true, true, VSenderCallback{});
  session->step(500);
  EXPECT_EQ(layoutName(), WMsgBox::kNavigateLayout);
  key("back");
  session->step(500);
  EXPECT_FALSE(common->m_pMsgBox->isVisible());
  EXPECT_EQ(layoutName(), WGameShop::kNavigateLayout) << "the shop has the remote again";
  EXPECT_TRUE(focusInside(common->m_pShopCentre.get()));
  key("back");
  session->step(500);
  EXPECT_FALSE(common->m_pShopCentre->isVisible());
  EXPECT_EQ(layoutName(), GameScene::kNavigateLayoutMain);
  EXPECT_EQ(hiddenFocus, 0);
}

// The lobby shows no exchange button on the remote, so the shop centre's
// tabs are the way to each shop: the arrows reach every tab from the open
// shop, and the centre key on a tab opens its shop, whose layout then holds
// the focus on something shown inside the centre. Its close button is
// reached the same way.
TEST_F(DPadJourneyTest, TheShopCentresTabsOpenEveryShopByKeys) {
  logInByRemote("dpad-shopcentre", "remote04");
  CommonLayout* common = CommonLayout::singleton();
  WShopCentre* centre = common->m_pShopCentre.get();
  ASSERT_NE(centre, nullptr);
  common->onBtnGameShopClick(nullptr, {});
  session->step(500);
  ASSERT_EQ(layoutName(), WGameShop::kNavigateLayout);
  ASSERT_TRUE(centre->shopTab()->isVisible()) << "the practice service offers pay channels";
  struct Tab {
    VCheckBox* tab;
    VControl* shop;
    const char* layout;
  };
  const Tab tabs[] = {{centre->exchangeTab(), WExchange::shared(), WExchange::kNavigateLayout},
                      {centre->shopTab(), WShop::shared(), WShop::kNavigateLayout},
                      {centre->gameShopTab(), WGameShop::shared(), WGameShop::kNavigateLayout}};
  for (const Tab& each : tabs) {
    SCOPED_TRACE(each.layout);
    ASSERT_TRUE(walkTo(each.tab)) << "the arrows reach the tab";
    key("centre");
    session->step(500);
    EXPECT_TRUE(each.tab->isChecked());
    EXPECT_TRUE(each.shop->isVisible());
    EXPECT_EQ(layoutName(), each.layout);
    EXPECT_TRUE(focusIsShown() && focusInside(centre));
    walkAround(centre);
  }
  ASSERT_TRUE(walkTo(centre->closeButton())) << "the arrows reach the centre's close button";
  key("centre");
  session->step(500);
  EXPECT_FALSE(centre->isVisible());
  EXPECT_EQ(layoutName(), GameScene::kNavigateLayoutMain);
  EXPECT_EQ(hiddenFocus, 0);
}

// The relief box that offers buying shows neither share button: the remote
// still lands on a button it shows, and the shared message box keeps its
// own names.
TEST_F(DPadJourneyTest, TheReliefBoxIsAnsweredByTheButtonsItShows) {
  logInByRemote("dpad-relief", "remote03");
  CommonLayout* common = CommonLayout::singleton();
  common->m_pMsgBox->showMsg("垫底的消息", true, false, VSenderCallback{});
  WReliefMsgBox* relief = WReliefMsgBox::singleton();
  relief->showMsg("您的手气值已不足以进行下一场游戏，是否购买手气？", true, false, true, VSenderCallback{});
  session->step(500);
  ASSERT_TRUE(relief->isVisible());
  EXPECT_EQ(layoutName(), WReliefMsgBox::kNavigateLayout);
  EXPECT_TRUE(focusIsShown() && focusInside(relief));
  key("right");
  EXPECT_EQ(VControl::FocusControl.get(), relief->buyButton());
  key("left");
  EXPECT_EQ(VControl::FocusControl.get(), relief->newCancelButton());
  EXPECT_EQ(named("btnOk"), common->m_pMsgBox->okButton()) << "the shared box's names stay its own";
  relief->setVisible(false);
  session->step(500);
  EXPECT_EQ(layoutName(), WMsgBox::kNavigateLayout) << "the box under it has the remote again";
  EXPECT_TRUE(focusInside(common->m_pMsgBox.get()));
  common->m_pMsgBox->setVisible(false);
  EXPECT_EQ(hiddenFocus, 0);
}

}  // namespace
