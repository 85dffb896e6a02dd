/*
 * Ties the lobby together in one class, which splits into building, reacting and leaving. The
 * private build steps read a layout dictionary and fill the control pointers; click handlers, the
 * back key and web replies then work on those shared members, often just by showing or hiding a
 * window. The back chain closes what is open before it asks about leaving. Phone binding runs
 * through several methods and keeps its state in members between them: a code request, its reply,
 * a countdown, then the bind request. Getters hand out borrowed pointers, so callers must not free
 * what they get.
 */
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "AppFrame/scene/GameScene.h"
#include "Platform/actions/KeyframeAnimation.h"
#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "Platform/http/HttpResponse.h"
#include "Platform/storage/Value.h"
// The lists others reach through the lobby are complete types for them.
#include "Lobby/casino/WEntertainment.h"
#include "Lobby/casino/WOtherGame.h"
#include "Lobby/match/WMatchList.h"

// These types are only declared here, so a source file that calls into one must include its header
// itself, as SceneHallBack.cpp does for WChooseRoom and WLeaderboard.
struct ROOMINFO;
struct TITLEMATCHINFO;
class MoveLight;
class VButton;
class VCheckBox;
class VControl;
class VEditBox;
class VImage;
class VLabelTTF;
class VPopupWnd;
class VRichText;
class VWindow;
class WBindMobile;
class WChooseRoom;
class WHallCircular;
class WHallContent;
class WMyInfoBar;
class WRegister;
class WRoomList;

// The lobby: the scene a player reaches after logging in and returns to from
// a room. It holds the top bar (player, balances, personal centre, share,
// promotion and the control panel), the bottom bar (bag, shop, gifts,
// activities, quick start, online count), the content panel with its
// carousel, the room-type chooser with the room, match and casino lists, the
// phone-binding panel and the leave popup, and it places the shared pop-ups
// in its control layer.
class SceneHall : public GameScene {
 public:
  static constexpr const char* kSection = "hall";
  static constexpr const char* kLayerName = "Hall";
  // The lobby game type set by the login result.
  enum HallGameType : int { kGameTypeDefault = 0, kGameTypeNoLobby = 1, kGameTypeTwoPlayer = 2 };
  // The tags the feature hint points at.
  enum HintTag : int {
    kHintHead = 402,
    kHintPay = 403,
    kHintHelp = 404,
    kHintBag = 405,
    kHintExchange = 406,
    kHintGift = 407,
  };
  // The order of the carousel's panel indexes.
  enum PanelIndex : int {
    kPanelContent = 0,
    kPanelMatches = 1,
    kPanelRooms = 2,
    kPanelMoreGames = 3,
    kPanelCasino = 4
  };
  // Sizes m_apPanels, so it must stay one above the highest PanelIndex, kPanelCasino = 4. A new
  // panel needs both changed together.
  static constexpr int kPanelCount = 5;
  // Handed to CommonLayout::showPrompt together with a HintTag; closeOneLayer does so with
  // kHintGift after the chooser is closed.
  static constexpr int kHintSceneLobby = 3;
  static constexpr unsigned kLightStepMs = 69;
  static constexpr int kLightStepDegrees = 5;
  // bindCountdownStep subtracts the whole seconds since the code reply from this: 25 seconds after
  // the reply, 180 - 25 = 155 is shown on the code button.
  static constexpr int kBindCountdownSeconds = 180;
  // onEdboxShow adds this to the inner panel's y and onEdboxHide takes the same amount off, so the
  // panel returns to its exact place only while both use this constant.
  static constexpr int kBindMoveUp = 50;
  // Holds one %d, so it must be formatted with exactly one int.
  static constexpr const char* kOnlineFormat = "在线人数%d";
  // The resting caption of the code button: set when the panel opens and when the countdown ends,
  // and used as the fallback when the countdown text cannot be formatted.
  static constexpr const char* kGetCodeCaption = "获取验证码";
  // The array size is written out. An eleventh name without a larger size does not compile, while
  // a size larger than the list leaves null pointers at the end that a loop over the names would
  // meet.
  static constexpr std::array<const char*, 10> kFocusAnimationNames = {
      "aniBtnOrdinary",    "aniBtnEntertainment", "aniBtnMatch", "aniBtnQuickstart", "aniBtnHelp",
      "aniBtnLeaderboard", "aniBtnBag",           "aniBtnShop",  "aniBtnActive",     "aniBtnGift"};

