/*
 * Pins down the packet registry's ownership rules and its answers for ids it doesn't know. Each
 * test builds its own registry and adds whatever it needs, using bodiless messages whose id and
 * size limit are template arguments. Destruction is observed from outside, through a flag the
 * factory sets or a weak reference to the message.
 */
#include "ClientCore/net/PacketFactoryManager.h"

#include <gtest/gtest.h>

#include "ClientCore/net/PacketFactory.h"
#include "ClientCore/net/SocketInputStream.h"
#include "Platform/core/Ref.h"

namespace {

template <std::uint16_t Id, unsigned Max>
class SmallMessage : public Packet {
 public:
  static constexpr std::uint16_t kId = Id;
  static constexpr unsigned kMaxSize = Max;
  bool Read(SocketInputStream&) override { return true; }
  bool Write(SocketOutputStream&) const override { return true; }
  int Execute(Player*) override { return EXECUTE_DONE; }
  std::uint16_t GetPacketID() const override { return Id; }
  unsigned GetPacketSize() const override { return 0; }
};

// A factory that reports its own destruction.
class WatchedFactory : public PacketFactoryOf<SmallMessage<1, 10>> {
 public:
  // The flag must outlive the factory, because the destructor writes through this pointer.
  explicit WatchedFactory(bool* destroyed) : destroyed_(destroyed) {}
  ~WatchedFactory() override { *destroyed_ = true; }
  // Differs from the message type's 10, so a size lookup tells which factory for id 1 is
  // registered.
  unsigned GetPacketMaxSize() const override { return 99; }

 private:
  bool* destroyed_;
};

TEST(PacketFactoryManager, ASecondFactoryForATakenIdIsDestroyedAndTheFirstStays) {
  PacketFactoryManager registry;
  registry.AddFactory(new PacketFactoryOf<SmallMessage<1, 10>>());
  bool destroyed = false;
  registry.AddFactory(new WatchedFactory(&destroyed));
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(registry.GetPacketMaxSize(1), 10u);
}

TEST(PacketFactoryManager, RemovedFactoriesAreDestroyed) {
  PacketFactoryManager registry;
  bool destroyed = false;
  registry.AddFactory(new WatchedFactory(&destroyed));
  registry.RemoveFactory(1);
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(registry.hasFactory(1));
  EXPECT_EQ(registry.CreatePacket(1), nullptr);
}

// Id 600 lies beyond the table, while 2 fits but has no factory; both give null and size 0.
TEST(PacketFactoryManager, IdsWithoutAFactoryGiveNothing) {
  PacketFactoryManager registry;
  EXPECT_EQ(registry.CreatePacket(600), nullptr);
  EXPECT_EQ(registry.GetPacketMaxSize(600), 0u);
  EXPECT_EQ(registry.GetPacketMaxSize(2), 0u);
  EXPECT_EQ(registry.CreatePacket(2), nullptr);
}

TEST(PacketFactoryManager, CreatedMessagesBelongToTheCallerUntilRemoved) {
  PacketFactoryManager registry;
  registry.AddFactory(new PacketFactoryOf<SmallMessage<46, 0>>());
  Packet* message = registry.CreatePacket(46);
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->GetPacketID(), 46);
  // A weak reference adds no ownership, so it turns null once RemovePacket drops the last
  // reference.
  platform::Weak<Packet> watch(message);
  registry.RemovePacket(message);
  EXPECT_EQ(watch.get(), nullptr);
}

TEST(PacketFactoryManager, MessagesOfIdsBeyondTheTableAreNotTheRegistrys) {
  PacketFactoryManager registry;
  auto* message = new SmallMessage<600, 0>();
  registry.RemovePacket(message);
  // The count of 1 from new is untouched, so the test must release the message itself.
  EXPECT_EQ(message->referenceCount(), 1);
  message->release();
}

// Each removal takes back one addition, so 41 blocks until its second removal. Removing 99, which
// was never added, leaves 8 in place.
TEST(PacketFactoryManager, ABlockingIdAddedTwiceStaysAfterOneRemoval) {
  PacketFactoryManager registry;
  registry.AddBlockPacketID(41);
  registry.AddBlockPacketID(8);
  registry.AddBlockPacketID(41);
  registry.RemoveBlockPacketID(41);
  EXPECT_TRUE(registry.isBlockPacketID(41));
  registry.RemoveBlockPacketID(41);
  EXPECT_FALSE(registry.isBlockPacketID(41));
  EXPECT_TRUE(registry.isBlockPacketID(8));
  registry.RemoveBlockPacketID(99);
  EXPECT_TRUE(registry.isBlockPacketID(8));
}

}  // namespace
