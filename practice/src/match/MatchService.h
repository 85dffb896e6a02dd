#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../PracticeService.h"
#include "../Timers.h"
#include "../login/Accounts.h"
#include "../tablenet/PracticeTable.h"
#include "MatchWire.h"

namespace practice {

class RoomService;
class TableService;

// The matches of the four-seat server. After every login the lobby gets the
// match list: one short match against bots that a player can join at any
// time and finish, and listed matches before sign-up, running and ended.
//
// The short match: sign-up (gold or an item) enters its room; bots sign up
// until the table is full and the match starts; one hand is played for
// match points; the player waits in the room, where the tables in play can
// be watched; then the player is knocked out and offered a relive, and the
// match ends with the diploma. Its steps are spaced on the service clock so
// that the client has run each blocking message before what follows it.
class MatchService : public ServiceModule {
 public:
  static constexpr std::uint16_t kShortMatch = 101;
  static constexpr std::uint16_t kWeekendMatch = 102;
  static constexpr std::uint16_t kRunningMatch = 103;
  static constexpr std::uint16_t kEndedMatch = 104;
  static constexpr std::int32_t kGoldFee = 2000;
  static constexpr std::int32_t kReliveCost = 1000;
  static constexpr int kTableSeats = 4;
  static constexpr int kEntrants = 12;
  static constexpr std::int32_t kStartPoints = 1000;
  // Spacing of the steps on the service clock.
  static constexpr std::uint64_t kAfterBlockingMs = 1000;
  static constexpr std::uint64_t kBotSignUpMs = 3000;
  static constexpr std::uint64_t kStartMs = 6000;
  static constexpr std::uint64_t kWaitBeforeKnockOutMs = 60000;
  static constexpr std::uint8_t kReliveSeconds = 20;
  static constexpr std::uint64_t kEndMs = 3000;
  static constexpr std::uint8_t kPointsFlag = 0x04;
  static constexpr std::int32_t kMatchRate = 10;
  // Every place of the short match wins a prize, so every diploma comes
  // with a share prize: the share service's text for it pays this much.
  static constexpr std::uint8_t kSharePrizeKind = 1;
  static constexpr std::int32_t kSharePrizeGold = 3000;

  void install(PracticeService& service) override;

  // What the lobby is told about, in list order.
  const std::vector<ListedMatch>& listed() const { return listed_; }
  std::vector<MatchRound> roundsOf(std::uint16_t matchId) const;
  std::vector<std::string> prizesOf(std::uint16_t matchId) const;
  // The match room's id: the first id past the server's rooms.
  int matchRoomId();
  // The relive answers received, in order, for tests.
  const std::vector<int>& reliveAnswers() const { return reliveAnswers_; }
  // Whether the session is in the short match.
  bool entered(SessionId session) const { return entries_.count(session) != 0; }
  std::size_t entrants() const { return entries_.size(); }
  // How long a player waits in the match room after a hand before being
  // knocked out; a driver that looks around the room first makes it longer.
  void setKnockOutWaitMs(std::uint64_t waitMs) { knockOutWaitMs_ = waitMs; }

 private:
  enum class Step : std::uint8_t { queued, playing, waiting, offered, over };
  struct Entry {
    Step step = Step::queued;
    int bots = 0;
    int table = -1;
    std::int32_t points = kStartPoints;
    std::vector<MatchEntrant> field;
    std::vector<Timers::Id> timers;
  };

  void listMatches();
  void sendList(GameSession& session);
  void onRounds(GameSession& session, const ReceivedFrame& frame);
  void onPrizes(GameSession& session, const ReceivedFrame& frame);
  void onSignUp(GameSession& session, const ReceivedFrame& frame);
  void onQueue(GameSession& session, const ReceivedFrame& frame);
  void onWatch(GameSession& session, const ReceivedFrame& frame);
  void onLeaveTable(GameSession& session, const ReceivedFrame& frame);
  void onRelive(GameSession& session, const ReceivedFrame& frame);
  void disconnected(GameSession& session);

  std::optional<Account> accountOf(GameSession& session);
  void refuse(GameSession& session, std::uint8_t result);
  void enterRoom(GameSession& session);
  void after(SessionId session, std::uint64_t delayMs, std::function<void(GameSession&, Entry&)> step);
  void sendMatchInfo(GameSession& session, MatchState state, std::int32_t seconds);
  void sendRanking(GameSession& session, Entry& entry);
  void botSignsUp(GameSession& session, Entry& entry);
  void start(GameSession& session, Entry& entry);
  void handOver(PracticeTable& table);
  void backToRoom(GameSession& session, Entry& entry);
  void knockOut(GameSession& session, Entry& entry);
  void finish(GameSession& session, Entry& entry, int place);
  void leave(SessionId session);
  std::vector<std::uint8_t> tableStates() const;
  std::string nicknameOf(GameSession& session);
  std::uint16_t rankOf(const Entry& entry, const std::string& nickname) const;
  void rank(Entry& entry);

  PracticeService* service_ = nullptr;
  RoomService* rooms_ = nullptr;
  TableService* tables_ = nullptr;
  std::unique_ptr<Accounts> accounts_;
  std::vector<ListedMatch> listed_;
  std::map<SessionId, Entry> entries_;
  std::vector<int> reliveAnswers_;
  std::uint64_t knockOutWaitMs_ = kWaitBeforeKnockOutMs;
  GameServer::Handler roomQueue_;
  GameServer::Handler leaveTable_;
};

}  // namespace practice
