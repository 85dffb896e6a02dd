#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "../GameServer.h"
#include "../Timers.h"
#include "../login/ClientUser.h"
#include "../table/MahjongTable.h"
#include "TableMessages.h"

namespace practice {

// What a table is played for: set by the service, changed by tests.
struct TableSettings {
  std::int32_t rate = 10;  // money per fan unit
  // Above 0: a match table. Every seat plays for match points that start
  // at this many; the hands move points, and nobody's gold.
  std::int32_t matchPoints = 0;
  std::int32_t serviceFee = 0;  // taken from every seat of a finished hand
  bool piao = false;            // four seats: players choose an extra stake before the dice
  bool seatBots = true;         // empty seats are filled with bots at once
  std::int32_t maxDoubles = 2;  // two players: how often a win may be doubled
  int birds = 2;                // four seats: bird tiles turned after a win
  // Four seats: the table's bonus pool, what each hand adds to it, and the
  // win (in fan) that takes a tenth of it.
  std::int32_t bonusPoolStart = 100000;
  std::int32_t bonusPoolPerHand = 100;
  int bonusPoolFan = 12;
  std::uint32_t jackpotStart = 50000;
  // How long a player has for a decision once the client has shown it.
  std::uint64_t fourSeatTurnMs = 15000;
  std::uint64_t twoPlayerTurnMs = 8000;
  std::uint64_t diceMs = 5000;
  // Slack for the network on top of the client's holds and the turn time.
  std::uint64_t graceMs = 2000;
};

// One seat: a logged-in player (on a session, or away and played by the
// service) or a bot.
struct TablePlayer {
  ClientUser user;
  SessionId session = 0;  // 0: nobody is connected on this seat
  bool bot = false;
  bool ready = false;
  bool automatic = false;  // the service plays for this player
  std::int64_t gold = 0;   // what the hands move: gold, or match points at a match table
  std::uint8_t piao = 0;
  bool piaoChosen = false;
  std::uint64_t lastEmotionMs = 0;
  bool emotionSent = false;
  bool leftDuringHand = false;  // played by the service until the hand ends
  // The connection was lost in mid-hand: the seat keeps its time limits, so
  // that the hand is still on when the player comes back, and the service
  // plays for it only when a limit runs out.
  bool offline = false;
  std::uint8_t doubles = 0;  // two players: times this player doubled this hand
  bool jackpotBets = false;  // pays one bet into the room's jackpot each hand
  // The gold (the user record's) the account store was last told of; what
  // the seat won, lost, bet or gave since then is still to be written.
  std::int32_t storedGold = 0;
  // When the client will have shown everything sent so far: it holds its
  // message queue while it animates.
  std::uint64_t clientBusyUntil = 0;

  bool played() const { return bot || automatic || (session == 0 && !offline); }
};

// One practice table: seats, the hand being played, and the conversation
// with each client in the order the client's table expects.
class PracticeTable {
 public:
  using WallSource = std::function<Wall(GameType)>;

  PracticeTable(GameType game, int number, GameServer& server, Timers& timers, const ServiceClock& clock,
                std::mt19937_64& random, TableSettings settings);
  ~PracticeTable();
  PracticeTable(const PracticeTable&) = delete;
  PracticeTable& operator=(const PracticeTable&) = delete;

  GameType game() const { return game_; }
  int number() const { return number_; }
  int seatCount() const { return static_cast<int>(seats_.size()); }
  bool playing() const { return hand_.has_value(); }
  const std::optional<TablePlayer>& seat(int index) const { return seats_[index]; }
  const MahjongTable* hand() const { return hand_ ? &*hand_ : nullptr; }
  TableSettings& settings() { return settings_; }
  bool matchTable() const { return settings_.matchPoints > 0; }
  // The wall of each later hand; the service shuffles one by default.
  void setWallSource(WallSource source) { wallSource_ = std::move(source); }
  // For a stacked hand: acts for a bot seat that is on turn or asked about
  // the last discard, and returns true; false leaves the seat to the bot.
  using BotScript = std::function<bool(MahjongTable& hand, int seat)>;
  void setBotScript(BotScript script) { botScript_ = std::move(script); }

  // A free seat for a new player, or -1. A bot that waits between hands
  // gives its seat up.
  int freeSeat() const;
  // Seats a logged-in player: the enter-table messages, the ready mask.
  bool seatPlayer(GameSession& session, const ClientUser& user, std::int64_t gold);
  void fillWithBots();
  // The seat of a user id, or -1.
  int seatOf(std::int32_t userId) const;
  int seatOfSession(SessionId session) const;
  // A player who had lost the connection comes back: the whole table.
  void returnPlayer(int seat, GameSession& session);
  void addSpectator(GameSession& session);
  bool watchedBy(SessionId session) const { return spectators_.count(session) != 0; }

  // Requests of a seated player (or a spectator, who may only leave).
  void onReady(int seat);
  void onOutCard(int seat, WireReader& body);
  void onCallPoint(int seat);
  void onRetEat(int seat, WireReader& body);
  void onSelectCard(int seat, WireReader& body);
  void onPiao(int seat, WireReader& body);
  void onRetHaidi(int seat, WireReader& body);
  void onAutoOutCard(int seat, WireReader& body);
  void onVoiceEmotion(int seat, WireReader& body);
  void onQuestGiftList(int seat, WireReader& body);
  void onSendGift(int seat, WireReader& body);
  void onJackPot(int seat, WireReader& body);
  void onLeave(SessionId session);
  // The session's seat goes to a bot without a word to that session, whose
  // client has moved on already (a match sends its player to the waiting
  // room between rounds).
  void releaseSeat(SessionId session);
  void onDisconnect(SessionId session);

