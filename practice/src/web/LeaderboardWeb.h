#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../PracticeService.h"
#include "../login/Accounts.h"
#include "Secrets.h"

namespace practice {

// One player on the rankings: a standing practice player or an account.
struct RankedPlayer {
  std::int64_t id = 0;  // 0 for standing players
  std::string nickname;
  std::int64_t gold = 0;
  std::int64_t earnings = 0;
  std::int64_t love = 0;
  int change = 0;
  bool boy = true;
};

// The rankings: gold (today and this week), yesterday's earnings and charm
// (today and this week) over the standing players and the accounts, each
// account's own entry with whether its prize can be picked, and the signed
// prize pick, once per account and prize.
class LeaderboardWeb : public ServiceModule {
 public:
  static constexpr const char* kQueryPath = "/leaderboard";
  static constexpr const char* kPickPath = "/leaderboard/pick";
  // Places that win a prize.
  static constexpr int kPrizePlaces = 50;

  void install(PracticeService& service) override;

  // The ranking of an op ("tdgold", "wkgold", "wingold", "tdcharm",
  // "wkcharm"), best first; empty for another op.
  std::vector<RankedPlayer> ranking(const std::string& op);
  // The standing players, for tests and the driver to change.
  std::vector<RankedPlayer>& standing() { return standing_; }
  // How many ranking queries (lists and own entries) were answered.
  int queries() const { return queries_; }

 private:
  WebReply query(const WebRequest& request);
  WebReply pick(const WebRequest& request);
  WebReply ownEntry(const std::string& op, std::int64_t id);
  bool picked(std::int64_t id, const std::string& op);

  PracticeService* service_ = nullptr;
  ServiceSecrets secrets_;
  std::unique_ptr<Accounts> accounts_;
  std::vector<RankedPlayer> standing_;
  int queries_ = 0;
};

}  // namespace practice