  static SceneHall* create();
  static SceneHall* singleton();
  SceneHall();
  // Defined in a source file, not inline, because several platform::Ref members point to types
  // that are incomplete in this header; the Refs are better destroyed where those types are fully
  // known.
  ~SceneHall() override;
  bool init() override;

  void onEnter() override;
  void onExit() override;
  void visit() override;
  void initialize() override;
  void finalize() override;
  void showPendingFreeGift();
  void seatNewcomer(WRegister& registration);
  void openScene() override;
  void closeScene() override;
  void pauseSound() override;
  void resumeSound() override;
  void useNavigateLayout() override;

  // --- what other parts call ---
  void setRoomCount(int count, const ROOMINFO* rooms);
  // Reached from the leave button of the popup through askLeaveHall. It asks nothing itself: the
  // scene changes and the connection closes as soon as it is called.
  void leaveHall();
  void updateForAuditing();
  TITLEMATCHINFO* getTitleMatchInfo(unsigned short matchId);
  void updateMatchInfo(TITLEMATCHINFO* info);
  void showRoomList();
  void enterRoom(int roomId);
  int currentRoomID() const;
  int roomCount() const;
  int roomRate(int index) const;
  static bool checkUsefulRange(platform::Node* node, platform::Point point);
  // The login scene's notices as one markup: titles in cyan, or links where a
  // notice has an address; "    暂无公告" without any.
  std::string showNotices() const;
  void showNeedPayHint(const char* text);
  void setBtnFocusWithAniOn(const char* name);
  void setBtnFocusWithAniOff(const char* name);
  // The focus decoration of that name; null when the layout has none.
  platform::KeyframeAnimation* focusAnimation(const char* name) const;

  // --- click handlers ---
  void onBtnBagClicked(VControl* sender, platform::Point at);
  // The click handlers share the signature of a sender and a point, which is what addButton takes
  // as its member pointer. One handler can therefore serve several buttons and tell them apart by
  // the sender.
  void onBtnExchangeClicked(VControl* sender, platform::Point at);
  void onbtnHelpClick(VControl* sender, platform::Point at);
  void onbtnGameClick(VControl* sender, platform::Point at);
  void onBtnFeedbackClicked(VControl* sender, platform::Point at);
  void onBtnShopClicked(VControl* sender, platform::Point at);
  void onBtnGameShopClicked(VControl* sender, platform::Point at);
  void onbtnAccCenterClick(VControl* sender, platform::Point at);
  void onbtnQuickStartClick(VControl* sender, platform::Point at);
  void onbtnPromotionClick(VControl* sender, platform::Point at);
  void onNoticeClick(VControl* sender, platform::Point at);
  void onbtnSetClick(VControl* sender, platform::Point at);
  void onbtnActivityClick(VControl* sender, platform::Point at);
  void onbtnLeaderboardClick(VControl* sender, platform::Point at);
  void onbtnGiftClick(VControl* sender, platform::Point at);
  void onbtnShareClick(VControl* sender, platform::Point at);
  void onCbOpenCtrlPnlClick(VControl* sender, platform::Point at);
  void onbtnProgramInfoClick(VControl* sender, platform::Point at) {}
  void onBtnActivityOnDraw(VControl* sender);
  void doChoosePay(VControl* sender);
  void doChooseAutoEnterRoom(VControl* sender);
  void showScEnterRoomInfo(unsigned char result);
  void httpResponseOnline(const platform::HttpResponse& response);
  void requestOnlineCount();

  // --- back key and leaving ---
  void onReLoginClick(VControl* sender, platform::Point at);
  // This, askLeave and onReLoginClick are three entries to one chain, so a change in
  // onReLoginClick alters what all of them do.
  void onKeypadBackClicked(VUIManager* sender);
  void onKeypadIgnored(VUIManager* sender) {}
  // Answers the buttons of the leave popup, unlike askLeave, which may open it. It compares the
  // sender with the leave and mini-game buttons; another sender just closes the popup.
  void askLeaveHall(VControl* sender, platform::Point at);
  // Asks only when nothing is left to close. With the room chooser open, for instance, the call
  // hides the chooser and returns, and another call is needed to get further.
  void askLeave();

