#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include <asio/io_context.hpp>

namespace practice {

struct WebRequest {
  std::string method;
  std::string path;
  std::map<std::string, std::string> query;  // decoded
  std::string body;
  std::string param(const std::string& name) const;
};

struct WebReply {
  int status = 200;
  std::string body;
  std::string contentType = "text/plain; charset=utf-8";
};

// The web services on loopback. Requests arrive on the HTTP library's
// threads and are handed to the service's io_context, so handlers run on the
// service's thread like everything else; the HTTP thread waits (bounded) for
// the answer.
class WebServer {
 public:
  using Handler = std::function<WebReply(const WebRequest&)>;

  // Port 0 takes a free port.
  WebServer(asio::io_context& io, std::uint16_t port);
  ~WebServer();
  WebServer(const WebServer&) = delete;
  WebServer& operator=(const WebServer&) = delete;

  bool listening() const { return port_ != 0; }
  std::uint16_t port() const { return port_; }
  std::string baseUrl() const;

  // Exact paths ("/version.xml"); a path may be served by GET and POST.
  void get(const std::string& path, Handler handler);
  void post(const std::string& path, Handler handler);
  // Requests currently waiting for the service's thread.
  int pending() const { return pending_.load(); }
  void stop();

 private:
  struct Impl;
  WebReply handle(const std::string& key, const WebRequest& request);

  asio::io_context& io_;
  std::unique_ptr<Impl> impl_;
  std::map<std::string, Handler> handlers_;
  std::uint16_t port_ = 0;
  std::thread thread_;
  std::atomic<int> pending_{0};
};

}  // namespace practice
