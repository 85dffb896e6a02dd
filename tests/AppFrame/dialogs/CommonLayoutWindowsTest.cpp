// The shared windows' balance labels and the windows the settings window
// closes.
#include <gtest/gtest.h>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WSetup.h"
#include "ClientCore/players/PlayerTestSupport.h"
#include "ClientCore/text/NumberFormat.h"
#include "ShopRewards/bag/WBag.h"
#include "ShopRewards/payment/WShop.h"
#include "ShopRewards/payment/WShopCentre.h"
#include "ShopRewards/shop/WExchange.h"
#include "ShopRewards/shop/WGameShop.h"
#include "VKControls/lists/VLabelTTF.h"

namespace {

// Puts a player with known balances in place before each test, since the labels are filled from
// that player's values.
class CommonLayoutWindowsTest : public apptest::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    CLIENTUSER me = apptest::userRecord(1, "me", 0);
    me.m_nGold = 123456;
    me.m_nSilver = 7;
    myself = manager->newPlayer(&me);
  }

  Player* myself = nullptr;
};

TEST_F(CommonLayoutWindowsTest, LovePointsGoToTheShopCentreAndTheExchangeEvenWhenClosed) {
  CommonLayout* common = CommonLayout::singleton();
  ASSERT_TRUE(common->m_pShopCentre) << "the layout has a shop centre";
  // The two amounts take different forms on the label: 54321 appears as plain digits, while
  // 1234567 is expected exactly as formatMoney writes it.
  myself->m_nLovePoints = 54321;
  myself->m_User.m_anStats[7] = 99;  // currency 2 is not the love points
  common->updateGoldShow();
  EXPECT_EQ(common->m_pShopCentre->ticketLabel()->getCaption(), "54321");
  myself->m_nLovePoints = 1234567;
  // The exchange has to be closed here, or the test would not show that a hidden window's label is
  // kept up to date as well.
  ASSERT_FALSE(common->m_pExchange->isVisible());
  common->updateLoveShow();
  EXPECT_EQ(common->m_pShopCentre->ticketLabel()->getCaption(), formatMoney(1234567, true));
  EXPECT_EQ(common->m_pExchange->balanceLabel()->getCaption(), formatMoney(1234567, true));
}

TEST_F(CommonLayoutWindowsTest, TheSettingsWindowClosesTheShops) {
  CommonLayout* common = CommonLayout::singleton();
  // The qualified name calls the base version directly and passes by any override in the window's
  // own class. The windows are thus merely marked visible, without whatever else opening them
  // would do, and all five are open at once before the settings click.
  common->m_pShopCentre->VControl::setVisible(true);
  common->m_pShop->VControl::setVisible(true);
  common->m_pGameShop->VControl::setVisible(true);
  common->m_pExchange->VControl::setVisible(true);
  WBag::singleton()->VControl::setVisible(true);
  common->onBtnSetupClick(nullptr, {});
  ASSERT_TRUE(common->m_pSetup);
  EXPECT_TRUE(common->m_pSetup->isVisible());
  EXPECT_FALSE(common->m_pShopCentre->isVisible());
  EXPECT_FALSE(common->m_pShop->isVisible());
  EXPECT_FALSE(common->m_pGameShop->isVisible());
  EXPECT_FALSE(common->m_pExchange->isVisible());
  EXPECT_FALSE(WBag::singleton()->isVisible());
  // The layout is shared, so its settings window is hidden again and not left open for the next
  // test.
  common->m_pSetup->setVisible(false);
}

}  // namespace