  // --- D-pad builds (the lobby by remote control) ---
  static constexpr const char* kNavigateFile = "pic2/layout_hall.txt";
  // The focused button grows by this and moves left by half its growth.
  static constexpr float kFocusScale = 1.15f;
  // An opacity in a byte, where 255 is opaque, so 175 is about 69 percent.
  static constexpr std::uint8_t kDimmedCardOpacity = 175;
  // Build step 23: the names the navigation layouts know, the D-pad close
  // button, the layout file and the focus decorations.
  void buildForDpad(platform::Dictionary* hall);
  void SetButtonScalEventOnTv(VControl* control);
  void SetHallButtonFocusOffSelectorOnTV(VControl* control);
  platform::KeyframeAnimation* buttonFocusAnimation() const { return m_pAniButtonOnTV.get(); }
  platform::KeyframeAnimation* quickStartAnimation() const { return m_pAniQuickstart.get(); }
  VButton* helpButton() const { return m_pBtnHallHelp.get(); }
  VButton* closeButtonOnTv() const { return m_pBtnHallCloseTv; }

  // --- phone-binding panel ---
  void onBtnBindClick(VControl* sender, platform::Point at);
  void onWBindClick(VControl* sender, platform::Point at);
  // Zero asks for an SMS code and any other value sends the binding. The phone number is checked
  // for both, the code only for the binding.
  void HttpRequest(int bind);
  // Receives the replies of both binding requests and tells them apart by the tag that was given
  // to the request.
  void httpResponse(const platform::HttpResponse& response);
  // Writes the panel's message line, m_pLbOpHint. Input errors and the server's reply text share
  // this line, so the later text replaces the earlier one.
  void showPsdHint(const std::string& text);
  void showAuthCodeHint(const std::string& text);
  void onEdboxShow(VControl* sender);
  void onEdboxHide(VControl* sender);
  void onEdboxChange(VControl* sender) {}
  // Works from the clock and not from the number of calls, so it may be called at any rate. It
  // returns at once when no countdown runs.
  void bindCountdownStep();

  // --- what other parts read ---
  VWindow* panel(int index) const;
  // This and the getters below return what the member holds at that moment, which can be null
  // before the lobby is built. The scene keeps its own hold on the control, so a caller should not
  // store the pointer beyond the scene's life.
  WChooseRoom* chooser() const { return m_pChooseRoom; }
  VWindow* chooserBack() const { return m_pChooseRoomBack; }
  WHallCircular* carousel() const { return m_pHallCircular.get(); }
  WHallContent* content() const { return m_pHallContent.get(); }
  WRoomList* roomList() const { return m_pRoomList; }
  WMatchList* matchList() const { return m_pMatchList; }
  WEntertainment* casinoList() const { return m_pEntertainment; }
  WOtherGame* moreGames() const { return m_pOtherGame; }
  WMyInfoBar* personalCentre() const { return m_pMyInfoBar.get(); }
  WBindMobile* bindMobile() const { return m_pBindMobile.get(); }
  VWindow* backWindow() const { return m_pBack; }
  VWindow* contentLayer() const { return m_pContent; }
  VWindow* bottomBar() const { return m_pBgDown; }
  VWindow* topBar() const { return m_pBgAccCenter; }
  VWindow* controlPanel() const { return m_pCtrlPnl; }
  VWindow* bindPanel() const { return m_pBindPhone.get(); }
  VWindow* bindPanelInner() const { return m_pBindPhoneInner.get(); }
  VPopupWnd* leavePopup() const { return m_pLeaveHint.get(); }
  VButton* giftButton() const { return m_pBtnGift.get(); }
  VButton* gameButton() const { return m_pBtnGame.get(); }
  VButton* relogin2() const { return m_pRelogin2; }
  VButton* shareButton() const { return m_pBtnShare; }
  VButton* promotionButton() const { return m_pBtnPromotion; }
  VButton* quickStartButton() const { return m_pBtnQuickStart.get(); }
  VCheckBox* controlPanelBox() const { return m_pCtrlPnlBox; }
  VLabelTTF* onlineLabel() const { return m_pLbOnlineNumber.get(); }
  VLabelTTF* nicknameLabel() const { return m_pNickname.get(); }
  VButton* headPicture() const { return m_pHeadPic.get(); }
  VLabelTTF* goldLabel() const { return m_pLbGold.get(); }
  VLabelTTF* silverLabel() const { return m_pLbSilver.get(); }
  VEditBox* phoneBox() const { return m_pEdPhone.get(); }
  VEditBox* codeBox() const { return m_pEdCode.get(); }
  VButton* bindOkButton() const { return m_pBtnBindOk.get(); }
  VButton* bindCloseButton() const { return m_pBtnBindClose.get(); }
  VButton* getCodeButton() const { return m_pBtnAuthCode.get(); }
  VLabelTTF* getCodeLabel() const { return m_pLbAuthCode.get(); }
  VLabelTTF* bindHintLabel() const { return m_pLbOpHint.get(); }
  VLabelTTF* bindAccountLabel() const { return m_pLbAccount.get(); }
  VButton* leaveButton() const { return m_pBtnLeave.get(); }
  VButton* stayButton() const { return m_pBtnDontLeave.get(); }
  VButton* stayAndPlayButton() const { return m_pBtnDontLeaveAndPlayMiniGame.get(); }
  VImage* rotatingLight() const { return m_pLightCZ.get(); }
  // Returned by reference to the member: a caller that needs the text after the scene is gone, or
  // after the member changes, must copy it.
  const std::string& onlineUrl() const { return m_sOnlineUrl; }
  const std::string& codePhone() const { return m_sCodePhone; }
  // Stays true for about a second after the code button is enabled again, because the flag falls
  // only when the remaining time goes below zero, not when it reaches zero.
  bool isCountingDown() const { return m_bCountdown; }

