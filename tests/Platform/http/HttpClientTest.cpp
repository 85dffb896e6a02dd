/*
 * Drives HttpClient against servers that live in the test process on the loopback address.
 * Requests are queued with get() or post(), the client is then pumped with waitForActivity() and
 * poll(), and the answers land in a Collector through its callback. route() chooses the server's
 * reply from the exact request target, so a test picks a behaviour by picking a path. Answers may
 * come in a different order than the requests, which is why tests with differing outcomes look
 * them up by tag. The last test brings its own TLS listener, because there the handshake itself
 * has to fail.
 */
#include "Platform/http/HttpClient.h"

#include <gtest/gtest.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Platform/core/Log.h"
#include "Platform/support/LoopbackServer.h"

namespace platform {
namespace {

using testing::LoopbackServer;

// Collects the answers a client delivers.
class Collector : public Object {
 public:
  void onAnswer(const HttpResponse& response) { answers.push_back(response); }
  HttpCallback callback() { return HttpCallback(this, &Collector::onAnswer); }
  std::vector<HttpResponse> answers;
};

// Header text is passed on as given, so a caller writes each header line with its closing CRLF, as
// the redirects in route() do.
LoopbackServer::Reply reply(int status, std::string body, std::string headers = {}) {
  LoopbackServer::Reply made;
  made.status = status;
  made.body = std::move(body);
  made.headers = std::move(headers);
  return made;
}

// Targets are compared whole, query included: the greeting is served only if the client sent its
// query unchanged and in the same order. Any other spelling falls through to the 404 at the end,
// which is also what the "lost" request relies on.
LoopbackServer::Reply route(const LoopbackServer::Request& request) {
  if (request.target == "/hello?user=alice&token=s3cret") {
    return reply(200, "hi");
  }
  if (request.target == "/echo") {
    return reply(200, request.method + ":" + request.body);
  }
  if (request.target == "/to-file") {
    return reply(302, "", "Location: file:///etc/passwd\r\n");
  }
  if (request.target == "/to-hello") {
    return reply(302, "", "Location: /hello?user=alice&token=s3cret\r\n");
  }
  if (request.target == "/huge") {
    LoopbackServer::Reply endless;
    // 5u << 20 is 5,242,880 bytes, five times the limit of 1u << 20 that the size test sets, so
    // the client must stop long before the stream ends.
    endless.streamBytes = 5u << 20;
    return endless;
  }
  if (request.target == "/silent") {
    LoopbackServer::Reply silent;
    // The request is taken but gets no reply, which leaves the client's total timeout as the only
    // thing that ends it.
    silent.silent = true;
    return silent;
  }
  return reply(404, "no such page");
}

// GoogleTest builds a new fixture for each test, so limits that one test changes and answers it
// collects do not reach the next.
class HttpClientTest : public ::testing::Test {
 protected:
  HttpClientTest() : collector_(Ref<Collector>::adopt(new Collector())) {
    // Only the two timeouts are changed; the other limits keep the defaults of HttpClient::Limits.
    // The total of 3000 ms must stay well below the time runUntilAnswered() is ready to wait, so
    // that a stuck request still comes back as an answer.
    HttpClient::Limits limits;
    limits.connectTimeoutMs = 2000;
    limits.totalTimeoutMs = 3000;
    client_.setLimits(limits);
  }
  // Polls as the frame loop does until every answer is in; bounded.
  void runUntilAnswered(std::size_t expected) {
    // With waits of up to 50 ms, 400 rounds allow about 20 seconds. The loop ends early once
    // enough answers are in, so a passing test doesn't pay for the bound.
    for (int round = 0; round < 400 && collector_->answers.size() < expected; ++round) {
      client_.waitForActivity(50);
      client_.poll();
    }
    // The loop stops at "at least expected", so this exact comparison also catches a surplus
    // answer delivered by the last poll().
    ASSERT_EQ(collector_->answers.size(), expected);
  }

