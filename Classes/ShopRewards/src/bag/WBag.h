#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ClientCore/protocol/CLIENTITEM.h"
#include "Platform/core/Ref.h"
#include "VKControls/windows/VPopupWnd.h"

class VButton;
class VImage;
class VListItem;
class VListView;
class VUIManager;
class WGetTheProps;
namespace platform {
class Dictionary;
}

// The client's copy of the player's items and the window that lists them.
// The server sends the whole list after login and then single additions,
// changes and removals; the bag keeps them in arrival order, lets the player
// use an item, announces new items through the item popup and answers other
// windows' questions about what the player holds.
class WBag : public VPopupWnd {
 public:
  static constexpr const char* kSection = "bag";
  static constexpr const char* kNavigateLayout = "WBag";
  static constexpr const char* kLotteryCard = "vad抽奖卡";
  static constexpr const char* kStarterPack = "1级大礼包";
  static constexpr std::uint8_t kLargestListedType = 199;
  static constexpr std::uint8_t kFirstForeignPlace = 100;
  static constexpr std::size_t kReservedItems = 10;

  static WBag* create();
  // The shared bag (made with the shared windows; made here on first use
  // when they are not there yet).
  static WBag* singleton();
  WBag();
  ~WBag() override;
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void setVisible(bool visible) override;

  // --- the item list --------------------------------------------------------------
  void addItems(const CLIENTITEM* items, int n);
  void addItem(const CLIENTITEM& item);
  void updateItem(const CLIENTITEM& item);
  void delItem(std::int64_t guid);
  void clearItems();

  // --- queries -----------------------------------------------------------------------
  const CLIENTITEM* findItem(std::int64_t guid) const;
  std::int64_t getItemId(const std::string& name) const;
  bool haveItem(const std::string& name, int n) const;
  static bool canUseItem(const CLIENTITEM* item);
  void loadItemDesc();
  std::string getItemNumByidx(int index) const;
  const std::vector<CLIENTITEM>& items() const { return m_items; }
  // The description of an item name, empty when it has none.
  std::string itemDescription(const std::string& name) const;

  // --- the window ---------------------------------------------------------------------
  void onBtnCloseClick(VControl* sender, platform::Point at);
  void onBtnUseClick(VControl* sender, platform::Point at);
  void eventOnTv(VControl* sender);
  void eventOffTV(VControl* sender);
  void showItems();
  void showBagItems();
  std::string onItemClick(int index) const;
  void registeControls(VUIManager* layer);
  void setPopup(WGetTheProps* popup);
  VListView* itemList() const { return m_pLvItems.get(); }
  VButton* buyButton() const { return m_pBtnBuy.get(); }
  VButton* tefuButton() const { return m_pBtnTefu.get(); }
  int descriptionLoads() const { return m_nDescriptionLoads; }

  static void resetLayoutApplied();

 private:
  void buildControls();
  void announce(const CLIENTITEM& item, int count);
  void redrawIfShown();
  void addCell(VListItem* row, const CLIENTITEM& item, int index, std::vector<VControl*>& navigation);
  void highlightCell(VControl* sender, const char* key);
  bool isListed(const CLIENTITEM& item) const;

  std::vector<CLIENTITEM> m_items;
  platform::Ref<platform::Dictionary> m_pDescriptions;
  platform::Ref<platform::Dictionary> m_pItemObj;
  std::string m_sItemPicFile;
  platform::Weak<WGetTheProps> m_pPopup;
  int m_nDescriptionLoads = 0;

  platform::Ref<VWindow> m_pBack;
  platform::Ref<VImage> m_pTitleBar;
  platform::Ref<VImage> m_pWndName;
  platform::Ref<VImage> m_pLeft;
  platform::Ref<VImage> m_pRight;
  platform::Ref<VImage> m_pDown;
  platform::Ref<VWindow> m_pContent;
  platform::Ref<VWindow> m_pLeftBg1;
  platform::Ref<VWindow> m_pLeftBg2;
  platform::Ref<VButton> m_pBtnBuy;
  platform::Ref<VButton> m_pBtnTefu;
  platform::Ref<VListView> m_pLvItems;
  platform::Ref<VButton> m_pBtnClose;
  std::vector<platform::Weak<VWindow>> m_cells;
};
