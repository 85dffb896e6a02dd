/*
 * Decodes the slot game's and blackjack's messages and writes their bets and requests. Bodies have
 * a fixed order of fields with no counts in them, so the sizes of the member arrays decide how
 * much is read. Reads run straight through and give the stream's state at the end.
 */
#include "ClientCore/protocol/MiniGameMessages.h"

#include <bit>

#include "ClientCore/net/SocketInputStream.h"
#include "ClientCore/net/SocketOutputStream.h"
#include "ClientCore/protocol/WireText.h"

namespace Packets {
namespace {

constexpr std::int32_t kInitRequestValue = 0;

// Ten little-endian IEEE-754 doubles.
template <std::size_t N>
void readDoubles(SocketInputStream& in, double (&values)[N]) {
  for (double& value : values) {
    // The eight bytes are fetched as an integer and reinterpreted, not converted: the bits
    // 0x3FF0000000000000 become 1.0, where a numeric conversion would give about 4.6e18.
    std::int64_t bits = 0;
    in.ReadInt64(bits);
    value = std::bit_cast<double>(bits);
  }
}

}  // namespace

bool SCTigerCall::Read(SocketInputStream& in) {
  in.ReadInt(m_nResult);
  in.ReadInt(m_nHandType);
  in.ReadInt(m_nPrize1);
  in.ReadInt(m_nPrize2);
  in.ReadInt(m_nJackPot);
  return in.ok();
}

bool SCTigerInitCall::Read(SocketInputStream& in) {
  in.ReadInt(m_nMaxBet);
  in.ReadInt(m_nMinBet);
  in.ReadInt(m_nJackPotLevel);
  // Three tables of ten doubles follow one another whole, not interleaved by hand type; index i in
  // each belongs to the same hand type. With the three integers before them they take 12 + 3 * 80
  // = 252 bytes, and the prize lines start after that.
  readDoubles(in, m_adFactor);
  readDoubles(in, m_adThreshold);
  readDoubles(in, m_adShare);
  for (auto& line : m_asPrizeLine) {
    in.ReadStr(line);
  }
  return in.ok();
}

// Mirrors Write below, one 4-byte bet, so the two must change together.
bool CSBlackJackFirstCard::Read(SocketInputStream& in) {
  in.ReadInt(m_nBet);
  return in.ok();
}

bool CSBlackJackFirstCard::Write(SocketOutputStream& out) const {
  out.WriteInt(m_nBet);
  return true;
}

bool SCBlackJackFirstCard::Read(SocketInputStream& in) {
  // Four card bytes, then two hand values, taken from the array sizes; resizing either array would
  // shift the result and amount after them.
  readBytes(in, m_abCards);
  readBytes(in, m_abValues);
  in.ReadByte(m_btResult);
  in.ReadInt(m_nAmount);
  return in.ok();
}

bool SCBlackJackNaPai::Read(SocketInputStream& in) {
  in.ReadByte(m_btCard);
  in.ReadByte(m_btValue);
  in.ReadByte(m_btReserve);
  return in.ok();
}

bool SCBlackJackJQNaPai::Read(SocketInputStream& in) {
  in.ReadByte(m_btCard);
  in.ReadByte(m_btValue);
  in.ReadByte(m_btReveal);
  return in.ok();
}

bool SCBlackJackGameOver::Read(SocketInputStream& in) {
  in.ReadInt(m_nWin);
  in.ReadByte(m_btResult);
  // Lies between the result and the marker, so it must be read for the marker to come from the
  // right byte.
  in.ReadByte(m_btReserve);
  in.ReadByte(m_btMarker);
  return in.ok();
}

bool CSTigerCall::Write(SocketOutputStream& out) const {
  out.WriteInt(m_nMode);
  out.WriteInt(m_nPlace);
  out.WriteInt(m_nBet);
  return true;
}

bool CSTigerInitCall::Write(SocketOutputStream& out) const {
  // The message has no members, but GetPacketSize promises four bytes, so a constant fills the
  // body.
  out.WriteInt(kInitRequestValue);
  return true;
}

}  // namespace Packets
