#pragma once

#include <string>
#include <vector>

#include "Platform/core/Ref.h"
#include "Platform/http/HttpResponse.h"
#include "Platform/storage/Value.h"
#include "VKControls/windows/VPopupWnd.h"

class Player;
class VButton;
class VCheckBox;
class VComboBox;
class VEditBox;
class VImage;
class VLabelTTF;
class VListView;
class VRichText;
class VUIManager;

// The lobby's personal centre: the own user record on a base-information
// tab, an avatar picker, the nickname, sex and password changes, a change of
// account, and the bank tab where gold and the second currency are kept.
class WMyInfoBar : public VPopupWnd {
 public:
  static constexpr const char* kSection = "myInfoBar";
  static constexpr const char* kNavigateLayout = "WMyInfoBar";
  static constexpr const char* kHeadIndexKey = "headIdx4";
  static constexpr int kNicknameBytes = 15;
  static constexpr int kPasswordBytes = 15;
  static constexpr int kAccountBytes = 16;
  static constexpr int kLoginPasswordBytes = 20;
  static constexpr std::size_t kShortestNickname = 6;
  static constexpr std::size_t kShortestPassword = 6;
  static constexpr float kDialogLift = 50;
  static constexpr int kBankMillion = 1000000;
  static constexpr int kCheckedFlagTag = 999;
  static constexpr unsigned kReloginDelayMs = 100;

  // What infoHttpRequest asks for.
  enum InfoKind : int { kInfoNickname = 0, kInfoSex = 1, kInfoPayPoint = 2 };

  static WMyInfoBar* create();
  WMyInfoBar();
  ~WMyInfoBar() override;
  bool init() override;
  void setVisible(bool visible) override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;

  // The lobby's back key: closes the innermost dialog, else the window.
  void hide();
  void registeControls(VUIManager* layer);
  void refreshBuff();
  void showHelp() {}
  void updateInfo(Player*) {}
  void onBtnBankSaveClick(VControl*, platform::Point) {}
  void onBtnBankLoadClick(VControl*, platform::Point) {}

  // --- the window and the base-information tab ---
  void onCbBaseInfoClick(VControl* sender, platform::Point at);
  void onCbHelpClick(VControl* sender, platform::Point at);
  void onCbFocusOnEvent(VControl* sender);
  void onBtnCloseClick(VControl* sender, platform::Point at);
  void onBtnPicClick(VControl* sender, platform::Point at);
  void onBtnPickerCloseClick(VControl* sender, platform::Point at);
  void onChkSexClicked(VControl* sender, platform::Point at);
  void onSelHeadItemClicked(VControl* sender, platform::Point at);
  void onBtnComingSoonClick(VControl* sender, platform::Point at);
  void onBtnShopClick(VControl* sender, platform::Point at);
  void onBtnGameShopClick(VControl* sender, platform::Point at);

  // --- account requests ---
  void infoHttpRequest(int kind, bool showWaiting);
  void psdHttpRequest(VControl* sender, platform::Point at);
  void httpResponse(const platform::HttpResponse& response);
  void onBtnPayPointClick(VControl* sender, platform::Point at);
  void onBtnEditClick(VControl* sender, platform::Point at);
  void onCbSexClick(VControl* sender);
  void onMsgResult(VControl* sender);
  void onNicknameEdboxhide(VControl* sender);
  void showPsdHint(const char* text);
  void onBtnPsdModiClick(VControl* sender, platform::Point at);
  void onBtnPsdCloseClick(VControl* sender, platform::Point at);
  void onPsdImeShow(VControl* sender);
  void onPsdImeHide(VControl* sender);
  void Relogin(VControl* sender);
  void onBtnChangeAccount(VControl* sender, platform::Point at);
  void onCloseChangeAccount(VControl* sender, platform::Point at);
  void onBtnLoginClick(VControl* sender, platform::Point at);
  void onEnableRelogin(VControl* sender);
  void onCmBoxClick(VControl* sender);
  void onChkAutoLoginClicked(VControl* sender, platform::Point at);
  void onAccountImeShow(VControl* sender);
  void onAccountImeHide(VControl* sender);

  // --- the bank ---
  void onCbBankClick(VControl* sender, platform::Point at);
  void refreshBankInfo(bool);
  void onBtnBankOkClick(VControl* sender, platform::Point at);
  void onHttpGetCompleted(const platform::HttpResponse& response);
  // The tag of a bank query for the account: "get" and the account.
  static std::string bankQueryTag(const std::string& account);
  void onBankVisible(VControl* sender, bool visible);
  void onImeShow(VControl* sender);
  void onImeHide(VControl* sender);

