/*
 * Decodes the messages of play within a hand. Most have fixed fields read in order; two work out
 * how many tiles follow from a byte just read, SCSelectCard by masking its flag and SCEat by
 * looking up its kind. Both test the stream before relying on that byte.
 */
#include "GAME/messages/TurnMessages.h"

#include "ClientCore/net/SocketInputStream.h"
#include "GAME/messages/TableContext.h"
#include "GAME/messages/TableReading.h"

namespace Packets {

namespace {

constexpr std::uint8_t kThreeTileKinds = 1;  // kinds 0 and 1: chow, pung
constexpr std::uint8_t kFourTileKinds = 4;   // kinds 2 to 4: kongs
constexpr std::uint8_t kThreeTiles = 3;
constexpr std::uint8_t kFourTiles = 4;

std::uint8_t tilesOfKind(std::uint8_t kind) {
  if (kind <= kThreeTileKinds) {
    return kThreeTiles;
  }
  if (kind <= kFourTileKinds) {
    return kFourTiles;
  }
  return 0;
}

}  // namespace

bool SCOutCard::Read(SocketInputStream& in) {
  in.ReadInt(m_nChrId);
  in.ReadByte(m_btCard);
  return in.ok();
}

bool SCGetCard::Read(SocketInputStream& in) {
  in.ReadInt(m_nChrId);
  in.ReadByte(m_btCard);
  in.ReadByte(m_btReplace);
  return in.ok();
}

bool SCQuestEat::Read(SocketInputStream& in) {
  in.ReadByte(m_btFlag);
  return in.ok();
}

bool SCSelectCard::Read(SocketInputStream& in) {
  const unsigned char type = table::gameType();
  if (type != table::kGameFourSeat && type != table::kGameTwoPlayer) {
    return in.ok();
  }
  in.ReadByte(m_btFlag);
  if (!in.ok()) {
    return false;
  }
  // The same flag can give different counts: 19 means 19 & 15 = 3 tiles in the two-player game,
  // but 19 & 63 = 19 in the four-seat game, which exceeds kCards and fails the message.
  const std::uint8_t mask = type == table::kGameFourSeat ? kFourSeatCountMask : kTwoPlayerCountMask;
  m_btCount = m_btFlag & mask;
  return tableread::checkCount(in, m_btCount, kCards, kId, "chow candidate") &&
         tableread::readBytes(in, m_abtCards, m_btCount);
}

bool SCCallEat::Read(SocketInputStream& in) {
  in.ReadInt(m_nChrId);
  in.ReadByte(m_btAction);
  return in.ok();
}

bool SCEat::Read(SocketInputStream& in) {
  in.ReadInt(m_nChrId);
  in.ReadByte(m_btKind);
  if (!in.ok()) {
    return false;
  }
  // At most 4, the size of m_abtCards, so no range check is needed.
  m_btCount = tilesOfKind(m_btKind);
  return tableread::readBytes(in, m_abtCards, m_btCount);
}

}  // namespace Packets
