/*
 * Checks how KeyStore seals text under a key kept in a file, and how it answers values and key
 * files that do not fit. The tests point their stores at files in a temporary directory of their
 * own, so no key carries over from one test to the next. A second store on the same path stands
 * for a restart, and a store on another path for a different device.
 */
#include "Platform/storage/KeyStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "Platform/support/TempDir.h"

namespace platform {
namespace {

TEST(KeyStoreTest, SealedTextOpensToThePlaintextAndHidesIt) {
  testing::TempDir dir;
  KeyStore store;
  store.setKeyPath(dir.file("device.key"));
  std::string sealed = store.seal("pa55word");
  ASSERT_FALSE(sealed.empty());
  EXPECT_EQ(sealed.find("pa55word"), std::string::npos);
  EXPECT_NE(store.seal("pa55word"), sealed) << "each seal takes a fresh nonce";
  EXPECT_EQ(store.open(sealed), "pa55word");
  // An empty text comes back as a value that is present but empty, unlike the absent result given
  // for a value that cannot be opened.
  EXPECT_EQ(store.open(store.seal("")), "");

  // A second start of the program reads the same key.
  KeyStore restarted;
  restarted.setKeyPath(dir.file("device.key"));
  EXPECT_EQ(restarted.open(sealed), "pa55word");
}

TEST(KeyStoreTest, TheKeyFileIsTheOwnersOnly) {
  testing::TempDir dir;
  KeyStore store;
  store.setKeyPath(dir.file("device.key"));
  ASSERT_FALSE(store.seal("x").empty());
  struct stat info {};
  ASSERT_EQ(::stat(dir.file("device.key").c_str(), &info), 0);
  // The mask drops the file type bits and leaves the permissions: read and write for the owner,
  // nothing for others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(info.st_size, 32);
}

TEST(KeyStoreTest, TamperedForeignAndClearValuesOpenAsNothing) {
  testing::TempDir dir;
  KeyStore store;
  store.setKeyPath(dir.file("a.key"));
  KeyStore foreign;
  foreign.setKeyPath(dir.file("b.key"));
  std::string sealed = store.seal("secret");

  std::string flipped = sealed;
  // The replacement differs from the old character whatever that was, and is still a base64
  // letter, so the refusal cannot come from a character outside the alphabet.
  flipped[sealed.size() / 2] = flipped[sealed.size() / 2] == 'A' ? 'B' : 'A';
  const std::string cases[] = {
      flipped,                              // a changed byte
      sealed.substr(0, sealed.size() - 4),  // cut short
      "pa55word",                           // a clear value from an older record
      "",                                   // nothing
      "!!!!",                               // not base64
  };
  for (const std::string& value : cases) {
    EXPECT_FALSE(store.open(value).has_value()) << value;
  }
  // The sealed text is intact here; the other key alone makes it unreadable.
  EXPECT_FALSE(foreign.open(sealed).has_value());
}

TEST(KeyStoreTest, AnExistingKeyIsUsedAndADamagedOneReplaced) {
  testing::TempDir dir;
  std::string key(32, 'k');
  dir.write("device.key", key);
  KeyStore store;
  store.setKeyPath(dir.file("device.key"));
  std::string sealed = store.seal("x");
  EXPECT_EQ(dir.read("device.key"), key) << "a key in place is never replaced";

  // Five bytes where a key has 32. What was sealed under the lost key stays closed, but new seals
  // must work again.
  dir.write("device.key", "short");
  KeyStore afterDamage;
  afterDamage.setKeyPath(dir.file("device.key"));
  EXPECT_FALSE(afterDamage.open(sealed).has_value());
  std::string resealed = afterDamage.seal("y");
  EXPECT_EQ(afterDamage.open(resealed), "y");
  EXPECT_EQ(dir.read("device.key").size(), 32u);
}

}  // namespace
}  // namespace platform
