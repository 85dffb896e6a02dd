/*
 * Gives the reward windows one way to send a GET behind the waiting box, and small helpers to
 * build request fields and read reply fields. A request that is queued leaves the waiting box up,
 * so the callback has to take it down on success and on failure alike. The number helpers accept a
 * field only as a whole.
 */
#include "ShopRewards/rewards/RewardRequests.h"

#include <charconv>

#include "AppFrame/dialogs/CommonLayout.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/text/StringUtils.h"
#include "Platform/core/Log.h"
#include "Platform/http/HttpClient.h"

namespace rewards {

int myChrId() { return PlayerManager::Singleton()->m_nChrDBID; }

bool sendGet(const std::string& url, const std::string& tag, platform::HttpCallback callback, const char* waitText) {
  CommonLayout* common = CommonLayout::singleton();
  if (waitText != nullptr && common != nullptr) {
    common->showWaiting(waitText, true);
  }
  bool queued = platform::HttpClient::shared().get(url, tag, std::move(callback));
  if (!queued) {
    // The address is not logged: it may carry a digest.
    platform::Log::write("rewards: the %s request could not be sent", tag.c_str());
    // No callback will come for a request that was not queued, so the box is closed here;
    // otherwise it would stay up.
    if (waitText != nullptr && common != nullptr) {
      common->hideWaiting();
    }
  }
  return queued;
}

std::string encoded(const std::string& text) {
  std::string out;
  URLEncode(text, out);
  return out;
}

std::vector<std::string> splitText(const std::string& text, const char* separator) {
  std::vector<std::string> parts;
  split(text, separator, parts);
  return parts;
}

bool isDecimal(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  // from_chars takes a minus sign but no plus sign or leading space, and stops at the first
  // character it cannot use. So "-5" passes, while "12a", "+5" and numbers too large for an int do
  // not.
  auto [stop, error] = std::from_chars(text.data(), end, value);
  return !text.empty() && error == std::errc{} && stop == end;
}

int decimalOr(const std::string& text, int fallback) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc{} || stop != end) {
    return fallback;
  }
  return value;
}

}  // namespace rewards
