/*
 * Drives a login to the four-seat and two-player servers over loopback sockets, from the greeting
 * to the result and the frames after it. The fixture starts a service holding one account with a
 * bound phone. Most tests then go through loggedIn, which takes frame 1 and sends frame 2, and
 * read the answer from frame 3. Each expect takes the next frame in arrival order and polls the
 * service while it waits, so the sequence of expects is itself checked. Time moves only when a
 * test changes the manual clock.
 */
#include <filesystem>

#include "ServiceHarness.h"
#include "src/login/Accounts.h"
#include "src/login/GameLogin.h"
#include "src/login/LoginMessages.h"
#include "src/web/LaunchWeb.h"
#include "src/web/Signature.h"

namespace practice {
namespace {

using testing::GameClient;
using testing::ManualClock;
using testing::testOptions;

constexpr std::uint8_t kByAccount = 0x80;
constexpr std::uint8_t kByPhone = 0x81;
// The server choice sits in the top byte of the word, so 4 becomes 0x04000000. The low bits stay
// free for the build code, which a test can add with |.
constexpr std::uint32_t kFourSeatWord = 4u << 24;
constexpr std::uint32_t kTwoPlayerWord = 5u << 24;

// The defaults describe a four-seat login with build code 0, so a caller states only what differs.
// The password goes out as given, which means callers hash it with md5Hex first.
WireWriter loginBody(std::uint8_t kind, const std::string& account, const std::string& password,
                     std::uint32_t word = kFourSeatWord, const std::string& device = "0000356938035643809") {
  WireWriter body;
  body.u8(kind).str(account, 21).str(password, 34).u32(word).str(device, 36);
  return body;
}

// Reads just the leading four bytes, so it serves a bare refusal as well as an accepted login,
// whose user record follows the code. The value is signed because results such as -1 and -2 occur.
std::int32_t resultOf(const ReceivedFrame& frame) {
  WireReader reader(frame.body.data(), frame.body.size());
  return reader.i32();
}

class GameLoginTest : public ::testing::Test {
 protected:
  // A failed ASSERT here makes GoogleTest skip the test body, so the tests can use login and
  // playerId without checking them again.
  void SetUp() override {
    ASSERT_TRUE(service.start());
    Accounts accounts(service.store());
    // The store is given the MD5 hex text, the same form the client sends as its password.
    auto made = accounts.create(NewAccount{"player01", md5Hex("secret1"), "玩家一号", 1, 0});
    ASSERT_TRUE(made);
    playerId = made->id;
    accounts.bindPhone(playerId, "13912345678");
    login = service.module<GameLogin>();
    ASSERT_NE(login, nullptr);
  }

  // Connects, takes the greeting and sends one login request.
  std::unique_ptr<GameClient> loggedIn(std::uint16_t port, const WireWriter& body) {
    // GameClient can be neither copied nor moved, so it is handed out through a pointer. That also
    // lets a test end the connection early with reset().
    auto client = std::make_unique<GameClient>(service, port);
    // The greeting has to be taken first. Left in the queue, it would be what the caller's
    // expect(3) receives.
    client->expect(1);
    client->send(2, body);
    return client;
  }

