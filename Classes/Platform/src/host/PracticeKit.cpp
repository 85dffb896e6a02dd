/*
 * Posts kit commands and host payments over HTTP and passes the answers to the installed
 * HostEntries. The two send methods only queue a request; the result arrives later in the matching
 * callback. A failed command is only logged, whereas a failed payment is still reported, as
 * kPayFailed.
 */
#include "Platform/host/PracticeKit.h"

#include "Platform/core/Log.h"
#include "Platform/host/HostEntries.h"
#include "Platform/http/HttpClient.h"

namespace platform {
namespace {

constexpr const char* kHostPayPath = "/hostpay";

// Cuts white space at the end only: "1\r\n" becomes "1", " 1" stays as it is, and text of nothing
// but white space becomes empty.
std::string trimmed(const std::string& text) {
  std::size_t end = text.find_last_not_of(" \r\n\t");
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

}  // namespace

bool PracticeKit::sendCommand(const std::string& json) {
  HttpRequest request;
  request.method = HttpRequest::Method::Post;
  request.url = address_;
  request.body = json;
  request.contentType = "application/json";
  request.tag = kCommandTag;
  request.callback = HttpCallback(this, &PracticeKit::onCommandAnswer);
  return HttpClient::shared().send(std::move(request));
}

bool PracticeKit::pay(const std::string& payText) {
  HttpRequest request;
  request.method = HttpRequest::Method::Post;
  // The path is appended as it stands, so an address ending in "/kit" gives "/kit/hostpay".
  request.url = address_ + kHostPayPath;
  request.body = payText;
  request.contentType = "text/plain; charset=utf-8";
  request.tag = kHostPayTag;
  request.callback = HttpCallback(this, &PracticeKit::onPayAnswer);
  return HttpClient::shared().send(std::move(request));
}

void PracticeKit::onCommandAnswer(const HttpResponse& response) {
  HostEntries* entries = HostEntries::installed();
  if (!response.succeeded() || response.body.empty() || entries == nullptr) {
    // Without an answer the kit reports nothing, as a kit that was never
    // reached: the purchase stays unpaid.
    Log::write("the practice kit did not answer (status %d)", response.status);
    return;
  }
  entries->onSDKRequest(response.body);
}

void PracticeKit::onPayAnswer(const HttpResponse& response) {
  HostEntries* entries = HostEntries::installed();
  if (entries == nullptr) {
    return;
  }
  std::string result = response.succeeded() ? trimmed(response.body) : std::string(kPayFailed);
  // A successful response with a blank body also counts as failed, so payResponse() never receives
  // empty text from here.
  entries->payResponse(result.empty() ? std::string(kPayFailed) : result);
}

}  // namespace platform
