#pragma once

#include <string>
#include <vector>

#include "../PracticeService.h"
#include "Secrets.h"

namespace practice {

// What the version file announces. The defaults offer nothing to update.
struct VersionInfo {
  int lowCode = 0;
  int curCode = 0;
  std::string name = "1.00";
  std::string url;  // filled at install: the web base + "download"
  std::string pay = "practice,practicekit,CMCC,38zeb";
  bool closeTheCasino = false;
  bool closeRecommend = false;
  bool closeShareActivity = false;
  bool closeLoginByRegion = false;
  std::string size;
  int itemDesc = 0;  // version of the item descriptions served
  std::string msg;
};

struct Notice {
  int id = 0;
  int type = 0;  // 1 once a day, 2 always, 4 timed
  std::string time;
  std::string title;
  std::string url;
  int view = 0;
  std::string text;  // rich text with "{" and "}" for the markup brackets
  int op = 0;
};

// The web services of launch: the version file, the notice list, the item
// descriptions and the usage statistics.
class LaunchWeb : public ServiceModule {
 public:
  // One above the list that ships with the client, so that it is fetched.
  static constexpr int kServedItemDescVersion = 23;

  // Paths under the web base (assets/README.md).
  static constexpr const char* kVersionPath = "/version";
  static constexpr const char* kNoticePath = "/notice";
  static constexpr const char* kItemDescPath = "/files/itemdesc.plist";
  static constexpr const char* kStatisticsPath = "/statistics";

  LaunchWeb();
  void install(PracticeService& service) override;

  // Switches for tests and the driver.
  VersionInfo& version() { return version_; }
  std::vector<Notice>& notices() { return notices_; }
  std::vector<std::pair<std::string, std::string>>& itemDescriptions() { return itemDescriptions_; }

 private:
  WebReply versionFile() const;
  WebReply noticeList() const;
  WebReply itemDescList() const;
  WebReply statistics(const WebRequest& request);

  PracticeService* service_ = nullptr;
  ServiceSecrets secrets_;
  VersionInfo version_;
  std::vector<Notice> notices_;
  std::vector<std::pair<std::string, std::string>> itemDescriptions_;
};

}  // namespace practice
