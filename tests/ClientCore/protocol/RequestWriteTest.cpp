// Every request writes exactly the body length it announces, and the
// requests with telling layouts write the bytes the wire layouts give.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ClientCore/net/StreamPair.h"
#include "ClientCore/protocol/BagShopMessages.h"
#include "ClientCore/protocol/LoginMessages.h"
#include "ClientCore/protocol/MatchMessages.h"
#include "ClientCore/protocol/MiniGameMessages.h"
#include "ClientCore/protocol/RoomMessages.h"
#include "ClientCore/protocol/SideGameMessages.h"
#include "ClientCore/protocol/SocialMessages.h"
#include "ClientCore/protocol/TaskEventMessages.h"
#include "WireBytes.h"

namespace {

using namespace wire;
using namespace Packets;

// Keeps the two sides of the length check apart: announced comes from GetPacketSize, bytes is what
// actually arrived at the far end of the stream.
struct Written {
  unsigned announced;
  Bytes bytes;
};

// One row of the tables below. The std::function hides the request class, so requests of different
// classes share one vector, and nothing is built or written until write is called.
struct RequestCase {
  std::string name;
  std::function<Written()> write;
};

// Wraps filling, writing and collecting one request into a row. Each call of the row makes a fresh
// message and a fresh stream pair, so rows share no state and can run in any order.
template <class Request, class Fill>
RequestCase request(std::string name, Fill fill) {
  // The fill is captured by value because the closure outlives this call, which has returned long
  // before a test runs the row.
  auto write = [fill]() {
    Request message;
    fill(message);
    StreamPair pair;
    // A non-fatal check is needed here, since the fatal ASSERT macros only compile in functions
    // returning void. After a failed write the row still returns whatever arrived.
    EXPECT_TRUE(message.Write(pair.out));
    // Flushing comes before receiveAll, so that the collected bytes do not depend on what the
    // output stream still holds back.
    pair.out.Flush();
    // Braced initialisers are evaluated left to right, so the size is asked for after the write
    // and before the bytes are collected.
    return Written{message.GetPacketSize(), pair.receiveAll()};
  };
  return {std::move(name), write};
}

// Sends the request just as its constructor leaves it, which also checks that the default field
// values give a consistent length.
template <class Request>
RequestCase empty(std::string name) {
  return request<Request>(std::move(name), [](Request&) {});
}

// Two characters that take six bytes in UTF-8 but four in GBK, so a length taken before the
// conversion would not match the bytes written.
const char* const kChinese = "中文";

// These tables hold no expected bytes. They feed the length test only, so a row is worth adding
// when it reaches a layout or a text length the others do not.
std::vector<RequestCase> loginRequests() {
  return {
      request<CSLogin>("login",
                       [](CSLogin& m) {
                         m.m_btKind = 0x81;
                         setGbk(m.m_sAccount, "player");
                         setGbk(m.m_sPassword, "0123456789abcdef0123456789abcdef");
                         // The 4 goes into the top byte and 57 into the low bits: 0x04000039, sent
                         // low byte first as 39 00 00 04.
                         m.m_dwVersion = (4u << 24) | 57u;
                         setGbk(m.m_sDevice, "0000864023");
                       }),
      request<CSRedirect>("redirected login",
                          [](CSRedirect& m) {
                            setGbk(m.m_sAccount, kChinese);
                            m.m_wValueA = 1;
                            m.m_nValueB = -1;
                            m.m_btValueC = 2;
                          }),
      empty<CSSoftClose>("soft close"),
      request<CSMobileData>("phone to bind", [](CSMobileData& m) { m.setData("13800138000", 11); }),
      request<CSMobileData>("device texts",
                            [](CSMobileData& m) {
                              m.m_btKind = CSMobileData::kKindDeviceTexts;
                              // Each appendText adds a length byte and the text to the data, so
                              // the four calls here add 6 + 5 + 2 + 2 = 15 bytes.
                              m.appendText("38zeb");
                              // Bytes above 0x7F written as escapes, so the text does not depend
                              // on the encoding of this source file.
                              m.appendText("\xD2\xC6\xB6\xAF");
                              m.appendText("1");
                              m.appendText("3");
                            }),
      request<CSMobileData>("a length past the data limit writes no data", [](CSMobileData& m) { m.m_wLength = 2000; }),
      request<CSMerchantDlgSelect>("merchant answer",
                                   [](CSMerchantDlgSelect& m) {
                                     m.m_nDialog = 42;
                                     setGbk(m.m_sCommand, "buy 1");
                                   }),
      request<CSMessageboxResult>("message box answer", [](CSMessageboxResult& m) { m.m_btValue2 = 1; }),
  };
}

// The second CSSendGift row fills m_sGift to its last byte and leaves no terminator. Both the size
// and the write have to stop at the end of the field there instead of looking for a zero.
std::vector<RequestCase> roomRequests() {
  return {
      request<CSEnterRoom>("enter room", [](CSEnterRoom& m) { m.m_wRoomId = 3; }),
      request<CSEnterTable>("watch table", [](CSEnterTable& m) { m.m_nTable = 2; }),
      empty<CSLeaveTable>("leave table"),
      empty<CSPlayerStart>("ready"),
      request<CSSay>("say",
                     [](CSSay& m) {
                       setGbk(m.m_sName, "to");
                       setGbk(m.m_sText, kChinese);
                     }),
      empty<CSQueue>("queue"),
      request<CSVoiceEmotion>("voice emotion", [](CSVoiceEmotion& m) { m.m_wEmotion = 0x0305; }),
      empty<CSReturnTable>("return to table"),
      request<CSAutoOutCard>("automatic play", [](CSAutoOutCard& m) { m.m_btValue = 2; }),
      request<CSQuestGiftList>("gift list", [](CSQuestGiftList& m) { setGbk(m.m_sName, "gifts"); }),
      request<CSSendGift>("send gift",
                          [](CSSendGift& m) {
                            setGbk(m.m_sGift, "rose");
                            setGbk(m.m_sNickName, kChinese);
                          }),
      request<CSSendGift>("a field filled to its end without a terminator",
                          [](CSSendGift& m) { std::memset(m.m_sGift, 'x', sizeof m.m_sGift); }),
      request<CSJackPot>("jackpot betting", [](CSJackPot& m) { m.m_btValue = CSJackPot::kAutoBetOn; }),
      request<CSInputData>("typed text", [](CSInputData& m) { setGbk(m.m_sText, "friend"); }),
      request<CSChangeNewTable>("change table", [](CSChangeNewTable& m) { m.m_nValue = -1; }),
      empty<CSDoFastPlay>("quick start"),
      request<CSAskRoomFee>("room fee", [](CSAskRoomFee& m) { m.m_nValue = 1; }),
  };
}

std::vector<RequestCase> matchRequests() {
  return {
      request<CSEnterforMatch>("sign up for a round",
                               [](CSEnterforMatch& m) {
                                 // The kind selects the layout: a round sign-up sends the round id
                                 // after the match id, while the fee kind 0 ends after the match
                                 // id.
                                 m.m_btKind = CSEnterforMatch::kKindRound;
                                 m.m_wRoundID = 9;
                               }),
      request<CSEnterforMatch>("sign up paying with the second fee",
                               [](CSEnterforMatch& m) { m.m_btKind = CSEnterforMatch::feeOptionKind(1); }),
      request<CSMatchRoomList>("rounds", [](CSMatchRoomList& m) { m.m_wMatchID = 105; }),
      request<CSRelive>("relive", [](CSRelive& m) { m.m_btChoice = 1; }),
      request<CSMatchPrize>("prizes", [](CSMatchPrize& m) { m.m_wMatchID = 105; }),
  };
}

std::vector<RequestCase> bagShopRequests() {
  return {
      request<CSUseItem>("use item", [](CSUseItem& m) { m.m_nItemId = 5; }),
      request<CSQueryShopItem>("shop column", [](CSQueryShopItem& m) { m.m_btColumn = 2; }),
      request<CSShopBuy>("buy", [](CSShopBuy& m) { m.m_wGoodsId = 12; }),
      request<CSDropItem>("spend item", [](CSDropItem& m) { m.m_nItemId = 5; }),
      request<CSItemOrd>("item order", [](CSItemOrd& m) { m.m_btValue = 1; }),
      empty<CSBBox>("treasure box"),
      request<CSRelief>("claim relief", [](CSRelief& m) { m.m_btRequest = CSRelief::kClaim; }),
      request<CSGiveSharePrize>("share prize", [](CSGiveSharePrize& m) { setGbk(m.m_sText, "share"); }),
  };
}

std::vector<RequestCase> miniGameRequests() {
  return {
      request<CSTigerCall>("spin",
                           [](CSTigerCall& m) {
                             m.m_nPlace = CSTigerCall::kPlaceTable;
                             m.m_nBet = 100;
                           }),
      empty<CSTigerInitCall>("slot set-up"),
      request<CSBlackJackFirstCard>("deal", [](CSBlackJackFirstCard& m) { m.m_nBet = 50; }),
      empty<CSBlackJackNaPai>("hit"),
      empty<CSBlackJackJQNaPai>("stand"),
  };
}

std::vector<RequestCase> sideFamilyRequests() {
  return {
      request<CSAskUserInfo>("user info", [](CSAskUserInfo& m) { setGbk(m.m_sText, kChinese); }),
      request<CSAddFriend>("add friend", [](CSAddFriend& m) { setGbk(m.m_sName, "pal"); }),
      request<CSCreateGroup>("create team", [](CSCreateGroup& m) { setGbk(m.m_sText, "team"); }),
      request<CSAddGroupMember>("add member", [](CSAddGroupMember& m) { setGbk(m.m_sText, "a"); }),
      empty<CSDelGroupMember>("remove member"),
      request<CSChangeGroupOwner>("new owner", [](CSChangeGroupOwner& m) { setGbk(m.m_sText, "b"); }),
      request<CSRelationSet>("relation setting", [](CSRelationSet& m) { m.m_btValue = 1; }),
      request<CSCallGM>("call GM", [](CSCallGM& m) { setGbk(m.m_sText, "help"); }),
      request<CSSystemInfo>("system info", [](CSSystemInfo& m) { m.m_sData = "abc"; }),
      empty<CSSystemInfo>("system info without data"),
      request<CSInvitGuild>("guild invitation", [](CSInvitGuild& m) { setGbk(m.m_sText, "c"); }),
      request<CSTaskInfo>("task info", [](CSTaskInfo& m) { m.m_dwTaskId = 3; }),
      request<CSDelTask>("drop task", [](CSDelTask& m) { m.m_dwTaskId = 3; }),
      request<CSAddTask>("take task", [](CSAddTask& m) { m.m_dwTaskId = 3; }),
      empty<CSQueryTaskList>("task list"),
      request<CSContribute>("contribute", [](CSContribute& m) { m.m_nAmount = 10; }),
      request<CSActivity>("activity", [](CSActivity& m) { m.m_wActivity = 2; }),
      empty<CSTurnPlateStart>("turn plate start"),
      empty<CSTurnPlateStop>("turn plate stop"),
      empty<CSTurnPlateClose>("turn plate close"),
      request<CSGoldToMobile>("gold to phone", [](CSGoldToMobile& m) { m.m_nAmount = 10; }),
      empty<CSRaceBet>("race without a bet"),
      request<CSRaceBet>("race bet",
                         [](CSRaceBet& m) {
                           // Together with the untouched CSRaceBet row before it, this covers the
                           // request both with its fields at their defaults and with a flag and a
                           // bet set.
                           m.m_btFlag = 1;
                           m.m_nBet = 5;
                         }),
      empty<CSOpenBank>("open bank"),
      request<CSSetBankPswd>("bank password, full form",
                             [](CSSetBankPswd& m) {
                               // A mode other than the default 0 selects the long form. The first
                               // four texts have lengths 1 to 4, so the size of a mismatch hints
                               // at which of them was miscounted.
                               m.m_btMode = 1;
                               setGbk(m.m_sText1, "a");
                               setGbk(m.m_sText2, "bb");
                               setGbk(m.m_sText3, "ccc");
                               setGbk(m.m_sText4, "dddd");
                               // Filled although this is not the short form. If only the size or
                               // only the write counted it, the two lengths would differ.
                               setGbk(m.m_sShort, "unused");
                               setGbk(m.m_sLast, "e");
                             }),
      request<CSSetBankPswd>("bank password, short form", [](CSSetBankPswd& m) { setGbk(m.m_sShort, "pw"); }),
      request<CSAskChangeBankGold>("deposit", [](CSAskChangeBankGold& m) { m.m_nAmount = 100; }),
      request<CSAskChangeBankGold>("withdrawal carries a text",
                                   [](CSAskChangeBankGold& m) {
                                     // The sign selects the layout: with a negative amount the
                                     // text follows, which makes 4 + 1 + 2 = 7 bytes for "pw".
                                     m.m_nAmount = -100;
                                     setGbk(m.m_sText, "pw");
                                   }),
      request<CSTransferGold>("transfer",
                              [](CSTransferGold& m) {
                                setGbk(m.m_sNickName, "to");
                                m.m_nAmount = 7;
                              }),
      request<CSMagicBox>("magic box", [](CSMagicBox& m) { m.m_btValue1 = 1; }),
  };
}

// Compares the two lengths only. A request that announces and writes the same wrong length passes
// here, and the exact byte rows further down are what pins the layouts.
TEST(RequestWrite, EveryRequestWritesTheLengthItAnnounces) {
  std::vector<RequestCase> cases;
  // The function names decay to pointers of one type, which lets them stand in one list. A new
  // table function has to be added here or its rows do not run.
  for (auto family :
       {loginRequests, roomRequests, matchRequests, bagShopRequests, miniGameRequests, sideFamilyRequests}) {
    std::vector<RequestCase> part = family();
    cases.insert(cases.end(), part.begin(), part.end());
  }
  for (const RequestCase& row : cases) {
    // The rows share the same assertion line, so the trace name is what tells in a failure message
    // which request broke. The loop goes on after a failure and reports the remaining rows too.
    SCOPED_TRACE(row.name);
    Written written = row.write();
    EXPECT_EQ(written.announced, written.bytes.size());
  }
}

// The inner request carries its own name, but these rows leave it empty because the test traces
// with the outer one.
struct ExactCase {
  std::string name;
  RequestCase request;
  Bytes expected;
};

// The expected bytes are put together by hand from the wire helpers instead of coming from the
// request classes, so a mistake in a Write method cannot repeat itself in the expectation. Values
// a caller cannot set show up as constants, such as the le16(1) after the goods id.
TEST(RequestWrite, TellingLayoutsWriteTheirBytes) {
  const std::vector<ExactCase> cases = {
      {"leaving a room is 0xFFFF",
       request<CSEnterRoom>("", [](CSEnterRoom& m) { m.m_wRoomId = CSEnterRoom::kLeaveRoom; }),
       {0xFF, 0xFF}},
      {"asking for my phone is kind 0 with length 0", empty<CSMobileData>(""), {0x00, 0x00, 0x00}},
      {"device texts are length-prefixed inside the data",
       request<CSMobileData>("",
                             [](CSMobileData& m) {
                               m.m_btKind = CSMobileData::kKindDeviceTexts;
                               // The two fives in the expected bytes mean different things. The
                               // first is the kind, the second the data length: (1 + 2) for "ab"
                               // plus (1 + 1) for "c".
                               m.appendText("ab");
                               m.appendText("c");
                             }),
       cat({u8(5), le16(5), str("ab"), str("c")})},
      {"an account of 25 bytes is sent as its first 20",
       request<CSLogin>("",
                        [](CSLogin& m) {
                          m.m_btKind = 0x81;
                          // The letters a to y make 25 bytes, and the expected text stops at t,
                          // the twentieth. The password follows directly, so nothing of the cut
                          // tail may reach the wire.
                          setGbk(m.m_sAccount, "abcdefghijklmnopqrstuvwxy");
                          setGbk(m.m_sPassword, "d1");
                          m.m_dwVersion = (4u << 24) | 57u;
                          setGbk(m.m_sDevice, "0000");
                        }),
       cat({u8(0x81), str("abcdefghijklmnopqrst"), str("d1"), le32((4 << 24) | 57), str("0000")})},
      {"text is sent as GBK", request<CSInputData>("", [](CSInputData& m) { setGbk(m.m_sText, kChinese); }),
       str(kGbkZhong + kGbkWen)},
      {"a GBK text is cut before a character that does not fit",
       request<CSSendGift>("",
                           [](CSSendGift& m) {
                             // The single leading letter puts the two-byte characters at odd
                             // offsets, so a cut at an even byte count would split one. The full
                             // text is 1 + 16 * 2 = 33 GBK bytes; fifteen whole characters give
                             // the expected 31.
                             std::string text = "a";
                             for (int i = 0; i < 16; ++i) {
                               text += "中";
                             }
                             setGbk(m.m_sGift, text.c_str());
                           }),
       cat({u8(31), raw("a"), repeat(raw(kGbkZhong), 15), u8(0)})},
      {"the redirected login adds the three values",
       request<CSRedirect>("",
                           [](CSRedirect& m) {
                             m.m_btKind = 0x80;
                             m.m_wValueA = 1;
                             // Sent as a 16-bit two's complement value, so -2 becomes 0xFFFE. The
                             // texts and the version stay unset and show as zero lengths and a
                             // zero le32 before the three values.
                             m.m_nValueB = -2;
                             m.m_btValueC = 3;
                           }),
       cat({u8(0x80), u8(0), u8(0), le32(0), u8(0), le16(1), le16(0xFFFE), u8(3)})},
      {"buying is always one of the goods", request<CSShopBuy>("", [](CSShopBuy& m) { m.m_wGoodsId = 12; }),
       cat({le16(12), le16(1)})},
      {"spending an item is always one", request<CSDropItem>("", [](CSDropItem& m) { m.m_nItemId = -1; }),
       cat({le64(-1), le16(1)})},
      {"using an item", request<CSUseItem>("", [](CSUseItem& m) { m.m_nItemId = 9; }), cat({le64(9), le32(0)})},
      {"a round sign-up is five bytes",
       request<CSEnterforMatch>("",
                                [](CSEnterforMatch& m) {
                                  m.m_btKind = CSEnterforMatch::kKindRound;
                                  // The match id goes first and the round id second: 1 + 2 + 2 = 5
                                  // bytes.
                                  m.m_wMatchID = 105;
                                  m.m_wRoundID = 9;
                                }),
       cat({u8(2), le16(105), le16(9)})},
      {"paying with the first fee is three bytes",
       request<CSEnterforMatch>("", [](CSEnterforMatch& m) { m.m_wMatchID = 105; }), cat({u8(0), le16(105)})},
      {"a jackpot query is twelve bytes with no bet",
       request<CSTigerCall>("", [](CSTigerCall& m) { m.m_nMode = CSTigerCall::kModeQuery; }),
       cat({le32(1), le32(0), le32(0)})},
      {"the slot set-up request is a zero", empty<CSTigerInitCall>(""), le32(0)},
      {"a withdrawal carries its text",
       request<CSAskChangeBankGold>("",
                                    [](CSAskChangeBankGold& m) {
                                      m.m_nAmount = -5;
                                      setGbk(m.m_sText, "pw");
                                    }),
       cat({le32(-5), str("pw")})},
      {"the short bank password form",
       request<CSSetBankPswd>("",
                              [](CSSetBankPswd& m) {
                                // With the mode left at 0 only this text and m_sLast follow the
                                // mode byte: 1 + 3 + 2 = 6 bytes. The four numbered texts are not
                                // sent.
                                setGbk(m.m_sShort, "pw");
                                setGbk(m.m_sLast, "x");
                              }),
       cat({u8(0), str("pw"), str("x")})},
      {"system info with data", request<CSSystemInfo>("", [](CSSystemInfo& m) { m.m_sData = "ab"; }),
       cat({u8(0), le16(0), le16(0), le32(2), raw("ab")})},
  };
  for (const ExactCase& row : cases) {
    SCOPED_TRACE(row.name);
    Written written = row.request.write();
    EXPECT_EQ(written.bytes, row.expected);
    // The announced size is held against the expected size and not against the written one, so a
    // failure shows whether the announcement, the bytes or both are off.
    EXPECT_EQ(written.announced, row.expected.size());
  }
}

}  // namespace
