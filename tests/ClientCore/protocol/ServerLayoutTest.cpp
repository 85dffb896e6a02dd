// Server messages read from bodies written by hand from the wire layouts:
// every record, every text form, counted arrays and the layouts that branch.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ClientCore/protocol/BagShopMessages.h"
#include "ClientCore/protocol/LoginMessages.h"
#include "ClientCore/protocol/MatchMessages.h"
#include "ClientCore/protocol/MiniGameMessages.h"
#include "ClientCore/protocol/RoomMessages.h"
#include "ClientCore/protocol/SideGameMessages.h"
#include "ClientCore/protocol/SocialMessages.h"
#include "ClientCore/protocol/TaskEventMessages.h"
#include "MessageReading.h"

namespace {

using namespace wire;
using namespace Packets;

// Taking a long long lets one helper print the signed and unsigned fields up to 32 bits and the
// signed 64-bit ids without loss. A byte field prints as a number, not as a character.
std::string n(long long value) { return std::to_string(value); }

// Builds the one-line descriptions that the rows compare, so a row can check many fields with a
// single string.
std::string join(std::initializer_list<std::string> parts) {
  std::string out;
  for (const std::string& part : parts) {
    // The space goes in once there is something before it. An empty part in the middle therefore
    // leaves two spaces, and an empty last part leaves one at the end: "0", "5", "0", "", "4"
    // gives "0 5 0  4". Expected strings have to be written with those spaces.
    if (!out.empty()) {
      out += ' ';
    }
    out += part;
  }
  return out;
}

// One hand-written body and the description its fields must give. The read function returns the
// description and fills the outcome separately, so the cut-short test can use the same rows and
// look at the outcome alone.
struct LayoutCase {
  std::string name;
  Bytes body;
  std::function<std::string(const Bytes&, ReadOutcome&)> read;
  std::string expected;
};

// Hides the message class behind a std::function so that rows for different messages share one
// vector. The describe function is captured by value, as the closure is run after this call has
// returned.
template <class Message, class Describe>
LayoutCase layout(std::string name, Bytes body, Describe describe, std::string expected) {
  auto read = [describe](const Bytes& bytes, ReadOutcome& outcome) {
    // Made with new because the message is given up through release() and not by leaving a scope.
    auto* message = new Message();
    outcome = readMessage(*message, bytes);
    // A failed read promises nothing about the fields, so they are not looked at.
    std::string described = outcome.read ? describe(*message) : std::string();
    // The description is a string of its own by now, so nothing returned points into the message
    // being released.
    message->release();
    return described;
  };
  return {std::move(name), std::move(body), read, std::move(expected)};
}

// A user record: id 7, a girl of VIP level 5 (flags 0x29), GBK nickname.
Bytes userRecord(std::int32_t id) {
  // The flags byte 0x29 is 5 * 8 + 1, which has to come out as VIP level 5 and girl. The gold of
  // 1000 is followed by the eight stats 1 to 8 and then the reserve 99, so a stat that is missing
  // or out of place shows in the description.
  return cat({le32(id), str("ab"),  str(kGbkZhong + kGbkWen),
              u8(0x29), le32(1000), le32(1),
              le32(2),  le32(3),    le32(4),
              le32(5),  le32(6),    le32(7),
              le32(8),  le32(99),   str("sz"),
              u8(2),    str("g"),   str("p"),
              le32(50), le32(60),   le16(3),
              u8(9)});
}

// Lists the fields in wire order, which makes the first wrong word of a failed comparison point at
// the place where reading went astray.
std::string describeUser(const CLIENTUSER& user) {
  std::string stats;
  // The stats are run together without spaces. The record above gives 12345678, and this stays
  // readable because each of its stats is a single digit.
  for (std::int32_t stat : user.m_anStats) {
    stats += n(stat);
  }
  return join({n(user.m_nChrId), user.m_sAccount, user.m_sNickName, user.isGirl() ? "girl" : "boy",
               "vip" + n(user.vipLevel()), n(user.m_nGold), stats, n(user.m_nReserve), user.m_sFrom, n(user.m_btSeat),
               user.m_sGuild, user.m_sGuildPosition, n(user.m_nCharm), n(user.m_nSilver), n(user.m_wMedal),
               n(user.m_btReserve)});
}
// Belongs to userRecord(7). A change to the record, to its id or to describeUser has to be
// repeated here, since login, table and user info rows all compare with it.
const std::string kUserDescribed = "7 ab 中文 girl vip5 1000 12345678 99 sz 2 g p 50 60 3 9";

// A bag item: place 3, id 0x0102030405060708, a 3-byte name padded to 16.
Bytes bagItem(std::int64_t id) {
  // After the icon id and the count mode come eight 32-bit values, 10 to 15, then 4 and -3600. The
  // last two are what describeItem picks out through kValueCount and kValueLimit. The padding
  // after the name belongs to the record, so the kind 11 is found only if the reader skips it.
  return cat({u8(3), le64(id), pasStr("key", 16), u8(11), u8(1), u8(2), le16(77), le16(1), le32(10), le32(11), le32(12),
              le32(13), le32(14), le32(15), le32(4), le32(-3600)});
}
// Prints the first value and the two named ones. As the named ones are the last two in the record,
// they come out right only if the values between were read at full width.
std::string describeItem(const CLIENTITEM& item) {
  return join({n(item.m_btPlace), n(item.m_nItemId), item.m_sName, n(item.m_btKind), n(item.m_btAttr1),
               n(item.m_btAttr2), n(item.m_wIconId), n(item.m_wCountMode), n(item.m_anValue[0]),
               n(item.m_anValue[CLIENTITEM::kValueCount]), n(item.m_anValue[CLIENTITEM::kValueLimit]),
               item.isTimeLimited() ? "timed" : "uses"});
}

Bytes roomRecord(std::int16_t id) {
  // The second gold bound is the largest 32-bit signed value, which has to read as no upper limit,
  // so the rows expect "open". The text at the end shows that the fixed fields before it had the
  // right total width.
  return cat({le16(static_cast<std::uint16_t>(id)), u8(1), u8(6), str("room"), le32(20), le32(0), le32(0), u8(61),
              u8(0), le32(500), le32(2147483647), le16(0), str("extra")});
}

// The fee count is a parameter, so that one builder serves records with no fees, with a few and
// with more than the message keeps.
Bytes matchRecord(int fees) {
  // The start time is 1700028800, and the same number stands in the expected strings: the reader
  // hands it on without any time shift. The le32(0) after the state and the u8(0) before the fee
  // count are not described, but they hold their places on the wire.
  Bytes body = cat({le32(105), u8(2), str("cup"), le32(1700000000 + 28800), u8(1), le32(0), le16(40), le16(64),
                    le16(12), u8(0), u8(static_cast<unsigned>(fees))});
  // Amounts and names are numbered alike, 100 with fee0 and 101 with fee1, so a name paired with
  // the wrong amount would show.
  for (int i = 0; i < fees; ++i) {
    body = cat({body, le32(100 + i), str("fee" + n(i))});
  }
  return body;
}
std::string describeMatch(const TITLEMATCHINFO& match) {
  std::string fees;
  // The loop runs to the count the message kept, not the count on the wire. With seven fees sent,
  // the description ends after 104:fee4.
  for (int i = 0; i < match.m_btFeeCount; ++i) {
    fees += n(match.m_anFeeAmount[i]) + ":" + match.m_asFeeName[i] + ",";
  }
  return join({n(match.m_nMatchId), n(match.m_btKind), match.m_sTitle, n(match.m_dwStartTime), n(match.m_btState),
               n(match.m_nSignUpFlag), n(match.m_nNeeded), n(match.m_nSigned), n(match.m_btFeeCount), fees,
               match.isNewSignUp() ? "new" : "old"});
}

// The SCLogin rows show the result choosing the layout: 0 is followed by the user record, 7 by a
// reason text, 15 by a value, and 2 stands alone. The message box length counts GBK bytes, so the
// backslash text has 3 + 2 = 5, and a negative length counts as no text, with the next byte read
// straight after it.
std::vector<LayoutCase> loginCases() {
  return {
      layout<SCLogin>(
          "login accepted carries the user record", cat({le32(0), userRecord(7)}),
          [](SCLogin& m) { return n(m.m_nResult) + " " + describeUser(m.m_User); }, "0 " + kUserDescribed),
      layout<SCLogin>(
          "login refused with a reason keeps it as the nickname", cat({le32(7), str("closed")}),
          [](SCLogin& m) {
            // The id is printed as well to show that a refusal fills the nickname alone and leaves
            // the rest of the user at zero.
            return join({n(m.m_nResult), m.m_User.m_sNickName, n(m.m_User.m_nChrId)});
          },
          "7 closed 0"),
      layout<SCLogin>(
          "login refused without more is four bytes", le32(2), [](SCLogin& m) { return n(m.m_nResult); }, "2"),
      layout<SCLogin>(
          "login asking for a code keeps the value as gold", cat({le32(15), le32(-9)}),
          [](SCLogin& m) { return n(m.m_User.m_nGold); }, "-9"),
      layout<SCConnect>(
          "greeting", cat({str("10.0.0.1"), le16(9000), le32(5)}),
          [](SCConnect& m) {
            // The le32(5) behind the port is not described. That it is consumed shows in the
            // outcome checks of the test.
            return join({m.m_sHost, n(m.m_wPort)});
          },
          "10.0.0.1 9000"),
      layout<SCMessageBox>(
          "message box text turns backslashes into line breaks", cat({le32(5), raw("a\\b" + kGbkZhong), u8(7)}),
          [](SCMessageBox& m) { return m.m_sText + "|" + n(m.m_btReserve); }, "a\nb中|7"),
      layout<SCMessageBox>(
          "message box with a negative length has no text", cat({le32(-1), u8(7)}),
          [](SCMessageBox& m) { return m.m_sText + "|" + n(m.m_btReserve); }, "|7"),
      layout<SCMerchantSay>(
          "merchant dialog", cat({le32(42), str("shop"), longStr("<C=$FF>hi</>")}),
          [](SCMerchantSay& m) {
            // The markup has to come through unchanged, as this message does not interpret it
            // while reading.
            return join({n(m.m_nDialog), m.m_sTitle, m.m_sText});
          },
          "42 shop <C=$FF>hi</>"),
      layout<SCMerchantDlgClose>(
          "empty body", {}, [](SCMerchantDlgClose&) { return std::string("ok"); }, "ok"),
      layout<SCFeatureChanged>(
          "look pair", cat({le32(7), le32(-1), le32(3)}),
          [](SCFeatureChanged& m) {
            return join({n(m.m_nChrId), n(m.m_Feature.m_anValue[0]), n(m.m_Feature.m_anValue[1])});
          },
          "7 -1 3"),
      layout<SCGoldName>(
          "currency names", cat({str("a"), str("b"), str(kGbkZhong), str("")}),
          [](SCGoldName& m) {
            // The fourth name is sent empty, which is why the expected string ends with a space.
            return join({m.m_asGoldName[0], m.m_asGoldName[1], m.m_asGoldName[2], m.m_asGoldName[3]});
          },
          "a b 中 "),
      layout<SCGoldChanged>(
          "gold change", cat({str("nick"), le32(0), u8(5), le32(-200), u8(3)}),
          [](SCGoldChanged& m) {
            // The le32(0) between the nickname and the kind is left out of the description, but
            // the kind 5 is only found if four bytes are skipped there.
            return join({m.m_sNickName, n(m.m_btKind), n(m.m_nChange), n(m.m_btReason)});
          },
          "nick 5 -200 3"),
      layout<SCLove>(
          "love values", cat({le32(7), le16(2), le32(10), le32(11), le32(12), le32(13)}),
          [](SCLove& m) {
            // The four values are 10 to 13, and kLovePoints has to pick the last of them.
            return join({n(m.m_wFirstLove), n(m.m_adwLove[SCLove::kLovePoints])});
          },
          "2 13"),
      layout<SCRedirect>(
          "redirect", cat({str("host"), le16(81), le16(2), le16(0xFFFE), u8(9)}),
          [](SCRedirect& m) {
            // The port and the first value are unsigned words while m_nValueB is signed, so 0xFFFE
            // has to read as -2.
            return join({m.m_sHost, n(m.m_wPort), n(m.m_wValueA), n(m.m_nValueB), n(m.m_btValueC)});
          },
          "host 81 2 -2 9"),
      layout<SCMobileData>(
          "bound phone", cat({u8(0), le16(11), raw("13800138000")}),
          [](SCMobileData& m) { return n(m.m_wLength) + " " + m.m_sData; }, "11 13800138000"),
      layout<SCMobileData>(
          "phone data beyond its field is consumed and dropped",
          cat({u8(2), le16(2000), Bytes(1024, 'x'), Bytes(976, 'y')}),
          [](SCMobileData& m) {
            // The body announces 2000 bytes: 1024 times x, which fit, and 976 times y, which do
            // not. Building a string from the field also relies on a terminator standing after the
            // 1024th byte.
            std::string text = m.m_sData;
            // The stored length must be the kept 1024 and not the announced 2000, so that code
            // using it as a count stays within the data.
            return n(m.m_wLength) + " " + n(static_cast<long long>(text.size())) + " " +
                   (text.find('y') == std::string::npos ? "x only" : "y kept");
          },
          "1024 1024 x only"),
  };
}

// Several rows here send more than a field or an array can hold. The reader has to keep what fits,
// consume the rest and go on with the field behind it.
std::vector<LayoutCase> roomCases() {
  auto describeRooms = [](SCRoomInfo& m) {
    const ROOMINFO& room = m.m_aRooms[0];
    // The last kept room is looked up through m_nCount - 1, so this description needs a body with
    // at least one room. Its id shows where the reader stopped storing: 19 when the ids 0 to 24
    // were sent and twenty were kept.
    return join({n(m.m_nCount), n(room.m_nRoomId), n(room.m_btFlagPicture), room.m_sName, n(room.m_nRate),
                 room.isHot() ? "hot" : "cold", n(room.m_nMinGold), room.hasUpperLimit() ? "capped" : "open",
                 room.m_sReserve, n(m.m_aRooms[m.m_nCount - 1].m_nRoomId)});
  };
  // The word after the room id counts bytes, not tables, and includes the two flag bytes at the
  // end. A 5 therefore means three table states and the flags, a 2 the flags alone, and a 0
  // neither of them.
  auto describeEnter = [](SCEnterRoom& m) {
    std::string tables;
    // The states are run together, so 1, 0, 2 prints as 102. Without tables this part is empty and
    // leaves the two spaces seen in the expected strings.
    for (unsigned i = 0; i < m.m_nTableCount; ++i) {
      tables += n(m.m_abTableState[i]);
    }
    return join({n(m.m_btResult), n(m.m_nRoomId), n(m.m_nTableCount), tables, n(m.m_wFlags)});
  };
  Bytes twentyFiveRooms = u8(25);
  // The ids follow the index, so the id of a stored room tells which record of the body it came
  // from.
  for (int i = 0; i < 25; ++i) {
    twentyFiveRooms = cat({twentyFiveRooms, roomRecord(static_cast<std::int16_t>(i))});
  }
  // Sixty GBK bytes of 中 for a 41-byte field: thirteen characters fit.
  std::string sixtyBytes;
  for (int i = 0; i < 30; ++i) {
    sixtyBytes += kGbkZhong;
  }
  // The expected text is UTF-8, where each of these characters takes three bytes. Thirteen need 39
  // and a terminator, which fits into 41; a fourteenth would need 43.
  std::string thirteen;
  for (int i = 0; i < 13; ++i) {
    thirteen += "中";
  }
  return {
      layout<SCRoomInfo>("one room record", cat({u8(1), roomRecord(4)}), describeRooms,
                         "1 4 6 room 20 hot 500 open extra 4"),
      layout<SCRoomInfo>("twenty rooms kept of twenty-five", twentyFiveRooms, describeRooms,
                         "20 0 6 room 20 hot 500 open extra 19"),
      layout<SCRoomTime>(
          "room hours", cat({u8(2), le32(0), le32(86400), le32(3600), le32(7200)}),
          [](SCRoomTime& m) {
            // Looks at the second pair, which is right only if the first was read as two full
            // 32-bit values.
            return join({n(m.m_nCount), n(m.m_aTimes[1].m_nOpen), n(m.m_aTimes[1].m_nClose)});
          },
          "2 3600 7200"),
      layout<SCRoomTime>(
          "no room hours is one byte", u8(0), [](SCRoomTime& m) { return n(m.m_nCount); }, "0"),
      layout<SCEnterRoom>("refused entry is one byte", u8(3), describeEnter, "3 0 0  0"),
      layout<SCEnterRoom>("entry without table states has no flags", cat({u8(0), le16(5), le16(0)}), describeEnter,
                          "0 5 0  0"),
      layout<SCEnterRoom>("entry with the flags alone", cat({u8(0), le16(5), le16(2), le16(4)}), describeEnter,
                          "0 5 0  4"),
      layout<SCEnterRoom>("entry with three tables", cat({u8(0), le16(5), le16(5), u8(1), u8(0), u8(2), le16(4)}),
                          describeEnter, "0 5 3 102 4"),
      layout<SCEnterRoom>("leaving for the lobby", cat({u8(0), le16(0xFFFF), le16(0)}), describeEnter, "0 -1 0  0"),
      layout<SCEnterTable>(
          "seated player", cat({le16(3), userRecord(7)}),
          [](SCEnterTable& m) { return n(m.m_nTable) + " " + describeUser(m.m_User); }, "3 " + kUserDescribed),
      layout<SCUserOffline>(
          "a long GBK text is cut at a character and the next field still found", cat({str(sixtyBytes), u8(7)}),
          [](SCUserOffline& m) { return std::string(m.m_sNickName) + " " + n(m.m_btValue); }, thirteen + " 7"),
      layout<SCSay>(
          "room text", cat({str("sys"), u8(0x8D), str("x"), str("line\\two")}),
          [](SCSay& m) {
            // The kind byte 0x8D is 0x80 + 13 and has to give both the marquee mark and the kind
            // 13. Unlike in the message box, the backslash in the text stays as it is.
            return join({n(m.kind()), m.isMarquee() ? "marquee" : "room", m.m_sText});
          },
          "13 marquee line\\two"),
      layout<SCVoiceEmotion>(
          "voice emotion word", cat({le16(0x0305), le32(7), str("")}),
          [](SCVoiceEmotion& m) {
            // One word carries two numbers: 0x0305 has the id 3 in its high byte and the class 5
            // in its low byte.
            return join({n(m.emotionId()), n(m.emotionClass()), n(m.m_nChrId)});
          },
          "3 5 7"),
      layout<SCGiftList>(
          "gift records",
          cat({u8(2), str("ic1"), str("rose"), u8(0), le32(10), le32(1), str("ic2"), str(kGbkZhong), u8(1), le32(20),
               le32(2)}),
          [](SCGiftList& m) {
            // The last record is described, because any wrong width in the first one would shift
            // it.
            const GIFTITEM& last = m.m_Gifts.back();
            return join({n(static_cast<long long>(m.m_Gifts.size())), last.m_sIcon, last.m_sName, n(last.m_btHidden),
                         n(last.m_nPrice), n(last.m_nCharm)});
          },
          "2 ic2 中 1 20 2"),
      layout<SCWinBet>(
          "jackpot win", cat({str("w"), le32(3), u8(1), u8(2), le32(900)}),
          [](SCWinBet& m) {
            // The two bytes between the rate and the win are not described. The win of 900 would
            // come out wrong if they were not skipped.
            return join({m.m_sNickName, n(m.m_nRate), n(m.m_nWin)});
          },
          "w 3 900"),
      layout<SCRoomNameChanged>(
          "room renamed", cat({str("r2"), le32(8), le16(4)}),
          [](SCRoomNameChanged& m) {
            return join({m.m_sName, n(m.m_nRate), n(m.m_wFlags)});
          },
          "r2 8 4"),
      layout<SCAskRoomFee>(
          "room fee", cat({u8(1), le32(30), le32(0)}),
          [](SCAskRoomFee& m) {
            return join({n(m.m_btFlag), n(m.m_nFee)});
          },
          "1 30"),
  };
}

// The match messages mix counted lists with packed words. A count of 0xFFFF is read as -1 and
// means no records follow, so that body is just two bytes long.
std::vector<LayoutCase> matchCases() {
  return {
      layout<SCUpdateMatchInfo>(
          "match record with two fee options", matchRecord(2),
          [](SCUpdateMatchInfo& m) { return describeMatch(m.m_Match); },
          "105 2 cup 1700028800 1 40 64 12 2 100:fee0,101:fee1, new"),
      layout<SCUpdateMatchInfo>(
          "fee options past the fifth are read and dropped", matchRecord(7),
          [](SCUpdateMatchInfo& m) { return describeMatch(m.m_Match); },
          "105 2 cup 1700028800 1 40 64 12 5 100:fee0,101:fee1,102:fee2,103:fee3,104:fee4, new"),
      layout<SCTitleMatchList>(
          "match list", cat({le16(2), matchRecord(0), matchRecord(1)}),
          [](SCTitleMatchList& m) {
            // The first record has no fees and the second has one. Describing the second proves
            // that a fee count of 0 ends a record directly after the count.
            return n(static_cast<long long>(m.m_Matches.size())) + " " + describeMatch(m.m_Matches[1]);
          },
          "2 105 2 cup 1700028800 1 40 64 12 1 100:fee0, new"),
      layout<SCTitleMatchList>(
          "a negative match count is the count alone", le16(0xFFFF),
          [](SCTitleMatchList& m) { return n(static_cast<long long>(m.m_Matches.size())); }, "0"),
      layout<SCMatchInfo>(
          "room's match", cat({le16(120), str("m"), u8(2), le16(8), le16(1), u8(3), le32(600), le32(10), u8(0x0C)}),
          [](SCMatchInfo& m) {
            // The word 1 after the needed count and the byte 3 after it are not described. The
            // time 600 and the rate 10 come out right only if both are consumed.
            return join({n(m.m_wMatchID), m.m_sName, n(m.m_matchState), n(m.m_nNeeded), n(m.m_nTime), n(m.m_nRate),
                         n(m.m_btFlags)});
          },
          "120 m 2 8 600 10 12"),
      layout<SCMatchPlayerList>(
          "ranking word splits into rank and state",
          cat({le16(1), le16(4), le16(30), le16(0), le16(0xA005), str("nick"), str("ext"), le32(-15)}),
          [](SCMatchPlayerList& m) {
            // The at() call throws on an empty list, so a reader that dropped the record fails the
            // test instead of making it read outside the vector.
            const MATCHPLAYERORD& p = m.m_Players.at(0);
            // The word 0xA005 is 5 * 8192 + 5: the top three bits give the state 5 and the
            // thirteen below them the rank 5.
            return join({n(m.m_wMyRank), n(m.m_wEntrants), n(p.m_wRank), n(p.m_btState), p.m_sNickName, p.m_sExtra,
                         n(p.m_nScore), p.isOut() ? "out" : "in"});
          },
          "4 30 5 5 nick ext -15 out"),
      layout<SCMatchResultPointList>(
          "result list in the padded entry form",
          cat({str("final"), le16(1), le16(3), pasStr("acc", 20), pasStr("nick", 24), le32(77), u8(1)}),
          [](SCMatchResultPointList& m) {
            // This message fills the same record type as the ranking, but from texts padded to
            // fixed widths. The first text lands in m_sNickName and the second in m_sExtra, so the
            // expected string has "acc" where the ranking has the nickname.
            const MATCHPLAYERORD& p = m.m_Players.at(0);
            return join({m.m_sTitle, n(p.m_wRank), p.m_sNickName, p.m_sExtra, n(p.m_nScore), n(p.m_btState)});
          },
          "final 3 acc nick 77 1"),
      layout<SCMatchRoomList>(
          "rounds", cat({le16(105), le16(1), le16(9), u8(1), le32(36000), u8(0), u8(0)}),
          [](SCMatchRoomList& m) {
            const MATCHROOMINFO& r = m.m_Rounds.at(0);
            return join({n(m.m_wMatchID), n(r.m_wRoundID), n(r.m_btState), n(r.m_dwStartTime)});
          },
          "105 9 1 36000"),
      layout<SCReliveMsg>(
          "relive offer keeps five of seven options",
          cat({u8(0x73), le32(1), str("a"), le32(2), str("b"), le32(3), str("c"), le32(4), str("d"), le32(5), str("e"),
               le32(6), str("f"), le32(7), str("g"), u8(30)}),
          [](SCReliveMsg& m) {
            // The count byte 0x73 holds two numbers: 7 fee options in the high half and 3 in the
            // low half, which becomes m_btCount. Options six and seven are read and dropped,
            // otherwise the 30 seconds behind them would not be found.
            return join({n(m.m_btCount), n(m.m_btFeeCount), n(m.m_anFee[4]), m.m_asFeeName[4], n(m.m_btSeconds)});
          },
          "3 5 5 e 30"),
      layout<SCMatchPrize>(
          "prize lines skip an empty one", cat({le16(105), u8(3), str("1|gold"), u8(0), str(kGbkZhong)}),
          [](SCMatchPrize& m) {
            // Three lines are announced, and the middle one has length 0. It uses up its place in
            // the count but is not stored, so two lines are left to print.
            std::string lines;
            for (const std::string& line : m.m_Lines) {
              lines += line + ";";
            }
            return n(m.m_wMatchID) + " " + lines;
          },
          "105 1|gold;中;"),
      layout<SCDiploma>(
          "certificate text", cat({u8(1), longStr("well " + kGbkWen)}),
          [](SCDiploma& m) { return n(m.m_nShow) + " " + m.m_sText; }, "1 well 文"),
      layout<SCMatchRuleInfo>(
          "rule", cat({u8(2), str("r"), str("text"), le16(0xFFFF)}),
          [](SCMatchRuleInfo& m) {
            // The flags are a signed word, so 0xFFFF has to come out as -1.
            return join({n(m.m_btRule), m.m_sRuleName, m.m_sRuleText, n(m.m_nRuleFlags)});
          },
          "2 r text -1"),
      layout<SCMatchTableInfo>(
          "match table", cat({le32(4), u8(1), str("t")}),
          [](SCMatchTableInfo& m) {
            return join({n(m.m_nRate), n(m.m_btTable), m.m_sText});
          },
          "4 1 t"),
  };
}

// SCRelief and SCBBox change their layout with the first byte, so their rows go through the forms
// one by one, including the relief kind that ends right after that byte.
std::vector<LayoutCase> bagShopCases() {
  // The count is followed by two more bytes before the first item. The item ids run from 0 to 89,
  // so the last of the 84 kept items has the id 83.
  Bytes ninetyItems = cat({u8(90), u8(0), u8(0)});
  for (int i = 0; i < 90; ++i) {
    ninetyItems = cat({ninetyItems, bagItem(i)});
  }
  // The bytes of the id 0x0102030405060708 all differ, so a wrong byte order or two swapped halves
  // would give another number than 72623859790382856.
  return {
      layout<SCAddItem>(
          "bag item record", bagItem(0x0102030405060708LL), [](SCAddItem& m) { return describeItem(m.m_Item); },
          "3 72623859790382856 key 11 1 2 77 1 10 4 -3600 timed"),
      layout<SCBagItems>(
          "eighty-four items kept of ninety", ninetyItems,
          [](SCBagItems& m) {
            return join({n(m.m_nCount), n(m.m_aItems[83].m_nItemId)});
          },
          "84 83"),
      layout<SCDelItem>(
          "removed item", le64(-2), [](SCDelItem& m) { return n(m.m_nItemId); }, "-2"),
      layout<SCShopItem>(
          "shop goods", cat({u8(2), u8(1), le16(12), str("tea"), le16(5), u8(1), le32(300), str("desc")}),
          [](SCShopItem& m) {
            // The fields between the name and the description have widths of two, one and four
            // bytes, so reading one of them at the wrong width would spoil the description text.
            const SHOPITEM& goods = m.m_Items.at(0);
            return join({n(m.m_btColumn), n(goods.m_wId), goods.m_sName, n(goods.m_wIconId), n(goods.m_btCurrency),
                         n(goods.m_nPrice), goods.m_sDesc});
          },
          "2 12 tea 5 1 300 desc"),
      layout<SCShopItem>(
          "an empty shop column is two bytes", cat({u8(1), u8(0)}),
          [](SCShopItem& m) { return n(static_cast<long long>(m.m_Items.size())); }, "0"),
      layout<SCRelief>(
          "relief offer", cat({u8(0), le32(5)}),
          [](SCRelief& m) {
            // Kind 0 carries a single value.
            return join({n(m.m_btKind), n(m.m_nValue)});
          },
          "0 5"),
      layout<SCRelief>(
          "relief text", cat({u8(1), str("take it")}),
          [](SCRelief& m) {
            // Kind 1 carries a text where kind 0 has its value.
            return join({n(m.m_btKind), m.m_sText});
          },
          "1 take it"),
      layout<SCRelief>(
          "relief state", cat({u8(2), le32(1000), le32(500), u8(3), u8(1)}),
          [](SCRelief& m) {
            // Kind 2 carries two 32-bit values and two bytes. The numbers 1000, 500, 3 and 1 all
            // differ, so swapped fields would show.
            return join({n(m.m_nThreshold), n(m.m_nAmount), n(m.m_btPerDay), n(m.m_btLeft)});
          },
          "1000 500 3 1"),
      layout<SCRelief>(
          "relief of another kind is one byte", u8(3), [](SCRelief& m) { return n(m.m_btKind); }, "3"),
      layout<SCGiveSharePrize>(
          "share prize", cat({u8(1), str("gold"), le32(88)}),
          [](SCGiveSharePrize& m) {
            return join({n(m.m_btKind), m.m_sPrize, n(m.m_nAmount)});
          },
          "1 gold 88"),
      layout<SCMoneyBill>(
          "paying user", le32(1), [](SCMoneyBill& m) { return n(m.m_nPaid); }, "1"),
      layout<SCBBox>(
          "treasure box with a prize", cat({u8(1), u8(3), u8(5), u8(9)}),
          [](SCBBox& m) {
            // The first byte is not printed, but it decides whether a prize byte comes at the end.
            // With 0 the body is three bytes long and the prize stays 0, as the next row shows.
            return join({n(m.m_btPlayed), n(m.m_btNeeded), n(m.m_btPrize)});
          },
          "3 5 9"),
      layout<SCBBox>(
          "treasure box without a prize", cat({u8(0), u8(3), u8(5)}), [](SCBBox& m) { return n(m.m_btPrize); }, "0"),
      layout<CSGiveSharePrize>(
          "a share prize request arriving from the server", cat({u8(1), str("x")}),
          [](CSGiveSharePrize& m) {
            // The request class is read here as well as written in the request tests, so its
            // reading and its writing have to keep to one layout.
            return join({n(m.m_btKind), m.m_sText});
          },
          "1 x"),
  };
}

// The two rows at the end read request classes as incoming messages, one with a bet and one with
// an empty body.
std::vector<LayoutCase> miniGameCases() {
  Bytes doubles;
  for (int block = 0; block < 3; ++block) {
    // The eight bytes are 0x3FF8000000000000 with the low byte first, the IEEE 754 double 1.5.
    // Three blocks of ten make 30 doubles, or 240 bytes.
    doubles = cat({doubles, repeat({0, 0, 0, 0, 0, 0, 0xF8, 0x3F}, 10)});  // 1.5
  }
  Bytes lines;
  for (int i = 0; i < 10; ++i) {
    lines = cat({lines, str("line" + n(i))});
  }
  return {
      layout<SCTigerInitCall>(
          "slot set-up with doubles and prize lines", cat({le32(1000), le32(10), le32(3), doubles, lines}),
          [](SCTigerInitCall& m) {
            // Index 9 is the last share of its block and the last prize line. The line can only be
            // right if all 30 doubles before the texts were consumed. The to_string call prints
            // six decimals, hence 1.500000.
            return join({n(m.m_nMaxBet), n(m.m_nMinBet), n(m.m_nJackPotLevel), std::to_string(m.m_adShare[9]),
                         m.m_asPrizeLine[9]});
          },
          "1000 10 3 1.500000 line9"),
      layout<SCTigerCall>(
          "a closed slot game still carries its four values", cat({le32(-3), le32(1), le32(2), le32(3), le32(4)}),
          [](SCTigerCall& m) {
            // A negative result does not shorten this body. The four values follow all the same,
            // and the last of them, 4, is the jackpot.
            return join({n(m.m_nResult), n(m.m_nJackPot)});
          },
          "-3 4"),
      layout<SCBlackJackFirstCard>(
          "first cards", cat({u8(0x11), u8(0x22), u8(0x33), u8(0x44), u8(12), u8(20), u8(2), le32(100)}),
          [](SCBlackJackFirstCard& m) {
            // The card 0x44 prints as 68. It is the fourth card sent, so kMySecond has to be the
            // last of the four positions.
            return join(
                {n(m.m_abCards[SCBlackJackFirstCard::kMySecond]), n(m.m_abValues[1]), n(m.m_btResult), n(m.m_nAmount)});
          },
          "68 20 2 100"),
      layout<SCBlackJackNaPai>(
          "my card", cat({u8(0x51), u8(15), u8(0)}),
          [](SCBlackJackNaPai& m) {
            // The card 0x51 prints as 81. The zero byte after the value is not described.
            return join({n(m.m_btCard), n(m.m_btValue)});
          },
          "81 15"),
      layout<SCBlackJackJQNaPai>(
          "dealer turns the hidden card", cat({u8(255), u8(17), u8(1)}),
          [](SCBlackJackJQNaPai& m) {
            return join({n(m.m_btCard), n(m.m_btValue), n(m.m_btReveal)});
          },
          "255 17 1"),
      layout<SCBlackJackGameOver>(
          "game over", cat({le32(400), u8(1), u8(0), u8(2)}),
          [](SCBlackJackGameOver& m) {
            // A zero stands on the wire between the result and the marker and is not described.
            // Were it not skipped, the marker would read 0 and not 2.
            return join({n(m.m_nWin), n(m.m_btResult), n(m.m_btMarker)});
          },
          "400 1 2"),
      layout<CSBlackJackFirstCard>(
          "a bet arriving from the server", le32(50), [](CSBlackJackFirstCard& m) { return n(m.m_nBet); }, "50"),
      layout<CSBlackJackNaPai>(
          "an empty draw arriving from the server", {}, [](CSBlackJackNaPai&) { return std::string("ok"); }, "ok"),
  };
}

std::vector<LayoutCase> sideFamilyCases() {
  // The sign of the SCPlayerList count selects the record form: 0xFFFD is -3 and means three bare
  // names, while 3 means three names with a flag byte after each. A user id of 0 in SCRetUserInfo
  // ends the body after four bytes.
  return {
      layout<SCRetUserInfo>(
          "no such user is the id alone", le32(0), [](SCRetUserInfo& m) { return n(m.m_User.m_nChrId); }, "0"),
      layout<SCRetUserInfo>(
          "user info with the look pair", cat({userRecord(7), le32(4), le32(5)}),
          [](SCRetUserInfo& m) { return describeUser(m.m_User) + " " + n(m.m_Feature.m_anValue[1]); },
          kUserDescribed + " 5"),
      layout<SCPlayerList>(
          "a negative count has names only", cat({le16(0xFFFD), str("a"), str("b"), str("c")}),
          [](SCPlayerList& m) { return n(static_cast<long long>(m.m_Players.size())) + " " + m.m_Players[2].m_sName; },
          "3 c"),
      layout<SCPlayerList>(
          "a positive count gives each name a flag", cat({le16(3), str("a"), u8(1), str("b"), u8(2), str("c"), u8(3)}),
          [](SCPlayerList& m) { return n(m.m_Players[2].m_btFlag); }, "3"),
      layout<SCRaceStart>(
          "race start with runners and a value", cat({u8(0x80), le16(1), le16(2), le16(3), le16(4), le32(9)}),
          [](SCRaceStart& m) {
            // The first byte selects one of four layouts in these rows: 0x80 has four runners and
            // a value, 0x81 the runners alone, 0x40 a value and a name, and 0x00 just a value.
            return join({n(m.m_awRunner[3]), n(m.m_dwValue)});
          },
          "4 9"),
      layout<SCRaceStart>(
          "race start with runners only", cat({u8(0x81), le16(1), le16(2), le16(3), le16(4)}),
          [](SCRaceStart& m) {
            // No value is sent in this form, so the field has to keep its initial 0.
            return join({n(m.m_awRunner[3]), n(m.m_dwValue)});
          },
          "4 0"),
      layout<SCRaceStart>(
          "race start with a name", cat({u8(0x40), le32(9), str("horse")}),
          [](SCRaceStart& m) {
            return join({n(m.m_dwValue), m.m_sName});
          },
          "9 horse"),
      layout<SCRaceStart>(
          "race start with a value", cat({u8(0x00), le32(9)}), [](SCRaceStart& m) { return n(m.m_dwValue); }, "9"),
      layout<SCRaceResult>(
          "race result keeps eleven records of twelve",
          cat({u8(1), Bytes(5, 0), u8(12), repeat(Bytes(8, 7), 11), Bytes(8, 9), u8(1), Bytes(8, 5), u8(0), u8(0),
               u8(0)}),
          [](SCRaceResult& m) {
            // The group counts on the wire are 12, 1, 0, 0, 0. The twelfth record, made of nines,
            // is dropped, so index 10 is the last one kept and still holds sevens. The second
            // group's count and its fives are found only if the dropped record was consumed too.
            return join({n(m.m_aGroups[0].m_nCount), n(m.m_aGroups[0].m_abRecord[10][0]), n(m.m_aGroups[1].m_nCount),
                         n(m.m_aGroups[1].m_abRecord[0][7])});
          },
          "11 7 1 5"),
      layout<SCAddGroupMember>(
          "a team failure code is one byte", u8(0xFD), [](SCAddGroupMember& m) { return n(m.m_cResult); }, "-3"),
      layout<SCAddGroupMember>(
          "a team member's name", cat({str("mate"), str("x")}),
          [](SCAddGroupMember& m) {
            // The first byte does two jobs. Read as signed, 0xFD is the failure code -3 and ends
            // the body, while 4 is the length of "mate". That is why the result prints as 4 when a
            // name follows.
            return join({n(m.m_cResult), m.m_sName, m.m_sExtra});
          },
          "4 mate x"),
      layout<SCTaskList>(
          "task list", cat({le16(1), le32(3), str("t"), longStr("do it"), u8(1), u8(2), le32(4), le16(5), le32(6)}),
          [](SCTaskList& m) {
            const SCTaskList::Task& task = m.m_Tasks.at(0);
            // The last 32-bit value is checked, since it sits behind a long text and four fields
            // of one, one, four and two bytes.
            return join({n(task.m_dwTaskId), task.m_sName, task.m_sText, n(task.m_dwValue5)});
          },
          "3 t do it 6"),
      layout<SCPlayFlash>(
          "flash with a bounded long text", cat({u8(1), le32(1), le32(2), le32(3), le32(4), le32(5), longStr("swf")}),
          [](SCPlayFlash& m) {
            // The five values are numbered in order, so the last one and the text behind them show
            // that none was skipped.
            return join({n(m.m_anValue[4]), m.m_sText});
          },
          "5 swf"),
      layout<SSWebMsg>(
          "web message", cat({str("w"), le32(2), longStr("body")}),
          [](SSWebMsg& m) {
            return join({m.m_sName, n(m.m_nValue), m.m_sText});
          },
          "w 2 body"),
      layout<SCMatchGuildList>(
          "guild list", cat({le16(1), u8(1), str("gd"), le32(2), le16(3), u8(4)}),
          [](SCMatchGuildList& m) {
            // The word and the byte at the end are described. The le32(2) before them is not, but
            // it has to be consumed for them to be right.
            const auto& guild = m.m_Guilds.at(0);
            return join({guild.m_sName, n(guild.m_nValue3), n(guild.m_btValue4)});
          },
          "gd 3 4"),
      layout<SCVideoServer>(
          "video server", cat({le16(1), le16(2), le32(3), str("v"), le16(554), u8(1)}),
          [](SCVideoServer& m) {
            // The first two words and the 32-bit value stand before the host and are not
            // described. A wrong width among them would spoil the length byte of the host text.
            return join({m.m_sHost, n(m.m_wPort)});
          },
          "v 554"),
  };
}

// The plain messages: fixed fields and single texts. Every field gets its own
// value, so a field of the wrong width or place shows in the last ones.
std::vector<LayoutCase> plainLoginAndRoomCases() {
  // The numbers with the top bit set check the sign of a field: 0x80000001 has to print as
  // 2147483649 for the user id and 0xF0000000 as 4026531840 for the jackpot, while the experience
  // won has to stay -4.
  return {
      layout<SCLevelUp>(
          "level up", cat({le32(7), le32(3), le32(400), le32(900)}),
          [](SCLevelUp& m) {
            return join({n(m.m_nChrId), n(m.m_dwLevel), n(m.m_dwExp), n(m.m_dwNextExp)});
          },
          "7 3 400 900"),
      layout<SCRankInfo>(
          "rank", cat({le32(7), le16(12), str("gold"), str("hero")}),
          [](SCRankInfo& m) {
            return join({n(m.m_nChrId), n(m.m_wRank), m.m_sRankName, m.m_sHonour});
          },
          "7 12 gold hero"),
      layout<SCCharmChanged>(
          "charm", cat({le32(7), le16(0xFFFB), le32(120)}),
          [](SCCharmChanged& m) {
            // The gain is a signed word, so 0xFFFB reads as -5, while the charm total behind it is
            // a 32-bit value.
            return join({n(m.m_nChrId), n(m.m_nGained), n(m.m_nCharm)});
          },
          "7 -5 120"),
      layout<SCGuildNameChanged>(
          "guild name", cat({str("nick"), str("guild"), str("chief")}),
          [](SCGuildNameChanged& m) {
            return join({m.m_sNickName, m.m_sGuild, m.m_sGuildPosition});
          },
          "nick guild chief"),
      layout<SCChrDBID>(
          "own user id", le32(0x80000001), [](SCChrDBID& m) { return n(m.m_dwChrId); }, "2147483649"),
      layout<SCWinExp>(
          "experience won", le32(-4), [](SCWinExp& m) { return n(m.m_nExp); }, "-4"),
      layout<SCCreditChanged>(
          "credit", cat({le32(7), le32(8), le32(-9)}),
          [](SCCreditChanged& m) {
            return join({n(m.m_nChrId), n(m.m_nCredit1), n(m.m_nCredit2)});
          },
          "7 8 -9"),
      layout<SCOpenURL>(
          "app to start", cat({u8(1), longStr("app.name")}),
          [](SCOpenURL& m) {
            return join({n(m.m_btMode), m.m_sAddress});
          },
          "1 app.name"),
      layout<SCRoomPlayerCount>(
          "room player count", cat({le16(3), le32(250)}),
          [](SCRoomPlayerCount& m) {
            return join({n(m.m_wValue), n(m.m_nCount)});
          },
          "3 250"),
      layout<SCLeaveTable>(
          "leaving the table", cat({le16(1), le16(2), le32(77)}), [](SCLeaveTable& m) { return n(m.m_nChrId); }, "77"),
      layout<SCPlayerStart>(
          "ready mask", u8(0x85), [](SCPlayerStart& m) { return n(m.m_btMask); }, "133"),
      layout<SCTurn>(
          "turn", cat({le32(77), u8(2)}),
          [](SCTurn& m) {
            return join({n(m.m_nChrId), n(m.m_btValue)});
          },
          "77 2"),
      layout<SCTableState>(
          "table state", cat({le32(12), le16(0x0102)}),
          [](SCTableState& m) {
            // The two bytes of the state differ, so reading them in the wrong order would give 513
            // instead of 258.
            return join({n(m.m_nIndex), n(m.m_wState)});
          },
          "12 258"),
      layout<SCReturnTable>(
          "back at the table", le32(77), [](SCReturnTable& m) { return n(m.m_nChrId); }, "77"),
      layout<SCAutoOutCard>(
          "automatic play", u8(1), [](SCAutoOutCard& m) { return n(m.m_btState); }, "1"),
      layout<SCSendGift>(
          "gift sent", cat({le32(1), le32(2), str("rose.png"), str("rose"), le32(3)}),
          [](SCSendGift& m) {
            // The three numbers and two texts alternate, and the closing 3 depends on both texts
            // having been read to their ends.
            return join({n(m.m_nValue1), n(m.m_nValue2), m.m_sIcon, m.m_sName, n(m.m_nValue3)});
          },
          "1 2 rose.png rose 3"),
      layout<SCChangeTable>(
          "changed table", cat({le16(0xFFFF), u8(3)}),
          [](SCChangeTable& m) {
            // The table index is signed, and 0xFFFF has to come out as -1.
            return join({n(m.m_nTable), n(m.m_btSeat)});
          },
          "-1 3"),
      layout<SCJackPot>(
          "jackpot", cat({le32(0xF0000000), u8(9), u8(4)}),
          [](SCJackPot& m) {
            return join({n(m.m_dwJackPot), n(m.m_btMaxBet), n(m.m_btBet)});
          },
          "4026531840 9 4"),
      layout<SCQueryInput>(
          "input asked for", cat({u8(1), u8(2), str("who?")}),
          [](SCQueryInput& m) {
            return join({n(m.m_btValue1), n(m.m_btValue2), m.m_sPrompt});
          },
          "1 2 who?"),
      layout<SCChangeNewTable>(
          "changed to a new table", cat({le32(77), le16(5), u8(2)}),
          [](SCChangeNewTable& m) {
            return join({n(m.m_nChrId), n(m.m_nTable), n(m.m_btSeat)});
          },
          "77 5 2"),
      layout<SCMatchPoint>(
          "match points", cat({str("nick"), le32(-30)}),
          [](SCMatchPoint& m) {
            return join({m.m_sNickName, n(m.m_nPoints)});
          },
          "nick -30"),
      layout<SCRelive>(
          "relive answer", u8(5), [](SCRelive& m) { return n(m.m_btResult); }, "5"),
      layout<SCUseItem>(
          "item used", cat({u8(1), le64(-7)}),
          [](SCUseItem& m) {
            // The value takes eight bytes on the wire. Reading four would still give -7 here, but
            // it would leave bytes of the body over.
            return join({n(m.m_btValue), n(m.m_nValue)});
          },
          "1 -7"),
      layout<SCUseItemEffect>(
          "item effect", cat({le16(2), le32(3), le32(-4)}),
          [](SCUseItemEffect& m) {
            return join({n(m.m_wValue), n(m.m_nValue1), n(m.m_nValue2)});
          },
          "2 3 -4"),
      layout<SCUpdateItem>(
          "item replaced", bagItem(9), [](SCUpdateItem& m) { return describeItem(m.m_Item); },
          "3 9 key 11 1 2 77 1 10 4 -3600 timed"),
  };
}

std::vector<LayoutCase> plainSideFamilyCases() {
  // Parentheses make this 48 zero bytes; braces would make a vector of the two values 48 and 0. In
  // this block and the two below only the last byte is set, so the rows fail if the reader stops
  // early or starts at the wrong place.
  Bytes plate(48, 0);
  plate[47] = 6;
  Bytes box(64, 0);
  box[63] = 8;
  Bytes bet(20, 0);
  bet[19] = 4;
  return {
      layout<SCRelation>(
          "relation", cat({u8(1), str("a"), str("b"), str("c")}),
          [](SCRelation& m) {
            return join({n(m.m_btKind), m.m_sName1, m.m_sName2, m.m_sText});
          },
          "1 a b c"),
      layout<SCTaskInfo>(
          "task text", cat({u8(1), le32(9), longStr("go")}),
          [](SCTaskInfo& m) {
            return join({n(m.m_btKind), n(m.m_dwTaskId), m.m_sText});
          },
          "1 9 go"),
      layout<SCDelTask>(
          "task removed", le32(9), [](SCDelTask& m) { return n(m.m_dwTaskId); }, "9"),
      layout<SCEventShow>(
          "event shown", cat({le32(1), le32(2), u8(3), le32(4)}),
          [](SCEventShow& m) {
            return join({n(m.m_nValue1), n(m.m_nValue2), n(m.m_btValue3), n(m.m_nValue4)});
          },
          "1 2 3 4"),
      layout<SCEventHide>(
          "event hidden", cat({le32(1), le32(2)}),
          [](SCEventHide& m) {
            return join({n(m.m_nValue1), n(m.m_nValue2)});
          },
          "1 2"),
      layout<SCCreateGroup>(
          "team made", u8(4), [](SCCreateGroup& m) { return n(m.m_btValue); }, "4"),
      layout<SCDelGroupMember>(
          "team member left", str("mate"), [](SCDelGroupMember& m) { return std::string(m.m_sName); }, "mate"),
      layout<SCGroupCancel>(
          "team ended", {}, [](SCGroupCancel&) { return std::string("ok"); }, "ok"),
      layout<SCGroupOwnerChanged>(
          "team owner", str("boss"), [](SCGroupOwnerChanged& m) { return std::string(m.m_sName); }, "boss"),
      layout<SCRelationSet>(
          "relation setting", u8(2), [](SCRelationSet& m) { return n(m.m_btValue); }, "2"),
      layout<SCCallGM>(
          "service call", cat({le32(3), str("help")}),
          [](SCCallGM& m) {
            return join({n(m.m_nValue), m.m_sText});
          },
          "3 help"),
      layout<SCMatchTypes>(
          "match types", cat({str("a"), str("b"), str("c"), str("d")}),
          [](SCMatchTypes& m) {
            // The first and the last of the four names are enough here, as a miscounted name in
            // the middle would shift the last one.
            return join({m.m_asType[0], m.m_asType[3]});
          },
          "a d"),
      layout<SCTurnPlateInit>(
          "turn plate", plate, [](SCTurnPlateInit& m) { return n(m.m_abData[47]); }, "6"),
      layout<SCTurnPlateStart>(
          "turn plate started", u8(3), [](SCTurnPlateStart& m) { return n(m.m_btValue); }, "3"),
      layout<SCTurnPlateDead>(
          "turn plate over", {}, [](SCTurnPlateDead&) { return std::string("ok"); }, "ok"),
      layout<SCEggCount>(
          "eggs", cat({le32(1), le32(2)}),
          [](SCEggCount& m) {
            return join({n(m.m_nValue1), n(m.m_nValue2)});
          },
          "1 2"),
      layout<SCCanClickGet>(
          "can collect", u8(1), [](SCCanClickGet& m) { return n(m.m_btValue); }, "1"),
      layout<SCGoldToMobile>(
          "gold to phone credit", le32(50), [](SCGoldToMobile& m) { return n(m.m_nValue); }, "50"),
      layout<SCRaceBet>(
          "race bet", cat({str("nick"), u8(2), le32(300), bet}),
          [](SCRaceBet& m) {
            // The bet field and the last byte of the 20-byte block are both described, so the
            // block has to start directly after the bet and be read to its end.
            return join({m.m_sName, n(m.m_btValue), n(m.m_nBet), n(m.m_abData[19])});
          },
          "nick 2 300 4"),
      layout<SCRGoldChange>(
          "race gold", cat({str("nick"), le32(1), le32(-2)}),
          [](SCRGoldChange& m) {
            return join({m.m_sName, n(m.m_nValue1), n(m.m_nValue2)});
          },
          "nick 1 -2"),
      layout<SCScriptShowWeb>(
          "scripted page", cat({le32(1), le32(2), le32(3), le32(4), u8(5), longStr("page")}),
          [](SCScriptShowWeb& m) {
            // Four values come before the kind byte, and index 3 is the last of them.
            return join({n(m.m_anValue[3]), n(m.m_btKind), m.m_sText});
          },
          "4 5 page"),
      layout<SCSystemInfo>(
          "system text", cat({u8(1), str("note")}),
          [](SCSystemInfo& m) {
            return join({n(m.m_btKind), m.m_sText});
          },
          "1 note"),
      layout<SCRetBankResult>(
          "bank answer", cat({u8(1), le32(-2), u8(3)}),
          [](SCRetBankResult& m) {
            return join({n(m.m_btResult), n(m.m_nValue), n(m.m_btValue)});
          },
          "1 -2 3"),
      layout<SCTableScript>(
          "table script", u8(7), [](SCTableScript& m) { return n(m.m_btValue); }, "7"),
      layout<SCMagicBox>(
          "magic box", cat({u8(1), u8(2), box}),
          [](SCMagicBox& m) {
            // The last byte of the 64-byte block is 8. It is found only if exactly two single
            // bytes are read before the block.
            return join({n(m.m_btValue1), n(m.m_btValue2), n(m.m_abData[63])});
          },
          "1 2 8"),
      layout<SCScriptPot>(
          "script pot", le32(11), [](SCScriptPot& m) { return n(m.m_nValue); }, "11"),
      layout<SCShareRecord>(
          "share record", le32(12), [](SCShareRecord& m) { return n(m.m_nValue); }, "12"),
  };
}

// Collects the rows for both tests, so each body is tried whole and cut short.
std::vector<LayoutCase> allCases() {
  std::vector<LayoutCase> cases;
  // The names decay to pointers of one function type, which lets the list be deduced. A new table
  // function takes part in the tests only once it is listed here.
  for (auto family : {loginCases, roomCases, matchCases, bagShopCases, miniGameCases, sideFamilyCases,
                      plainLoginAndRoomCases, plainSideFamilyCases}) {
    std::vector<LayoutCase> part = family();
    cases.insert(cases.end(), part.begin(), part.end());
  }
  return cases;
}

// Runs each row on its whole body. The outcome checks add what the description cannot show, such
// as the handling of fields it leaves out.
TEST(ServerLayout, EachLayoutReadsItsFieldsFromHandWrittenBytes) {
  for (const LayoutCase& row : allCases()) {
    SCOPED_TRACE(row.name);
    // Starts with every flag false, so a read function that failed to set the outcome could not
    // pass the checks below.
    ReadOutcome outcome{};
    // This call also fills the outcome, so it has to come before the three checks. After a failed
    // read the description is empty, and the comparison fails along with them.
    EXPECT_EQ(row.read(row.body, outcome), row.expected);
    EXPECT_TRUE(outcome.read);
    EXPECT_TRUE(outcome.exact);
    EXPECT_TRUE(outcome.nextIntact);
  }
}

// Relies on no row having a shorter valid form one byte below its own. A treasure box with a prize
// meets this: its first byte still asks for the fourth byte that was cut off. New rows have to
// meet it too.
TEST(ServerLayout, ABodyCutShortFailsAndLeavesTheNextFrameAlone) {
  for (const LayoutCase& row : allCases()) {
    // An empty body has no byte to lose, and end() - 1 would be undefined for it.
    if (row.body.empty()) {
      continue;
    }
    SCOPED_TRACE(row.name);
    // Cutting a single byte is the hardest case to notice, since only the very last field is
    // incomplete. The result of a bare le32(2) is left with three bytes, for example.
    Bytes cut(row.body.begin(), row.body.end() - 1);
    ReadOutcome outcome{};
    // The description is ignored, because after a failed read it is just an empty string. The
    // outcome is what counts here.
    row.read(cut, outcome);
    EXPECT_FALSE(outcome.read);
    EXPECT_FALSE(outcome.exact);
    // Even though the read failed, it must not make up for the lost byte with the first byte of
    // the frame behind it.
    EXPECT_TRUE(outcome.nextIntact);
  }
}

}  // namespace
