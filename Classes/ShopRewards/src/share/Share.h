#pragma once

#include <string>
#include <vector>

#include "Platform/core/Geometry.h"
#include "Platform/core/Object.h"
#include "Platform/core/Ref.h"
#include "Platform/http/HttpResponse.h"

class VButton;
class VControl;
class VLabelTTF;
class VWindow;
namespace platform {
class Dictionary;
}

// Where a share is made from; each place counts its shares apart.
enum SharePoint : int {
  kShareMatchSignUp = 0,
  kShareDiplomaWithPrize = 1,
  kShareRelief = 2,
  kShareBlackJack = 3,
  kShareDiplomaWithoutPrize = 4,
  kShareLobby = 5,
  kShareTiger = 6,
};

// Today's successful shares of one place on one channel.
struct ShareNum {
  int point = 0;
  int channel = 0;
  int count = 0;
};

// One share text with its reward.
struct ShareConfig {
  std::string name;
  std::string title;
  std::string desc;
  std::string pic;
  std::string url;
  int gold = 0;
  int love = 0;
};

// The share texts of one place and channel, in the order the service gave.
struct ShareConfigByPoint {
  int cid = 0;
  int toid = 0;
  std::vector<ShareConfig> entries;
};

// Sharing the game for a reward: today's counts and their file, the share
// texts and rewards from the share service, the channel chooser, the share
// handed to the host, and the count of a success that the award then claims.
class Share : public platform::Object {
 public:
  static constexpr int kWelfarePoint = kShareLobby;
  static constexpr int kPointCount = 7;
  static constexpr int kChannelCount = 6;
  static constexpr int kChannelTimeline = 2;
  static constexpr int kChannelChat = 3;
  static constexpr int kChannelQQ = 5;
  // Once this many shares are counted in a day, no further share pays.
  static constexpr int kRewardedSharesADay = 3;
  static constexpr const char* kSection = "share";
  static constexpr const char* kCountsFile = "numOfShareByPoint.dat";
  static constexpr const char* kCountsDayKey = "share_time";
  static constexpr const char* kScreenshotName = "sharePic";

  static Share* singleton();
  Share();
  ~Share() override;
  virtual bool init();

  void setSharePoint(int point);
  // Reads today's counts and asks the service for the share texts; does
  // nothing once the texts have arrived.
  void loadShareConfig();
  void showChooseChannel();
  void onBtnChannelClick(VControl* sender, platform::Point at);
  void onBackTouchBegan(VControl* sender, platform::Point at);
  void doShare();
  // Counts the share under way as a success.
  void shareSuccess();
  ShareNum* getShareNum(int point, int channel);
  // The text of the index-th share today, or null; with remember the
  // channel the success will count against is kept.
  const ShareConfig* getShareConfig(int point, int index, int channel, bool remember);
  void loadShareNumConfig();
  void increaseShareNum(int point, int channel);
  void onLoadConfigCompleted(const platform::HttpResponse& response);
  // Reads the share texts from the service's XML; false when it is not XML.
  bool readConfigXml(const std::string& body);

  // The chooser: the lobby and the room scene add it to their layers.
  VWindow* chooser() const { return m_pChooser.get(); }
  VButton* channelButton(int channel) const;
  VLabelTTF* rewardLabel(int channel) const;
  bool isConfigLoaded() const { return m_bConfigLoaded; }
  int todayShares() const { return m_nTodayShares; }
  const std::vector<ShareConfigByPoint>& configs() const { return m_configs; }
  // The texts of the last share handed to the host.
  const std::string& sharedTitle() const { return m_sSharedTitle; }
  const std::string& sharedLink() const { return m_sSharedLink; }
  const std::string& sharedPicture() const { return m_sSharedPicture; }

  // Forgets the counts and texts, as at the start of a run.
  void resetRun();

  int m_nTodayShares = 0;
  bool m_bConfigLoaded = false;
  int m_nSharePoint = kShareMatchSignUp;
  int m_nChannel = 0;
  int m_nAwardChannel = 0;
  int m_nAwardGold = 0;
  int m_nAwardLove = 0;

 private:
  void buildChooser();
  void makeCounters();
  void startNewDayIfNeeded();
  void showRewardLabel(int channel);
  std::string countsText() const;
  std::string countsPath() const;
  ShareConfigByPoint* configsOf(int cid, int toid);
  const ShareConfig* entryAt(int point, int channel, int index, bool& unpaid);
  std::string welfareLink(const std::string& format, const std::string& code) const;
  void sendToHost(const ShareConfig& entry);

  std::vector<ShareConfigByPoint> m_configs;
  std::vector<ShareNum> m_counters;
  bool m_bRequestPending = false;
  // The day stamp today's counts belong to.
  int m_nCountsDay = 0;
  ShareConfig m_unpaidEntry;
  std::string m_sSharedTitle;
  std::string m_sSharedLink;
  std::string m_sSharedPicture;
  platform::Ref<VWindow> m_pChooser;
  platform::Ref<VWindow> m_pChooserBack;
  platform::Ref<VButton> m_pBtnQQ;
  platform::Ref<VButton> m_pBtnTimeline;
  platform::Ref<VButton> m_pBtnChat;
  platform::Ref<VLabelTTF> m_pRewardLabels[kChannelCount];
};