  // The own avatar index from the user defaults, replaced by a random one
  // when it is outside 0 to count - 1 (none when count is 0).
  static int validAvatarIndex(int stored, int count);
  // "%.2f%%" of wins among the four counts, or "不统计" when there are none.
  static std::string winRateText(const int counts[4]);
  // The picture of an avatar: path + "boy" or "girl" + index + ".png".
  static std::string avatarFile(const std::string& path, int sex, int index);

  // --- what tests and the lobby read ---
  VCheckBox* baseInfoTab() const { return m_pCbBaseInfo.get(); }
  VCheckBox* bankTab() const { return m_pCbBank.get(); }
  VWindow* baseInfoPane() const { return m_pBaseInfo.get(); }
  VWindow* bankPane() const { return m_pBank.get(); }
  VWindow* avatarPicker() const { return m_pPicModi.get(); }
  VWindow* passwordDialog() const { return m_pPsdModi.get(); }
  VWindow* changeAccountDialog() const { return m_pChangeAccount.get(); }
  VLabelTTF* label(const std::string& key) const;
  VEditBox* nicknameBox() const { return m_pEdNickname.get(); }
  VButton* nicknameEditButton() const { return m_pBtnEdit.get(); }
  VComboBox* sexBox() const { return m_pSexBox.get(); }
  VListView* avatarList() const { return m_pHeadList.get(); }
  VCheckBox* boyTab() const { return m_pChkBoy.get(); }
  VCheckBox* girlTab() const { return m_pChkGirl.get(); }
  VButton* pickerOkButton() const { return m_pBtnPickerOk.get(); }
  VEditBox* oldPasswordBox() const { return m_pEdOldPsd.get(); }
  VEditBox* newPasswordBox() const { return m_pEdNewPsd.get(); }
  VEditBox* repeatPasswordBox() const { return m_pEdNewPsd2.get(); }
  VLabelTTF* passwordHint() const { return m_pLbPsdHint.get(); }
  VEditBox* changeAccountBox() const { return m_pEdtAccount.get(); }
  VEditBox* changePasswordBox() const { return m_pEdtPwd.get(); }
  VComboBox* idTypeBox() const { return m_pCmbIdTypes.get(); }
  VImage* changeAccountHint() const { return m_pImgHint.get(); }
  VEditBox* bankGoldBox() const { return m_pEdBankGold.get(); }
  VEditBox* bankSilverBox() const { return m_pEdBankSilver.get(); }
  VEditBox* bankPasswordBox() const { return m_pEdPswd2.get(); }
  VLabelTTF* bankGoldLabel() const { return m_pRtBankGold.get(); }
  VLabelTTF* bankSilverLabel() const { return m_pRtBankSilver.get(); }
  VButton* bankSaveButton() const { return m_pBtnBankSave.get(); }
  VButton* bankLoadButton() const { return m_pBtnBankLoad.get(); }
  VImage* buffIcon() const { return m_pImgBuff.get(); }
  VImage* decoration() const { return m_pImgDecorate.get(); }
  int chosenAvatar() const { return m_nHeadIndex; }
  int payPoint() const { return m_nPayPoint; }
  int bankGold() const { return m_nBankGold; }
  int bankSilver() const { return m_nBankSilver; }
  bool isBankLoaded() const { return m_bBankLoaded; }
  const std::string& bankAccount() const { return m_sBankAccount; }

  // Address formats, from the layout.
  std::string m_sPsdUrl;
  std::string m_sSexUrl;
  std::string m_sNicknameUrl;
  std::string m_sPayPointPage;
  std::string m_sBankUrl;

 private:
  // Building.
  void buildTabs();
  void buildBaseInfo();
  void buildAvatarPicker();
  void buildPasswordDialog();
  void buildChangeAccount();
  void buildBankControls();
  VEditBox* makeEditBox(VControl* parent, int maxBytes, const char* placeHolder);
  // Layout.
  void readWindowParts(platform::Dictionary* section);
  void readBaseInfo(platform::Dictionary* section);
  void readAvatar(platform::Dictionary* base);
  void readBuff(platform::Dictionary* base);
  void readPictureButtons(platform::Dictionary* base);
  void readRowBacks(platform::Dictionary* base);
  void readLights(platform::Dictionary* base);
  void readPayPointRow(platform::Dictionary* base);
  void readAvatarPicker(platform::Dictionary* section);
  void readPasswordDialog(platform::Dictionary* section);
  void readChangeAccount(platform::Dictionary* section);
  void fillIdTypes();
  void buildBankPane();
  void raiseOverEverything();
  // Showing.
  void showDecoration();
  void fillBaseInfo(const Player& myself);
  void rebuildAvatarGrid(int tabSex);
  void applyAvatarChoice();
  void closeAvatarPicker();
  void closePasswordDialog();
  void closeChangeAccount();
  bool closeInnermostDialog();
  void useOwnLayout();
  int ownSex() const;
  // Requests.
  void sendInfoRequest(const std::string& url, const std::string& tag, bool showWaiting);
  void onPayPointReply(const std::vector<std::string>& fields);
  void onNicknameReply(const std::vector<std::string>& fields);
  void onSexReply(const std::vector<std::string>& fields);
  void onPasswordReply(const std::vector<std::string>& fields);
  void moveDialog(VControl* dialog, float dy);
  // Bank.
  void showBankFigures();
  void onBankOperationReply(const std::string& tag, const std::string& body);
  void clearBankFields();

