#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "../Wire.h"

namespace practice {

// Message ids of the matches.
enum MatchMessageId : std::uint16_t {
  kMsgMatchEnterTableRequest = 9,
  kMsgMatchEnterRoom = 8,
  kMsgMatchTableState = 30,
  kMsgMatchInfo = 190,
  kMsgMatchRanking = 191,
  kMsgDiploma = 192,
  kMsgMatchList = 194,
  kMsgSignUpRequest = 195,
  kMsgMatchUpdate = 196,
  kMsgMatchRule = 197,
  kMsgMatchTable = 198,
  kMsgMatchPoint = 199,
  kMsgRoundsRequest = 200,
  kMsgRounds = 201,
  kMsgReliveOffer = 268,
  kMsgReliveRequest = 269,
  kMsgReliveResult = 270,
  kMsgPrizeRequest = 310,
  kMsgPrizes = 311,
  kMsgSharePrize = 370,
};

enum class MatchState : std::uint8_t { countdown = 0, signUp = 1, running = 2, ended = 3 };

struct MatchFee {
  std::int32_t amount = 0;
  std::string name;  // a bag item, or the first currency's name
};

// A match as the lobby's list shows it.
struct ListedMatch {
  std::uint16_t id = 0;
  std::uint8_t kind = 0;
  std::string name;
  std::uint32_t start = 0;  // wall-clock seconds of the service's zone
  MatchState state = MatchState::countdown;
  std::int16_t needed = 0;
  std::int16_t signedUp = 0;
  std::vector<MatchFee> fees;
};

struct MatchRound {
  std::uint16_t id = 0;
  std::uint8_t state = 0;
  std::uint32_t start = 0;
};

struct MatchEntrant {
  std::uint16_t rank = 0;
  std::uint8_t state = 0;  // 3 and above: out
  std::string nickname;
  std::string extra;
  std::int32_t points = 0;
};

// The client's start times are the epoch plus the service's zone.
constexpr std::int64_t kMatchZoneOffset = 28800;

namespace matchWire {

WireWriter matchList(const std::vector<ListedMatch>& matches);
WireWriter matchUpdate(const ListedMatch& match);
WireWriter rounds(std::uint16_t matchId, const std::vector<MatchRound>& rounds);
WireWriter prizes(std::uint16_t matchId, const std::vector<std::string>& lines);
// The match room entered: the room id and one state byte per table.
WireWriter enterMatchRoom(int roomId, const std::vector<std::uint8_t>& tables);
WireWriter matchInfo(std::uint16_t id, const std::string& name, MatchState state, std::int16_t needed,
                     std::int32_t seconds, std::int32_t rate, std::uint8_t flags);
WireWriter matchRule(const std::string& rule, const std::string& second);
WireWriter matchTable(std::int32_t rate, std::uint8_t round, const std::string& text);
WireWriter matchPoint(const std::string& nickname, std::int32_t points);
WireWriter ranking(std::uint16_t myRank, std::uint16_t entrants, const std::vector<MatchEntrant>& players);
WireWriter reliveOffer(int timesLeft, const std::vector<MatchFee>& options, std::uint8_t seconds);
WireWriter reliveResult(std::uint8_t result);
WireWriter diploma(bool show, const std::string& text);
// The share prize of the diploma that follows (a kind other than 0).
WireWriter sharePrize(std::uint8_t kind, const std::string& name, std::int32_t amount);

}  // namespace matchWire
}  // namespace practice
