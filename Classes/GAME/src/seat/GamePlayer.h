#pragma once

#include <cstdint>

#include "ClientCore/players/Player.h"
#include "GAME/rules/EatCard.h"
#include "GAME/seat/SeatTiles.h"
#include "Platform/core/Geometry.h"

class MJCardSprite;
class WMJPlayerFace;
class VControl;
struct ReconnectSeat;
struct SeatTiles;

// The mahjong seat player: a player at my table with its hand, melds and
// discards. The table's handlers call the operations below for each event
// of a hand; the player keeps the seat's tiles consistent whatever the
// server sends (counts, tile bytes and meld numbers are bounded).
class GamePlayer : public Player {
 public:
  static constexpr int kHandBytes = 108;
  static constexpr int kDiscardBytes = 54;
  static constexpr unsigned char kNoPiao = 255;
  static constexpr std::size_t kMeldSpritesReserved = 20;

  // Start-hand flags (four-seat game).
  enum StartHand : unsigned char {
    kStartFourOfAKind = 1,
    kStartNoTwoFiveEight = 2,
    kStartSuitMissing = 4,
    kStartTwoTriplets = 8,
  };

  // Null when init fails; otherwise autoreleased with one reference kept.
  static GamePlayer* create(CLIENTUSER* user);
  GamePlayer();

  // Turn timer, in seconds.
  static constexpr int kDiceTurnSeconds = 5;
  static constexpr int kFourSeatTurnSeconds = 15;
  static constexpr int kTwoPlayerTurnSeconds = 8;
  // Part of a tile's height a drag must lift it before it leaves the hand.
  static constexpr float kLiftShare = 0.6F;

  // --- hooks of the table ----------------------------------------------------
  // The turn timer shows the seconds and points at this seat.
  void showTimer(int seconds) override;
  void hideTimer() override;
  // The turn ends: my tiles are lowered and the drag copy goes.
  void turnOff() override;
  // Shows this seat's face when the player is seated.
  void tableChanged() override;
  // Rebuilds every seat from a four-seat reconnection snapshot.
  void reconnect(Packets::SCReconnect* message) override;
  void doReady() override;
  void gameStart() override;
  void gameOver() override;
  void leaveTable() override;
  // A discard of cards[0]; the other arguments are those of the base hook
  // and are not used.
  void outCards(unsigned char* cards, int count, CARDTYPE kind, unsigned char from) override;
  // My turn begins: the discards still in the show slot go to their rows.
  void turnOutCard(unsigned char card) override;
  // Rebuilds the hand's sprites from the concealed tiles.
  void makeCardSprites() override;

  // --- events of a hand ------------------------------------------------------
  // The dice thrown by this seat: the high nibble and the low nibble.
  void showCallPoint(unsigned char dice);
  // A draw: appends the tile to the concealed tiles; a full hand or a byte
  // that is no tile is refused with a log line. False when refused.
  bool getCard(unsigned char tile, char replacement);
  // A meld claimed by this seat (kinds 0 chow to 4 reveal of a concealed
  // kong): updates the melds and takes the tiles out of the hand.
  void CPG(unsigned char kind, unsigned char* tiles);
  // A win: the melds and the hand's groups, laid down face up. The
  // discarder may be null (a self-drawn win, or a discarder who left).
  void callHu(GamePlayer* discarder, unsigned char winKind, unsigned char meldCount, EATCARD* melds,
              unsigned char groupCount, EATCARD* groups);
  // A start hand: the flag of the kind is added to the start-hand flags.
  void startHu(unsigned char kind, unsigned char count, unsigned char* tiles);
  // Adds the pictures of the start hands in the flags to the seat face.
  void showStartHu(unsigned char flags);
  void showPiao(unsigned char stake);
  void setTotalFan(int fan);
  void setTingFlag(bool ting, bool declared);
  // A discard of mine that another seat claimed leaves my row.
  void forgetDiscard(CardSprite* sprite);
  int getDir() const;
  // Rebuilds the meld sprites from the melds.
  void makeCPGSprites();

  // --- touches on my hand tiles ----------------------------------------------
  // A tap raises a tile, a second tap or a drag upwards discards it; the
  // request goes out at once and the tile leaves the hand only when the
  // server's discard arrives.
  void onMyCardTouchBegan(VControl* sender, platform::Point at);
  void onMyCardTouchMove(VControl* sender, platform::Point at);
  void onMyCardTouchEnd(VControl* sender, platform::Point at);

