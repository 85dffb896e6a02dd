#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../PracticeService.h"
#include "../login/Accounts.h"

namespace practice {

// The two casino games on both game servers.
//
// The slot game: the set-up (321 -> 320), a pool query (319 kind 1 -> 318
// with a positive code and the pool) and a spin (319 kind 0 -> 318 code 0
// with a win type drawn by weight, the gold won and the pool's extra). The
// client books a spin on the gold it shows itself, so the service only
// books it in the store and sends no balance message.
//
// Blackjack, by its real rules with one shuffled deck a hand: 323 deals two
// cards to each side (the dealer's first face down), 325 draws for the
// player, 327 stands and the dealer draws to 17; naturals end the hand at
// once. The result (329) is settled with one balance message (80).
class CasinoGames : public ServiceModule {
 public:
  // The slot game's limits, as the set-up message tells them.
  static constexpr std::int32_t kSlotMaxBet = 2000000;
  static constexpr std::int32_t kSlotMinBet = 5000;
  static constexpr std::int32_t kSlotPoolLevel = 1000000;
  static constexpr std::int64_t kSlotStartPool = 800000;
  // Gold that must remain after a lobby spin; the table's spins need none.
  static constexpr std::int64_t kLobbyFloor = 100000;
  // Blackjack's limits.
  static constexpr std::int32_t kBlackJackMaxBet = 1000000;
  static constexpr std::int64_t kBlackJackFloor = 100000;

  void install(PracticeService& service) override;

  // The next spins end on these win types, in order (tests and journeys).
  void stackWinTypes(std::vector<int> types) { stackedTypes_ = std::move(types); }
  // The next blackjack hands are dealt from these cards, top first: the
  // player's two, the dealer's two, then the draws (tests and journeys).
  void stackDeck(std::vector<std::uint8_t> cards) { stackedDeck_ = std::move(cards); }
  // Refuses blackjack as out of hours while set.
  void setBlackJackClosed(bool closed) { blackJackClosed_ = closed; }
  std::int64_t pool() const { return pool_; }

  // A card's blackjack value: three to nine at face, ten to king 10, the
  // ace 11, the two (point 13) 2.
  static int cardValue(std::uint8_t card);
  // The best total of a hand: aces count 1 where 11 would bust.
  static int handTotal(const std::vector<std::uint8_t>& cards);

 private:
  struct Hand {
    std::int64_t bet = 0;
    std::vector<std::uint8_t> deck;
    std::vector<std::uint8_t> mine;
    std::vector<std::uint8_t> dealer;
  };

  void installOn(GameServer& server);
  void onSlotSetUp(GameSession& session);
  void onSlotCall(GameSession& session, const ReceivedFrame& frame);
  void spin(GameSession& session, std::int32_t place, std::int32_t bet);
  int drawWinType();
  std::int64_t poolShare(std::int32_t bet) const;
  void sendSlotAnswer(GameSession& session, std::int32_t code, std::int32_t type, std::int64_t win, std::int64_t extra);

  void onDeal(GameSession& session, const ReceivedFrame& frame);
  void onHit(GameSession& session);
  void onStand(GameSession& session);
  std::vector<std::uint8_t> shuffledDeck();
  std::uint8_t draw(Hand& hand);
  void refuseDeal(GameSession& session, std::uint8_t code, std::int32_t amount);
  void revealDealer(GameSession& session, const Hand& hand);
  void finish(GameSession& session, Hand& hand, bool naturalsChecked);
  void settle(GameSession& session, std::int64_t change);

  std::optional<Account> accountOf(GameSession& session);
  bool addGold(std::int64_t accountId, std::int64_t change);

  PracticeService* service_ = nullptr;
  std::unique_ptr<Accounts> accounts_;
  std::int64_t pool_ = kSlotStartPool;
  std::vector<int> stackedTypes_;
  std::vector<std::uint8_t> stackedDeck_;
  bool blackJackClosed_ = false;
  std::map<SessionId, Hand> hands_;
};

}  // namespace practice
