/*
 * Tests the shop's windows by driving them and reading their controls: the goods list, the channel
 * chooser with its prepaid card form, and the centre that holds the three shops as tabs. Handlers
 * are called directly with the control that would have been tapped. The list and the chooser are
 * built from two sources, the catalogue and the loaded pay channels, so tests set both before
 * opening a window. Tests that start a request end by cancelling what is still running.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Platform/http/HttpClient.h"
#include "ShopRewards/payment/PaymentTestSupport.h"
#include "ShopRewards/payment/WShopCentre.h"
#include "ShopRewards/shop/WExchange.h"
#include "ShopRewards/shop/WGameShop.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VEditBox.h"
#include "VKControls/widgets/VImage.h"

namespace {

class ShopWindowsTest : public paytest::PaymentTest {
 protected:
  static WPayChannel* chooser() { return WPayChannel::shared(); }
  static VListView* goods() { return shop()->goodsList(); }
  // The action buttons of the goods list, row by row.
  static std::vector<std::vector<int>> rowTags() {
    std::vector<std::vector<int>> rows;
    for (platform::Node* row : goods()->getChildren()) {
      std::vector<int> tags;
      for (platform::Node* cell : row->getChildren()) {
        for (platform::Node* part : cell->getChildren()) {
          auto* button = dynamic_cast<VButton*>(part);
          // Buttons that contain other controls are passed over; the ones without children are the
          // action buttons, and their tags say what they open.
          if (button != nullptr && button->getChildrenCount() == 0) {
            tags.push_back(button->getTag());
          }
        }
      }
      rows.push_back(tags);
    }
    return rows;
  }
  // Finds the first label placed directly in a row, which is how the list shows a message in place
  // of cards. Labels deeper inside a card are not found, and the result is empty when there is no
  // such label.
  static std::string firstRowText() {
    for (platform::Node* row : goods()->getChildren()) {
      for (platform::Node* part : row->getChildren()) {
        if (auto* text = dynamic_cast<VLabelTTF*>(part)) {
          return text->getCaption();
        }
      }
    }
    return "";
  }
  // Counts cells over all rows, so the result does not depend on how many columns the chooser
  // uses.
  static int cellCount() {
    int cells = 0;
    for (platform::Node* row : chooser()->channelList()->getChildren()) {
      cells += static_cast<int>(row->getChildrenCount());
    }
    return cells;
  }
};

TEST_F(ShopWindowsTest, CardsFillTheRowsAndTheCardComesLast) {
  ASSERT_TRUE(ShopAPI::singleton()->loadJson(paytest::kCatalogue));
  shop()->setVisible(true);
  ASSERT_TRUE(shop()->isVisible());
  // Fixes the number of columns, so the expected rows do not depend on the list's width; the
  // refresh then rebuilds the rows with it.
  goods()->setColumnCount(2);
  shop()->refreshAfterLoad();
  // The tags 0 and 1 are group positions. Group 2 gets no card, and the prepaid card carries 3,
  // one past the last group, so it starts the second row.
  EXPECT_EQ(rowTags(), (std::vector<std::vector<int>>{{0, 1}, {3}}))
      << "the pack only on an unloaded channel has no card and shifts nothing; the prepaid card is last";
  EXPECT_TRUE(shop()->isListComplete());
  EXPECT_FALSE(ShopAPI::singleton()->group(2)->m_bShow);
}

TEST_F(ShopWindowsTest, TheListSaysWhyItIsEmptyAndRetriesOnlyWithinItsBudget) {
  UIConfig::payList = "practice";
  shop()->clearPayItems();
  ShopAPI* catalogue = ShopAPI::singleton();
  shop()->setVisible(true);
  EXPECT_EQ(catalogue->m_nLoadState, ShopAPI::kLoading);
  // Opening the list without a catalogue starts a download at once, and that download already
  // costs one from the budget.
  EXPECT_EQ(catalogue->m_nRetryBudget, ShopAPI::kRetryBudget - 1);
  EXPECT_EQ(firstRowText(), "           正在获取商品列表...");
  platform::HttpResponse failed;
  failed.status = 404;
  catalogue->onRequestCompleted(failed);
  EXPECT_EQ(firstRowText(), "           获取商品列表失败，请检查网络链接！") << "rebuilt while open";
  // Six more openings against a budget with four left: the first four download again, and the last
  // two must leave the budget at 0 and not below.
  for (int open = 0; open < 6; ++open) {
    shop()->setVisible(false);
    shop()->setVisible(true);
    // Fails the download of this round, which puts the state back to not loaded; a state stuck at
    // loading would hide whether the next opening asks again.
    catalogue->onRequestCompleted(failed);
  }
  EXPECT_EQ(catalogue->m_nRetryBudget, 0);
  EXPECT_EQ(catalogue->m_nLoadState, ShopAPI::kNotLoaded) << "no sixth download";
  // Unreadable data shows a different text from a failed download, and the open list is rebuilt
  // for it as well.
  catalogue->loadJson("{");
  EXPECT_EQ(firstRowText(), "           获取商品配置列表失败，请检查网络链接！");
  platform::HttpClient::shared().cancelAll();
}

TEST_F(ShopWindowsTest, TheChooserOffersEveryChannelThatSellsTheGroup) {
  ASSERT_TRUE(ShopAPI::singleton()->loadJson(paytest::kCatalogue));
  chooser()->showPayChannel(0);
  EXPECT_TRUE(chooser()->isVisible());
  EXPECT_EQ(chooser()->title(), "一万手气");
  // Group 0 is sold on "practice" and "practicekit", both loaded, so there is one cell for each.
  EXPECT_EQ(cellCount(), 2);
  chooser()->showPayChannel(1);
  EXPECT_EQ(cellCount(), 1) << "a hidden entry leaves its channel out";
  // Closes the chooser first; otherwise the check after the next call could not tell whether that
  // call opened it.
  chooser()->hide();
  chooser()->showPayChannel(2);
  EXPECT_FALSE(chooser()->isVisible());
  std::vector<apptest::ShownBox> shown = apptest::takeShownBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, WPayChannel::kNotForSale);
  chooser()->showPayChannel(9);
  EXPECT_FALSE(chooser()->isVisible()) << "a group outside the catalogue changes nothing";
}

// The cells of the chooser's first row and the pictures of their icons.
struct ChooserCells {
  // Left edges of the cells, in row order; the difference between two neighbours gives the cell
  // width.
  std::vector<float> lefts;
  std::vector<bool> iconsShown;
};

// Needs a chooser that has at least one row, with the icon as the first child of each cell:
// front() on an empty list is undefined.
ChooserCells firstRowCells(WPayChannel* chooser) {
  ChooserCells cells;
  platform::Node* row = chooser->channelList()->getChildren().front().get();
  for (platform::Node* cell : row->getChildren()) {
    cells.lefts.push_back(cell->getPositionX());
    auto* icon = dynamic_cast<VImage*>(cell->getChildren().front().get());
    // A picture that could not be loaded would leave the texture without a width, so a positive
    // width means something is drawn.
    cells.iconsShown.push_back(icon != nullptr && icon->getTextureSize().width > 0);
  }
  return cells;
}

TEST_F(ShopWindowsTest, AFewChannelsShareTheListsWidthAndAMissingIconFallsBack) {
  std::string list = "practice,practicekit";
  std::string entries = R"({"pay":"practice","id":1},{"pay":"practicekit","id":2})";
  for (const char* key : {"c3", "c4", "c5"}) {
    configureChannel(key, key, "");
    // Names a picture that does not exist, to make the chooser fall back for the three added
    // channels.
    UIConfig::sharedConfig()->dictionary("goods")->dictionary(key)->set("upfile", "pic/no-such-icon.png");
    list += std::string(",") + key;
    entries += std::string(R"(,{"pay":")") + key + R"(","id":3})";
  }
  ASSERT_TRUE(ShopAPI::singleton()->loadJson(R"({"tgoodsList":[{"tname":"five","goodsList":[)" + entries + "]}]}"));
  // The group is sold on five channels, but three are loaded, so the chooser has three cells to
  // lay out.
  UIConfig::payList = "practice,practicekit,c3";
  shop()->clearPayItems();
  shop()->loadPayItems();
  chooser()->showPayChannel(0);
  float listWidth = chooser()->channelList()->getContentSize().width;
  ChooserCells three = firstRowCells(chooser());
  ASSERT_EQ(three.lefts.size(), 3u);
  // With three cells a list 600 wide would give steps of 200; the checks allow one unit either way
  // for rounding.
  float share = listWidth / 3;
  EXPECT_GT(three.lefts[1] - three.lefts[0], share - 1);
  EXPECT_LT(three.lefts[1] - three.lefts[0], share + 1) << "three cells share the width";
  EXPECT_EQ(three.iconsShown, (std::vector<bool>{true, true, true})) << "the missing icon shows the default";
  UIConfig::payList = list;
  shop()->clearPayItems();
  shop()->loadPayItems();
  chooser()->showPayChannel(0);
  ChooserCells five = firstRowCells(chooser());
  // Five cells over four columns give a full row and a second row with one cell, hence the count
  // of 2 below.
  ASSERT_EQ(five.lefts.size(), 4u) << "four columns a row";
  float column = listWidth / static_cast<float>(chooser()->channelList()->getColumnCount());
  EXPECT_GT(five.lefts[1] - five.lefts[0], column - 1);
  EXPECT_LT(five.lefts[1] - five.lefts[0], column + 1) << "more than four keep the list's own cells";
  EXPECT_EQ(chooser()->channelList()->getCount(), 2);
}

TEST_F(ShopWindowsTest, AChannelCellBuysItsOwnGoodsAndTheChooserStaysOpen) {
  ASSERT_TRUE(ShopAPI::singleton()->loadJson(paytest::kCatalogue));
  chooser()->showPayChannel(0);
  VListItem* row = dynamic_cast<VListItem*>(chooser()->channelList()->getChildren().front().get());
  ASSERT_NE(row, nullptr);
  // Subitem 1 is the second cell, "practicekit". The purchase must take that channel's own goods,
  // 11, and not 7, which the same group sells on "practice".
  chooser()->onChannelGoodsClick(row->getSubitem(1), {});
  EXPECT_EQ(shop()->m_sCurChannel, "practicekit");
  EXPECT_EQ(shop()->m_nCurGoodsId, 11);
  EXPECT_TRUE(chooser()->isVisible());
  EXPECT_TRUE(apptest::waitingShown()) << "the kit is making the order";
}

TEST_F(ShopWindowsTest, ThePrepaidCardChecksItsLengthsAndMasksThePassword) {
  WPayChannel* card = chooser();
  card->payWithZEBCard(nullptr, {});
  ASSERT_TRUE(card->isCardShown());
  EXPECT_TRUE(card->cardPasswordBox()->isPassword());
  EXPECT_FALSE(card->channelList()->isVisible());
  struct Case {
    const char* number;
    const char* password;
    const char* shown;
  };
  // Each case breaks one limit. A seven-digit number is refused before the valid password matters;
  // with eight digits accepted, the three-character password is what fails.
  const Case cases[] = {{"1234567", "8888", "请输入卡号！"}, {"12345678", "888", "请输入卡密码！"}};
  for (const Case& c : cases) {
    card->cardNumberBox()->setInputText(c.number);
    card->cardPasswordBox()->setInputText(c.password);
    card->onBtnCardInputOk(nullptr, {});
    std::vector<apptest::ShownBox> shown = apptest::takeShownBoxes();
    ASSERT_EQ(shown.size(), 1u) << c.number;
    EXPECT_EQ(shown[0].text, c.shown);
  }
  card->cardNumberBox()->setInputText("12345678");
  // Five characters pass the length check, and the ampersand and the space in the password must
  // not stop the order.
  card->cardPasswordBox()->setInputText("8&8 8");
  card->onBtnCardInputOk(nullptr, {});
  EXPECT_TRUE(apptest::waitingShown()) << "the card order went out";
  card->onBtnChooseCloseClick(nullptr, {});
  // Closing the form also empties the number box, so the card is not there when the form is next
  // opened.
  EXPECT_FALSE(card->isCardShown());
  EXPECT_EQ(card->cardNumberBox()->getInputText(), "");
  platform::HttpClient::shared().cancelAll();
}

TEST_F(ShopWindowsTest, TheCentreShowsTheTabsItMayAndSwitchingClosesTheShop) {
  WShopCentre* centre = CommonLayout::singleton()->m_pShopCentre.get();
  ASSERT_NE(centre, nullptr);
  // The tabs are worked out when the centre is shown, so the flag is set before show.
  UIConfig::auditing = true;
  centre->show(WShopCentre::kTabShop);
  EXPECT_TRUE(centre->shopTab()->isVisible());
  EXPECT_TRUE(centre->shopTab()->isChecked());
  EXPECT_FALSE(centre->exchangeTab()->isVisible()) << "review mode hides the exchange";
  UIConfig::auditing = false;
  shop()->setVisible(true);
  WGameShop* gameShop = CommonLayout::singleton()->m_pGameShop.get();
  EXPECT_TRUE(centre->holds(shop()));
  EXPECT_TRUE(centre->holds(gameShop)) << "the three shops show only inside the centre";
  EXPECT_TRUE(centre->holds(CommonLayout::singleton()->m_pExchange.get()));
  // Choosing a tab swaps the shop inside the centre: the old one is hidden, the new one shown, and
  // the centre itself stays open. The way back is tested just below.
  centre->onBtnCheckBoxClick(centre->gameShopTab(), {});
  EXPECT_FALSE(shop()->isVisible());
  EXPECT_TRUE(gameShop->isVisible());
  EXPECT_TRUE(centre->isVisible()) << "the game shop shows inside the centre, under its tabs";
  EXPECT_TRUE(centre->gameShopTab()->isChecked());
  centre->onBtnCheckBoxClick(centre->shopTab(), {});
  EXPECT_FALSE(CommonLayout::singleton()->m_pGameShop->isVisible()) << "the money tab closes the game shop";
  EXPECT_TRUE(shop()->isVisible());
  // An empty version list together with an unknown channel code leaves no source of pay channels;
  // the loaded ones must be cleared too, or they would still count.
  UIConfig::payList.clear();
  UIConfig::channelCode = "no-such-channel";
  shop()->clearPayItems();
  centre->show(WShopCentre::kTabExchange);
  EXPECT_FALSE(centre->shopTab()->isVisible()) << "no pay channel, no money tab";
  EXPECT_TRUE(centre->exchangeTab()->isVisible());
  centre->onBtnCloseClick(nullptr, {});
  EXPECT_FALSE(centre->isVisible());
  // Puts back the global channel code, which later tests would otherwise inherit.
  UIConfig::channelCode = "38zeb";
}

TEST_F(ShopWindowsTest, TheGameShopButtonSwitchesTheCentreToItsTab) {
  CommonLayout* common = CommonLayout::singleton();
  WShopCentre* centre = common->m_pShopCentre.get();
  common->onBtnShopClick(nullptr, {});
  ASSERT_TRUE(centre->isVisible());
  ASSERT_TRUE(centre->shopTab()->isChecked());
  // Pressed while the centre is open on the money tab, so this tests a switch between tabs and not
  // a fresh opening.
  common->onBtnGameShopClick(nullptr, {});
  EXPECT_TRUE(centre->gameShopTab()->isChecked());
  EXPECT_FALSE(centre->shopTab()->isChecked());
  EXPECT_FALSE(shop()->isVisible()) << "the money shop under it is closed";
  EXPECT_TRUE(common->m_pGameShop->isVisible());
  centre->onBtnCloseClick(nullptr, {});
  EXPECT_FALSE(common->m_pGameShop->isVisible());
  common->m_pExchange->showExchangeItems();
  EXPECT_TRUE(centre->isVisible()) << "the exchange opens the centre it lives in";
  EXPECT_TRUE(centre->exchangeTab()->isChecked());
  centre->onBtnCloseClick(nullptr, {});
  // The list of shared windows must leave out a shop the centre holds; listed there as well, it
  // would be handled twice.
  std::vector<VControl*> windows = common->sharedWindows();
  EXPECT_EQ(std::count(windows.begin(), windows.end(), common->m_pGameShop.get()), 0)
      << "the centre draws the shops it holds";
}

TEST_F(ShopWindowsTest, BalancesFollowTheGameServer) {
  Player* myself = manager->Myself();
  myself->m_User.m_nGold = 123456;
  myself->m_User.m_nSilver = 7;
  // Writing the player's numbers does not change the labels by itself; this call copies them. Gold
  // is grouped in thousands, so 123456 becomes 123,456, while 7 needs no separator.
  CommonLayout::singleton()->updateGoldShow();
  EXPECT_EQ(CommonLayout::singleton()->m_pShopCentre->goldLabel()->getCaption(), "123,456");
  EXPECT_EQ(CommonLayout::singleton()->m_pShopCentre->silverLabel()->getCaption(), "7");
}

}  // namespace
