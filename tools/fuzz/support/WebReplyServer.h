#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fuzzing {

// One made-up answer to a web request.
struct WebReply {
  int status = 200;
  std::vector<std::string> headers;  // "Name: value", without line ends
  std::string body;
};

// A web server on loopback in front of the practice service's: while no
// replies are set it passes every request on and relays the answer; with
// replies set it answers each request with the next of them in turn,
// whatever was asked. It runs on a thread of its own, as a real server
// would, and closes every connection after one answer.
class WebReplyServer {
 public:
  WebReplyServer();
  ~WebReplyServer();
  WebReplyServer(const WebReplyServer&) = delete;
  WebReplyServer& operator=(const WebReplyServer&) = delete;

  bool start();
  std::string baseUrl() const;
  // Where requests go while no replies are set.
  void passTo(std::uint16_t port) { passPort_ = port; }
  void setReplies(std::vector<WebReply> replies);
  void clearReplies() { setReplies({}); }
  // Requests answered with a made-up reply since the replies were set.
  int answered() const { return answered_.load(); }
  // The answers relayed from the service since the last call, whole as they
  // came (for recording seed inputs).
  std::vector<std::string> takeRelayed();

 private:
  void serve();
  void handle(int client);
  bool nextReply(WebReply& reply);
  void relay(int client, const std::string& request);

  int listener_ = -1;
  std::uint16_t port_ = 0;
  std::atomic<std::uint16_t> passPort_{0};
  std::atomic<bool> stopping_{false};
  std::atomic<int> answered_{0};
  std::mutex mutex_;
  std::vector<WebReply> replies_;
  std::size_t next_ = 0;
  std::vector<std::string> relayed_;
  std::thread thread_;
};

// The status line and headers of a made-up reply, its length always true and
// the connection always closed after it, so that the client never waits on
// a body that does not come.
std::string replyBytes(const WebReply& reply);

}  // namespace fuzzing
