#pragma once

#include <cstdint>
#include <vector>

#include "HandDistance.h"
#include "TableTiles.h"
#include "TableTypes.h"
#include "Wall.h"

namespace practice {

struct WinFacts;

// One hand of mahjong at a practice table, from the deal to the settlement.
// A plain state machine: the caller (the game server, a test, the bots)
// offers actions, each is checked against the rules and either refused
// (false, with a log line) or carried out, and what happened is kept as
// events for whoever tells the players.
class MahjongTable {
 public:
  MahjongTable(GameType game, int banker, Wall wall);

  // Deals 13 tiles to every seat, the banker first, then the banker's 14th.
  // False when the wall is too short or the hand has begun.
  bool start();

  // The seat on turn: draws were made for it; it wins, kongs or discards.
  // An added kong first lets the other seats win on its tile.
  bool discard(int seat, std::uint8_t tile, bool declareTing = false);
  bool kong(int seat, std::uint8_t tile);
  bool winSelfDrawn(int seat);
  // A seat answering the last discard. chowLow names the chow's lowest tile.
  bool claim(int seat, ClaimKind kind, std::uint8_t chowLow = 0);
  // With the offer on, the seat due to draw the wall's last tile is asked
  // first (phase LastTile): it draws it, or the next seat is asked; when
  // every seat has passed, the hand is drawn.
  void setLastTileOffer(bool on) { lastTileOffer_ = on; }
  bool answerLastTile(int seat, bool take);

  GameType game() const { return game_; }
  TablePhase phase() const { return phase_; }
  int seats() const { return static_cast<int>(hands_.size()); }
  int banker() const { return banker_; }
  int current() const { return current_; }
  int wallLeft() const { return wall_.left(); }
  const SeatHand& hand(int seat) const { return hands_[seat]; }
  std::uint8_t lastDiscard() const { return lastDiscard_; }
  int lastDiscarder() const { return lastDiscarder_; }

  TurnOptions turnOptions() const;
  // Empty options for a seat that has answered or is not asked.
  ClaimOptions claimOptions(int seat) const;
  bool awaitsClaim(int seat) const;
  const Settlement& settlement() const { return settlement_; }
  std::vector<TableEvent> takeEvents();
  // Tiles the seat has not seen: not in its hand, not in any meld or discard.
  TileCounts unseenBy(int seat) const;
  // Four seats, once the hand is won: up to `count` bird tiles turned from
  // the front of what is left of the wall (fewer when it runs out).
  std::vector<std::uint8_t> turnBirds(int count);

 private:
  struct Answer {
    ClaimOptions options;
    bool pending = false;
    ClaimKind kind = ClaimKind::Pass;
    std::uint8_t chowLow = 0;
  };

  bool validSeat(int seat) const;
  bool refuse(const char* what, int seat) const;
  int nextSeat(int seat) const;
  void beginTurn(int seat, bool replacement);
  void drawFor(int seat, bool replacement);
  ClaimOptions optionsFor(int seat, std::uint8_t tile) const;
  std::vector<std::uint8_t> chowsFor(const SeatHand& hand, std::uint8_t tile) const;
  bool kongKeepsReady(const SeatHand& hand, std::uint8_t tile) const;
  void openClaims();
  void resolveClaims();
  void takeDiscard(int seat, const EATCARD& meld, int fromHand);
  void turnAfterClaim(int seat);
  void finishWin(const std::vector<int>& winners, int discarder, std::uint8_t tile, bool onKong, bool robbed = false);
  void scoreTwoPlayerWin(const WinFacts& facts);
  void scoreFourSeatWin(const WinFacts& facts);
  bool openRobbing(int seat, std::uint8_t tile);
  void completeAddedKong();
  void finishDrawn();
  void record(EventKind kind, int seat, std::uint8_t tile, EATCARD meld = {}, bool replacement = false);

  GameType game_;
  int banker_;
  Wall wall_;
  std::vector<SeatHand> hands_;
  std::vector<Answer> answers_;
  TablePhase phase_ = TablePhase::Waiting;
  int current_ = 0;
  // How the current turn began: with a draw (or the deal), so a win is
  // self-drawn; and whether that draw replaced a kong.
  bool turnByDraw_ = false;
  bool drawnOnKong_ = false;
  std::uint8_t drawn_ = 0;
  std::uint8_t lastDiscard_ = 0;
  int lastDiscarder_ = -1;
  bool discardAfterKong_ = false;
  int discardsMade_ = 0;
  bool claimsMade_ = false;
  // An added kong waiting for the other seats to rob it or let it stand.
  bool robbing_ = false;
  bool lastTileOffer_ = false;
  int lastTilePasses_ = 0;
  int kongSeat_ = -1;
  std::uint8_t kongTile_ = 0;
  Settlement settlement_;
  std::vector<TableEvent> events_;
};

}  // namespace practice
