#pragma once

#include <set>
#include <string>
#include <vector>

#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "Platform/http/HttpResponse.h"
#include "ShopRewards/payment/PAYCHANNEL.h"
#include "ShopRewards/payment/PAYSHOPITEM.h"
#include "ShopRewards/payment/TGOODSLIST.h"
#include "VKControls/windows/VWindow.h"

class VButton;
class VEditBox;
class VImage;
class VLabelTTF;
class VListItem;
class VListView;
class VUIManager;

// Hands a created order to the provider: the kit, or the host's pay method.
// The provider order number may be empty. Gives the provider's result, 0
// when it cannot be reached.
int doBuyPayItem(const std::string& orderNo, const std::string& cpOrderNo, PAYCHANNEL* channel, PAYSHOPITEM* goods);

// The real-money shop: one card per goods group with picture, name,
// description, price and buy button, the player's balances and a close
// button. The same class keeps the pay channels of this installation
// (WShopChannels.cpp), starts purchases and reads their answers
// (WShopOrders.cpp) and holds the carrier phone verification window
// (WShopCarrier.cpp) and the Qifan dialog (WShopQifan.cpp) in its pop-up
// layer, which stays usable while the shop itself is closed.
class WShop : public VWindow {
 public:
  static constexpr const char* kSection = "shop";
  static constexpr const char* kNavigateLayout = "WShop";
  static constexpr const char* kCardChannel = "38zeb";
  static constexpr const char* kCardGroupName = "墨竹卡充值";
  static constexpr const char* kCardGroupDesc = "用于新手卡、cdkey兑换及墨竹湾充值卡充值。";
  static constexpr const char* kCardGroupPicture = "zebCard.png";
  static constexpr const char* kGenericFailure =
      "尊敬的玩家：\n       由于未知原因，您本次充值未完成，建议您使用其它支付方式，或者登录游戏官网进行充值。\n      "
      " 本次充值未完成，不会扣费。";
  static constexpr const char* kNetworkFailure =
      "尊敬的玩家：\n       您目前的网络信号不佳，充值没有完成，请设置好网络后再次尝试。";
  static constexpr const char* kCreatingOrder = "正在创建订单，请稍候...";
  static constexpr const char* kVerifyingOrder = "正在验证订单，请稍候...";
  static constexpr int kCodeWaitMs = 60000;
  // How long goods handed on for payment stay unbuyable when neither the
  // pay result nor a failure comes back.
  static constexpr unsigned kPurchaseAnswerWaitMs = 60000;
  static constexpr int kAddressLimit = 10240;
  static constexpr int kGameId = 4;

  enum Carrier : int { kChinaMobile = 0, kChinaUnicom = 1, kChinaTelecom = 2, kOtherCarrier = 3 };
  enum SmsPay : int { kNotForThisPhone = 0, kNotSms = 1, kOwnCarrierSms = 2 };

  static WShop* create();
  // The shared shop, or null before the shared windows exist.
  static WShop* shared();
  WShop();
  ~WShop() override;
  bool init() override;
  void setVisible(bool visible) override;
  void visit() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;

  // --- the window --------------------------------------------------------------------
  void loadUI();
  void showPayItems();
  // Rewrites the gold, second-currency and name labels from my record.
  void showBalances();
  // Rebuilds the list for the catalogue's new state without asking for it
  // again.
  void refreshAfterLoad();
  void onBtnBuyPayItemClick(VControl* sender, platform::Point at);
  void onBtnCloseClick(VControl* sender, platform::Point at);
  void registeControls(VUIManager* layer);
  // The pop-up layer holding the verification window and the Qifan dialog.
  VWindow* popupLayer() const { return m_pPopupLayer.get(); }
  VListView* goodsList() const { return m_pList.get(); }
  bool isListComplete() const { return m_bListComplete; }

  // --- the pay channels ------------------------------------------------------------
  int loadPayItems();
  void clearPayItems();
  // A new record the caller owns; null without its configuration.
  PAYCHANNEL* loadChannel(const char* key);
  // Keeps a copy of the record and initialises the channel.
  void initChannel(PAYCHANNEL* channel);
  int canSmsPay(const char* key) const;
  // Loads the channels first when none are loaded yet.
  bool hasShopChannel(const char* key = nullptr);
  PAYCHANNEL* getPayChannel(const char* key);
  PAYSHOPITEM* getPayShopItem(PAYCHANNEL* channel, int goodsId);
  const std::vector<PAYCHANNEL>& payChannels() const { return m_channels; }
  // Sets the carrier index and the three carrier channel lists.
  void setCarrier(const std::string& providerName);

