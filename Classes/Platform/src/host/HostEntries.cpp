/*
 * Lets a host call into the client by entry name with text arguments. A bridge object registers
 * itself through install(), and call() looks the name up in a fixed table, checks the argument
 * count and runs the stored function on that object. The table's functions adapt member functions
 * of different shapes to one signature: text in, optional text out. An empty optional means the
 * call was refused, while empty text means it ran and had nothing to report.
 */
#include "Platform/host/HostEntries.h"

#include <atomic>
#include <charconv>
#include <functional>
#include <map>

namespace platform {
namespace {

// Atomic because entries may arrive on a different thread from the one that installs the bridge.
// Only the pointer is kept, so the bridge stays owned by whoever installed it.
std::atomic<HostEntries*>& installedEntries() {
  static std::atomic<HostEntries*> entries{nullptr};
  return entries;
}

using Args = std::vector<std::string>;

struct Entry {
  // Must equal the number of arguments that run reads, since run indexes args without checking its
  // size.
  std::size_t arity;
  std::function<std::optional<std::string>(HostEntries&, const Args&)> run;
};

// Accepts only text that is a whole decimal int: "80" gives 80 and "-5" gives -5, while "80%",
// "+5", " 5", an empty text and a number too large for int give nothing.
std::optional<int> parseInt(const std::string& text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

// An entry without a result answers with empty text.
template <class Member>
Entry noResult(std::size_t arity, Member member) {
  return Entry{arity, [member](HostEntries& entries, const Args& args) -> std::optional<std::string> {
                 // The member's own signature picks the branch at compile time, so a member taking
                 // two texts must be registered with arity 2 for args[1] to exist.
                 if constexpr (std::is_invocable_v<Member, HostEntries&>) {
                   std::invoke(member, entries);
                 } else if constexpr (std::is_invocable_v<Member, HostEntries&, const std::string&>) {
                   std::invoke(member, entries, args[0]);
                 } else {
                   std::invoke(member, entries, args[0], args[1]);
                 }
                 return std::string();
               }};
}

template <class Member>
Entry textResult(Member member) {
  return Entry{0, [member](HostEntries& entries, const Args&) -> std::optional<std::string> {
                 return std::invoke(member, entries);
               }};
}

template <class Member>
Entry numberResult(Member member) {
  return Entry{0, [member](HostEntries& entries, const Args&) -> std::optional<std::string> {
                 // The overload of to_string follows the member's return type, so gameChrId()
                 // keeps its full long long range.
                 return std::to_string(std::invoke(member, entries));
               }};
}

const std::map<std::string, Entry, std::less<>>& entryTable() {
  // The transparent std::less<> lets find() take a string_view without building a std::string.
  static const std::map<std::string, Entry, std::less<>> table = {
      {"nativeLogin", noResult(1, &HostEntries::nativeLogin)},
      {"getAccessToken360", textResult(&HostEntries::getAccessToken360)},
      {"getQihooUserId", textResult(&HostEntries::getQihooUserId)},
      {"gameAccount", textResult(&HostEntries::gameAccount)},
      {"gameID", numberResult(&HostEntries::gameID)},
      {"getGameID", numberResult(&HostEntries::getGameID)},
      {"gameChrId", numberResult(&HostEntries::gameChrId)},
      {"backLogin", noResult(0, &HostEntries::backLogin)},
      {"setGameVolume", Entry{1,
                              [](HostEntries& entries, const Args& args) -> std::optional<std::string> {
                                std::optional<int> volume = parseInt(args[0]);
                                if (!volume) {
                                  return std::nullopt;
                                }
                                entries.setGameVolume(*volume);
                                return std::string();
                              }}},
      {"onGameResume", noResult(0, &HostEntries::onGameResume)},
      {"payResponse", noResult(1, &HostEntries::payResponse)},
      {"smsPayStart", noResult(0, &HostEntries::smsPayStart)},
      {"smsPayEnd", noResult(1, &HostEntries::smsPayEnd)},
      {"smsCMCCAuthCode", noResult(1, &HostEntries::smsCMCCAuthCode)},
      {"setPushUserId", noResult(2, &HostEntries::setPushUserId)},
      {"loginRequest360", noResult(2, &HostEntries::loginRequest360)},
      {"loginRequestBaidu", noResult(2, &HostEntries::loginRequestBaidu)},
      {"loginRequestQifan", noResult(2, &HostEntries::loginRequestQifan)},
      {"loginRequestAndGame", noResult(2, &HostEntries::loginRequestAndGame)},
      {"onShareToQQComplete", noResult(1, &HostEntries::onShareToQQComplete)},
      {"shareResponse", noResult(1, &HostEntries::shareResponse)},
      {"onSDKRequest", Entry{1,
                             [](HostEntries& entries, const Args& args) -> std::optional<std::string> {
                               return std::to_string(entries.onSDKRequest(args[0]));
                             }}},
  };
  return table;
}

}  // namespace

void HostEntries::install(HostEntries* entries) { installedEntries().store(entries); }

HostEntries* HostEntries::installed() { return installedEntries().load(); }

std::optional<std::string> HostEntries::call(std::string_view name, const std::vector<std::string>& args) {
  // Loaded once, so the null check and the call below use the same pointer even if install() runs
  // in between.
  HostEntries* entries = installed();
  auto found = entryTable().find(name);
  if (entries == nullptr || found == entryTable().end() || found->second.arity != args.size()) {
    return std::nullopt;
  }
  return found->second.run(*entries, args);
}

}  // namespace platform
