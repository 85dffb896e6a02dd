#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ClientCore/protocol/CLIENTUSER.h"
#include "Platform/core/Ref.h"

class Player;

// Owns every player record, knows which one is myself, and maps the
// server's seat numbers onto the seven relative seats of the table view
// (relative seat 0 is my own place when I am seated).
class PlayerManager {
 public:
  static constexpr int kSeats = 7;
  static constexpr std::size_t kFirstCapacity = 8;

  static PlayerManager* Singleton();
  virtual ~PlayerManager();

  Player* Myself() const { return m_pMyself; }
  // Creates a seat player from the record; it becomes myself while there is
  // no myself. Null when it could not be made.
  Player* newPlayer(CLIENTUSER* user);
  Player* getPlayer(int id) const;
  Player* getPlayer(const char* nickname) const;
  Player* getPlayerByAccount(const char* account) const;
  Player* getPlayerByOrd(unsigned char seat) const;
  Player* seat(int relativeSeat) const;
  const std::vector<platform::Ref<Player>>& players() const { return m_vecPlayers; }
  void clearOtherPlayer();

  virtual void addPlayer(Player* player);
  virtual void delPlayer(Player* player);
  virtual void run();
  virtual void enterTable(short table, CLIENTUSER& user);
  virtual void leaveTable(int userId);
  virtual void changeTable(short table, unsigned char seat);
  virtual void changeNewTable(int userId, short table, unsigned char seat);

  std::array<Player*, kSeats> m_apSeat = {};
  std::vector<platform::Ref<Player>> m_vecPlayers;
  Player* m_pMyself = nullptr;
  std::int32_t m_nChrDBID = 0;

 protected:
  PlayerManager();

 private:
  // The relative seat of a server seat, or -1 when it lies outside the
  // table's view.
  int relativeSeatOf(int serverSeat, int mySeat, int tableSeats) const;
  void takeSeat(Player* player, int relativeSeat, int serverSeat);
  void seatMyselfAtTable();
  // I watch from now on: no seat index, and seat 0 no longer mine.
  void leaveSeatZero(Player* myself);
  void placeAtTable(Player* player);
  void applyRoomRate();
  void showTable();
};
