/*
 * Compares what CommonPackets::init puts into a registry with two tables written out here: ids
 * with their largest body, and ids that block. Each test fills a registry of its own, so removing
 * entries in one cannot affect another. The first two tests check both directions, that each
 * listed id can be created and that no other id can. The last runs two created messages through
 * Packet::Execute and reads the log to see which handler answered.
 */
#include "ClientCore/protocol/CommonPackets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ClientCore/net/Packet.h"
#include "ClientCore/net/PacketFactoryManager.h"
#include "ClientCore/protocol/BagShopMessages.h"
#include "Platform/core/Log.h"

namespace {

// maxSize is the largest body in bytes, without the frame's header. 0 is a valid maximum for a
// message that has no body, so it does not by itself mean an unregistered id.
struct Registration {
  std::uint16_t id;
  unsigned maxSize;
};

// Every common message id with the largest body it accepts, written out
// from the wire layouts rather than taken from the classes.
const std::vector<Registration> kCommon = {
    {1, 22},      {46, 0},     {3, 624},    {15, 8},     {17, 1},       {10, 622},   {13, 22},     {6, 6161},
    {11, 6},      {8, 509},    {12, 1024},  {24, 1},     {22, 600},     {25, 4},     {30, 6},      {27, 5},
    {36, 27},     {43, 4},     {45, 1},     {196, 320},  {48, 140},     {55, 5463},  {54, 12},     {57, 9},
    {59, 65},     {60, 8},     {61, 65},    {62, 64},    {63, 65535},   {65, 65540}, {67, 4},      {69, 65535},
    {70, 0},      {58, 10},    {74, 16},    {75, 13},    {76, 8},       {80, 31},    {84, 72},     {87, 33801},
    {89, 62},     {90, 10},    {94, 30722}, {100, 1},    {101, 55},     {102, 22},   {103, 0},     {106, 22},
    {108, 1},     {73, 628},   {109, 87},   {114, 28},   {117, 4},      {118, 3},    {123, 22},    {194, 64002},
    {222, 32},    {131, 25},   {135, 6},    {190, 50},   {191, 194008}, {124, 4},    {192, 2001},  {193, 194131},
    {197, 53},    {198, 46},   {199, 25},   {201, 1804}, {149, 31},     {202, 48},   {204, 1},     {206, 0},
    {294, 66},    {214, 24},   {216, 8},    {217, 279},  {218, 1},      {221, 4},    {223, 468},   {225, 46},
    {226, 29},    {229, 519},  {240, 257},  {246, 258},  {248, 12},     {257, 6},    {267, 22002}, {268, 107},
    {270, 1},     {278, 1},    {282, 260},  {288, 260},  {290, 39},     {299, 4},    {300, 4},     {303, 7},
    {296, 65562}, {311, 4003}, {316, 1027}, {333, 111},  {318, 20},     {320, 952},  {323, 4},     {324, 11},
    {325, 0},     {326, 3},    {327, 0},    {328, 3},    {329, 7},      {369, 51},   {370, 21},    {371, 4},
    {372, 161},   {402, 9},
};

// 124 stands twice on purpose, since the blocking test counts its entries. An id here need not be
// creatable: 41 blocks although it has no factory.
const std::vector<std::uint16_t> kBlocking = {303, 118, 192, 8,  190, 10, 80,  135, 15,  27,  43, 124,
                                              149, 124, 17,  30, 214, 41, 324, 326, 328, 329, 333};

TEST(CommonPackets, EachListedIdMakesItsMessageWithItsMaximum) {
  // Pins the length of the table, so a row lost or added by accident is noticed. A new common
  // message needs both a row and a new count.
  ASSERT_EQ(kCommon.size(), 114u);
  PacketFactoryManager registry;
  CommonPackets::init(registry);
  for (const Registration& entry : kCommon) {
    SCOPED_TRACE(entry.id);
    Packet* message = registry.CreatePacket(entry.id);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetPacketID(), entry.id);
    EXPECT_EQ(registry.GetPacketMaxSize(entry.id), entry.maxSize);
    // A created message goes back to the registry that made it.
    registry.RemovePacket(message);
  }
}

TEST(CommonPackets, IdsOutsideTheListAreNotReceivable) {
  PacketFactoryManager registry;
  CommonPackets::init(registry);
  std::vector<bool> listed(PacketFactoryManager::kSlots, false);
  for (const Registration& entry : kCommon) {
    // Indexes by id without a bounds check, so kSlots must stay above the largest id in the table,
    // 402.
    listed[entry.id] = true;
  }
  // id has 16 bits, so kSlots must fit in them for this loop to end.
  for (std::uint16_t id = 0; id < PacketFactoryManager::kSlots; ++id) {
    if (!listed[id]) {
      EXPECT_FALSE(registry.hasFactory(id)) << id;
    }
  }
  // The login request, the web-address message, the treasure box state and
  // the table's messages in particular.
  for (std::uint16_t id : {2, 210, 331, 19, 41}) {
    // An id without a factory yields a null message and a maximum of 0, so callers have to test
    // the pointer.
    EXPECT_EQ(registry.CreatePacket(id), nullptr) << id;
    EXPECT_EQ(registry.GetPacketMaxSize(id), 0u) << id;
  }
}

TEST(CommonPackets, AppendsTheBlockingIdsAsListed) {
  PacketFactoryManager registry;
  CommonPackets::init(registry);
  for (std::uint16_t id : kBlocking) {
    EXPECT_TRUE(registry.isBlockPacketID(id)) << id;
  }
  // These ids are registered too but do not block, which shows that registering a message does not
  // make it blocking.
  for (std::uint16_t id : {1, 6, 22, 25, 46, 191, 318, 320}) {
    EXPECT_FALSE(registry.isBlockPacketID(id)) << id;
  }
  // Each listed occurrence removes one entry: 124 stands twice.
  registry.RemoveBlockPacketID(124);
  EXPECT_TRUE(registry.isBlockPacketID(124));
  // One 124 is already gone, so the second 124 in this loop finds nothing left to remove. Removing
  // an absent id has to be harmless.
  for (std::uint16_t id : kBlocking) {
    registry.RemoveBlockPacketID(id);
  }
  for (std::uint16_t id : kBlocking) {
    EXPECT_FALSE(registry.isBlockPacketID(id)) << id;
  }
}

TEST(CommonPackets, AReceivedMessageRunsItsHandler) {
  PacketFactoryManager registry;
  CommonPackets::init(registry);
  std::vector<std::string> lines;
  // Installed before the messages are created, so anything logged while making them would count as
  // well. The sink writes into the local lines and must not outlive it.
  platform::Log::setSink([&lines](std::string_view line) { lines.emplace_back(line); });
  Packet* relief = registry.CreatePacket(333);
  Packet* betArrived = registry.CreatePacket(323);
  ASSERT_NE(relief, nullptr);
  ASSERT_NE(betArrived, nullptr);
  // A kind the relief answer does not know is only logged.
  static_cast<Packets::SCRelief*>(relief)->m_btKind = 9;
  EXPECT_EQ(relief->Execute(nullptr), EXECUTE_DONE);
  EXPECT_EQ(betArrived->Execute(nullptr), EXECUTE_DONE);
  platform::Log::resetSink();
  // Both handlers accept a null player, but only the relief with its unknown kind 9 writes a line;
  // the other message must run silently.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("SCRelief"), std::string::npos);
  registry.RemovePacket(relief);
  registry.RemovePacket(betArrived);
}

}  // namespace
