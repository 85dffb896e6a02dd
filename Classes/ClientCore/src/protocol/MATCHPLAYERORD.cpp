/*
 * Decodes a ranking entry from two wire forms that share a rank word and differ in how their texts
 * are stored. Neither reader reports failure, so the caller checks the stream before using the
 * entry.
 */
#include "ClientCore/protocol/MATCHPLAYERORD.h"

#include "ClientCore/net/SocketInputStream.h"

void MATCHPLAYERORD::splitRankWord(std::uint16_t word) {
  // Both parts come out of one word: 0x6005 gives rank 5 and state 3, which isOut() already counts
  // as out of the match.
  m_wRank = word & kRankMask;
  m_btState = static_cast<std::uint8_t>(word >> kStateShift);
}

void MATCHPLAYERORD::Read(SocketInputStream& in) {
  std::uint16_t word = 0;
  in.ReadWord(word);
  splitRankWord(word);
  in.ReadStr(m_sNickName);
  in.ReadStr(m_sExtra);
  in.ReadInt(m_nScore);
}

void MATCHPLAYERORD::ReadPadded(SocketInputStream& in) {
  std::uint16_t word = 0;
  in.ReadWord(word);
  splitRankWord(word);
  in.ReadPasStr(m_sNickName, kAccountWidth);
  in.ReadPasStr(m_sExtra, kExtraWidth);
  in.ReadInt(m_nScore);
  // This byte replaces the state just taken from the rank word, so it has to be read after
  // splitRankWord.
  in.ReadByte(m_btState);
}
