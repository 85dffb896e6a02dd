/*
 * Builds the bodies of the match messages as bytes. Each builder starts a fresh WireWriter,
 * appends its fields in a fixed order and returns the writer by value, so no state is shared and
 * calls can come in any order. Lists are written as a count followed by that many records, with
 * the count's width differing between messages. Constant zeros hold places in the layout, so
 * dropping one would shift what comes after it.
 */
#include "MatchWire.h"

namespace practice::matchWire {
namespace {

// Field sizes of the client's records; texts are cut to fit them.
constexpr std::size_t kMatchNameField = 67;
constexpr std::size_t kFeeNameField = 41;
constexpr std::size_t kInfoNameField = 68;
constexpr std::size_t kRuleField = 33;
constexpr std::size_t kSecondRuleField = 66;
constexpr std::size_t kTableTextField = 41;
constexpr std::size_t kPointNameField = 42;
constexpr std::size_t kNicknameField = 41;
constexpr std::size_t kExtraField = 49;
constexpr std::size_t kOptionNameField = 40;
constexpr std::size_t kPrizeLineField = 256;
constexpr std::uint16_t kRankMask = 0x1FFF;
constexpr unsigned kStateShift = 13;
constexpr unsigned kOptionCountShift = 4;
constexpr std::uint8_t kNibble = 0x0F;
constexpr std::uint16_t kFlagsBytes = 2;

// Shared by matchList and matchUpdate, so an updated match has the same layout as a list entry;
// the update just has no count in front. The start time goes out as given, with no zone offset
// added here.
void writeMatch(WireWriter& out, const ListedMatch& match) {
  // The id is widened to 32 bits in this record, while rounds, prizes and matchInfo write it as
  // 16.
  out.i32(match.id);
  out.u8(match.kind);
  out.str(match.name, kMatchNameField);
  out.u32(match.start);
  out.u8(static_cast<std::uint8_t>(match.state));
  out.i32(0);
  out.i16(0);
  out.i16(match.needed);
  out.i16(match.signedUp);
  out.u8(0);
  out.u8(static_cast<std::uint8_t>(match.fees.size()));
  for (const MatchFee& fee : match.fees) {
    out.i32(fee.amount);
    out.str(fee.name, kFeeNameField);
  }
}

}  // namespace

WireWriter matchList(const std::vector<ListedMatch>& matches) {
  WireWriter out;
  out.i16(static_cast<std::int16_t>(matches.size()));
  for (const ListedMatch& match : matches) {
    writeMatch(out, match);
  }
  return out;
}

WireWriter matchUpdate(const ListedMatch& match) {
  WireWriter out;
  writeMatch(out, match);
  return out;
}

WireWriter rounds(std::uint16_t matchId, const std::vector<MatchRound>& rounds) {
  WireWriter out;
  out.u16(matchId);
  out.i16(static_cast<std::int16_t>(rounds.size()));
  for (const MatchRound& round : rounds) {
    out.u16(round.id);
    out.u8(round.state);
    out.u32(round.start);
    out.zeros(2);
  }
  return out;
}

WireWriter prizes(std::uint16_t matchId, const std::vector<std::string>& lines) {
  WireWriter out;
  out.u16(matchId);
  // The count is a single byte, so at most 255 lines can be announced.
  out.u8(static_cast<std::uint8_t>(lines.size()));
  for (const std::string& line : lines) {
    out.str(line, kPrizeLineField);
  }
  return out;
}

WireWriter enterMatchRoom(int roomId, const std::vector<std::uint8_t>& tables) {
  WireWriter out;
  out.u8(0);
  out.i16(static_cast<std::int16_t>(roomId));
  // The length covers the table bytes and the two flag bytes written after them: 10 tables give
  // 12. Change kFlagsBytes together with that last field.
  out.u16(static_cast<std::uint16_t>(tables.size() + kFlagsBytes));
  out.bytes(tables.data(), tables.size());
  out.u16(0);
  return out;
}

WireWriter matchInfo(std::uint16_t id, const std::string& name, MatchState state, std::int16_t needed,
                     std::int32_t seconds, std::int32_t rate, std::uint8_t flags) {
  WireWriter out;
  out.u16(id);
  out.str(name, kInfoNameField);
  out.u8(static_cast<std::uint8_t>(state));
  out.i16(needed);
  out.i16(0);
  out.u8(0);
  out.i32(seconds);
  out.i32(rate);
  out.u8(flags);
  return out;
}

WireWriter matchRule(const std::string& rule, const std::string& second) {
  WireWriter out;
  out.u8(0);
  out.str(rule, kRuleField);
  out.str(second, kSecondRuleField);
  out.i16(0);
  return out;
}

WireWriter matchTable(std::int32_t rate, std::uint8_t round, const std::string& text) {
  WireWriter out;
  out.i32(rate);
  out.u8(round);
  out.str(text, kTableTextField);
  return out;
}

WireWriter matchPoint(const std::string& nickname, std::int32_t points) {
  WireWriter out;
  out.str(nickname, kPointNameField);
  out.i32(points);
  return out;
}

// The first count is the number of rows that follow; entrants is passed separately, so the rows
// may be just a part of the field.
WireWriter ranking(std::uint16_t myRank, std::uint16_t entrants, const std::vector<MatchEntrant>& players) {
  WireWriter out;
  out.u16(static_cast<std::uint16_t>(players.size()));
  out.u16(myRank);
  out.u16(entrants);
  out.u16(0);
  for (const MatchEntrant& player : players) {
    // Rank and state share 16 bits: the rank in the low 13, the state in the top 3. Rank 5 with
    // state 3 becomes 0x6005. A rank above 8191 or a state above 7 loses its high bits.
    out.u16(static_cast<std::uint16_t>((player.rank & kRankMask) | (player.state << kStateShift)));
    out.str(player.nickname, kNicknameField);
    out.str(player.extra, kExtraField);
    out.i32(player.points);
  }
  return out;
}

WireWriter reliveOffer(int timesLeft, const std::vector<MatchFee>& options, std::uint8_t seconds) {
  WireWriter out;
  // One byte carries both numbers: times left in the low four bits, the option count in the high
  // four. One time left with two options gives 0x21. Callers must keep the options to 15 or fewer,
  // since the loop below writes them all whatever the count says.
  out.u8(static_cast<std::uint8_t>((timesLeft & kNibble) | ((options.size() & kNibble) << kOptionCountShift)));
  for (const MatchFee& option : options) {
    out.i32(option.amount);
    out.str(option.name, kOptionNameField);
  }
  out.u8(seconds);
  return out;
}

WireWriter reliveResult(std::uint8_t result) {
  WireWriter out;
  out.u8(result);
  return out;
}

WireWriter diploma(bool show, const std::string& text) {
  WireWriter out;
  out.u8(show ? 1 : 0);
  out.longStr(text);
  return out;
}

WireWriter sharePrize(std::uint8_t kind, const std::string& name, std::int32_t amount) {
  constexpr std::size_t kNameField = 17;
  WireWriter out;
  out.u8(kind).str(name, kNameField).i32(amount);
  return out;
}

}  // namespace practice::matchWire
