/*
 * Accepts connections on one background thread and serves them one after another: read the
 * request, record it, ask the handler, send the reply. The destructor raises stopping_, which the
 * accept loop checks between its short waits, and then joins the thread. requests_ is shared with
 * the test under mutex_, while held_ is left to the server thread until the join. The handler runs
 * on that thread too, so data it shares with the test needs its own protection.
 */
#pragma once

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Platform/support/LoopbackListener.h"

namespace platform::testing {

// A tiny HTTP/1.0 server on a free loopback port, run on its own thread,
// for tests of the web client. Each request is answered by the handler.
class LoopbackServer {
 public:
  struct Request {
    std::string method;
    std::string target;  // path and query
    std::string body;
  };
  struct Reply {
    int status = 200;
    std::string body;
    bool silent = false;          // accept and never answer
    std::size_t streamBytes = 0;  // send this many bytes without a length
    std::string headers;          // extra header lines, each ending in "\r\n"
  };
  using Handler = std::function<Reply(const Request&)>;

  explicit LoopbackServer(Handler handler) : handler_(std::move(handler)) {
    // Started in the body and not in the initialiser list, because held_, mutex_ and requests_ are
    // declared after thread_ and would not be constructed yet.
    thread_ = std::thread([this] { run(); });
  }
  ~LoopbackServer() {
    stopping_ = true;
    // The thread may still add to held_ until it has ended, so the join comes before the loop that
    // closes those sockets.
    thread_.join();
    for (int held : held_) {
      ::close(held);
    }
  }

  int port() const { return listener_.port(); }
  std::string url(const std::string& target) const { return "http://127.0.0.1:" + std::to_string(port()) + target; }
  std::vector<Request> requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  void run() {
    while (!stopping_) {
      pollfd waiting{listener_.socket(), POLLIN, 0};
      // Waits at most 20 ms, so that stopping_ is looked at again soon even when no client
      // connects.
      if (::poll(&waiting, 1, 20) <= 0) {
        continue;
      }
      int client = ::accept(listener_.socket(), nullptr, nullptr);
      if (client >= 0) {
        serve(client);
      }
    }
  }

  static bool readMore(int client, std::string& into) {
    pollfd waiting{client, POLLIN, 0};
    // A client that sends nothing for two seconds is given up, which keeps the single thread from
    // hanging on it.
    if (::poll(&waiting, 1, 2000) <= 0) {
      return false;
    }
    char buffer[4096];
    ssize_t got = ::read(client, buffer, sizeof buffer);
    if (got <= 0) {
      return false;
    }
    into.append(buffer, static_cast<std::size_t>(got));
    return true;
  }

  static bool readRequest(int client, Request& request) {
    std::string data;
    std::size_t headerEnd = std::string::npos;
    // Searches the whole text after each read, since the blank line that ends the headers can be
    // split between two reads.
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
      if (!readMore(client, data)) {
        return false;
      }
    }
    std::string head = data.substr(0, headerEnd);
    std::size_t space = head.find(' ');
    std::size_t secondSpace = head.find(' ', space + 1);
    request.method = head.substr(0, space);
    // For "GET /a?b=1 HTTP/1.0" the spaces are at 3 and 10, so 10 - 3 - 1 = 6 characters from
    // index 4 give "/a?b=1".
    request.target = head.substr(space + 1, secondSpace - space - 1);
    std::size_t length = 0;
    std::size_t lengthAt = head.find("Content-Length: ");
    if (lengthAt != std::string::npos) {
      // 16 is the length of "Content-Length: ", so the number starts right behind it. Without the
      // header the length stays 0 and no more is read for the body.
      length = std::stoul(head.substr(lengthAt + 16));
    }
    // The last read may have brought part of the body along with the headers; the 4 skips the
    // blank line's "\r\n\r\n".
    request.body = data.substr(headerEnd + 4);
    while (request.body.size() < length) {
      if (!readMore(client, request.body)) {
        return false;
      }
    }
    return true;
  }

  static void sendAll(int client, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
      // MSG_NOSIGNAL turns a connection closed by the client into an error result; otherwise
      // SIGPIPE would end the test program. A send may take just part of the data, hence the loop.
      ssize_t wrote = ::send(client, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
      if (wrote <= 0) {
        return;
      }
      sent += static_cast<std::size_t>(wrote);
    }
  }

  void serve(int client) {
    Request request;
    if (!readRequest(client, request)) {
      ::close(client);
      return;
    }
    {
      // Recorded before the reply goes out, so a test that has its answer also finds the request
      // in requests(). The lock is released before the handler runs, which lets the handler call
      // requests() without a deadlock.
      std::lock_guard lock(mutex_);
      requests_.push_back(request);
    }
    Reply reply = handler_(request);
    if (reply.silent) {
      // Kept open so that the client goes on waiting instead of seeing the connection close.
      held_.push_back(client);
      return;
    }
    std::string head = "HTTP/1.0 " + std::to_string(reply.status) + " X\r\n" + reply.headers;
    if (reply.streamBytes > 0) {
      sendAll(client, head + "\r\n");
      std::string chunk(64 * 1024, 'x');
      // Sends whole chunks of 65536 bytes, so 100000 asked for becomes two chunks, 131072 bytes.
      // Checking stopping_ lets the destructor cut a long stream short.
      for (std::size_t sent = 0; sent < reply.streamBytes && !stopping_; sent += chunk.size()) {
        sendAll(client, chunk);
      }
    } else {
      sendAll(client, head + "Content-Length: " + std::to_string(reply.body.size()) + "\r\n\r\n" + reply.body);
    }
    ::close(client);
  }

  Handler handler_;
  LoopbackListener listener_{16};
  std::atomic<bool> stopping_{false};
  std::thread thread_;
  std::vector<int> held_;
  mutable std::mutex mutex_;
  std::vector<Request> requests_;
};

}  // namespace platform::testing