  // --- purchases -----------------------------------------------------------------------
  void onBuyPayItem(PAYCHANNEL* channel, int goodsId);
  int QuickPayWithGoods(const char* key, int goodsId);
  void doSureSmsPay(VControl* sender);
  int buyPayItem(const std::string& orderNo, PAYCHANNEL* channel, PAYSHOPITEM* goods);
  void onHttpCreateOrderCompleted(const platform::HttpResponse& response);
  void onCreateOrderCompleted(int status, const char* tag, const char* body);
  void doChangePayChannel(VControl* sender);
  void onPayResponse();
  void doQuickPayFinish();
  // The order number of a purchase that has none: ChrDBID, epoch seconds
  // modulo 10,000,000 and the run's order counter.
  std::string makeOrderNo();
  // True while the purchase of these goods on this channel waits for its
  // order or its pay result: another tap on them buys nothing.
  bool isPurchaseOnItsWay(const std::string& key, int goodsId) const;

  // --- the Qifan dialog ------------------------------------------------------------------
  void initQifanPay(platform::Dictionary* section);
  void onDoBuyQifanItem(const std::string& orderNo, PAYCHANNEL* channel, PAYSHOPITEM* goods);
  void doQifanPay(int mode);
  void onCPDirectPay(VControl* sender, platform::Point at);
  void onCPQFExchange(VControl* sender, platform::Point at);
  void onWCPClose(VControl* sender, platform::Point at);
  bool isQifanShown() const;

  // --- carrier SMS payment with a verification code ---------------------------
  void initCMCCPay(platform::Dictionary* layout, const char* section);
  void onBuyCMCCItem(PAYCHANNEL* channel, PAYSHOPITEM* goods);
  std::string getPayPhoneNum();
  void onGetAuthCode(VControl* sender, platform::Point at);
  void onCmccGetAuthCode();
  void onUnicomGetAuthCode();
  void onHttpCreateOrderCMCCCompleted(const platform::HttpResponse& response);
  void onHttpCreateOrderUnicomCompleted(const platform::HttpResponse& response);
  void onSurePay(VControl* sender, platform::Point at);
  void onCmccSurePay();
  void onUnicomSurePay();
  void onHttpCMCCmverifyCompleted(const platform::HttpResponse& response);
  void onHttpUnicomMverifyCompleted(const platform::HttpResponse& response);
  void onWCmccClose(VControl* sender, platform::Point at);
  void setCMCCAuthCode();
  void showPsdHint(const std::string& text);
  void showAuthCodeHint(const std::string& text);
  void onEdboxShow(VControl* sender);
  void onEdboxHide(VControl* sender);
  // Runs the code button's countdown; also while the shop itself is closed.
  void tickCountdown();
  // Closes the innermost pop-up of the shop's layer (the back key).
  void closeTopPopup();
  bool isVerificationShown() const;
  VWindow* verificationWindow() const { return m_pCmccPay.get(); }
  // The pay box of the platform's own builds; null when the layout has none.
  VWindow* qifanWindow() const { return m_pChoosePay.get(); }
  VButton* verificationCloseButton() const { return m_pCmccClose.get(); }
  VEditBox* accountBox() const { return m_pEdAcc.get(); }
  VEditBox* accountReviewBox() const { return m_pEdAccReview.get(); }
  VEditBox* phoneNumberBox() const { return m_pEdPhoneNumber.get(); }
  VEditBox* authCodeBox() const { return m_pEdAuthCode.get(); }
  VButton* authCodeButton() const { return m_pBtnAuthCode.get(); }
  const std::string& hintText() const;
  const std::string& purchaseText() const;
  const std::string& authCodeCaption() const;

  // The current purchase.
  std::string m_sCurChannel;
  int m_nCurGoodsId = 0;
  int m_nPayResult = 0;
  std::string m_sQifanPayText;
  // The code the host delivered, put into the code box later.
  std::string m_sCMCCAuthCode;
  std::string m_sRememberedPhone;
  int m_nLastCodeRequestMs = -kCodeWaitMs;
  bool m_bCountdown = false;
  std::string m_sCmccOrderNo;
  std::string m_sUnicomOrderNo;
  int m_spName = kOtherCarrier;
  int m_nSmsChannel = -1;

  // The carrier-0, -1 and -2 SMS channel lists.
  std::set<std::string> m_carrierChannels[3];

