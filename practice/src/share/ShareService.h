#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../PracticeService.h"
#include "../login/Accounts.h"
#include "../web/Secrets.h"

namespace practice {

// One activity of the practice activity centre.
struct PracticeActivity {
  int id = 0;
  std::string title;
  std::string tdate;
  std::string desc;
  int op = 0;
  int status = 1;
  std::string page;
  bool best = false;
};

// The share side of the practice service: the share texts and rewards,
// welfare codes (each player's own code, claims by code and the daily share
// reward), the activity list with its pictures and pages, the share notice's
// page, and the kit's answer to a share. Every grant is credited in the
// store and told to the player's connections; daily limits are kept in the
// store, so they outlast a restart.
class ShareService : public ServiceModule {
 public:
  static constexpr const char* kConfigPath = "/share/config";
  static constexpr const char* kCodePath = "/share/code";
  static constexpr const char* kNoticePath = "/share/notice";
  static constexpr const char* kWelcomePath = "/share/welcome";
  static constexpr const char* kActivityListPath = "/activity/list";
  static constexpr const char* kActivityPagePath = "/activity/page";
  static constexpr const char* kActivityPicturePrefix = "/activity/pic";
  // The gold of a claimed welfare code and of the daily reward for sharing one.
  static constexpr std::int64_t kCodeGold = 20000;
  static constexpr std::int64_t kShareCodeGold = 30000;
  static constexpr int kKitShare = 3;

  // What the web services answer, for tests of the client's failures.
  enum class Fault { none, status500, empty, garbage };
  // What the kit reports for a share.
  enum class KitAnswer { succeed, cancel };

  void install(PracticeService& service) override;

  void setFault(Fault fault) { fault_ = fault; }
  void setKitAnswer(KitAnswer answer) { kitAnswer_ = answer; }
  std::vector<PracticeActivity>& activities() { return activities_; }
  // The kit's result for a share command: 1 shared, 0 cancelled. A share of
  // a local picture needs the picture to exist. Nothing is posted anywhere.
  int kitShareResult(const std::string& imageKind, const std::string& picturePath);
  int kitShares() const { return kitShares_; }
  // The account's own welfare code, made on first asking.
  std::string codeOf(std::int64_t accountId);
  // The service's day: days since 1970 in UTC+8.
  std::int64_t today() const;

 private:
  WebReply shareConfig(const WebRequest& request);
  WebReply welfareCode(const WebRequest& request);
  WebReply winners();
  WebReply claimByCode(const Account& claimer, const std::string& code, const std::string& device);
  WebReply claimShareReward(const Account& sharer, const std::string& code);
  WebReply activityList(const WebRequest& request);
  WebReply activityPage(const WebRequest& request);
  WebReply activityPicture(int index);
  WebReply page(const std::string& title, const std::string& words) const;
  std::optional<WebReply> faultReply() const;
  void createTables();
  void grantGold(const Account& account, std::int64_t gold);

  PracticeService* service_ = nullptr;
  ServiceSecrets secrets_;
  std::unique_ptr<Accounts> accounts_;
  std::vector<PracticeActivity> activities_;
  Fault fault_ = Fault::none;
  KitAnswer kitAnswer_ = KitAnswer::succeed;
  int kitShares_ = 0;
};

// Tells an account's connections that its gold changed by change.
void tellGoldChange(PracticeService& service, const Account& account, std::int64_t change, std::uint8_t reason);
// Tells an account's connections its love points.
void tellLovePoints(PracticeService& service, const Account& account, std::int64_t love);

}  // namespace practice
