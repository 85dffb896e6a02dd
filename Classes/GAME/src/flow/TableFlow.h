#pragma once

#include <cstdint>

class GamePlayer;
class ScenePlay;
struct EATCARD;

// What the table's handlers share: the scene, the players by id or seat and
// the checks that keep the server's counts and bytes inside the seats.
namespace flow {

// The table scene; null before it was first asked for.
ScenePlay* scene();
GamePlayer* playerById(int userId);
GamePlayer* myself();
GamePlayer* seatPlayer(int relativeSeat);
bool isMe(const GamePlayer* player);

// Holds the message queue for that long after this message.
void hold(int ms);
// Ends the hold of the message with that id.
void endHold(std::uint16_t id);

// The relative seat of a server seat index (0-based) for the mask of the
// ready message: with my seat number m != 0, i + 1 - m, wrapped by the seat
// count; watching, i.
int relativeSeatOfMaskBit(int bit, int mySeatNumber, int seats);

// Replaces a seat's tiles from a snapshot: hand, melds and discards, every
// count bounded by the seat's arrays and every byte that is no tile logged
// and left out (face-down bytes are kept when the hand is hidden). Rebuilds
// the seat's sprites.
struct SnapshotTiles {
  const std::uint8_t* hand = nullptr;
  int handCount = 0;
  const EATCARD* melds = nullptr;
  int meldCount = 0;
  const std::uint8_t* discards = nullptr;
  int discardCount = 0;
};
void applySnapshot(GamePlayer* player, const SnapshotTiles& tiles);
// A shown hand: only the hand and the melds; the discards and their sprites
// (the table's last discard among them) stay as they are.
void applyShownHand(GamePlayer* player, const SnapshotTiles& tiles);

}  // namespace flow
