#include "Platform/http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <vector>

#include "Platform/core/Log.h"

namespace platform {
namespace {

constexpr long kMostRedirects = 5;
// waitForActivity never blocks a frame for longer than this.
constexpr int kLongestWaitMs = 5000;
constexpr const char* kAllowedSchemes = "http,https";

struct UrlFree {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlFree>;

std::string urlPart(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, 0) != CURLUE_OK || text == nullptr) {
    return {};
  }
  std::string copy = text;
  curl_free(text);
  return copy;
}

UrlHandle parseUrl(std::string_view address) {
  UrlHandle url(curl_url());
  if (!url || curl_url_set(url.get(), CURLUPART_URL, std::string(address).c_str(), 0) != CURLUE_OK) {
    return nullptr;
  }
  return url;
}

bool isWebScheme(CURLU* url) {
  std::string scheme = urlPart(url, CURLUPART_SCHEME);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  return scheme == "http" || scheme == "https";
}

int failureStatus(CURLcode result, bool tooLarge) {
  switch (result) {
    case CURLE_OPERATION_TIMEDOUT:
      return kHttpTimedOut;
    case CURLE_FILESIZE_EXCEEDED:
      return kHttpReplyTooLarge;
    case CURLE_WRITE_ERROR:
      return tooLarge ? kHttpReplyTooLarge : kHttpTransportFailed;
    case CURLE_PEER_FAILED_VERIFICATION:
      return kHttpCertificateRejected;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
      return kHttpRefusedUrl;
    default:
      return kHttpTransportFailed;
  }
}

struct Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  HttpRequest request;
  std::string address;  // loggable
  std::string received;
  std::size_t largest = 0;
  bool tooLarge = false;

  ~Transfer() {
    curl_slist_free_all(headers);
    curl_easy_cleanup(easy);
  }

  static std::size_t receive(char* data, std::size_t size, std::size_t count, void* self) {
    auto* transfer = static_cast<Transfer*>(self);
    std::size_t bytes = size * count;
    if (transfer->received.size() + bytes > transfer->largest) {
      // Returning short makes curl end the transfer with a write error.
      transfer->tooLarge = true;
      return 0;
    }
    transfer->received.append(data, bytes);
    return bytes;
  }
};

struct Answer {
  HttpCallback callback;
  HttpResponse response;
};

// The address, the schemes and redirects allowed, the limits and the
// certificate checks of one transfer, and where its reply goes.
void setTransferOptions(Transfer& transfer, const HttpClient::Limits& limits, const std::string& certificateFile) {
  CURL* easy = transfer.easy;
  curl_easy_setopt(easy, CURLOPT_URL, transfer.request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kAllowedSchemes);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedSchemes);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.largestReply));
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!certificateFile.empty()) {
    curl_easy_setopt(easy, CURLOPT_CAINFO, certificateFile.c_str());
  }
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
}

// The request's own headers and, for a POST, its content type and body.
void setRequestContent(Transfer& transfer) {
  CURL* easy = transfer.easy;
  const HttpRequest& queued = transfer.request;
  for (const std::string& header : queued.headers) {
    transfer.headers = curl_slist_append(transfer.headers, header.c_str());
  }
  if (queued.method == HttpRequest::Method::Post) {
    std::string contentType = "Content-Type: " + queued.contentType;
    transfer.headers = curl_slist_append(transfer.headers, contentType.c_str());
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(queued.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, queued.body.data());
  }
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
}

}  // namespace

struct HttpClient::Impl {
  CURLM* multi = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers;
  // Answers known without a transfer (refused addresses), for the next poll.
  std::vector<Answer> ready;
};

HttpClient& HttpClient::shared() {
  static HttpClient client;
  return client;
}

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
  static std::once_flag initialised;
  std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  impl_->multi = curl_multi_init();
}

HttpClient::~HttpClient() {
  cancelAll();
  curl_multi_cleanup(impl_->multi);
}