  // The lobby game type (HallGameType).
  std::int8_t m_nGameType = kGameTypeDefault;
  // When set, the back chain closes the match, room and more-games lists through
  // closeListOfNoCircular, before it looks at which panel the carousel has turned to.
  bool m_bNoCircular = false;
  bool m_bAutoEnterRoomList = false;
  // closeOneLayer reads this after hiding the room chooser: when set, the prompt for the gift tag
  // is shown.
  bool m_bFromLogin = false;

  // Panels and controls other parts work on directly; the scene's node tree
  // owns them.
  VWindow* m_pBack = nullptr;
  VWindow* m_pContent = nullptr;
  // closeOneLayer shows this bar together with the content panel when it brings the content back,
  // so code that hides one should expect both to return.
  VWindow* m_pBgDown = nullptr;
  VWindow* m_pBgAccCenter = nullptr;
  VWindow* m_pCtrlPnl = nullptr;
  // The back chain calls into the chooser, the match list, the room list and the other-games panel
  // directly. They have to be built before the first back press can arrive.
  WChooseRoom* m_pChooseRoom = nullptr;
  VWindow* m_pChooseRoomBack = nullptr;
  WRoomList* m_pRoomList = nullptr;
  WMatchList* m_pMatchList = nullptr;
  WEntertainment* m_pEntertainment = nullptr;
  WOtherGame* m_pOtherGame = nullptr;
  VCheckBox* m_pCtrlPnlBox = nullptr;
  VButton* m_pRelogin2 = nullptr;
  VButton* m_pBtnShare = nullptr;
  VButton* m_pBtnPromotion = nullptr;
  VButton* m_pBtnExchange = nullptr;
  VButton* m_pBtnHallCloseTv = nullptr;

