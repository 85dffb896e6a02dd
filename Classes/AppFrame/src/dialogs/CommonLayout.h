#pragma once

#include <string>
#include <vector>

#include "Platform/core/Geometry.h"
#include "Platform/core/Object.h"
#include "Platform/core/Ref.h"
#include "Platform/http/HttpResponse.h"

struct COMMANDITEM;
class VControl;
class PictureRequest;
namespace platform {
class Sprite;
}
class VImage;
class WFunctionPrompt;
class WAutoOutCard;
class WEmotion;
class WJackPot;
class WMerchantDlg;
class WMsgBox;
class WMsgBanner;
class WMsgBoxInput;
class WSetup;
class WShop;
class WGameShop;
class WExchange;
class WBag;
class WGetTheProps;
class WQuickPayMsgBox;
class WGameQuickPay;
class WPromotion;
class WShopCentre;
class WPayChannel;
class WMatchInfo;
class WMatchPlayerList;
class WDiploma;
class WRelive;
class VUIManager;
class WWaiting;
class WLeaderboard;
class WFeedback;
class WOPInstruction;
class SceneRoom;
class Player;

// Holds the pop-up windows several scenes share, creates each once and keeps
// it for the rest of the run, and offers the services many parts need: the
// waiting box, the message box and the commands of clicked rich texts.
class CommonLayout : public platform::Object {
 public:
  static constexpr const char* kBoxesSection = "CommonBox";
  static constexpr int kReliefQuickPayPoint = 6;
  static constexpr const char* kHintPointFile = "pic/iphone/common/hintPoint.png";
  // The lobby's gold label shortens balances from this many up.
  static constexpr int kShortGoldFrom = 10000000;

  // Created on first use; null when it could not be set up.
  static CommonLayout* singleton();
  // The layout when it was made already; never makes it.
  static CommonLayout* existing();
  CommonLayout();
  ~CommonLayout() override;
  bool init();

  void showWaiting(const char* text, bool modal);
  void hideWaiting();
  bool isWaitingShown() const;
  // Feature hints: with exclude, any hint of the scene but tag.
  void showPrompt(int sceneType, bool exclude, int tag);
  // Hides the bubble when forced, or when it points at tag.
  void hidePrompt(int tag, bool force);
  void onBtnSetupClick(VControl* sender, platform::Point at);
  // Draws the red dot of waiting rewards at once, while a scene draws.
  void drawHintPoint(platform::Point pos, float scale);
  void onBtnTaskClick(VControl* sender, platform::Point at);
  void onBtnRelationClick(VControl* sender, platform::Point at);
  // Opens the customer-service page, signed with the last login's
  // credential.
  void onBtnTefuClick(VControl* sender, platform::Point at);
  void doQuickStart();
  // Opens the money shop, or offers the official build when this one
  // cannot pay.
  void onBtnShopClick(VControl* sender, platform::Point at);
  // Opens the bag over the shop and the settings window.
  void onBtnBagClick(VControl* sender, platform::Point at);
  // Shows the quick-phrase and emotion chooser over the running scene.
  void onBtnEmotionClick(VControl* sender, platform::Point at);
  // Message-box answers: OK opens the shop, or the share chooser.
  void doChoosePay(VControl* sender);
  void doShare(VControl* sender);
  // The quick-pay offer's answer: OK buys; declining the relief offer
  // shows the relief box with its share.
  void doChooseQuickPay(VControl* sender);

  // The picture cache: the writable folder, the prefix and the address's
  // last part; empty when the address has no "/" or ends with one.
  static std::string getLocalPathByUrl(const char* url, const char* prefix);
  void loadImgFromUrl(const char* url);
  void loadImgFromUrl(const char* url, VImage* image, const char* prefix);
  void responseImgFromUrl(const platform::HttpResponse& response, const std::string& url, VImage* image);
  void forgetPictureRequest(PictureRequest* request);

