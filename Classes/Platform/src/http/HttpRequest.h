#pragma once

#include <string>
#include <vector>

#include "Platform/core/Callback.h"
#include "Platform/http/HttpResponse.h"

namespace platform {

using HttpCallback = Callback<void(const HttpResponse& response)>;

// One GET or POST. The tag comes back with the answer so that one window can
// tell its requests apart.
struct HttpRequest {
  enum class Method { Get, Post };

  Method method = Method::Get;
  std::string url;
  std::string tag;
  std::string body;  // POST only
  std::string contentType = "application/x-www-form-urlencoded";
  std::vector<std::string> headers;  // "Name: value"
  HttpCallback callback;
};

}  // namespace platform