  // No player on a session and nobody watching: the table can go.
  bool empty() const;
  // Heard at the end of every hand, once the seats are settled.
  using HandOverListener = std::function<void(PracticeTable&)>;
  void setHandOverListener(HandOverListener listener) { handOver_ = std::move(listener); }
  // Writes a change of a player's gold to the account store and answers the
  // gold the account holds afterwards; nothing when it could not be written.
  using GoldStore = std::function<std::optional<std::int64_t>(std::int32_t userId, std::int64_t change)>;
  void setGoldStore(GoldStore store) { goldStore_ = std::move(store); }

 private:
  enum class Waiting : std::uint8_t {
    None,
    Dice,
    Piao,
    Turn,
    Claim,
    ChowChoice,
    KongChoice,
    TingTile,
    DoubleOrWin,
    LastTile,
  };
  struct Decision {
    Waiting what = Waiting::None;
    Timers::Id timer = 0;
    std::uint8_t offered = 0;
    bool onTurn = false;  // a win question on the seat's own draw
  };

  // Sending.
  void sendTo(int seat, std::uint16_t id, const WireWriter& body);
  void sendToSession(SessionId session, std::uint16_t id, const WireWriter& body);
  void broadcast(std::uint16_t id, const WireWriter& body);
  void broadcastExcept(int seat, std::uint16_t id, const WireWriter& body);
  void sendSeatingTo(int seat);
  void sendReadyMask();
  std::int32_t userIdOf(int seat) const;

  // The start of a hand.
  void startIfAllReady();
  void startHand();
  void collectJackpotBets();
  void askPiao();
  void afterPiao();
  void askDice();
  bool throwsOwnDice(int seat) const;
  void throwDice();
  void dealHand();
  void announceStartHands();

  // Running the hand.
  void advance();
  bool stepTurn();
  bool stepClaims();
  bool stepLastTile();
  void publishEvents();
  void publishMeld(const TableEvent& event);
  void offerTurn(int seat);
  void offerClaim(int seat);
  void askDoubleOrWin(int seat, bool onTurn);
  DoubleNotice doubleNotice(int seat, bool onTurn) const;
  std::uint8_t turnFlags(int seat) const;
  std::uint8_t claimFlags(const ClaimOptions& options) const;
  void answerOnTurn(int seat, std::uint8_t tag);
  void answerClaim(int seat, std::uint8_t tag);
  void answerDoubleOrWin(int seat, std::uint8_t tag);
  void askChowChoice(int seat, const std::vector<std::uint8_t>& lows);
  void askKongChoice(int seat, const std::vector<std::uint8_t>& kongs);
  WireWriter chowChoice(const std::vector<std::uint8_t>& lows) const;
  WireWriter kongChoice(const std::vector<std::uint8_t>& kongs) const;

  // Decisions and their time limits.
  void await(int seat, Waiting what, std::uint8_t offered, std::uint64_t limitMs, bool onTurn = false);
  void settle(int seat);
  // Asks a returning player again what its seat is waiting for.
  void resendOffer(int seat);
  // The room's jackpot pot and the seat's own bet.
  void sendJackpotTo(int seat);
  void timedOut(int seat);
  void playFor(int seat);
  // A bot's move: the script's when it has one, otherwise the bot's own.
  void playBotTurn(int seat);
  void answerBotClaim(int seat);
  void setAutomatic(int seat, bool on);
  std::uint64_t turnMs() const;

  // The end of a hand.
  void finishHand();
  void finishFourSeat(const Settlement& settlement);
  void finishTwoPlayer(const Settlement& settlement);
  void announceWins(const Settlement& settlement);
  std::vector<int> flyBirds(const Settlement& settlement);
  void payBonusPool(const Settlement& settlement);
  void showAllHands(const std::vector<int>& winners);
  std::vector<std::int32_t> payUnits(const std::vector<std::vector<int>>& owed);
  void endHand();
  void storeGold(int seat);

  TableSnapshot snapshotFor(int viewer) const;

  GameType game_;
  int number_;
  GameServer& server_;
  Timers& timers_;
  const ServiceClock& clock_;
  std::mt19937_64& random_;
  TableSettings settings_;
  WallSource wallSource_;
  BotScript botScript_;
  std::vector<std::optional<TablePlayer>> seats_;
  std::vector<Decision> decisions_;
  std::set<SessionId> spectators_;
  std::optional<MahjongTable> hand_;
  int banker_ = 0;
  int turnShown_ = -1;  // the seat whose turn the clients were last told of
  int doubles_ = 0;     // two players: doublings this hand
  std::int32_t lastDiscarderId_ = 0;
  std::uint8_t lastDiscard_ = 0;
  std::uint8_t tableState_ = 0;
  bool advancing_ = false;
  std::int32_t nextBotId_ = 0;
  std::int32_t bonusPool_ = 0;
  std::uint32_t jackpot_ = 0;
  HandOverListener handOver_;
  GoldStore goldStore_;
};

}  // namespace practice
