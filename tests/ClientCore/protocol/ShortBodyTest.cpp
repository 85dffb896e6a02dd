// Bodies that run short or announce more than they hold: nothing is taken
// from the next frame and nothing is sized by the announced amount.
#include <gtest/gtest.h>

#include <cstring>

#include "ClientCore/protocol/LoginMessages.h"
#include "ClientCore/protocol/MatchMessages.h"
#include "ClientCore/protocol/SocialMessages.h"
#include "ClientCore/protocol/TaskEventMessages.h"
#include "MessageReading.h"

namespace {

using namespace wire;
using namespace Packets;

TEST(ShortBody, AnEmptyLoginAnswerIsNotAnAcceptedLogin) {
  auto* login = new SCLogin();
  // With no bytes at all, the read has to report failure, so a login object left at its defaults
  // cannot pass for a server's answer.
  ReadOutcome outcome = readMessage(*login, {});
  EXPECT_FALSE(outcome.read);
  EXPECT_FALSE(outcome.exact);
  EXPECT_TRUE(outcome.nextIntact);
  login->release();
}

TEST(ShortBody, ATextLengthBeyondTheBodyFailsWithoutTakingTheNextFrame) {
  auto* box = new SCMessageBox();
  // The length says 100,000,000 while three bytes remain; the text must stay empty rather than
  // keep "abc".
  ReadOutcome outcome = readMessage(*box, cat({le32(100000000), raw("abc")}));
  EXPECT_FALSE(outcome.read);
  EXPECT_TRUE(outcome.nextIntact);
  EXPECT_TRUE(box->m_sText.empty());
  box->release();
}

TEST(ShortBody, AnnouncedRecordCountsReserveNoMoreThanTheBodyHolds) {
  // 32767 tasks announced, room for two of the smallest.
  auto* tasks = new SCTaskList();
  ReadOutcome outcome = readMessage(*tasks, cat({le16(0x7FFF), Bytes(40, 0)}));
  EXPECT_FALSE(outcome.read);
  EXPECT_TRUE(outcome.nextIntact);
  // Capacity is checked rather than size because it still shows an oversized reservation after the
  // read has failed.
  EXPECT_LE(tasks->m_Tasks.capacity(), 2u);
  tasks->release();

  auto* ranking = new SCMatchPlayerList();
  // The whole body is eight bytes, and the failed read must leave the vector with no allocation.
  outcome = readMessage(*ranking, cat({le16(0xFFFF), le16(1), le16(2), le16(0)}));
  EXPECT_FALSE(outcome.read);
  EXPECT_EQ(ranking->m_Players.capacity(), 0u);
  ranking->release();

  auto* players = new SCPlayerList();
  // 0x8000 is 32768 unsigned but negative as a signed 16-bit value. Two bytes follow it, the
  // length 1 and 'a', hence the bound of 2.
  outcome = readMessage(*players, cat({le16(0x8000), str("a")}));
  EXPECT_FALSE(outcome.read);
  EXPECT_LE(players->m_Players.capacity(), 2u);
  players->release();
}

TEST(ShortBody, PhoneDataFillingItsFieldIsStillATerminatedText) {
  auto* data = new SCMobileData();
  // Filling the field with 'z' first means strlen can stop at 1024 only if the read itself wrote
  // the terminator.
  std::memset(data->m_sData, 'z', sizeof data->m_sData);
  ReadOutcome outcome = readMessage(*data, cat({u8(0), le16(1024), Bytes(1024, '7')}));
  EXPECT_TRUE(outcome.exact);
  EXPECT_EQ(std::strlen(data->m_sData), 1024u);
  data->release();
}

TEST(ShortBody, PhoneDataCutShortKeepsNothing) {
  auto* data = new SCMobileData();
  // Eleven bytes are announced and three arrive, so neither the length nor the partial "138" may
  // remain.
  ReadOutcome outcome = readMessage(*data, cat({u8(0), le16(11), raw("138")}));
  EXPECT_FALSE(outcome.read);
  EXPECT_EQ(data->m_wLength, 0u);
  EXPECT_STREQ(data->m_sData, "");
  data->release();
}

}  // namespace
