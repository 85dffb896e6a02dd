#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ClientCore/protocol/CLIENTUSER.h"
#include "ClientCore/protocol/FEATURE.h"
#include "Platform/core/Object.h"
#include "Platform/core/Ref.h"

class CardSprite;
class Packet;

namespace Packets {
class SCReconnect;
}

// How a seat player lays out tiles it shows; the table game names the kinds.
enum CARDTYPE : int;

// A user the client knows of: myself after login and the other players at my
// table. The hooks are what the table game calls; the base does the least
// the message flow needs (ending the block of the messages that wait for
// an animation), and the seat player overrides them.
class Player : public platform::Object {
 public:
  static constexpr std::size_t kCardsReserved = 20;
  static constexpr int kNoSeat = -1;
  static constexpr int kNoMatchRank = 99999;

  // Null when init fails; otherwise autoreleased with one reference kept for
  // the manager.
  static Player* create(CLIENTUSER* user);
  Player();
  ~Player() override;

  virtual bool init();
  virtual void setUserData(const CLIENTUSER& user);
  virtual void showTimer(int kind, bool flag, int a, int b);
  virtual void showTimer(int kind);
  virtual void hideTimer();
  virtual void recalcCardPos();
  virtual void cancelCardCheck();
  virtual void getCheckCards();
  virtual CardSprite* createCardSprite(unsigned char card, bool flag);
  virtual CardSprite* createCardSprite(unsigned char card);
  virtual void turnOff();
  virtual void turnOutCard(unsigned char card);
  virtual void outCards(unsigned char* cards, int count, CARDTYPE kind, unsigned char from);
  virtual void delCards(unsigned char* cards, int count);
  virtual void makeCardSprites();
  virtual void makeOutCardSprites();
  virtual void recalcOutCardSprites();
  virtual void showCardCount();
  virtual void hideOutCards();
  virtual void sendOutCards();
  virtual void setDefaultFeature();
  virtual void addCards(unsigned char* cards, int count);
  virtual void sortCardSprites();
  virtual void hideCards();
  virtual void tableChanging();
  virtual void tableChanged();
  virtual void autoCheckCards(CardSprite* card);
  virtual void reconnect(Packets::SCReconnect* message);
  virtual void run();
  virtual void heartBeat(unsigned int ms);
  virtual void doReady();
  virtual void returnTable(bool flag);
  virtual void refreshLove();
  virtual int virtualGold();
  virtual void creditChanged(int a, int b);
  virtual void levelUp();
  virtual void gameStart();
  virtual void gameOver();
  virtual void leaveTable();
  virtual void playSound(const char* name, const char* chat);
  virtual bool canShowInfo();
  virtual std::string getInfo();

  void setFeature(FEATURE feature) { m_feature = feature; }
  // Keeps the message (one reference) for later; null is refused.
  void sendMsg(Packet* message);
  bool isMyself() const;

  // --- the user record and what follows from it ---------------------------------
  CLIENTUSER m_User = {};
  std::uint32_t m_dwChrDBID = 0;
  std::uint8_t m_btVipLevel = 0;
  bool m_bReady = false;
  bool m_bWasReady = false;
  int m_nSeatIndex = kNoSeat;
  std::string m_sPhoneNum;
  std::vector<platform::Ref<CardSprite>> m_vecCards;
  std::vector<platform::Ref<CardSprite>> m_vecCards2;
  std::string m_sRankName;
  std::uint32_t m_nRank = 0;
  std::string m_sHonour;
  std::uint16_t m_wLove1 = 0;
  std::int32_t m_nLove2 = 0;
  std::int32_t m_nLove3 = 0;
  std::int32_t m_nLovePoints = 0;
  std::int32_t m_nMatchScore = 0;
  std::int32_t m_nMatchOrd = kNoMatchRank;
  FEATURE m_feature = {};
  std::string m_sHeadPic;
  std::string m_sHeadPic2;
  std::string m_sHeadPicInGame;
  std::string m_sSoundPath;
  std::vector<platform::Ref<Packet>> m_vecMsgs;

 protected:
  int avatarNumber() const;
  void setPicturePaths();
};