  // Replaces every from with to, scanning on after each insertion.
  static std::size_t string_replace(std::string& s, const std::string& from, const std::string& to);
  // A banner text with its time tags turned into durations, its match
  // element taken out and its backslashes removed.
  static std::string bannerText(std::string text);
  void addBannerMsg(const char* text);
  // The one marquee, made once the layout is loaded; null when the layout
  // has no "Marquee" section.
  WMsgBanner* msgBanner();
  static std::string tefuAddress(const std::string& format, long long chrId, const std::string& account,
                                 const std::string& credential, const std::string& imei);
  void onRichTextItemClicked(VControl* sender, COMMANDITEM* command);

  void updateGoldShow();
  void updateLoveShow();
  void onGameResume();

  // The pop-ups that the lobby and the room scene add to their control
  // layers, lowest first; the message boxes go above them.
  std::vector<VControl*> sharedWindows() const;

  platform::Ref<WWaiting> m_pWaiting;
  platform::Ref<WMsgBox> m_pMsgBox;
  // Made and handed over by the lobby scene.
  platform::Ref<WMsgBoxInput> m_pMsgBoxInput;
  platform::Ref<WMerchantDlg> m_pMerchantDlg;
  platform::Ref<WFunctionPrompt> m_pFunctionPrompt;
  platform::Ref<platform::Sprite> m_pHintPoint;
  // Made on the first settings click.
  platform::Ref<WSetup> m_pSetup;
  platform::Ref<WAutoOutCard> m_pAutoOutCard;
  // The table's quick-phrase panel and the room's jackpot panel.
  platform::Ref<WEmotion> m_pEmotion;
  platform::Ref<WJackPot> m_pJackPot;
  std::string m_sFacePath;
  int m_nFaceCount = 0;
  std::string m_asGoldName[4] = {"手气", "墨竹点", "财气", "爱心点"};
  // The open server dialog, named again in its answers.
  int m_nMerchantId = 0;

  // Set when the quick start runs by itself after login.
  bool m_bAutoQuickStart = false;
  platform::Ref<WMsgBanner> m_pMsgBanner;

  // How often the balance labels were asked to refresh.
  int goldShows = 0;
  int loveShows = 0;

  // Money shop and payment: shop, shop centre, pay channels, quick pay,
  // promotion (CommonLayoutShop.cpp).
  platform::Ref<WShop> m_pShop;
  // Only when the layout has its section; the shops are then its children.
  platform::Ref<WShopCentre> m_pShopCentre;
  platform::Ref<WPayChannel> m_pPayChannel;
  bool m_bHasShopCentre = false;
  // The balances of the shop centre and the money shop.
  void updateShopGoldShow(const Player& myself);
  // The shop centre's love-point label, when the centre exists.
  void updateShopLoveShow(const Player& myself);

  // Game shop, exchange, bag, item popup, quick pay and promotion
  // (CommonLayoutGoods.cpp).
  platform::Ref<WGameShop> m_pGameShop;
  platform::Ref<WExchange> m_pExchange;
  platform::Ref<WBag> m_pBag;
  platform::Ref<WGetTheProps> m_pGetTheProps;
  platform::Ref<WQuickPayMsgBox> m_pQuickPayMsgBox;
  platform::Ref<WGameQuickPay> m_pGameQuickPay;
  // Made on the first press of the lobby's promotion button.
  platform::Ref<WPromotion> m_pPromotion;
  // Opens the game-currency shop (on the shop centre's tab when there is one).
  void onBtnGameShopClick(VControl* sender, platform::Point at);
  void showPromotion();
  // The game shop's balance labels while it is open; the exchange's
  // love-point label whenever the exchange exists.
  void updateGoodsGoldShow();
  void updateGoodsLoveShow();

  // Matches: information, ranking, relive, diploma (CommonLayoutMatch.cpp).
  platform::Ref<WMatchInfo> m_pMatchInfo;
  platform::Ref<WMatchPlayerList> m_pMatchPlayerList;
  platform::Ref<WDiploma> m_pDiploma;
  // Made on the first offer.
  platform::Ref<WRelive> m_pRelive;
  void showReliveMsg(unsigned char seconds, unsigned char timesLeft, const int* costs,
                     const std::vector<std::string>& names);
  // The table's control layer takes the ranking and the diploma (the relive
  // offer joins when it is made).
  void addMatchWindowsTo(VUIManager* layer);
  static const char* reliveResultText(unsigned char code);
  void hideReliveMsg(unsigned char code);