  HttpClient client_;
  Ref<Collector> collector_;
};

TEST_F(HttpClientTest, GetAndPostAnswerWithStatusTagAndBody) {
  LoopbackServer server(route);
  ASSERT_TRUE(client_.get(server.url("/hello?user=alice&token=s3cret"), "greeting", collector_->callback()));
  ASSERT_TRUE(client_.post(server.url("/echo"), "a=1&b=2", "echo", collector_->callback()));
  ASSERT_TRUE(client_.get(server.url("/nowhere"), "lost", collector_->callback()));
  // No poll() has run yet, so even a reply that has already reached the socket must not have
  // called the collector.
  EXPECT_EQ(collector_->answers.size(), 0u) << "answers arrive only from poll()";
  runUntilAnswered(3);
  std::map<std::string, HttpResponse> byTag;
  for (const HttpResponse& answer : collector_->answers) {
    byTag[answer.tag] = answer;
  }
  EXPECT_EQ(byTag["greeting"].status, 200);
  EXPECT_EQ(byTag["greeting"].body, "hi");
  // The server echoes method and body, so this one string shows both that post() used POST and
  // that the form text arrived unaltered.
  EXPECT_EQ(byTag["echo"].body, "POST:a=1&b=2");
  EXPECT_EQ(byTag["lost"].status, 404);
  // A 404 is a complete exchange that keeps the server's own status, yet it doesn't count as
  // success.
  EXPECT_FALSE(byTag["lost"].succeeded());
  EXPECT_EQ(client_.pendingCount(), 0u);
}

TEST_F(HttpClientTest, LogsNeverShowQueriesOrBodies) {
  std::vector<std::string> lines;
  // The sink refers to the local vector, so it has to be reset before this test returns. Each line
  // is copied into a string because a string_view owns no text.
  Log::setSink([&lines](std::string_view line) { lines.emplace_back(line); });
  // No server is started here: both requests are meant to fail to connect, and that failure is
  // what produces the log lines examined below.
  client_.get("http://127.0.0.1:1/login?user=alice&token=s3cret", "t", collector_->callback());
  client_.post("http://127.0.0.1:1/login", "password=hunter2", "t", collector_->callback());
  runUntilAnswered(2);
  Log::resetSink();
  // Without this check the loop below would pass on an empty log and prove nothing.
  ASSERT_FALSE(lines.empty());
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
    EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
  }
  // Scheme, user info, query and fragment are all cut; only host and path remain.
  EXPECT_EQ(HttpClient::loggableAddress("https://u:pw@example.org/a/b?token=x#f"), "example.org/a/b");
  EXPECT_EQ(collector_->answers[0].status, kHttpTransportFailed);
}

TEST_F(HttpClientTest, AnEndlessReplyFailsAtTheSizeLimit) {
  LoopbackServer server(route);
  HttpClient::Limits limits = client_.limits();
  limits.largestReply = 1u << 20;
  client_.setLimits(limits);
  client_.get(server.url("/huge"), "big", collector_->callback());
  runUntilAnswered(1);
  EXPECT_EQ(collector_->answers[0].status, kHttpReplyTooLarge);
  // What had arrived before the limit was hit is discarded, so a caller never sees a truncated
  // body.
  EXPECT_TRUE(collector_->answers[0].body.empty());
}

TEST_F(HttpClientTest, AServerThatNeverAnswersTimesOut) {
  LoopbackServer server(route);
  HttpClient::Limits limits = client_.limits();
  // Connecting to loopback succeeds, so the connect timeout plays no part and the total limit of
  // 300 ms decides.
  limits.totalTimeoutMs = 300;
  client_.setLimits(limits);
  client_.get(server.url("/silent"), "quiet", collector_->callback());
  runUntilAnswered(1);
  EXPECT_EQ(collector_->answers[0].status, kHttpTimedOut);
  EXPECT_EQ(collector_->answers[0].tag, "quiet");
}

TEST_F(HttpClientTest, OtherSchemesAreRefusedWithAFailureAnswer) {
  const char* addresses[] = {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "not a url", ""};
  for (const char* address : addresses) {
    // A refused address still returns true from get(), and the refusal arrives later as an
    // ordinary answer. Callers therefore have one place to handle failure. The address doubles as
    // the tag so that a failed check names it.
    EXPECT_TRUE(client_.get(address, address, collector_->callback())) << address;
  }
  runUntilAnswered(std::size(addresses));
  for (const HttpResponse& answer : collector_->answers) {
    EXPECT_EQ(answer.status, kHttpRefusedUrl) << answer.tag;
    EXPECT_TRUE(answer.body.empty());
  }
}

TEST_F(HttpClientTest, RedirectsAreFollowedOnlyToWebAddresses) {
  LoopbackServer server(route);
  // The Location is relative, so the client has to resolve it against the server's address. The
  // answer then carries the final 200 under the original tag, not the 302.
  client_.get(server.url("/to-hello"), "moved", collector_->callback());
  client_.get(server.url("/to-file"), "escape", collector_->callback());
  runUntilAnswered(2);
  std::map<std::string, HttpResponse> byTag;
  for (const HttpResponse& answer : collector_->answers) {
    byTag[answer.tag] = answer;
  }
  EXPECT_EQ(byTag["moved"].status, 200);
  EXPECT_EQ(byTag["moved"].body, "hi");
  // A redirect target is held to the same scheme rule as a first address, and breaking it gives
  // the same status.
  EXPECT_EQ(byTag["escape"].status, kHttpRefusedUrl);
  EXPECT_EQ(byTag["escape"].body.find("root:"), std::string::npos);
}

TEST_F(HttpClientTest, SendReportsWhenNothingMoreCanBeQueued) {
  HttpClient::Limits limits = client_.limits();
  // With room for one pending request, "a" fills the queue and "b" is turned away. A false return
  // means no answer follows, so exactly one is awaited.
  limits.mostPending = 1;
  client_.setLimits(limits);
  EXPECT_TRUE(client_.get("http://127.0.0.1:1/a", "a", collector_->callback()));
  EXPECT_FALSE(client_.get("http://127.0.0.1:1/b", "b", collector_->callback()));
  runUntilAnswered(1);
  EXPECT_EQ(collector_->answers[0].tag, "a");
}

TEST_F(HttpClientTest, AnswersForAWindowThatIsGoneAreDropped) {
  LoopbackServer server(route);
  {
    // The collector's only Ref ends with this block while the request is still pending. The client
    // must then finish the request without calling the dead object.
    Ref<Collector> gone = Ref<Collector>::adopt(new Collector());
    client_.get(server.url("/echo"), "x", gone->callback());
  }
  // No answer can be counted here, since its receiver is gone, so the loop watches pendingCount()
  // instead.
  for (int round = 0; round < 400 && client_.pendingCount() > 0; ++round) {
    client_.waitForActivity(50);
    client_.poll();
  }
  EXPECT_EQ(client_.pendingCount(), 0u);
}

// A TLS server on loopback whose certificate nobody signed.
class SelfSignedServer {
 public:
  // Subject and issuer are the same name and the certificate is signed with its own key, which
  // makes it self-signed. Name, key and validity must be set before X509_sign(), because the
  // signature covers them.
  SelfSignedServer() {
    key_ = EVP_EC_gen("P-256");
    certificate_ = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(certificate_), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate_), 0);
    // Valid from now for 3600 seconds, so the dates are not what gets the certificate rejected.
    X509_gmtime_adj(X509_getm_notAfter(certificate_), 3600);
    X509_set_pubkey(certificate_, key_);
    X509_NAME* name = X509_get_subject_name(certificate_);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate_, name);
    X509_sign(certificate_, key_, EVP_sha256());
    context_ = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(context_, certificate_);
    SSL_CTX_use_PrivateKey(context_, key_);
  }
  ~SelfSignedServer() {
    // The context holds its own references to certificate and key, so all three are released here,
    // each once.
    SSL_CTX_free(context_);
    X509_free(certificate_);
    EVP_PKEY_free(key_);
  }
  SSL_CTX* context() const { return context_; }

 private:
  EVP_PKEY* key_ = nullptr;
  X509* certificate_ = nullptr;
  SSL_CTX* context_ = nullptr;
};

