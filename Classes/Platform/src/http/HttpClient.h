#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/http/HttpRequest.h"

namespace platform {

// Asynchronous web requests over http and https. Transfers advance only in
// poll(), which the host calls once a frame, so every answer reaches its
// callback on the frame thread. Certificates are checked; replies are
// bounded in size and time; other schemes are refused with kHttpRefusedUrl.
// Logs name a request's host and path only: queries and bodies carry
// credentials.
class HttpClient {
 public:
  struct Limits {
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 30000;
    std::size_t largestReply = 4u << 20;
    std::size_t mostPending = 64;
  };

  static HttpClient& shared();
  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  void setLimits(const Limits& limits) { limits_ = limits; }
  const Limits& limits() const { return limits_; }
  // Trusted certificates for https, in place of the system's (a PEM file).
  void setCertificateFile(std::string path) { certificateFile_ = std::move(path); }

  // Whether the request could be queued; false (logged) when the transfer
  // could not be set up or too many are in flight. A queued request always
  // gets exactly one answer, a refused address included.
  bool send(HttpRequest request);
  bool get(std::string url, std::string tag, HttpCallback callback);
  bool post(std::string url, std::string body, std::string tag, HttpCallback callback);

  // Advances the transfers without blocking and delivers what has finished.
  // Returns how many answers were delivered.
  std::size_t poll();
  // Blocks until a transfer has something to do or ms pass (bounded), for a
  // driver that has nothing else to wait on. False when nothing is pending.
  bool waitForActivity(int ms);
  std::size_t pendingCount() const;
  // Drops every transfer without an answer (at shutdown).
  void cancelAll();

  // "host/path" of an address, without scheme, credentials, query or
  // fragment; what logs may show.
  static std::string loggableAddress(std::string_view url);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  Limits limits_;
  std::string certificateFile_;
};

}  // namespace platform