  // The D-pad on my hand: left and right raise the previous or next tile
  // (right wraps to the first), centre or up discards the raised one, and
  // with none raised on my turn the last tile is raised.
  enum class HandKey { NotUsed, Used, LeftOfHand };
  HandKey navigateHand(int key);
  // The D-pad comes back to my hand: its last tile stands raised.
  void raiseLastTile();
  // The D-pad leaves my hand: no tile stays raised.
  void lowerAllTilesForFocus() { lowerAllTiles(); }
  // The tile of my hand that stands raised; none when all lie.
  bool hasRaisedTile() const;
  // A raised tile also answers touches at its old place below.
  void onMyCardInRange(VControl* sender, platform::Point at, bool* inRange);
  // Draws the hand normally again once a start hand has been shown 3 s.
  void onStartHuFrame(VControl* sprite, int elapsedMs);

  // --- what the table reads --------------------------------------------------
  int handCount() const { return m_nCardCount; }
  const unsigned char* concealed() const { return m_btCards; }
  int discardCount() const { return m_nOutCount; }
  const unsigned char* discards() const { return m_btOutCards; }
  int meldCount() const { return m_nEatCount; }
  const EATCARD* melds() const { return m_EatCards; }
  // Hand tiles plus three per meld: 13 waiting, 14 about to discard.
  int tilesInPlay() const { return m_nCardCount + 3 * m_nEatCount; }

  // --- table state of the seat (Player's hand of the table) ------------------
  int m_nCardCount = 0;
  unsigned char m_btCards[kHandBytes] = {};
  int m_nOutCount = 0;
  unsigned char m_btOutCards[kDiscardBytes] = {};
  bool m_bCardsKnown = false;
  bool m_bInGame = false;

  // --- what the seat player adds ---------------------------------------------
  platform::Point m_touchStart = {};
  bool m_bDragged = false;
  int m_nEatCount = 0;
  unsigned char m_btPiao = 0;
  unsigned char m_btStartHu = 0;
  std::vector<platform::Ref<CardSprite>> m_vecCPGCards;
  int m_nBirdCount = 0;
  bool m_bHu = false;
  bool m_bTing = false;
  bool m_bDeclaredTing = false;
  EATCARD m_EatCards[seat::kMaxMelds] = {};
  bool m_bRaisedAgain = false;
  bool m_bLifted = false;
  unsigned char m_btDoubling = 0;
  int m_nTotalFan = 0;

 private:
  static void endSprites(std::vector<platform::Ref<CardSprite>>& sprites);
  static int turnSeconds();
  void hideClaimBar(bool clearChoice);
  void forgetTableMarks();
  void showDrawnTile(CardSprite* sprite);
  WMJPlayerFace* seatFaceOf() const;
  void prepareHandTile(CardSprite* sprite);
  void leaveDragCopy(MJCardSprite* tile);
  void finishTurnTouch(MJCardSprite* tile);
  void discardByKey(MJCardSprite* tile);
  bool isMyTurn() const;
  void lowerAllTiles();
  void raiseOnly(CardSprite* tile);
  void removeDragCopy();
  CardSprite* tileUnder(platform::Point at, CardSprite* except) const;
  // The request a finished touch sends for the tile.
  void sendTileChoice(unsigned char tile);
  void reconnectSeat(const ReconnectSeat& record, bool lastDiscarder);
  void restoreTiles(const SeatTiles& tiles);
  void restoreTableHead(const Packets::SCReconnect& message);
  void showStartHandTiles(unsigned char count, const unsigned char* tiles);
  void playDiscardVoice(unsigned char tile);
  void playWinVoice(bool fromDiscard);
  void showWinAnimations(GamePlayer* discarder, unsigned char winKind);
  // A discard: the tile leaves the hand and joins the discards. False when
  // the tile byte or the counts cannot be taken.
  bool takeDiscard(unsigned char tile);
  void removeFirstConcealed(unsigned char tile);
  void removeAllConcealed(unsigned char tile);
  void takeClaimedTiles(unsigned char kind, const unsigned char* tiles);
  void sortConcealed();
  void clampHandCount();
  // The hand of thirteen waits for a tile.
  bool waitsForATile() const;
  // A tile sprite owned by this seat on the back window; null (logged) when
  // the seat has no direction on the table or the sprite cannot be made.
  platform::Ref<CardSprite> placeTile(unsigned char tile, int slot, int kind);
  // The sprite a discard of the tile flies from: a hand sprite, or a new one.
  platform::Ref<CardSprite> takeDiscardSprite(unsigned char tile, bool known);
  void showDiscard(unsigned char tile, bool known, bool fullHand);
  // A claimed discard leaves its discarder's row.
  void takeClaimedDiscard(unsigned char kind, const unsigned char* tiles);
  // The discards that made a win leave the table; the rest go to their rows.
  void clearWonDiscards(unsigned char winKind);
};