TEST_F(HttpClientTest, AnUntrustedCertificateFailsVerification) {
  SelfSignedServer tls;
  int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port stays zero, which lets the system pick a free one; getsockname() below writes the
  // chosen port back into this structure for the URL.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::listen(listener, 1);
  socklen_t length = sizeof address;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  // The handshake needs its own thread: SSL_accept() blocks until the client replies, and the
  // client only moves when this test's thread polls it.
  std::thread handshake([&tls, listener] {
    pollfd waiting{listener, POLLIN, 0};
    // The wait is bounded at 5 seconds so that join() returns even if the client never connects.
    if (::poll(&waiting, 1, 5000) <= 0) {
      return;
    }
    int client = ::accept(listener, nullptr, nullptr);
    SSL* session = SSL_new(tls.context());
    SSL_set_fd(session, client);
    SSL_accept(session);  // the client gives up when it sees the certificate
    SSL_free(session);
    ::close(client);
  });
  client_.get("https://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/", "tls", collector_->callback());
  runUntilAnswered(1);
  // The thread uses both the listener and tls, so it must have ended before the listener is closed
  // and tls is destroyed.
  handshake.join();
  ::close(listener);
  EXPECT_EQ(collector_->answers[0].status, kHttpCertificateRejected);
}

}  // namespace
}  // namespace platform
