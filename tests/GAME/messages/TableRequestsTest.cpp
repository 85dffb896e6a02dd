/*
 * Writes each table request to a stream without a socket and compares the bytes, the announced
 * size and the packet id with values set by hand. The request() helper hides the message class, so
 * one loop can check them all.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GAME/messages/FourSeatMessages.h"
#include "GAME/messages/TableRequests.h"
#include "GAME/messages/TwoPlayerMessages.h"
#include "GAME/messages/WireBytes.h"

namespace {

using namespace Packets;
using wire::Bytes;

struct RequestCase {
  std::string name;
  std::uint16_t id;
  // Lends the message to a callback and does not return it: the concrete object lives only while
  // build runs, so the callback must not keep the reference.
  std::function<void(const std::function<void(const Packet&)>&)> build;
  Bytes body;
};

template <class M>
RequestCase request(std::string name, std::uint16_t id, std::function<void(M&)> fill, Bytes body) {
  return {std::move(name), id,
          [fill](const std::function<void(const Packet&)>& use) {
            // A new message for every build, filled before it is passed on.
            M message;
            fill(message);
            use(message);
          },
          std::move(body)};
}

TEST(TableRequests, WriteTheirLayoutsAndSayHowLongTheyAre) {
  const std::vector<RequestCase> cases = {
      request<CSOutCard>("discard", 19, [](CSOutCard& m) { m.m_btCard = 25; }, {25}),
      request<CSCallPoint>("throw the dice", 150, [](CSCallPoint&) {}, {}),
      request<CSRetEat>("claim", 155, [](CSRetEat& m) { m.m_btTag = 4; }, {4}),
      request<CSSelectCard>("chow choice", 159, [](CSSelectCard& m) { m.m_btCard = 13; }, {13}),
      request<CSRetHaidi>("take the last tile", 165, [](CSRetHaidi& m) { m.m_btTake = 1; }, {1}),
      request<CSPiao>("piao stake", 166, [](CSPiao& m) { m.m_btPiao = 2; }, {2}),
      request<CSActDouble>("doubling", 167,
                           [](CSActDouble& m) {
                             for (int k = 0; k < 10; ++k) {
                               // Gives 1 to 10, all different, so a swapped or missing byte shows.
                               m.m_abtData[k] = static_cast<std::uint8_t>(k + 1);
                             }
                           },
                           {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
  };
  for (const RequestCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.build([&c](const Packet& message) {
      bool wrote = false;
      const Bytes body = wire::written(message, &wrote);
      EXPECT_TRUE(wrote);
      EXPECT_EQ(body, c.body);
      // The announced size must match the bytes really written; for a request without fields both
      // are 0.
      EXPECT_EQ(message.GetPacketSize(), body.size());
      EXPECT_EQ(message.GetPacketID(), c.id);
    });
  }
}

}  // namespace
