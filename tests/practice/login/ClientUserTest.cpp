/*
 * Overfills the text fields of a ClientUser and checks that the written record cuts each to its
 * limit and still reads back to its exact end.
 */
#include <gtest/gtest.h>

#include "src/login/ClientUser.h"

namespace practice {
namespace {

TEST(ClientUserTest, LongTextsAreCutToTheirFieldsAndTheFlagsCarrySexAndVip) {
  ClientUser user;
  user.flags = ClientUser::kGirlFlag;
  user.setVipLevel(5);
  // Both share one byte, so setting the level has to keep the flag set before it.
  EXPECT_EQ(user.flags, 0x29);
  std::string account;
  for (int i = 0; i < 30; ++i) {
    account += "东";  // 60 GBK bytes
  }
  user.account = account;
  user.nickName = std::string(300, 'n');
  user.from = std::string(200, 'f');
  user.guild = std::string(100, 'g');
  user.guildPosition = std::string(100, 'p');

  WireWriter out;
  writeClientUser(out, user);
  const std::vector<std::uint8_t>& bytes = out.data();
  // The largest record fits the 620 bytes of the client's copy.
  ASSERT_EQ(bytes.size(), 613u);
  EXPECT_EQ(bytes[4], 40);  // Str[41]: 40 bytes, twenty whole characters
  // Four bytes of number and the 41 of the account come first, so the nickname's length byte is at
  // 45. Its 256 bytes put the flags at 301.
  EXPECT_EQ(bytes[4 + 41], 255);
  EXPECT_EQ(bytes[4 + 41 + 256], 0x29);
  WireReader reader(bytes.data(), bytes.size());
  reader.i32();
  // Forty GBK bytes are twenty characters, which read back as sixty bytes of UTF-8.
  EXPECT_EQ(reader.str(), account.substr(0, 20 * 3));
  EXPECT_EQ(reader.str().size(), 255u);
  reader.skip(1 + 4 + 32 + 4);
  EXPECT_EQ(reader.str().size(), 128u);
  reader.skip(1);
  EXPECT_EQ(reader.str().size(), 64u);
  EXPECT_EQ(reader.str().size(), 64u);
  reader.skip(4 + 4 + 2 + 1);
  EXPECT_TRUE(reader.ok() && reader.atEnd());
}

}  // namespace
}  // namespace practice
