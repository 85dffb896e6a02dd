#pragma once

#include <string>

namespace platform {

// Why a request got no answer from its server. Each is reported as a
// negative status, so that every caller's "status other than 200 is a
// failure" rule holds without knowing them.
enum HttpFailure : int {
  kHttpRefusedUrl = -1,       // not an http or https address
  kHttpTransportFailed = -2,  // no connection, or it broke
  kHttpTimedOut = -3,
  kHttpReplyTooLarge = -4,
  kHttpCertificateRejected = -5,
};

// The answer to one request, as handed to its callback on the frame thread.
struct HttpResponse {
  int status = 0;  // the HTTP status, or an HttpFailure
  std::string tag;
  std::string body;

  bool succeeded() const { return status == 200; }
  // What went wrong, for a log line: the failure kind of a negative status,
  // else the server's body (which may be empty).
  const char* errorText() const {
    switch (status) {
      case kHttpRefusedUrl:
        return "refused address";
      case kHttpTransportFailed:
        return "transfer failed";
      case kHttpTimedOut:
        return "timed out";
      case kHttpReplyTooLarge:
        return "reply too large";
      case kHttpCertificateRejected:
        return "certificate rejected";
      default:
        return body.c_str();
    }
  }
};

}  // namespace platform
