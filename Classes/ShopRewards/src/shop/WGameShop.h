#pragma once

#include <string>
#include <vector>

#include "Platform/core/Ref.h"
#include "ShopRewards/shop/GAMESHOPCHANNEL.h"
#include "VKControls/windows/VWindow.h"

class VButton;
class VCheckBox;
class VImage;
class VLabelTTF;
class VListView;
class VUIManager;
namespace Packets {
class SCShopItem;
}

// The shop that sells goods for the in-game currencies. Its goods come from
// the game server in columns, one tab and one list per column that arrived;
// a goods is bought with one request. When the gold is short it offers the
// second currency at a fixed rate, or a top-up in the money shop.
class WGameShop : public VWindow {
 public:
  static constexpr const char* kSection = "gameShop";
  static constexpr const char* kNavigateLayout = "WGameShop";
  static constexpr int kGoldPerSilver = 20000;

  static WGameShop* create();
  static WGameShop* shared();
  WGameShop();
  ~WGameShop() override;
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void setVisible(bool visible) override;

  void queryShopItem(bool showWhenComplete);
  void show();
  void loadBuyItems(const Packets::SCShopItem& message);
  void createGoodsList(int position);
  void onCbxChannelClick(VControl* sender, platform::Point at);
  void showBuyItems(int position);
  int getSelectedChannelIdx() const;
  GAMESHOPCHANNEL* getGameShopChannel(int columnId);
  void registeControls(VUIManager* layer);
  void onBtnBuyPayItemClick(VControl* sender, platform::Point at);
  void doChooseBuyItem(VControl* sender);
  void doChoosePay(VControl* sender);
  void onBtnCloseClick(VControl* sender, platform::Point at);
  // Rewrites the two balance labels from the player record.
  void showBalances();
  bool autoBuyGold(const std::string& text, int need);
  // The selection frame of a goods card: it fades in on the card, and a
  // touch on the shop's back takes it away. Nothing in the client uses it.
  void onBtnGoodsCardClick(VControl* sender, platform::Point at);
  void onBtnOKFadeInOver();
  void onBackTouchEnd(VControl* sender, platform::Point at);
  void loadUI();

  const std::vector<int>& columnIds() const { return m_columnIds; }
  const std::vector<GAMESHOPCHANNEL>& loadedColumns() const { return m_columns; }
  bool isConfiguredColumn(int columnId) const;
  bool showsWhenComplete() const { return m_bShowWhenComplete; }
  VCheckBox* tab(int position) const;
  VListView* goodsList(int position) const;
  VWindow* tabBar() const { return m_pChannelBack.get(); }
  VLabelTTF* goldLabel() const { return m_pLbGold.get(); }
  VLabelTTF* silverLabel() const { return m_pLbSilver.get(); }
  int selectedGoods() const { return m_nSelectedGoods; }
  VImage* selectionFrame() const { return m_pSelectFrame.get(); }
  bool isSelectionSettled() const { return m_bSelectionSettled; }

 private:
  void buildControls();
  void readColumns(platform::Dictionary* section);
  void addGoodsRow(VListView* list, const SHOPITEM& goods, int index);
  void registerInScene();
  VListView* shownGoodsList() const;
  void askGoldShortfall(const SHOPITEM& goods);
  void sendBuy(std::uint16_t goodsId);
  const SHOPITEM* rememberedGoods() const;
  platform::Dictionary* shopSection() const;

  std::vector<int> m_columnIds;
  std::vector<GAMESHOPCHANNEL> m_columns;
  std::vector<platform::Ref<VCheckBox>> m_tabs;
  std::vector<platform::Ref<VListView>> m_lists;
  int m_nSelectedColumn = -1;
  int m_nSelectedGoods = -1;
  bool m_bShowWhenComplete = false;
  bool m_bUILoaded = false;
  std::string m_sBarFile;
  std::string m_sPicPath;

  platform::Ref<VImage> m_pTitleBar;
  platform::Ref<VImage> m_pWndName;
  platform::Ref<VImage> m_pHeadPic;
  platform::Ref<VLabelTTF> m_pLbName;
  platform::Ref<VImage> m_pLeft;
  platform::Ref<VImage> m_pRight;
  platform::Ref<VImage> m_pDown;
  platform::Ref<VWindow> m_pContent;
  platform::Ref<VWindow> m_pMiddle;
  platform::Ref<VWindow> m_pGold;
  platform::Ref<VImage> m_pImgGold;
  platform::Ref<VLabelTTF> m_pLbGold;
  platform::Ref<VWindow> m_pSilver;
  platform::Ref<VImage> m_pImgSilver;
  platform::Ref<VLabelTTF> m_pLbSilver;
  platform::Ref<VWindow> m_pChannelBack;
  platform::Ref<VLabelTTF> m_pLbHint;
  platform::Ref<VListView> m_pPlaceholder;
  platform::Ref<VButton> m_pBtnClose;
  platform::Ref<VImage> m_pSelectFrame;
  bool m_bSelectionSettled = false;
};