 private:
  // Steps of initialize, in order.
  platform::Dictionary* hallSection() const;
  void readMusic(platform::Dictionary* hall);
  void buildBackground(platform::Dictionary* hall);
  void addLeaderboard();
  void buildBars(platform::Dictionary* hall);
  void buildBottomButtons(platform::Dictionary* hall);
  void buildTopBar(platform::Dictionary* hall);
  void buildPromotion(platform::Dictionary* hall);
  void buildControlPanel(platform::Dictionary* hall);
  void buildShopAndGift(platform::Dictionary* hall);
  void buildQuickStart(platform::Dictionary* hall);
  void buildShopAnimation(platform::Dictionary* hall);
  void buildOnlineCount(platform::Dictionary* hall);
  void buildActivityButton(platform::Dictionary* hall);
  void buildFocusAnimations(platform::Dictionary* hall);
  void buildCarousel(platform::Dictionary* hall);
  void buildChooser(platform::Dictionary* hall);
  void buildLists(platform::Dictionary* hall);
  void buildBindPanel(platform::Dictionary* hall);
  void buildLeavePopup(platform::Dictionary* hall);
  void hideUnpaidControls();
  void addSharedWindows();
  void setHintTags();
  // Builds one button from the section's entry for the key, with the member as its click handler.
  // The binding panel keeps the returned pointers in platform::Ref members so that handlers can
  // compare them with the sender.
  VButton* addButton(VControl* parent, platform::Dictionary* section, const char* key,
                     void (SceneHall::*member)(VControl*, platform::Point), int depth = 0);
  VImage* addImage(VControl* parent, platform::Dictionary* section, const char* key, bool touchable);
  void addToLayer(VControl* control);
  // Steps of openScene.
  void hideSharedOnOpen();
  void showMyself();
  void loadAfterLogin();
  void playMusic();
  // The back-key chain.
  bool closeOneLayer();
  // True means a list was closed and the press is used up. It is false at once when m_bNoCircular
  // is not set, which lets the chain go on to the carousel.
  bool closeListOfNoCircular();
  // Called only when closeOneLayer found nothing to close. UIConfig decides whether the host, the
  // game centre or the leave popup takes over.
  void leaveTheService();
  void openLeavePopup();
  // The phone-binding panel.
  void buildBindInner(platform::Dictionary* section);
  // The returned box already belongs to its frame in the node tree and is hidden; onBtnBindClick
  // makes it visible when the panel opens.
  VEditBox* buildBindBox(platform::Dictionary* section, const char* title, const char* placeHolder, int maxBytes,
                         bool watchChanges);
  void closeBindPanel();
  void sendCodeRequest(const std::string& account, const std::string& phone);
  void sendBindRequest(const std::string& code, const std::string& phone);
  void sendBindingGet(const std::string& url, const char* tag);
  void answerCodeReply();
  void answerBindReply(const std::string& text);
  void turnLights();
  // D-pad builds.
  void registerDpadNames();
  void placeDpadButtons(platform::Dictionary* hall);
  void hideForDpad();
  void decorateFocusedButtons();
  void buildButtonFocusAnimation(platform::Dictionary* hall);
  bool isGrowingButton(const VControl* control) const;
  int contentIndexOf(const VControl* control) const;
  void focusContentButton(int index);
  void unfocusContentButton(int index);
  void showButtonFocusAnimation(VControl* control);

