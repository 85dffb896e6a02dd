/*
 * Checks the text helpers behind signed requests, from digest to finished address. MD5 is compared
 * with known digests, SplitReply with a reply that has gaps, and SignedRequest with hand-joined
 * fields whose digest then goes into a URL. The nonce test runs on a manual clock, so its time
 * parts are exact and only the random tail is held to a bound.
 */
#include <gtest/gtest.h>

#include "ClientCore/text/MD5.h"
#include "ClientCore/text/SignedRequest.h"
#include "ClientCore/text/SplitReply.h"
#include "ClientCore/time/TimeManager.h"
#include "Platform/core/Clock.h"
#include "Platform/core/Random.h"

namespace {

TEST(MD5, DigestsOfTheStandardsOwnExamples) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (auto [text, expected] : cases) {
    EXPECT_EQ(MD5(text).toString(), expected) << text;
  }
  // Feeding the text in two pieces must give the digest of the whole, and asking twice shows that
  // reading the result does not change it.
  MD5 inParts;
  inParts.update("message ");
  inParts.update("digest");
  EXPECT_EQ(inParts.toString(), "f96b697d7cb7938d525a2f31aaf161d0");
  EXPECT_EQ(inParts.toString(), "f96b697d7cb7938d525a2f31aaf161d0");
}

TEST(SplitReply, MissingFieldsReadAsEmpty) {
  SplitReply reply("1|ok||42");
  EXPECT_EQ(reply.count(), 4u);
  EXPECT_EQ(reply.field(1), "ok");
  EXPECT_EQ(reply.field(2), "");
  EXPECT_EQ(reply.number(3), 42);
  EXPECT_FALSE(reply.has(4));
  EXPECT_EQ(reply.field(9), "");
  EXPECT_EQ(reply.number(9), 0);
  EXPECT_EQ(SplitReply("").count(), 1u);
}

TEST(SignedRequest, SignsTheJoinedFieldsFollowedByTheSecret) {
  SignedRequest request;
  request.add(1001).add(7).add("a b");
  EXPECT_EQ(request.signingInput("|"), "1001|7|a b");
  // With no separator 1001 and 7 run together; the flag adds one more separator after the last
  // field, which shows only when it is not empty.
  EXPECT_EQ(request.signingInput("", true), "10017a b");
  EXPECT_EQ(request.signingInput("|", true), "1001|7|a b|");
  EXPECT_EQ(request.sign("|", "0123456789abcdef"), MD5("1001|7|a b0123456789abcdef").toString());
}

TEST(SignedRequest, AddressesEncodeTextFieldsAndCarryTheDigest) {
  SignedRequest request;
  // The fields keep their kinds: 1002 goes into %d and the text into %s, where its ampersand
  // becomes %26 so that it cannot start another parameter.
  request.add(1002).add("中&x");
  std::string digest = request.sign("|", "secret");
  std::optional<std::string> url = request.url("http://h/p?op=%d&name=%s&auth=%s", digest, 200);
  ASSERT_TRUE(url);
  EXPECT_EQ(*url, "http://h/p?op=1002&name=%E4%B8%AD%26x&auth=" + digest);
  EXPECT_FALSE(request.url("http://h/?a=%s&b=%d", "", 200));     // kinds swapped
  EXPECT_FALSE(request.url("http://h/?a=%d&b=%s", digest, 20));  // too long
  EXPECT_EQ(SignedRequest::withAuth("http://h/p", "ab"), "http://h/p?auth=ab");
  EXPECT_EQ(SignedRequest::withAuth("http://h/p?x=1", "ab"), "http://h/p?x=1&auth=ab");
}

TEST(SignedRequest, NoncesFromTheStoredCalendarAndFromEpochSeconds) {
  // 1767225600 is midnight UTC on 1 January 2026; the added 47229 seconds make 13:07:09, or
  // 1767272829 as epoch seconds.
  platform::ManualClock clock(1767225600 + 13 * 3600 + 7 * 60 + 9);
  platform::ScopedClock installed(clock);
  TimeManager::singleton()->Init();
  platform::Random::seed(5);
  std::string local = SignedRequest::localTimeNonce();
  EXPECT_EQ(local.substr(0, 15), "20260101130709_");
  EXPECT_LT(std::stoi(local.substr(15)), SignedRequest::kNonceRandomBound);
  std::string epoch = SignedRequest::epochNonce();
  EXPECT_EQ(epoch.substr(0, 11), "1767272829_");
}

}  // namespace