 private:
  void createControls();
  void readBorders(platform::Dictionary* section);
  void buildGoodsList(bool mayRetry);
  void addGoodsCards(const std::vector<TGOODSLIST*>& groups, bool cardOffered);
  VButton* addGoodsCard(VListItem* row, platform::Dictionary* section, const TGOODSLIST& group, bool isCard,
                        int cellIndex);
  void addEmptyRow();
  platform::Dictionary* shopSection() const;
  bool isSmsPurchase(const PAYCHANNEL& channel) const;
  void confirmTelecomPurchase(const PAYSHOPITEM& goods);
  void showGenericFailure();
  void openWebPay(const std::string& orderNo, const PAYCHANNEL& channel, const PAYSHOPITEM& goods);
  int createKitOrder(const std::string& orderNo, const PAYCHANNEL& channel, const PAYSHOPITEM& goods);
  void requestServerOrder(const std::string& orderNo, const PAYCHANNEL& channel, const PAYSHOPITEM& goods);
  void closeVerification(bool reopenChooser);
  void startOrderRequest(const std::string& url, const std::string& tag,
                         void (WShop::*reply)(const platform::HttpResponse&));
  void sendVerification(const std::string& format, const std::string& orderNo,
                        void (WShop::*reply)(const platform::HttpResponse&));
  bool readCarrierOrderReply(const platform::HttpResponse& response, std::string& orderNo);
  void readVerificationReply(const platform::HttpResponse& response);
  PAYCHANNEL* currentChannel();
  PAYSHOPITEM* currentGoods();
  void forgetCarrierOrders();
  void holdPurchase(const PAYCHANNEL& channel, const PAYSHOPITEM& goods);
  void releasePurchase();
  // Hands the order to the provider; a provider not reached ends the purchase.
  void handOver(const std::string& orderNo, const std::string& cpOrderNo, PAYCHANNEL* channel, PAYSHOPITEM* goods);
  void placeAuthCodeCaption();
  void createVerificationControls();
  void readVerificationLayout(platform::Dictionary* section);

  platform::Ref<VWindow> m_pBack;
  platform::Ref<VWindow> m_pPopupLayer;
  platform::Ref<VWindow> m_pContent;
  platform::Ref<VImage> m_pTitleBar;
  platform::Ref<VImage> m_pLeft;
  platform::Ref<VImage> m_pRight;
  platform::Ref<VImage> m_pDown;
  platform::Ref<VWindow> m_pMiddle;
  platform::Ref<VImage> m_pWndName;
  platform::Ref<VListView> m_pList;
  platform::Ref<VLabelTTF> m_pHint;
  platform::Ref<VButton> m_pBtnClose;
  platform::Ref<VWindow> m_pGold;
  platform::Ref<VImage> m_pImgGold;
  platform::Ref<VLabelTTF> m_pLbGold;
  platform::Ref<VLabelTTF> m_pLbName;
  platform::Ref<VImage> m_pHeadPic;
  platform::Ref<VWindow> m_pSilver;
  platform::Ref<VImage> m_pImgSilver;
  platform::Ref<VLabelTTF> m_pLbSilver;
  std::string m_sBarFile;
  bool m_bListComplete = false;
  bool m_bUILoaded = false;

  std::vector<PAYCHANNEL> m_channels;
  int m_nOrderCounter = 0;

  // The purchase handed on and not yet answered.
  struct PurchaseOnItsWay {
    std::string channel;
    int goodsId = 0;
    unsigned since = 0;
    bool held = false;
  };
  PurchaseOnItsWay m_onItsWay;

  // The verification window.
  platform::Ref<VWindow> m_pCmccPay;
  platform::Ref<VWindow> m_pCmccBack;
  platform::Ref<VWindow> m_pCmccTop;
  platform::Ref<VWindow> m_pCmccMiddle;
  platform::Ref<VImage> m_pCmccWinName;
  platform::Ref<VWindow> m_pCmccPattern;
  platform::Ref<VButton> m_pCmccClose;
  platform::Ref<VButton> m_pCmccOk;
  platform::Ref<VImage> m_pCmccPal;
  platform::Ref<VImage> m_pImgPatternMid;
  platform::Ref<VEditBox> m_pEdAcc;
  platform::Ref<VEditBox> m_pEdAccReview;
  platform::Ref<VEditBox> m_pEdPhoneNumber;
  platform::Ref<VEditBox> m_pEdAuthCode;
  platform::Ref<VLabelTTF> m_pLbOpHint;
  platform::Ref<VLabelTTF> m_pLbCmccPayHint;
  platform::Ref<VButton> m_pBtnAuthCode;
  platform::Ref<VLabelTTF> m_pLbAuthCode;
  std::string m_sMverifyUrl;
  std::string m_sUnicomMverifyUrl;
  std::string m_sCmccWndName;
  std::string m_sUnicomWndName;

  // The Qifan dialog.
  platform::Ref<VWindow> m_pChoosePay;
  platform::Ref<VLabelTTF> m_pLbHintCP;
};
