#include "WebReplyServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace fuzzing {

namespace {

constexpr int kAcceptPollMs = 20;
constexpr int kReadPollMs = 2000;
constexpr std::size_t kMostRequest = 1 << 20;
// Relayed answers kept for takeRelayed; the rest are not kept.
constexpr std::size_t kMostRelayed = 64;

bool sendAll(int socket, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    ssize_t wrote = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (wrote <= 0) {
      return false;
    }
    sent += static_cast<std::size_t>(wrote);
  }
  return true;
}

std::string lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The declared body length of a request's headers; 0 when none is given.
std::size_t contentLength(const std::string& head) {
  std::string lower = lowered(head);
  std::size_t at = lower.find("\r\ncontent-length:");
  if (at == std::string::npos) {
    return 0;
  }
  return static_cast<std::size_t>(std::strtoul(lower.c_str() + at + 17, nullptr, 10));
}

// A whole request: its head and as much body as it declares.
bool readRequest(int client, std::string& request) {
  char buffer[4096];
  while (request.size() < kMostRequest) {
    std::size_t headEnd = request.find("\r\n\r\n");
    if (headEnd != std::string::npos && request.size() >= headEnd + 4 + contentLength(request.substr(0, headEnd))) {
      return true;
    }
    pollfd waiting{client, POLLIN, 0};
    if (::poll(&waiting, 1, kReadPollMs) <= 0) {
      return false;
    }
    ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
    if (got <= 0) {
      return false;
    }
    request.append(buffer, static_cast<std::size_t>(got));
  }
  return false;
}

// The request as it came, but asking the server to close after answering.
std::string closingRequest(const std::string& request) {
  std::size_t headEnd = request.find("\r\n\r\n");
  std::string head = request.substr(0, headEnd);
  std::string out;
  std::size_t start = 0;
  while (start <= head.size()) {
    std::size_t end = head.find("\r\n", start);
    std::string line = head.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (lowered(line).rfind("connection:", 0) != 0) {
      out += line + "\r\n";
    }
    if (end == std::string::npos) {
      break;
    }
    start = end + 2;
  }
  return out + "Connection: close\r\n\r\n" + request.substr(headEnd + 4);
}

bool sayable(const std::string& header) {
  std::string lower = lowered(header);
  return header.find(':') != std::string::npos && lower.rfind("content-length", 0) != 0 &&
         lower.rfind("transfer-encoding", 0) != 0 && lower.rfind("connection", 0) != 0 &&
         header.find_first_of("\r\n") == std::string::npos;
}

}  // namespace

std::string replyBytes(const WebReply& reply) {
  std::string bytes = "HTTP/1.1 " + std::to_string(reply.status) + " Reply\r\n";
  for (const std::string& header : reply.headers) {
    if (sayable(header)) {
      bytes += header + "\r\n";
    }
  }
  bytes += "Content-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
  return bytes + reply.body;
}

WebReplyServer::WebReplyServer() = default;

WebReplyServer::~WebReplyServer() {
  stopping_ = true;
  if (thread_.joinable()) {
    thread_.join();
  }
  if (listener_ >= 0) {
    ::close(listener_);
  }
}

bool WebReplyServer::start() {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  if (listener_ < 0) {
    return false;
  }
  int on = 1;
  ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 64) != 0) {
    return false;
  }
  socklen_t length = sizeof address;
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { serve(); });
  return true;
}

std::string WebReplyServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

void WebReplyServer::setReplies(std::vector<WebReply> replies) {
  std::lock_guard<std::mutex> lock(mutex_);
  replies_ = std::move(replies);
  next_ = 0;
  answered_ = 0;
}

bool WebReplyServer::nextReply(WebReply& reply) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (replies_.empty()) {
    return false;
  }
  reply = replies_[next_ % replies_.size()];
  ++next_;
  return true;
}

void WebReplyServer::serve() {
  while (!stopping_) {
    pollfd waiting{listener_, POLLIN, 0};
    if (::poll(&waiting, 1, kAcceptPollMs) <= 0) {
      continue;
    }
    int client = ::accept(listener_, nullptr, nullptr);
    if (client >= 0) {
      handle(client);
      ::close(client);
    }
  }
}

void WebReplyServer::handle(int client) {
  std::string request;
  if (!readRequest(client, request)) {
    return;
  }

  WebReply reply;
  if (nextReply(reply)) {
    ++answered_;
    sendAll(client, replyBytes(reply));
    return;
  }
  relay(client, request);
}

void WebReplyServer::relay(int client, const std::string& request) {
  int upstream = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(passPort_.load());
  if (upstream < 0 || ::connect(upstream, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    if (upstream >= 0) {
      ::close(upstream);
    }
    return;
  }
  std::string answer;
  if (sendAll(upstream, closingRequest(request))) {
    char buffer[8192];
    pollfd waiting{upstream, POLLIN, 0};
    while (!stopping_ && ::poll(&waiting, 1, kReadPollMs) > 0) {
      ssize_t got = ::recv(upstream, buffer, sizeof buffer, 0);
      if (got <= 0 || !sendAll(client, std::string(buffer, static_cast<std::size_t>(got)))) {
        break;
      }
      answer.append(buffer, static_cast<std::size_t>(got));
    }
  }
  ::close(upstream);
  std::lock_guard<std::mutex> lock(mutex_);
  if (relayed_.size() < kMostRelayed) {
    relayed_.push_back(std::move(answer));
  }
}

std::vector<std::string> WebReplyServer::takeRelayed() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::string> taken;
  taken.swap(relayed_);
  return taken;
}

}  // namespace fuzzing
