/*
 * Exercises the layers of the practice service from the bottom up: timers, wire frames, the game
 * and web ports, and the store. The two service tests run a whole PracticeService on loopback
 * sockets, and its work is done inside the poll calls made on the test's own thread, so anything
 * that waits for an answer must keep polling or wait on another thread. Time comes from a clock
 * the tests set by hand. The store tests work on real files in a temporary directory and remove it
 * at the end.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>

#include "src/PracticeService.h"

namespace practice {
namespace {

// Stands still until a test assigns now. Both readings derive from that one field, so they cannot
// drift apart: at now = 2500 the epoch reading is two seconds past its base.
class TestClock : public ServiceClock {
 public:
  std::uint64_t nowMs() const override { return now; }
  std::int64_t epochSeconds() const override { return 1767225600 + static_cast<std::int64_t>(now / 1000); }
  std::uint64_t now = 0;
};

// Port 0 lets the system pick a free port, so runs side by side do not collide; the tests read the
// real number back through port().
ServiceOptions freePorts() {
  ServiceOptions options;
  options.webPort = 0;
  options.fourSeatPort = 0;
  options.twoPlayerPort = 0;
  options.seed = 7;
  return options;
}

// The kernel completes a connect to a listening socket by itself, so this blocking call returns
// although nobody polls the service meanwhile. The caller owns the descriptor and closes it. A
// failed connect is only recorded, and the descriptor is returned all the same.
int connectTo(std::uint16_t port) {
  int descriptor = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  EXPECT_EQ(::connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  return descriptor;
}

// Polls the service until the predicate holds, at most a bounded number of rounds.
template <class Predicate>
bool pollUntil(PracticeService& service, Predicate done) {
  for (int round = 0; round < 20000 && !done(); ++round) {
    service.poll();
  }
  // Asked once more so that the effect of the last poll still counts. A predicate that ended the
  // loop is therefore evaluated a second time and has to go on holding once it has held.
  return done();
}

TEST(TimersTest, FireInDueOrderOnTheServiceClock) {
  TestClock clock;
  Timers timers(clock);
  std::string order;
  timers.after(300, [&] { order += "c"; });
  // Due at the same moment as "a" and added before it, so an x in the order would show that
  // cancelling had no effect.
  auto cancelled = timers.after(100, [&] { order += "x"; });
  timers.after(100, [&] { order += "a"; });
  timers.after(200, [&] { order += "b"; });
  timers.cancel(cancelled);
  clock.now = 250;
  // At 250 the timers for 100 and 200 are due, which makes two; the cancelled one is not counted
  // and the one for 300 waits.
  EXPECT_EQ(timers.poll(), 2);
  // A timer is due at exactly its time, not only after it.
  clock.now = 300;
  timers.poll();
  EXPECT_EQ(order, "abc");
  EXPECT_TRUE(timers.empty());
}

TEST(WireTest, FramesRoundTripThroughTheCutter) {
  WireWriter body;
  body.u8(7).u16(0x1234).i32(-2).str("东风").longStr("ab");
  std::vector<std::uint8_t> bytes = frame(25, body.data(), 0x5A);
  // The frame puts six bytes before the body: the id comes first and the third argument of frame()
  // is the last of the six.
  ASSERT_EQ(bytes.size(), body.size() + 6);
  EXPECT_EQ(bytes[0], 25);
  EXPECT_EQ(bytes[5], 0x5A);

  FrameCutter cutter;
  ReceivedFrame received;
  // Three bytes are less than even the header, so the cutter has to keep them and give out nothing
  // until the rest arrives.
  cutter.append(bytes.data(), 3);
  EXPECT_FALSE(cutter.next(received));
  cutter.append(bytes.data() + 3, bytes.size() - 3);
  ASSERT_TRUE(cutter.next(received));
  WireReader reader(received.body.data(), received.body.size());
  EXPECT_EQ(reader.u8(), 7);
  EXPECT_EQ(reader.u16(), 0x1234);
  EXPECT_EQ(reader.i32(), -2);
  EXPECT_EQ(reader.str(), "东风");
  EXPECT_EQ(reader.longStr(), "ab");
  EXPECT_TRUE(reader.atEnd());
  // One read beyond the body has to turn ok() false.
  reader.u8();
  EXPECT_FALSE(reader.ok());
}

TEST(ServiceTest, GameServerHandsFramesToHandlersAndAnswers) {
  TestClock clock;
  PracticeService service(freePorts(), clock);
  ASSERT_TRUE(service.start());
  std::string dialled;
  service.fourSeat().on(46, [&](GameSession& session, const ReceivedFrame&) {
    dialled = session.dialledAddress();
    session.send(46, WireWriter());
  });

  int client = connectTo(service.fourSeat().port());
  // With an empty body the frame is its header alone, hence the six bytes written.
  std::vector<std::uint8_t> heartbeat = frame(46, {}, 3);
  ASSERT_EQ(::write(client, heartbeat.data(), heartbeat.size()), 6);
  // The login module greets first; the echo follows.
  FrameCutter cutter;
  ReceivedFrame answer;
  bool echoed = false;
  auto answered = [&] {
    // pollUntil asks again after the first success, and by then the frame has left the cutter;
    // without this flag the second answer would be no.
    if (echoed) {
      return true;
    }
    std::uint8_t buffer[256];
    // A blocking read would stop the very thread that polls the service. With nothing to read the
    // count is not positive, and the next round tries again.
    ssize_t count = ::recv(client, buffer, sizeof buffer, MSG_DONTWAIT);
    if (count > 0) {
      cutter.append(buffer, static_cast<std::size_t>(count));
    }
    // One read may bring several frames. Those with other ids are passed over, and returning at
    // once on 46 keeps a later frame from overwriting the answer.
    while (cutter.next(answer)) {
      if (answer.id == 46) {
        echoed = true;
        return true;
      }
    }
    return false;
  };
  ASSERT_TRUE(pollUntil(service, answered));
  EXPECT_EQ(answer.id, 46);
  EXPECT_EQ(dialled, "127.0.0.1");
  ::close(client);
}

TEST(ServiceTest, WebRequestsRunOnTheServiceThread) {
  TestClock clock;
  PracticeService service(freePorts(), clock);
  ASSERT_TRUE(service.start());
  std::thread::id handlerThread;
  service.web().get("/echo", [&](const WebRequest& request) {
    handlerThread = std::this_thread::get_id();
    return WebReply{200, "hello " + request.param("name")};
  });

  // Get blocks until the reply comes, and the reply needs this thread to poll, so the request runs
  // on a thread of its own.
  auto reply = std::async(std::launch::async, [&] {
    httplib::Client client("127.0.0.1", service.web().port());
    // The escaped bytes are the UTF-8 form of 东, so the handler must receive the parameter already
    // decoded.
    auto result = client.Get("/echo?name=%E4%B8%9C");
    return result ? result->body : std::string("no reply");
  });
  // The client runs on a thread of its own, so each round also gives it a
  // moment; ten seconds in all is far more than a loaded machine needs.
  auto replied = [&] {
    service.poll();
    return reply.wait_for(std::chrono::milliseconds(1)) == std::future_status::ready;
  };
  bool ready = false;
  for (int round = 0; round < 10000 && !ready; ++round) {
    ready = replied();
  }
  ASSERT_TRUE(ready);
  EXPECT_EQ(reply.get(), "hello 东");
  EXPECT_EQ(handlerThread, std::this_thread::get_id());
}

TEST(StoreTest, AccountsOutlastARestart) {
  // The process id keeps runs at the same time out of each other's directory.
  auto directory = std::filesystem::temp_directory_path() / ("practice-store-" + std::to_string(::getpid()));
  std::filesystem::create_directories(directory);
  std::string path = (directory / "practice.sqlite").string();
  {
    // The inner block closes this store before the file is opened again, so what is read later can
    // only come from the disk.
    Store store(path);
    ASSERT_TRUE(store.ok());
    Statement insert = store.prepare("INSERT INTO accounts (account, password_md5, nickname) VALUES (?, ?, ?)");
    // The quote and the SQL in the name have to stay plain data. Bound as a parameter, the same
    // text finds its row again below.
    insert.bind(1, "bob'; DROP TABLE accounts; --").bind(2, "d41d8").bind(3, "鲍勃");
    ASSERT_TRUE(insert.run());
    ASSERT_TRUE(store.setValue("marquee", "欢迎"));
  }
  Store reopened(path);
  Statement query = reopened.prepare("SELECT nickname FROM accounts WHERE account = ?");
  query.bind(1, "bob'; DROP TABLE accounts; --");
  ASSERT_TRUE(query.step());
  EXPECT_EQ(query.text(0), "鲍勃");
  EXPECT_EQ(reopened.value("marquee"), "欢迎");
  std::filesystem::remove_all(directory);
}

TEST(StoreTest, ADamagedFileIsRefusedAndKept) {
  auto directory = std::filesystem::temp_directory_path() / ("practice-damaged-" + std::to_string(::getpid()));
  std::filesystem::create_directories(directory);
  std::string path = (directory / "practice.sqlite").string();
  const std::string garbage(4096, 'x');
  {
    std::ofstream out(path, std::ios::binary);
    out << garbage;
  }
  Store store(path);
  EXPECT_FALSE(store.ok());
  // Refusing the file must not empty it or put a new database in its place; the 4096 bytes are
  // still there.
  EXPECT_EQ(std::filesystem::file_size(path), garbage.size());
  std::filesystem::remove_all(directory);
}

}  // namespace
}  // namespace practice