  // Casino mini-games and their container (CommonLayoutCasino.cpp).
  // The container is made at init; the games on first use, inside it.
  platform::Ref<class WMiniGameWnd> m_pMiniGameWnd;
  platform::Ref<class WTiger> m_pTiger;
  platform::Ref<class WBlackJack> m_pBlackJack;
  void showTiger();
  void showBlackJack();
  // Hides both games when they exist (the casino list does on showing).
  void hideMiniGameWindows();

  // Leaderboards, personal centre, help and feedback
  // (CommonLayoutSocial.cpp).
  // Made only when the layout enables leaderboards.
  platform::Ref<WLeaderboard> m_pLeaderboard;
  bool m_bHasLeaderboard = false;
  // Opens the leaderboard on its gold tab, as the lobby's button does.
  void showLeaderboard();
  // At login: the gold tab (the charm tab in review mode) loads its data.
  void queryLeaderboard();
  // When my character id arrives: the last account's rankings go, the new
  // ones load, and the embedded window shows.
  void refreshLeaderboardAtLogin();
  // The feedback window (CommonLayoutProfile.cpp).
  platform::Ref<WFeedback> m_pFeedback;
  void onBtnFeedbackClick(VControl* sender, platform::Point at);
  // The remote-control instruction the table shows in D-pad mode.
  platform::Ref<WOPInstruction> m_pOPInstruction;

  // Rewards: relief, gift centre, login gift, lottery, activities, notices,
  // sharing (CommonLayoutRewards.cpp).
  platform::Ref<class WReliefMsgBox> m_pReliefMsgBox;
  platform::Ref<class WGiftBagCentre> m_pGiftBagCentre;
  platform::Ref<class WLoginGift> m_pLoginGift;
  // Only when the layout has its section.
  platform::Ref<class WLottery> m_pLottery;
  platform::Ref<class WBonusMsgBox> m_pBonusMsgBox;
  // With the lottery enabled: asks for a draw (with the waiting box) and
  // for the winners; the draw's answer opens the window.
  void showLottery();

  // Sharing, the welfare code, activities, notices and the treasure box
  // (CommonLayoutShare.cpp).
  platform::Ref<class WShareActivity> m_pShareActivity;
  platform::Ref<class WShareNotice> m_pShareNotice;
  platform::Ref<class WActivity> m_pActivity;
  platform::Ref<class WNotice> m_pNotice;
  platform::Ref<class WTreasureBox> m_pTreasureBox;
  // The in-table box button, made by the first call.
  platform::Ref<class WTreasureBoxPlay> m_pTreasureBoxPlay;
  // Puts the in-table box button on the table's overlay and shows its count.
  void showTreasureBoxPlay(int style);
  // After login: the activity list, while the last one held none.
  void requestActivitiesAtLogin();

 private:
  // Each family of shared windows makes its windows once, at init, and
  // lists them for the scenes' control layers; one file a family.
  bool initShopWindows();
  void listShopWindows(std::vector<VControl*>& windows) const;
  bool initGoodsWindows();
  void listGoodsWindows(std::vector<VControl*>& windows) const;
  bool initMatchWindows();
  void listMatchWindows(std::vector<VControl*>& windows) const;
  bool initCasinoWindows();
  void listCasinoWindows(std::vector<VControl*>& windows) const;
  bool initSocialWindows();
  void listSocialWindows(std::vector<VControl*>& windows) const;
  bool initProfileWindows();
  void listProfileWindows(std::vector<VControl*>& windows) const;
  bool initRewardWindows();
  void listRewardWindows(std::vector<VControl*>& windows) const;
  bool initShareWindows();
  void listShareWindows(std::vector<VControl*>& windows) const;

  void readAvatarSet();
  // The room's money label: match points while a match asks for them.
  std::string roomMoneyText(const SceneRoom& room, const Player& myself) const;
  void hideHintOf(VControl* sender);

  std::vector<platform::Ref<PictureRequest>> m_pictureRequests;
  bool m_bBannerTried = false;
  void openWebLink(const std::string& text);
  void sendSms(const std::string& text);
  void answerMerchant(const std::string& text);
};
