#pragma once

#include <string>

#include "Platform/core/Ref.h"
#include "Platform/http/HttpResponse.h"
#include "VKControls/windows/VPopupWnd.h"

class VButton;
class VCheckBox;
class VEditBox;
class VImage;
class VListView;
class VRichText;
class VUIManager;

// The login scene's registration pop-up: an account, a password and a
// nickname (typed, or made up by autoRegister), a sex and an avatar, sent
// to the service's registration address as a signed request. On success
// the login window takes the new account and logs in.
class WRegister : public VPopupWnd {
 public:
  static constexpr const char* kSection = "wRegister";
  static constexpr const char* kNavigateLayout = "WRegister";
  static constexpr int kFieldBytes = 20;
  static constexpr std::size_t kShortestField = 6;
  static constexpr std::size_t kLongestReply = 200;
  static constexpr int kUntickedSexHintTag = 300;
  static constexpr int kCheckedMarkTag = 999;
  static constexpr const char* kRequestTag = "账号注册";

  static WRegister* create();
  // The registration window, or null before the login window first opened it.
  static WRegister* existing();
  // Makes the window on first use and adds it to the login scene.
  static WRegister* open();
  WRegister();
  ~WRegister() override;
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void setVisible(bool visible) override;
  void visit() override;

  void autoRegister();
  void registeControl(VUIManager* layer);
  void onBtnOKClicked(VControl* sender, platform::Point at);
  void onBtnReturnClicked(VControl* sender, platform::Point at);
  void onBtnChooseAvatar(VControl* sender, platform::Point at);
  void onBtnCloseChooseAvatar(VControl* sender, platform::Point at);
  void onChkSexClicked(VControl* sender, platform::Point at);
  void onSelHeadItemClicked(VControl* sender, platform::Point at);
  void onBtnPrevClicked(VControl* sender, platform::Point at);
  void onBtnNextClicked(VControl* sender, platform::Point at);
  void onHttpRequestCompleted(const platform::HttpResponse& response);
  void onRegOk();
  void onFieldImeShow(VControl* sender);
  void onFieldImeHide(VControl* sender);
  void onAccountImeHide(VControl* sender);

  // The made-up account for a time and a random draw, and the password for
  // a draw (both as autoRegister makes them).
  static std::string accountFor(long long epochSeconds, long randomDraw);
  static std::string passwordFor(long randomDraw);
  // The promoter code sent: "tarvo" for that channel, else the stored one.
  static std::string promoterCode(const std::string& channel, const std::string& stored);

  const std::string& regionText() const { return m_sRegion; }
  bool isRegistered() const { return m_bRegistered; }
  const std::string& hintText() const { return m_sHint; }
  int avatarIndex() const { return m_nAvatar; }
  int sex() const { return m_nSex; }
  VEditBox* accountField() const { return m_pAccount.get(); }
  VEditBox* passwordField() const { return m_pPassword.get(); }
  VEditBox* nicknameField() const { return m_pNickname.get(); }
  VCheckBox* boyBox() const { return m_pChkBoy.get(); }
  VCheckBox* girlBox() const { return m_pChkGirl.get(); }
  VListView* headList() const { return m_pHeadList.get(); }
  VWindow* chooser() const { return m_pChooser.get(); }
  VButton* okButton() const { return m_pBtnOK.get(); }

  std::string m_sRegion;
  bool m_bRegistered = false;

 private:
  void buildControls();
  void buildChooser();
  void attachFieldsToScene();
  void setFieldsVisible(bool visible);
  void showHint(const std::string& text);
  void chooseSex(int sex);
  void rebuildHeadList();
  VImage* avatarCell(int index);
  std::string avatarFile(int index) const;
  int avatarCount() const;
  // The first refusal of the form, or empty when it may be sent.
  std::string formRefusal() const;
  void sendRegistration();
  void takeRegistration(const std::string& body);

  platform::Ref<VWindow> m_pBack;
  platform::Ref<VButton> m_pBtnReturn;
  platform::Ref<VImage> m_pTitle;
  platform::Ref<VWindow> m_pTop;
  platform::Ref<VWindow> m_pLace;
  platform::Ref<VImage> m_pContent;
  std::string m_sCheckedFlag;
  // The section that lays out the avatar list's cells.
  platform::Ref<platform::Dictionary> m_pItemLooks;
  platform::Ref<VWindow> m_pBoxInput;
  platform::Ref<VImage> m_pImgEditBack;
  platform::Ref<VEditBox> m_pAccount;
  platform::Ref<VEditBox> m_pPassword;
  platform::Ref<VEditBox> m_pNickname;
  platform::Ref<VButton> m_pBtnOK;
  platform::Ref<VWindow> m_pAvatarBack;
  platform::Ref<VImage> m_pAvatar;
  platform::Ref<VCheckBox> m_pChkBoy;
  platform::Ref<VCheckBox> m_pChkGirl;
  platform::Ref<VRichText> m_pHint;
  platform::Ref<VWindow> m_pChooser;
  platform::Ref<VWindow> m_pChooserBack;
  platform::Ref<VButton> m_pBtnClose;
  platform::Ref<VListView> m_pHeadList;
  std::string m_sHint;
  int m_nAvatar = 0;
  int m_nSex = 0;
  unsigned m_nShownAt = 0;
  bool m_bFieldsShown = false;
  platform::Point m_ptOrigin;
};
