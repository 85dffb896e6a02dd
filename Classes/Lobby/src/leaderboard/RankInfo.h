#pragma once

#include <memory>
#include <string>
#include <vector>

// The three rankings the leaderboard shows, one a tab.
enum RankType : int {
  RANKTYPE_GOLD = 0,
  RANKTYPE_EARNINGS = 1,
  RANKTYPE_CHARM = 2,
};

// One entry of a ranking list, as the service sends it.
struct RankInfo {
  static constexpr std::size_t kNickNameSize = 44;

  char m_szNickName[kNickNameSize] = {};
  int m_nNumber = 0;
  // The ranked amount as digits.
  std::string m_sValue;
  // 1 and up; 0 means not on the list.
  int m_nRank = 0;
  // Places moved since the previous ranking: positive rose, negative fell.
  int m_nRankChange = 0;
  // Non-zero picks the "boy" head pictures, 0 the "girl" ones.
  int m_nSex = 0;

  void setNickName(const std::string& name);
};

using RankList = std::vector<std::unique_ptr<RankInfo>>;