  // Declared before the service, which is constructed with it: members are built in this order and
  // destroyed in reverse.
  ManualClock clock;
  PracticeService service{testOptions(), clock};
  GameLogin* login = nullptr;
  std::int64_t playerId = 0;
};

TEST_F(GameLoginTest, EachServerGreetsWithTheAddressDialled) {
  for (GameServer* server : {&service.fourSeat(), &service.twoPlayer()}) {
    GameClient client(service, server->port());
    ReceivedFrame greeting = client.expect(1);
    // Str[16] host, uint16 port, uint32: checked byte by byte.
    ASSERT_EQ(greeting.body.size(), 1u + 9u + 2u + 4u);
    // The host is a length byte followed by its characters, here 9 of them, which puts the port at
    // offsets 10 and 11.
    EXPECT_EQ(greeting.body[0], 9);
    EXPECT_EQ(std::string(greeting.body.begin() + 1, greeting.body.begin() + 10), "127.0.0.1");
    // The port is sent low byte first: bytes 0x39 and 0x30 would give 0x3039, which is 12345.
    EXPECT_EQ(greeting.body[10] | (greeting.body[11] << 8), server->port());
  }
}

TEST_F(GameLoginTest, ALoginGetsTheUserRecordTheIdTheCurrencyNamesAndLove) {
  auto client = loggedIn(service.fourSeat().port(), loginBody(kByAccount, "player01", md5Hex("secret1")));
  ReceivedFrame result = client->expect(3);
  ASSERT_GE(result.body.size(), 9u);
  EXPECT_EQ(result.body[0], 0);         // result 0
  // One byte can equal the whole id only while the id is below 256. The i32 read further down
  // compares all four bytes.
  EXPECT_EQ(result.body[4], playerId);  // m_nChrId, low byte first
  EXPECT_EQ(result.body[8], 8);         // m_sAccount's length
  // Skips the four-byte result, so the reader starts at the user record.
  WireReader user(result.body.data() + 4, result.body.size() - 4);
  EXPECT_EQ(user.i32(), playerId);
  EXPECT_EQ(user.str(), "player01");
  EXPECT_EQ(user.str(), "玩家一号");
  EXPECT_EQ(user.u8(), 1);  // a girl, VIP 0
  EXPECT_EQ(user.i32(), Accounts::kStartingGold);
  EXPECT_EQ(user.i32(), 1);  // level
  user.skip(7 * 4);          // the rest of the stats
  user.skip(4);              // reserve
  EXPECT_EQ(user.str(), "练习场");
  EXPECT_EQ(user.u8(), 0);  // seat
  EXPECT_EQ(user.str(), "");
  EXPECT_EQ(user.str(), "");
  user.skip(4 + 4 + 2 + 1);  // charm, silver, medal, reserve
  // The two checks together fix the record's length: no read ran past the end, and no byte is left
  // over.
  EXPECT_TRUE(user.ok());
  EXPECT_TRUE(user.atEnd());
  EXPECT_LE(result.body.size(), 624u);

  ReceivedFrame id = client->expect(117);
  ASSERT_EQ(id.body.size(), 4u);
  EXPECT_EQ(id.body[0], playerId);
  ReceivedFrame names = client->expect(62);
  WireReader reader(names.body.data(), names.body.size());
  EXPECT_EQ(reader.str(), "手气");
  EXPECT_EQ(reader.str(), "墨竹点");
  EXPECT_EQ(reader.str(), "财气");
  EXPECT_EQ(reader.str(), "爱心点");
  EXPECT_TRUE(reader.atEnd());
  EXPECT_EQ(client->expect(123).body.size(), 22u);
  // The room list, its hours and the match list follow.
  client->expect(6);
  client->expect(372);
  client->expect(194);

  // Since expect takes the next frame, this reply also shows that nothing else was queued after
  // 194.
  client->send(46, WireWriter());
  EXPECT_TRUE(client->expect(46).body.empty());
}

TEST_F(GameLoginTest, RefusalsCarryTheirResultCodes) {
  struct Case {
    const char* what;
    WireWriter body;
    bool twoPlayer;
    std::int32_t result;
  };
  // The two wrong passwords for player01 stay one short of the three that lock an account. Another
  // such case right after them would be answered 9 instead of 2.
  std::vector<Case> cases = {
      {"unknown account", loginBody(kByAccount, "nobody99", md5Hex("secret1")), false, 1},
      {"wrong password", loginBody(kByAccount, "player01", md5Hex("secret2")), false, 2},
      {"password in clear", loginBody(kByAccount, "player01", "secret1"), false, 2},
      {"four-seat id on the two-player server", loginBody(kByAccount, "player01", md5Hex("secret1")), true, 5},
      {"no login-kind flag", loginBody(0x00, "player01", md5Hex("secret1")), false, 3},
      {"by bound phone", loginBody(kByPhone, "13912345678", md5Hex("secret1"), kTwoPlayerWord), true, 0},
      {"no server chosen yet", loginBody(kByAccount, "player01", md5Hex("secret1"), 255u << 24), false, 0},
  };
  for (const Case& test : cases) {
    auto port = test.twoPlayer ? service.twoPlayer().port() : service.fourSeat().port();
    // The client is destroyed at the end of each pass, which closes its connection. Left open, an
    // accepted login could keep the account in play and spoil a later case on the other server.
    auto client = loggedIn(port, test.body);
    ReceivedFrame result = client->expect(3);
    EXPECT_EQ(resultOf(result), test.result) << test.what;
    // A refusal is the code alone; an accepted login carries more.
    if (test.result != 0) {
      EXPECT_EQ(result.body.size(), 4u) << test.what;
    }
  }
}

TEST_F(GameLoginTest, BuildsBelowTheVersionFilesLowestCodeMustUpdate) {
  // The limit is set on the web module's version data and the game login obeys it, so the two
  // modules share this value.
  service.module<LaunchWeb>()->version().lowCode = 12;
  // Tests both sides of the limit: the low part of the word is 11 here and refused with 4, while
  // 12, equal to the limit, is let in below.
  auto old =
      loggedIn(service.fourSeat().port(), loginBody(kByAccount, "player01", md5Hex("secret1"), kFourSeatWord | 11));
  EXPECT_EQ(resultOf(old->expect(3)), 4);
  auto current =
      loggedIn(service.fourSeat().port(), loginBody(kByAccount, "player01", md5Hex("secret1"), kFourSeatWord | 12));
  EXPECT_EQ(resultOf(current->expect(3)), 0);
}

TEST_F(GameLoginTest, AForcedResultCarriesTheFieldsOfItsForm) {
  struct Case {
    GameLogin::ForcedResult forced;
    std::vector<std::uint8_t> body;
  };
  // The result picks which field follows it. 7 is followed by a text with its length byte, and 14
  // by the number, low byte first, so 0x01020304 becomes 4, 3, 2, 1. 16 drops both fields even
  // though they are filled in, and -2 goes out in two's complement as FE FF FF FF.
  const Case cases[] = {
      {{7, "ab", 0}, {7, 0, 0, 0, 2, 'a', 'b'}},         {{19, "", 0}, {19, 0, 0, 0, 0}},
      {{14, "", 0x01020304}, {14, 0, 0, 0, 4, 3, 2, 1}}, {{16, "ignored", 5}, {16, 0, 0, 0}},
      {{-2, "", 0}, {0xFE, 0xFF, 0xFF, 0xFF}},
  };
  for (const Case& test : cases) {
    // Each call replaces the result forced before it. The login sent is a correct one, so the
    // answer can come only from the forced result.
    login->forceResult(test.forced);
    auto client = loggedIn(service.fourSeat().port(), loginBody(kByAccount, "player01", md5Hex("secret1")));
    EXPECT_EQ(client->expect(3).body, test.body) << test.forced.result;
  }
  // An empty optional ends the forcing, and the same login is judged on its merits again.
  login->forceResult(std::nullopt);
  auto client = loggedIn(service.fourSeat().port(), loginBody(kByAccount, "player01", md5Hex("secret1")));
  EXPECT_EQ(resultOf(client->expect(3)), 0);
}

TEST_F(GameLoginTest, AMalformedLoginIsAnsweredAndLeavesTheServerServing) {
  GameClient client(service, service.fourSeat().port());
  client.expect(1);
  WireWriter truncated;
  // The body stops after the account, so password, word and device are missing.
  truncated.u8(kByAccount).str("player01", 21);
  client.send(2, truncated);
  EXPECT_EQ(resultOf(client.expect(3)), 3);
  // Sent on the same connection: the bad request must cost the client neither its socket nor its
  // turn to log in.
  client.send(2, loginBody(kByAccount, "player01", md5Hex("secret1")));
  EXPECT_EQ(resultOf(client.expect(3)), 0);
}

TEST_F(GameLoginTest, ThreeWrongPasswordsLockTheAccountForThreeMinutes) {
  std::vector<std::int32_t> results;
  for (const char* password : {"bad1", "bad2", "bad3", "secret1"}) {
    auto client = loggedIn(service.fourSeat().port(), loginBody(kByAccount, "player01", md5Hex(password)));
    results.push_back(resultOf(client->expect(3)));
  }
  // The third wrong password is itself answered 9, not 2, and the right password gets 9 too while
  // the lock holds.
  EXPECT_EQ(results, (std::vector<std::int32_t>{2, 2, 9, 9}));
  // One millisecond past the lock time, reached without any real waiting.
  clock.now += GameLogin::kLockMs + 1;
  auto client = loggedIn(service.fourSeat().port(), loginBody(kByAccount, "player01", md5Hex("secret1")));
  EXPECT_EQ(resultOf(client->expect(3)), 0);
}

TEST_F(GameLoginTest, AnAccountPlayingElsewhereIsRefusedUntilThatSessionEnds) {
  auto first = loggedIn(service.fourSeat().port(), loginBody(kByAccount, "player01", md5Hex("secret1")));
  EXPECT_EQ(resultOf(first->expect(3)), 0);
  auto second =
      loggedIn(service.twoPlayer().port(), loginBody(kByAccount, "player01", md5Hex("secret1"), kTwoPlayerWord));
  EXPECT_EQ(resultOf(second->expect(3)), -1);

  // Closing the socket is not enough, as the server notices it only while it is polled. The loop
  // waits until the four-seat server has no session, so the third login cannot overtake the end of
  // the first.
  first.reset();
  testing::pollUntil(service, [&] {
    // Counted afresh in each round, because the predicate runs once per poll.
    int open = 0;
    service.fourSeat().forEachSession([&](GameSession&) { ++open; });
    return open == 0;
  });
  auto third =
      loggedIn(service.twoPlayer().port(), loginBody(kByAccount, "player01", md5Hex("secret1"), kTwoPlayerWord));
  EXPECT_EQ(resultOf(third->expect(3)), 0);
}

TEST_F(GameLoginTest, AGreetingCanSendThePlayerToTheOtherServer) {
  // The first argument is the server that greets, the second the one its greeting names.
  login->greetWith(GameServerKind::fourSeat, GameServerKind::twoPlayer);
  GameClient first(service, service.fourSeat().port());
  ReceivedFrame greeting = first.expect(1);
  WireReader reader(greeting.body.data(), greeting.body.size());
  EXPECT_EQ(reader.str(), "127.0.0.1");
  EXPECT_EQ(reader.u16(), service.twoPlayer().port());

  // The client moves and logs in there with the game id it had.
  GameClient moved(service, service.twoPlayer().port());
  EXPECT_EQ(moved.expect(1).body, greetingMessage("127.0.0.1", service.twoPlayer().port()).data());
  // A four-seat word is normally refused here with 5. It is accepted while the greeting redirect
  // stands, as a moved client still carries its old game id.
  moved.send(2, loginBody(kByAccount, "player01", md5Hex("secret1"), kFourSeatWord));
  EXPECT_EQ(resultOf(moved.expect(3)), 0);

  // With the redirect gone, the identical request is refused again, which ties the exception to
  // the redirect.
  login->clearRedirects();
  GameClient after(service, service.twoPlayer().port());
  after.expect(1);
  after.send(2, loginBody(kByAccount, "player01", md5Hex("secret1"), kFourSeatWord));
  EXPECT_EQ(resultOf(after.expect(3)), 5);
}

TEST_F(GameLoginTest, AGreetingCanNameAnyAddress) {
  // Nothing has to listen at the named address: the client dials the real server and only compares
  // the greeting's bytes.
  login->greetWithAddress(GameServerKind::twoPlayer, "127.0.0.2", 9);
  GameClient client(service, service.twoPlayer().port());
  EXPECT_EQ(client.expect(1).body, greetingMessage("127.0.0.2", 9).data());
}

TEST_F(GameLoginTest, ARedirectLeadsToTheOtherServerWithItsTicketOnce) {
  login->redirectAfterLogin(GameServerKind::fourSeat, GameServerKind::twoPlayer);
  auto first = loggedIn(service.fourSeat().port(), loginBody(kByAccount, "player01", md5Hex("secret1")));
  EXPECT_EQ(resultOf(first->expect(3)), 0);
  first->expect(117);
  first->expect(62);
  first->expect(123);
  // The redirect arrives where an undirected login gets frame 6.
  ReceivedFrame redirect = first->expect(214);
  WireReader reader(redirect.body.data(), redirect.body.size());
  EXPECT_EQ(reader.str(), "127.0.0.1");
  EXPECT_EQ(reader.u16(), service.twoPlayer().port());
  // These three values are the ticket. Their widths and order must match what redirectBody writes
  // back.
  std::uint16_t a = reader.u16();
  std::int16_t b = reader.i16();
  std::uint8_t c = reader.u8();
  EXPECT_TRUE(reader.atEnd());

  WireWriter softClose;
  softClose.u8(0);
  first->send(243, softClose);
  // Waiting for the close matters: an account still in play on the first server would be refused
  // on the second.
  EXPECT_TRUE(first->closedByServer());

  auto redirectBody = [&](std::uint8_t lastValue) {
    // The client keeps the game id of the server it logged in on.
    WireWriter body = loginBody(kByAccount, "player01", md5Hex("secret1"), kFourSeatWord);
    // Message 215 is an ordinary login body with the ticket appended.
    body.u16(a).i16(b).u8(lastValue);
    return body;
  };
  GameClient wrongTicket(service, service.twoPlayer().port());
  wrongTicket.expect(1);
  // The cast wraps 255 to 0, so the value differs from c in every case.
  wrongTicket.send(215, redirectBody(static_cast<std::uint8_t>(c + 1)));
  EXPECT_EQ(resultOf(wrongTicket.expect(3)), 6);

  GameClient second(service, service.twoPlayer().port());
  second.expect(1);
  // The right ticket still works after the failed try, so a wrong guess does not use it up.
  second.send(215, redirectBody(c));
  EXPECT_EQ(resultOf(second.expect(3)), 0);
  second.expect(117);
  second.expect(62);
  second.expect(123);
  second.expect(6);
  second.expect(372);
  ReceivedFrame none;
  // receive gives up only after its full number of polls, and false means that no frame of any
  // kind came.
  EXPECT_FALSE(second.receive(none)) << "a redirected login is not redirected again";

  using Kind = GameServerKind;
  std::vector<std::pair<Kind, std::uint16_t>> trail;
  for (const auto& entry : login->trail()) {
    trail.emplace_back(entry.server, entry.id);
  }
  // The trail also keeps the refused try, hence two entries for 215, and the close request 243.
  EXPECT_EQ(trail, (std::vector<std::pair<Kind, std::uint16_t>>{
                       {Kind::fourSeat, 2}, {Kind::fourSeat, 243}, {Kind::twoPlayer, 215}, {Kind::twoPlayer, 215}}));
}

TEST_F(GameLoginTest, MobileDataTellsAndBindsThePhoneOfTheLoggedInPlayer) {
  auto client = loggedIn(service.fourSeat().port(), loginBody(kByAccount, "player01", md5Hex("secret1")));
  // Takes every frame the login produces, so that the next one read is the answer to 315.
  for (std::uint16_t id : {3, 117, 62, 123, 6, 372, 194}) {
    client->expect(id);
  }
  auto mobileData = [](std::uint8_t kind, const std::string& data) {
    WireWriter body;
    body.u8(kind).u16(static_cast<std::uint16_t>(data.size())).bytes(data.data(), data.size());
    return body;
  };
  // The text starts after one kind byte and a two-byte length. A shorter frame gives a marker, so
  // the comparison fails instead of reading past the end.
  auto phoneIn = [](const ReceivedFrame& frame) {
    return frame.body.size() < 3 ? std::string("(short)") : std::string(frame.body.begin() + 3, frame.body.end());
  };
  client->send(315, mobileData(0, ""));
  EXPECT_EQ(phoneIn(client->expect(316)), "13912345678");
  // Kind 1 binds a number, while kind 0 above only asks. Both are answered with the number now
  // bound, so a refused change shows as the old number coming back.
  client->send(315, mobileData(1, "18012345678"));
  EXPECT_EQ(phoneIn(client->expect(316)), "18012345678");
  client->send(315, mobileData(1, "12912345678"));
  EXPECT_EQ(phoneIn(client->expect(316)), "18012345678");
  Accounts(service.store()).create(NewAccount{"player02", md5Hex("x"), "二号", 0, 0});
  Accounts(service.store()).bindPhone(Accounts(service.store()).byName("player02")->id, "15012345678");
  client->send(315, mobileData(1, "15012345678"));
  EXPECT_EQ(phoneIn(client->expect(316)), "18012345678") << "a number bound elsewhere stays there";
  EXPECT_EQ(Accounts(service.store()).byId(playerId)->phone, "18012345678");
}

TEST(GameLoginStoreTest, AccountsOutlastARestart) {
  // The process id keeps test programs running at the same time out of each other's directory.
  auto directory = std::filesystem::temp_directory_path() / ("practice-login-" + std::to_string(::getpid()));
  std::filesystem::create_directories(directory);
  ManualClock clock;
  {
    // The inner scope destroys this service before the next one opens the same directory, so the
    // account can reach the second only through what was stored.
    PracticeService service(testOptions(directory.string()), clock);
    ASSERT_TRUE(service.start());
    ASSERT_TRUE(Accounts(service.store()).create(NewAccount{"keeper01", md5Hex("secret1"), "留存", 0, 0}));
  }
  PracticeService service(testOptions(directory.string()), clock);
  ASSERT_TRUE(service.start());
  GameClient client(service, service.fourSeat().port());
  client.expect(1);
  client.send(2, loginBody(kByAccount, "keeper01", md5Hex("secret1")));
  EXPECT_EQ(resultOf(client.expect(3)), 0);
  std::filesystem::remove_all(directory);
}

}  // namespace
}  // namespace practice
