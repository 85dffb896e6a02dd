#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "AppFrame/scene/GameScene.h"
#include "Platform/core/Ref.h"
#include "Platform/http/HttpResponse.h"

class VControl;
class VImage;
class VLabelTTF;
class WLogin;

// One notice of the notice list.
struct NOTICEITEM {
  std::int32_t id = 0;
  std::string title;
  std::string url;
  std::int32_t view = 0;
  std::string text;  // rich-text markup
  std::int32_t type = 0;
  std::int32_t op = 0;
  std::string time;
};

// The scene after the splash and whenever the connection is lost or the
// account changes: the login window on its background. It also reads the
// version file, the notice list and the item descriptions, takes the launch
// arguments into the form and decides whether to log in by itself.
class SceneLogin : public GameScene {
 public:
  static constexpr const char* kInitialMark = "0000";
  // Update texts are shown by a box that takes at most this many bytes.
  static constexpr std::size_t kMaxBoxText = 511;
  // The most the version name and the size text of a version reply take of
  // the update box's text.
  static constexpr std::size_t kMaxVersionNameBytes = 96;
  static constexpr std::size_t kMaxSizeTextBytes = 32;
  static constexpr int kNoticeKey = 4;

  static SceneLogin* create();
  static SceneLogin* singleton();
  SceneLogin();
  ~SceneLogin() override;
  bool init() override;

  void initialize() override;
  void finalize() override;
  void openScene() override;
  void closeScene() override;
  void pauseSound() override;
  void resumeSound() override;
  void onEnter() override;
  void visit() override;

  void showInfo();
  bool doAutoLogin();
  void onHttpRequestCompleted(const platform::HttpResponse& response);
  void onHttpGetNoticeCompleted(const platform::HttpResponse& response);
  void onUpdateMsgbox(VControl* sender);
  void onKeypadBackClicked(VUIManager* sender);
  void onKeypadLeftClicked(VUIManager* sender);
  void onKeypadRightClicked(VUIManager* sender);
  void onKeypadUpClicked(VUIManager* sender);
  void onKeypadDownClicked(VUIManager* sender);
  void onKeypadCenterClicked(VUIManager* sender);
  void onKeypadMenuClicked(VUIManager* sender);
  void actionCallBack();
  // The update box's text for the last version reply; empty when the build
  // is current.
  std::string updateText() const;

  bool m_bNoticeRequested = false;
  std::string m_sAccount;
  std::string m_sPassword;
  std::uint8_t m_btIdType = 0;
  bool m_bFirstStart = false;
  bool m_bMustUpdate = false;
  bool m_bFromSplash = false;
  platform::Ref<WLogin> m_pLogin;
  std::int32_t m_nLowCode = -1;
  std::int32_t m_nCurCode = 0;
  std::string m_sVerName;
  std::string m_sDownUrl;
  std::string m_sUpdateMsg;
  std::string m_sSize;
  bool m_bNoticeChanged = false;
  std::string m_szMark = kInitialMark;
  std::map<int, NOTICEITEM> m_mapNotice;

  // The nickname and gold labels of the login page.
  std::string nicknameText() const;
  std::string goldText() const;
  const std::string& avatarFile() const { return m_sAvatarFile; }

 private:
  void addControls();
  void installKeypad();
  void readDefaultFocusLooks();
  void buildFocusAnimation();
  void buildInfoLabels();
  void takeLaunchArguments();
  void requestNotices();
  void readVersionReply(const std::string& body);
  void applyReviewMode();
  void requestItemDescriptions(int serverVersion);
  void offerUpdate();
  void storeItemDescriptions(const platform::HttpResponse& response);
  void readNotice(void* element);

  platform::Ref<VLabelTTF> m_pNickname;
  platform::Ref<VLabelTTF> m_pGold;
  platform::Ref<VImage> m_pCoin;
  std::string m_sAvatarFile;
};