  // Controls held through platform::Ref have a hold of their own here, unlike the plain pointers
  // above, which depend on the node tree staying intact.
  platform::Ref<VPopupWnd> m_pLeaveHint;
  platform::Ref<WHallContent> m_pHallContent;
  platform::Ref<WHallCircular> m_pHallCircular;
  platform::Ref<WMyInfoBar> m_pMyInfoBar;
  platform::Ref<WBindMobile> m_pBindMobile;
  // Content panel, room list, match list, more games and casino list.
  std::array<VWindow*, kPanelCount> m_apPanels = {};
  unsigned m_dwLightTurn = 0;
  platform::Ref<VImage> m_pImgRight1;
  platform::Ref<VImage> m_pLightCZ;
  platform::Ref<VImage> m_pLightDownShop;
  platform::Ref<VImage> m_pImgGameTitle;
  // Top bar.
  platform::Ref<VButton> m_pHeadBg;
  platform::Ref<VButton> m_pHeadPic;
  platform::Ref<VImage> m_pHeadFrame;
  platform::Ref<VImage> m_pAccCenterSign;
  platform::Ref<VImage> m_pImgTxtName;
  platform::Ref<VLabelTTF> m_pNickname;
  platform::Ref<VButton> m_pImgTxtGold;
  platform::Ref<VImage> m_pImgGoldIcon;
  platform::Ref<VLabelTTF> m_pLbGold;
  platform::Ref<VButton> m_pBtnPay;
  platform::Ref<VButton> m_pImgTxtSilver;
  platform::Ref<VImage> m_pImgSilverIcon;
  platform::Ref<VLabelTTF> m_pLbSilver;
  platform::Ref<VButton> m_pBtnPay2;
  platform::Ref<VImage> m_pImgLightPromotion;
  platform::Ref<VButton> m_pBtnNotice;
  platform::Ref<VButton> m_pBtnSet;
  platform::Ref<VButton> m_pBtnRelogin;
  // Bottom bar.
  platform::Ref<VButton> m_pBtnBag;
  platform::Ref<VButton> m_pBtnHallHelp;
  platform::Ref<VButton> m_pBtnGame;
  platform::Ref<VButton> m_pBtnFeedback;
  platform::Ref<VButton> m_pBtnLeaderboard;
  platform::Ref<VButton> m_pBtnShop;
  platform::Ref<VButton> m_pBtnGift;
  platform::Ref<VButton> m_pBtnActivity;
  platform::Ref<VButton> m_pBtnQuickStart;
  platform::Point m_ptQuickStart;
  platform::Ref<platform::KeyframeAnimation> m_pAniQuickstart;
  platform::Ref<VImage> m_pQuickstartLight;
  platform::Ref<MoveLight> m_pQuickstartSweep;
  platform::Ref<platform::KeyframeAnimation> m_pAniShop;
  platform::Ref<VLabelTTF> m_pLbOnlineNumber;
  std::string m_sOnlineUrl;
  // Leave popup.
  platform::Ref<VWindow> m_pLeaveHintBack;
  platform::Ref<VImage> m_pImgMiniGameHint;
  platform::Ref<VButton> m_pBtnLeave;
  platform::Ref<VButton> m_pBtnDontLeave;
  // Takes the place of m_pBtnDontLeave when a mini game is available. openLeavePopup shows exactly
  // one of the two, chosen anew at each opening.
  platform::Ref<VButton> m_pBtnDontLeaveAndPlayMiniGame;
  platform::Ref<VRichText> m_pLbLeaveHint;
  // D-pad builds only.
  platform::Ref<platform::KeyframeAnimation> m_pAniButtonOnTV;
  // The focus decorations the layout names ("aniBtnOrdinary" and the like),
  // hidden until setBtnFocusWithAniOn shows one.
  std::map<std::string, platform::Ref<platform::KeyframeAnimation>> m_focusAnimations;
  // Phone-binding panel.
  platform::Ref<VWindow> m_pBindPhone;
  // The part that moves up for the input method. The outer m_pBindPhone stays where it is and is
  // the one that is shown, hidden and tested for visibility.
  platform::Ref<VWindow> m_pBindPhoneInner;
  // The TimeManager time in milliseconds at which the code request was answered. It means
  // something only while m_bCountdown is set.
  unsigned m_dwGetCodeTime = 0;
  bool m_bCountdown = false;
  // Set at each opening from whether a control was the sender. closeBindPanel reads it to decide
  // between merely closing and going on through the back chain.
  bool m_bBindFromControl = false;
  // Whether the panel stands raised for the input method; the toolkit
  // reports a show again when a box that has the input method is tapped.
  bool m_bBindRaised = false;
  // The number the last code request was made for. HttpRequest refuses to bind a different one,
  // and answerBindReply stores this number in the player, so it must not follow the edit box.
  std::string m_sCodePhone;
  // Both addresses come from the layout's wBindPhone section and stay empty when the layout has no
  // such section.
  std::string m_sBindUrl;
  std::string m_sAuthCodeUrl;
  platform::Ref<VEditBox> m_pEdPhone;
  platform::Ref<VEditBox> m_pEdCode;
  // Disabled each time the panel opens and enabled by a successful code reply, so no binding can
  // be sent from a freshly opened panel before a code was requested.
  platform::Ref<VButton> m_pBtnBindOk;
  platform::Ref<VButton> m_pBtnBindClose;
  platform::Ref<VButton> m_pBtnAuthCode;
  platform::Ref<VLabelTTF> m_pLbAuthCode;
  platform::Ref<VLabelTTF> m_pLbOpHint;
  // More than a display: HttpRequest takes the account for the code request from this caption, so
  // changing the shown text, for example shortening it, would change what is signed and sent.
  platform::Ref<VLabelTTF> m_pLbAccount;
};