  // Tabs and panes.
  platform::Ref<VWindow> m_pTabBar;
  platform::Ref<VCheckBox> m_pCbBaseInfo;
  platform::Ref<VCheckBox> m_pCbBank;
  platform::Ref<VCheckBox> m_pCbHelp;
  platform::Ref<VCheckBox> m_pCbFAQ;
  platform::Ref<VWindow> m_pBaseInfo;
  platform::Ref<VWindow> m_pBank;
  platform::Ref<VWindow> m_pHelpPane;
  platform::Ref<VRichText> m_pRtHelp;
  platform::Ref<VRichText> m_pRtFAQ;
  platform::Ref<VImage> m_pTitle;
  platform::Ref<VButton> m_pBtnClose;

  // Base information.
  std::vector<std::pair<std::string, platform::Ref<VLabelTTF>>> m_labels;
  platform::Ref<VEditBox> m_pEdNickname;
  platform::Ref<VButton> m_pBtnEdit;
  platform::Ref<VComboBox> m_pSexBox;
  platform::Ref<VButton> m_pImgAvater;
  platform::Ref<VImage> m_pImgHeadPicFrame;
  platform::Ref<VButton> m_pBtnOpenBox;
  platform::Ref<VWindow> m_pBuffBack;
  platform::Ref<VImage> m_pImgBuff;
  platform::Ref<VImage> m_pImgDecorate;
  platform::Ref<VWindow> m_pBtnBox;
  platform::Ref<VButton> m_pBtnPay;
  platform::Ref<VButton> m_pBtnBuy;
  platform::Ref<VButton> m_pBtnPsdModi;
  platform::Ref<VButton> m_pBtnChangeAccount;
  platform::Ref<VButton> m_pBtnPayPoint;
  platform::Ref<VLabelTTF> m_pLbPayPoint;
  std::vector<platform::Ref<VControl>> m_decorations;

  // Avatar picker.
  platform::Ref<VWindow> m_pPicModi;
  platform::Ref<VListView> m_pHeadList;
  platform::Ref<VCheckBox> m_pChkBoy;
  platform::Ref<VCheckBox> m_pChkGirl;
  platform::Ref<VButton> m_pBtnPickerOk;
  platform::Ref<VButton> m_pBtnPickerClose;
  // Kept: the cells of every rebuilt grid read their looks from it.
  platform::Ref<platform::Dictionary> m_pPickerSection;

  // Password dialog.
  platform::Ref<VWindow> m_pPsdModi;
  platform::Ref<VWindow> m_pPsdBody;
  platform::Ref<VEditBox> m_pEdOldPsd;
  platform::Ref<VEditBox> m_pEdNewPsd;
  platform::Ref<VEditBox> m_pEdNewPsd2;
  platform::Ref<VLabelTTF> m_pLbPsdHint;

  // Change-account dialog.
  platform::Ref<VWindow> m_pChangeAccount;
  platform::Ref<VComboBox> m_pCmbIdTypes;
  platform::Ref<VEditBox> m_pEdtAccount;
  platform::Ref<VEditBox> m_pEdtPwd;
  platform::Ref<VCheckBox> m_pChkAutoLogin;
  platform::Ref<VImage> m_pImgHint;

  // Bank.
  platform::Ref<VEditBox> m_pEdBankGold;
  platform::Ref<VEditBox> m_pEdBankSilver;
  platform::Ref<VEditBox> m_pEdPswd2;
  platform::Ref<VLabelTTF> m_pRtBankGold;
  platform::Ref<VLabelTTF> m_pRtBankSilver;
  platform::Ref<VControl> m_pATM;
  platform::Ref<VControl> m_pATMCap;
  platform::Ref<VButton> m_pBtnBankSave;
  platform::Ref<VButton> m_pBtnBankLoad;
  platform::Ref<VButton> m_pBtnBankOk;

  int m_nHeadIndex = 0;
  int m_nPayPoint = 0;
  int m_nBankGold = 0;
  int m_nBankSilver = 0;
  bool m_bBankLoaded = false;
  bool m_bLayoutRead = false;
  bool m_bHelpMode = false;
  bool m_bHelpLoaded = false;
  bool m_bBankBuilt = false;
  bool m_bPsdRaised = false;
  bool m_bAccountRaised = false;
  std::string m_sBankAccount;
  std::string m_sHelpText;
  std::string m_sFAQText;
};
