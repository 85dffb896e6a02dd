/*
 * Two sources feed the one exchange list: shop goods handed to updatelistExchange, and prize items
 * fetched over signed web requests and kept in m_exchangeItems. On the web road a list reply fills
 * the items, a tapped cell's tag picks one, the delivery form collects the details, and the form's
 * OK comes back to onBtnOkOrder. The two child windows report back through the exchange: the
 * notice calls showExchangGuide and the form calls onBtnOkOrder. An order must be answered before
 * the next can be sent, which m_bOrderPending tracks.
 */
#pragma once

#include <string>
#include <vector>

#include "ClientCore/protocol/SHOPITEM.h"
#include "Platform/core/Ref.h"
#include "Platform/http/HttpResponse.h"
#include "ShopRewards/shop/EXCHANGEITEM.h"
#include "ShopRewards/shop/StrGuide.h"
#include "VKControls/windows/VWindow.h"

class SignedRequest;
class VButton;
class VCheckBox;
class VImage;
class VLabelTTF;
class VListView;
class VRichText;
class VUIManager;
class WExchangeNotice;
class WExchangeOrder;

// Trades love points for prizes: the game-currency shop's prize column as a
// list, a guide to earning love points, and the player's prize page.
class WExchange : public VWindow {
 public:
  static constexpr const char* kSection = "exchange";
  static constexpr const char* kNavigateLayout = "WExchange";
  static constexpr const char* kPrizePageTitle = "奖品兑换";

  static WExchange* create();
  static WExchange* shared();
  WExchange();
  ~WExchange() override;
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void setVisible(bool visible) override;
  void visit() override;

  void showExchangeItems();
  void updatelistExchange(const SHOPITEM* goods, int count);
  void updateListGuide();
  void onCbExchangeClick(VControl* sender, platform::Point at);
  void onCbExchangGuide(VControl* sender, platform::Point at);
  void showExchangGuide();
  void onCbMyPrizeClick(VControl* sender, platform::Point at);
  void onBtnShowWExchangeNoticeClick(VControl* sender, platform::Point at);
  void onBtnCloseClick(VControl* sender, platform::Point at);
  // Called after a history reply has been stored in m_history; the body is empty, so the orders
  // are only reachable through history().
  void showHistoryItems() {}
  void showBalance();

  // The prize service's own list and orders, read from the configuration
  // section "prizes"; nothing in the client opens them.
  void loadExchangeItems();
  void onBtnExchangeItemClick(VControl* sender, platform::Point at);
  void createOrderWindow(const EXCHANGEITEM& item);
  void onBtnOkOrder(VControl* sender, platform::Point at);
  void loadExchangeHistory();
  // The three handlers answer the requests sent by sendPrizeRequest. An unusable list or history
  // reply is logged and leaves the stored data alone, while a failed order is shown to the player.
  void onHttpListCompleted(const platform::HttpResponse& response);
  void onHttpOrderCompleted(const platform::HttpResponse& response);
  void onHttpHistoryCompleted(const platform::HttpResponse& response);
  // The pointer goes into m_exchangeItems, so it must not be kept past the next usable list reply,
  // which clears and refills that vector. The same holds for getExchangeItemByName.
  const EXCHANGEITEM* getExchangeItem(int id) const;
  const EXCHANGEITEM* getExchangeItemByName(const std::string& name) const;
  const std::vector<EXCHANGEITEM>& exchangeItems() const { return m_exchangeItems; }
  const std::vector<EXCHANGEHISTORY>& history() const { return m_history; }
  WExchangeOrder* orderWindow() const { return m_pOrder.get(); }
  bool isOrderPending() const { return m_bOrderPending; }

  // The prize page's address; empty when it is not an http(s) page.
  std::string prizePageAddress() const;

  const std::vector<SHOPITEM>& goods() const { return m_goods; }
  const std::vector<StrGuide>& guides() const { return m_guides; }
  WExchangeNotice* notice() const { return m_pNotice.get(); }
  VCheckBox* exchangeTab() const { return m_pCbExchange.get(); }
  VCheckBox* guideTab() const { return m_pCbExchangeGuide.get(); }
  VCheckBox* myPrizeTab() const { return m_pCbMyPrize.get(); }
  VListView* exchangeList() const { return m_pListExchange.get(); }
  VListView* guideList() const { return m_pListGuide.get(); }
  VLabelTTF* balanceLabel() const { return m_pLbCoupon.get(); }

  // The column query is sent at most once a run; tests start a new run.
  static void resetRun();

 private:
  void buildControls();
  void readGuides();
  void registeControls(VUIManager* layer);
  void switchTab(VCheckBox* tab);
  platform::Dictionary* listSection(const char* key) const;
  // One prize cell of the exchange list; its button calls `chosen` with the
  // cell's index as tag.
  void addPrizeCell(int index, const std::string& name, const std::string& desc, int price, int iconId,
                    VTouchCallback chosen);
  // Returns false when no request went out, in which case the caller must undo whatever it set up
  // for the answer.
  bool sendPrizeRequest(const char* key, const SignedRequest& fields, const std::string& tag,
                        void (WExchange::*answer)(const platform::HttpResponse&));
  void showPrizeList();
  std::string checkedOrderForm();

  // Emptied by showPrizeList, because the list's cells then stand for m_exchangeItems.
  std::vector<SHOPITEM> m_goods;
  std::vector<StrGuide> m_guides;
  // The position in this vector is the tag of the cell's button, so the order must not change
  // without rebuilding the list.
  std::vector<EXCHANGEITEM> m_exchangeItems;
  std::vector<EXCHANGEHISTORY> m_history;
  // True from a sent order until its reply, successful or not; meanwhile another OK on the form
  // does nothing.
  bool m_bOrderPending = false;
  bool m_bPending = false;
  std::string m_sIconPath;
  std::string m_sUrl;
  std::string m_sToUrl;
  platform::Ref<platform::Dictionary> m_pListBack;

  platform::Ref<VWindow> m_pNumFrame;
  platform::Ref<VLabelTTF> m_pLbCoupon;
  platform::Ref<VImage> m_pImgCoupon;
  platform::Ref<VWindow> m_pTitleBack;
  platform::Ref<VImage> m_pImgTitle;
  platform::Ref<VImage> m_pTitleBar;
  platform::Ref<VButton> m_pBtnClose;
  platform::Ref<VWindow> m_pBack;
  platform::Ref<VCheckBox> m_pCbExchange;
  platform::Ref<VCheckBox> m_pCbMyPrize;
  platform::Ref<VCheckBox> m_pCbExchangeGuide;
  platform::Ref<VWindow> m_pListBackWnd;
  platform::Ref<VListView> m_pListExchange;
  platform::Ref<VListView> m_pListGuide;
  platform::Ref<VImage> m_pImgTel;
  platform::Ref<VRichText> m_pRtService;
  // The notice and the order form point back here through Weak references, so these owning
  // references form no cycle.
  platform::Ref<WExchangeNotice> m_pNotice;
  // Null until the first createOrderWindow, then reused for later prizes.
  platform::Ref<WExchangeOrder> m_pOrder;
};
