#pragma once

#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "VKControls/windows/VPopupWnd.h"

class VButton;
class VCheckBox;
class VImage;
class VLabelTTF;
class VUIManager;

// The tabbed frame around the three shops (the money shop, the game shop
// and the prize exchange) with the player's balances. Each shop draws its
// own content inside it; the centre only switches which one is open.
class WShopCentre : public VPopupWnd {
 public:
  static constexpr const char* kSection = "WShopCentre";
  enum Tab : int { kTabShop = 0, kTabGameShop = 1, kTabExchange = 2 };
  // The names of the tabs and the close button in the three shops' navigation
  // layouts, where they stand as a row above each shop's own controls.
  static constexpr const char* kNavShopTab = "centreShop";
  static constexpr const char* kNavGameShopTab = "centreGameShop";
  static constexpr const char* kNavExchangeTab = "centreExchange";
  static constexpr const char* kNavClose = "centreClose";

  static WShopCentre* create();
  WShopCentre();
  ~WShopCentre() override;
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void setVisible(bool visible) override;
  // The back key and a touch beside the frame close it as its close button does.
  void onClose() override;

  void show(int tab);
  void onBtnCheckBoxClick(VControl* sender, platform::Point at);
  void onBtnCloseClick(VControl* sender, platform::Point at);
  void setBalances(const std::string& gold, const std::string& silver, const std::string& ticket);

  // Places a shop inside the centre's content, so that it shows only there.
  void holdShop(VControl* shop);
  // True when the shop is one of the centre's own.
  bool holds(const VControl* shop) const;
  // The centre that holds the shop, or null when it stands alone.
  static WShopCentre* holderOf(const VControl* shop);
  // Applies a shop's navigation layout. The centre is the pop-up the control
  // layer sees, so it carries the open shop's layout: a box shown over the
  // shop hands the remote back to the shop when it closes.
  static void useShopLayout(const VControl* shop, VUIManager* layer, const char* layout);
  // The window the three shops are placed in.
  VWindow* contentWindow() const { return m_pContent.get(); }
  VCheckBox* shopTab() const { return m_pChShop.get(); }
  VCheckBox* gameShopTab() const { return m_pChGameShop.get(); }
  VCheckBox* exchangeTab() const { return m_pChExchange.get(); }
  VButton* closeButton() const { return m_pBtnClose.get(); }
  VLabelTTF* goldLabel() const { return m_pLbGold.get(); }
  VLabelTTF* silverLabel() const { return m_pLbSilver.get(); }
  VLabelTTF* ticketLabel() const { return m_pLbTicket.get(); }

 private:
  void createPanel(platform::Ref<VWindow>& panel, platform::Ref<VLabelTTF>& label, platform::Ref<VImage>& icon);
  void registerControls();
  void readPanel(platform::Dictionary* section, const char* key, const char* labelKey, const char* iconKey,
                 VWindow* panel, VLabelTTF* label, VImage* icon);

  platform::Ref<VWindow> m_pBack;
  platform::Ref<VWindow> m_pMiddle;
  platform::Ref<VWindow> m_pContent;
  platform::Ref<VButton> m_pBtnClose;
  platform::Ref<VCheckBox> m_pChShop;
  platform::Ref<VCheckBox> m_pChGameShop;
  platform::Ref<VCheckBox> m_pChExchange;
  platform::Ref<VWindow> m_pTitle;
  platform::Ref<VWindow> m_pTitleBack;
  platform::Ref<VImage> m_pTitleImage;
  platform::Ref<VWindow> m_pWGold;
  platform::Ref<VLabelTTF> m_pLbGold;
  platform::Ref<VImage> m_pGoldIcon;
  platform::Ref<VWindow> m_pWSilver;
  platform::Ref<VLabelTTF> m_pLbSilver;
  platform::Ref<VImage> m_pSilverIcon;
  platform::Ref<VWindow> m_pWTicket;
  platform::Ref<VLabelTTF> m_pLbTicket;
  platform::Ref<VImage> m_pTicketIcon;
};
