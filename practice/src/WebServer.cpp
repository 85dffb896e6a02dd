/*
 * Answers HTTP on loopback while running the handlers on the service's thread. The HTTP library
 * calls serve on threads of its own; handle() posts the request to the io_context and waits for
 * the reply. handlers_ is thus looked up only from posted work.
 */
#include "WebServer.h"

#include <httplib.h>

#include <asio/post.hpp>
#include <chrono>
#include <cstdio>
#include <future>

namespace practice {
namespace {

// The longest an HTTP thread waits for the service before it answers 503.
constexpr auto kServiceWait = std::chrono::seconds(20);

WebRequest toRequest(const httplib::Request& request) {
  WebRequest out;
  out.method = request.method;
  out.path = request.path;
  for (const auto& [name, value] : request.params) {
    out.query.emplace(name, value);
  }
  out.body = request.body;
  return out;
}

}  // namespace

struct WebServer::Impl {
  httplib::Server server;
};

std::string WebRequest::param(const std::string& name) const {
  auto found = query.find(name);
  return found == query.end() ? std::string() : found->second;
}

WebServer::WebServer(asio::io_context& io, std::uint16_t port) : io_(io), impl_(std::make_unique<Impl>()) {
  auto serve = [this](const httplib::Request& request, httplib::Response& response) {
    WebReply reply = handle(request.method + " " + request.path, toRequest(request));
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType);
  };
  // Both methods accept any path here; handle() picks the handler or answers 404.
  impl_->server.Get(".*", serve);
  impl_->server.Post(".*", serve);
  // Limits a request body to 1,048,576 bytes.
  impl_->server.set_payload_max_length(1 << 20);
  int bound = port == 0 ? impl_->server.bind_to_any_port("127.0.0.1") : port;
  if (port != 0 && !impl_->server.bind_to_port("127.0.0.1", port)) {
    bound = -1;
  }
  if (bound <= 0) {
    std::fprintf(stderr, "web services: cannot listen on 127.0.0.1:%u\n", port);
    // No thread has been started at this point, so stop() has nothing to join.
    return;
  }
  port_ = static_cast<std::uint16_t>(bound);
  thread_ = std::thread([this] { impl_->server.listen_after_bind(); });
  // A stop() that came before the listening loop began would be missed and
  // the loop would never end: wait (bounded) until it runs.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!impl_->server.is_running() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::yield();
  }
}

WebServer::~WebServer() { stop(); }

std::string WebServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

// The key joins method and path, as in "GET /list", and must match the one serve builds.
void WebServer::get(const std::string& path, Handler handler) { handlers_["GET " + path] = std::move(handler); }

void WebServer::post(const std::string& path, Handler handler) { handlers_["POST " + path] = std::move(handler); }

void WebServer::stop() {
  // False once joined, so the destructor may follow an explicit stop().
  if (thread_.joinable()) {
    impl_->server.stop();
    thread_.join();
  }
}

WebReply WebServer::handle(const std::string& key, const WebRequest& request) {
  // Shared with the posted work, which may still run and set the reply after the waiting thread
  // has given up.
  auto promise = std::make_shared<std::promise<WebReply>>();
  std::future<WebReply> answer = promise->get_future();
  ++pending_;
  // Key and request are captured by value for the same reason: the caller's copies may be gone.
  asio::post(io_, [this, key, request, promise] {
    auto found = handlers_.find(key);
    WebReply reply;
    if (found == handlers_.end()) {
      reply.status = 404;
      reply.body = "not found";
    } else {
      reply = found->second(request);
    }
    // Lowered before the reply is released, so an answered request no longer counts as pending.
    --pending_;
    promise->set_value(std::move(reply));
  });
  // Calling this on the thread that polls the io_context would block the very work it waits for.
  if (answer.wait_for(kServiceWait) != std::future_status::ready) {
    return WebReply{503, "service busy"};
  }
  return answer.get();
}

}  // namespace practice
