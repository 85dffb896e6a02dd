// Arbitrary replies to the client's web requests. A web server of the
// target's own stands in front of the practice service's: the client is
// started and logged in through it, then for each input it answers every
// request with the input's replies in turn (any status, extra headers and
// any body; the length is always true so that no transfer waits for bytes
// that never come) while the input opens the windows that ask: the login
// again (version, notices, activities), the shops, the leaderboard, the
// lottery, the promotion, the feedback, and taps on whatever the screen
// shows. Between inputs requests pass on to the practice service again.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "AppFrame/dialogs/CommonLayout.h"
#include "Platform/http/HttpClient.h"
#include "src/PracticeService.h"
#include "src/WebServer.h"
#include "support/FuzzClient.h"
#include "support/FuzzInput.h"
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

void open(Opener opener, FuzzedDataProvider& input) {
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
      fuzzing::playOneEvent(client->session(), input);
      break;
  }
  client->step(kAnswerMs);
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
  for (int each = 0; each < openers; ++each) {
    auto opener = static_cast<Opener>(input.ConsumeIntegralInRange<int>(0, static_cast<int>(Opener::kCount) - 1));
    open(opener, input);
  }
  // What is still in flight is answered from the input too, then the
  // service's own answers come back.
  client->step(kAnswerMs);
  server->clearReplies();
  return 0;
}
