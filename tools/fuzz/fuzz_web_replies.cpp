// Arbitrary replies to the client's web requests. A web server of the
// target's own stands in front of the practice service's: the client is
// started and logged in through it, then for each input it answers every
// request with the input's replies in turn (any status, extra headers and
// any body; the length is always true so that no transfer waits for bytes
// that never come) while the input opens the windows that ask: the login
// again (version, notices, activities), the shops, the leaderboard, the
// lottery, the promotion, the feedback, and taps on whatever the screen
// shows. Between inputs requests pass on to the practice service again.
//
// MAHJONG_FUZZ_RECORD=<folder> writes seed inputs instead of fuzzing: for
// each window that asks, the service's own answers to its requests, in this
// target's input form, one file a window; then the program ends.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "AppFrame/dialogs/CommonLayout.h"
#include "Platform/http/HttpClient.h"
#include "src/PracticeService.h"
#include "src/WebServer.h"
#include "support/FuzzClient.h"
#include "support/FuzzInput.h"
#include "support/FuzzSeed.h"
#include "support/WebReplyServer.h"

namespace {

enum class Opener {
  kLogin,
  kGameShop,
  kLeaderboard,
  kLeaderboardQuery,
  kLottery,
  kPromotion,
  kActivities,
  kFeedback,
  kCasino,
  kTap,
  kCount
};

constexpr int kMostReplies = 8;
constexpr int kMostHeaders = 4;
constexpr std::size_t kMostHeader = 80;
constexpr std::size_t kMostBody = 8192;
constexpr int kMostOpeners = 4;
constexpr int kAnswerMs = 1500;
constexpr int kLowestStatus = 100;
constexpr int kHighestStatus = 599;
// Statuses the client is most likely to look at, picked more often than
// the rest of the range.
const int kCommonStatuses[] = {200, 200, 200, 204, 301, 302, 304, 400, 403, 404, 500, 502, 503};
const char* const kContentTypes[] = {"Content-Type: text/xml; charset=utf-8", "Content-Type: application/json",
                                     "Content-Type: text/plain", "Content-Type: image/png",
                                     "Content-Type: text/html; charset=gbk"};

fuzzing::WebReplyServer* server = nullptr;
fuzzing::FuzzClient* client = nullptr;

fuzzing::WebReply replyFrom(FuzzedDataProvider& input) {
  fuzzing::WebReply reply;
  reply.status = input.ConsumeBool() ? input.PickValueInArray(kCommonStatuses)
                                     : input.ConsumeIntegralInRange<int>(kLowestStatus, kHighestStatus);
  if (input.ConsumeBool()) {
    reply.headers.push_back(input.PickValueInArray(kContentTypes));
  }
  int headers = input.ConsumeIntegralInRange<int>(0, kMostHeaders);
  for (int header = 0; header < headers; ++header) {
    reply.headers.push_back(input.ConsumeRandomLengthString(kMostHeader));
  }
  reply.body = input.ConsumeRandomLengthString(kMostBody);
  return reply;
}

void open(Opener opener, FuzzedDataProvider& input, int& waitLeftMs) {
  CommonLayout* layout = CommonLayout::singleton();
  switch (opener) {
    case Opener::kLogin:
      client->logInAgain();
      break;
    case Opener::kGameShop:
      layout->onBtnGameShopClick(nullptr, {});
      break;
    case Opener::kLeaderboard:
      layout->showLeaderboard();
      break;
    case Opener::kLeaderboardQuery:
      layout->queryLeaderboard();
      break;
    case Opener::kLottery:
      layout->showLottery();
      break;
    case Opener::kPromotion:
      layout->showPromotion();
      break;
    case Opener::kActivities:
      layout->requestActivitiesAtLogin();
      break;
    case Opener::kFeedback:
      layout->onBtnFeedbackClick(nullptr, {});
      break;
    case Opener::kCasino:
      client->reach(fuzzing::Scene::kCasino);
      break;
    case Opener::kTap:
    case Opener::kCount:
      fuzzing::playOneEvent(client->session(), input, waitLeftMs);
      break;
  }
  client->settle(kAnswerMs);
}

// --- recording seeds ---------------------------------------------------------

const char* const kOpenerNames[] = {"login",   "game_shop", "leaderboard", "leaderboard_query",
                                    "lottery", "promotion", "activities",  "feedback",
                                    "casino"};

template <class T, std::size_t N>
int indexIn(const T (&values)[N], const T& value) {
  for (std::size_t index = 0; index < N; ++index) {
    if (values[index] == value) {
      return static_cast<int>(index);
    }
  }
  return -1;
}

// A relayed answer as the reply the input would give: its status, its
// content type when it is one of ours, and its body.
void writeReply(fuzzing::SeedWriter& seed, const std::string& answer) {
  std::size_t space = answer.find(' ');
  int status = space == std::string::npos ? 200 : std::atoi(answer.c_str() + space + 1);
  status = std::clamp(status, kLowestStatus, kHighestStatus);
  int common = indexIn(kCommonStatuses, status);
  seed.boolean(common >= 0);
  if (common >= 0) {
    seed.number(0, std::size(kCommonStatuses) - 1, static_cast<std::uint64_t>(common));
  } else {
    seed.number(kLowestStatus, kHighestStatus, static_cast<std::uint64_t>(status));
  }
  std::size_t end = answer.find("\r\n\r\n");
  std::string head = answer.substr(0, end);
  int type = -1;
  for (std::size_t index = 0; index < std::size(kContentTypes); ++index) {
    if (head.find(kContentTypes[index]) != std::string::npos) {
      type = static_cast<int>(index);
    }
  }
  seed.boolean(type >= 0);
  if (type >= 0) {
    seed.number(0, std::size(kContentTypes) - 1, static_cast<std::uint64_t>(type));
  }
  seed.number(0, kMostHeaders, 0);
  std::string body = end == std::string::npos ? std::string() : answer.substr(end + 4);
  seed.text(body, kMostBody);
}

void writeSeed(const std::filesystem::path& folder, const std::string& name, Opener opener,
               const std::vector<std::string>& answers) {
  if (answers.empty()) {
    std::fprintf(stderr, "record: %s asked nothing\n", name.c_str());
    return;
  }
  std::size_t count = std::min<std::size_t>(answers.size(), kMostReplies);
  fuzzing::SeedWriter seed;
  seed.boolean(true);
  seed.number(1, kMostReplies, count);
  for (std::size_t index = 0; index < count; ++index) {
    writeReply(seed, answers[index]);
  }
  seed.number(1, kMostOpeners, 1);
  seed.number(0, static_cast<int>(Opener::kCount) - 1, static_cast<std::uint64_t>(opener));
  std::string bytes = seed.bytes();
  std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << bytes;
  std::fprintf(stderr, "record: %s, %zu answers, %zu bytes\n", name.c_str(), count, bytes.size());
}

void recordOpener(const std::filesystem::path& folder, Opener opener) {
  client->reach(fuzzing::Scene::kLobby);
  client->step(kAnswerMs);
  server->takeRelayed();
  FuzzedDataProvider none(nullptr, 0);
  int waitLeftMs = fuzzing::kMostWaitPerInputMs;
  open(opener, none, waitLeftMs);
  writeSeed(folder, kOpenerNames[static_cast<int>(opener)], opener, server->takeRelayed());
}

// The answers of the first login, which asks the most, are replayed at a
// login through the form.
void recordSeeds(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  writeSeed(folder, "first_login", Opener::kLogin, server->takeRelayed());
  for (int opener = 0; opener < static_cast<int>(Opener::kTap); ++opener) {
    recordOpener(folder, static_cast<Opener>(opener));
  }
  std::exit(0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::silenceLogs();
  server = new fuzzing::WebReplyServer();
  if (!server->start()) {
    std::abort();
  }
  desktop::Options options;
  options.web = server->baseUrl();
  client = new fuzzing::FuzzClient(options);
  if (!client->start()) {
    std::abort();
  }
  server->passTo(client->session().service()->web().port());
  if (!client->logIn()) {
    std::abort();
  }
  if (const char* folder = std::getenv("MAHJONG_FUZZ_RECORD")) {
    recordSeeds(folder);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  if (!client->reach(input.ConsumeBool() ? fuzzing::Scene::kLobby : fuzzing::Scene::kRoom)) {
    return 0;
  }
  std::vector<fuzzing::WebReply> replies;
  int count = input.ConsumeIntegralInRange<int>(1, kMostReplies);
  for (int reply = 0; reply < count; ++reply) {
    replies.push_back(replyFrom(input));
  }
  server->setReplies(std::move(replies));
  int openers = input.ConsumeIntegralInRange<int>(1, kMostOpeners);
  int waitLeftMs = fuzzing::kMostWaitPerInputMs;
  for (int each = 0; each < openers; ++each) {
    auto opener = static_cast<Opener>(input.ConsumeIntegralInRange<int>(0, static_cast<int>(Opener::kCount) - 1));
    open(opener, input, waitLeftMs);
  }
  // What is still in flight is answered from the input too, then the
  // service's own answers come back.
  client->settle(kAnswerMs);
  server->clearReplies();
  return 0;
}