std::string HttpClient::loggableAddress(std::string_view address) {
  UrlHandle url = parseUrl(address);
  if (!url) {
    return "(unreadable address)";
  }
  return urlPart(url.get(), CURLUPART_HOST) + urlPart(url.get(), CURLUPART_PATH);
}

bool HttpClient::get(std::string url, std::string tag, HttpCallback callback) {
  HttpRequest request;
  request.url = std::move(url);
  request.tag = std::move(tag);
  request.callback = std::move(callback);
  return send(std::move(request));
}

bool HttpClient::post(std::string url, std::string body, std::string tag, HttpCallback callback) {
  HttpRequest request;
  request.method = HttpRequest::Method::Post;
  request.url = std::move(url);
  request.body = std::move(body);
  request.tag = std::move(tag);
  request.callback = std::move(callback);
  return send(std::move(request));
}

bool HttpClient::send(HttpRequest request) {
  std::string address = loggableAddress(request.url);
  if (impl_->multi == nullptr || pendingCount() >= limits_.mostPending) {
    Log::write("web request to %s not queued: too many in flight", address.c_str());
    return false;
  }
  UrlHandle url = parseUrl(request.url);
  if (!url || !isWebScheme(url.get())) {
    Log::write("web request refused: %s is not an http or https address", address.c_str());
    impl_->ready.push_back(Answer{request.callback, HttpResponse{kHttpRefusedUrl, request.tag, {}}});
    return true;
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->easy = curl_easy_init();
  if (transfer->easy == nullptr) {
    Log::write("web request to %s not queued: no transfer", address.c_str());
    return false;
  }
  transfer->address = address;
  transfer->largest = limits_.largestReply;
  transfer->request = std::move(request);
  setTransferOptions(*transfer, limits_, certificateFile_);
  setRequestContent(*transfer);
  if (curl_multi_add_handle(impl_->multi, transfer->easy) != CURLM_OK) {
    Log::write("web request to %s not queued", address.c_str());
    return false;
  }
  impl_->transfers.push_back(std::move(transfer));
  return true;
}

std::size_t HttpClient::poll() {
  std::vector<Answer> answers;
  answers.swap(impl_->ready);
  if (!impl_->transfers.empty()) {
    int running = 0;
    curl_multi_perform(impl_->multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(impl_->multi, &left)) {
      if (message->msg != CURLMSG_DONE) {
        continue;
      }
      auto found = std::find_if(impl_->transfers.begin(), impl_->transfers.end(),
                                [message](const auto& transfer) { return transfer->easy == message->easy_handle; });
      if (found == impl_->transfers.end()) {
        continue;
      }
      Transfer& transfer = **found;
      HttpResponse response;
      response.tag = transfer.request.tag;
      if (message->data.result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        response.body = std::move(transfer.received);
      } else {
        response.status = failureStatus(message->data.result, transfer.tooLarge);
        Log::write("web request to %s failed: %s", transfer.address.c_str(), curl_easy_strerror(message->data.result));
      }
      answers.push_back(Answer{transfer.request.callback, std::move(response)});
      curl_multi_remove_handle(impl_->multi, transfer.easy);
      impl_->transfers.erase(found);
    }
  }
  // Callbacks run last: they may send new requests.
  for (const Answer& answer : answers) {
    if (answer.callback) {
      answer.callback(answer.response);
    }
  }
  return answers.size();
}

bool HttpClient::waitForActivity(int ms) {
  if (!impl_->ready.empty()) {
    return true;
  }
  if (impl_->transfers.empty()) {
    return false;
  }
  int numberReady = 0;
  curl_multi_poll(impl_->multi, nullptr, 0, std::clamp(ms, 0, kLongestWaitMs), &numberReady);
  return true;
}

std::size_t HttpClient::pendingCount() const { return impl_->transfers.size() + impl_->ready.size(); }

void HttpClient::cancelAll() {
  for (const auto& transfer : impl_->transfers) {
    curl_multi_remove_handle(impl_->multi, transfer->easy);
  }
  impl_->transfers.clear();
  impl_->ready.clear();
}

}  // namespace platform
