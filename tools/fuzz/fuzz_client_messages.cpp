// The whole running client with the game server's side of its connection
// replaced by the input. The first byte picks the scene to start from (the
// login, the lobby, a room, either table, a match room or the casino); the
// rest is a run of messages, each written as
//
//   id (2 bytes, little-endian)  frames (1 byte)  length (2 bytes)  body
//
// An id that no reader is registered for stands for the registered id at
// its place modulo their number, so every message is well framed; frames
// (modulo 9) are stepped after it, and a length past the end takes what is
// left. The service's own messages can thus be replayed as they were sent,
// and changed in place.
//
// The client is started and logged in once per process. Between inputs it
// is not started again: the chosen scene is reached from wherever the last
// input left it, which costs nothing when it is already there, a scene
// switch for the lobby's scenes, and a new login or a new deal only when a
// message ended the login or the table. While the input is fed the service
// answers what the client asks but runs none of its own timers, so nothing
// arrives but the input.
//
// MAHJONG_FUZZ_RECORD=<folder> writes seed inputs instead of fuzzing: what
// the service sends while the client logs in, enters a room and plays a
// while at each table, one file a scene, then the program ends.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ClientCore/net/PacketFactoryManager.h"
#include "GAME/table/ScenePlay.h"
#include "src/GameServer.h"
#include "src/PracticeService.h"
#include "support/FuzzClient.h"

namespace {

constexpr int kMostMessages = 64;
constexpr std::size_t kMostBody = 1024;
constexpr int kMostFramesBetween = 8;
// Frames after the last message, so that handlers waiting on a block or an
// animation run within this input.
constexpr int kSettleFrames = 12;
// How long a recording plays at each table, and the most messages a seed keeps.
constexpr int kRecordTableMs = 30000;
constexpr int kRecordSceneMs = 2000;
constexpr std::size_t kMostRecorded = 200;

fuzzing::FuzzClient* client = nullptr;

std::vector<std::uint16_t> registeredIds() {
  std::vector<std::uint16_t> ids;
  PacketFactoryManager* registry = PacketFactoryManager::singleton();
  for (std::uint16_t id = 0; id < PacketFactoryManager::kSlots; ++id) {
    if (registry->hasFactory(id)) {
      ids.push_back(id);
    }
  }
  return ids;
}

// Reads the input front to back; past its end every read gives zero.
class InputReader {
 public:
  InputReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool done() const { return at_ >= size_; }
  std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::uint16_t word() {
    std::uint16_t low = byte();
    std::uint16_t high = byte();
    return static_cast<std::uint16_t>(low | (high << 8));
  }
  std::vector<std::uint8_t> bytes(std::size_t count) {
    std::size_t taken = std::min(count, size_ - std::min(at_, size_));
    std::vector<std::uint8_t> out(data_ + at_, data_ + at_ + taken);
    at_ += taken;
    return out;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

std::uint16_t registeredFor(std::uint16_t id, const std::vector<std::uint16_t>& ids) {
  if (PacketFactoryManager::singleton()->hasFactory(id)) {
    return id;
  }
  return ids[id % ids.size()];
}

void feed(InputReader& input) {
  for (int sent = 0; sent < kMostMessages && !input.done(); ++sent) {
    std::vector<std::uint16_t> ids = registeredIds();
    practice::GameSession* mine = client->mySession();
    if (ids.empty() || mine == nullptr || !client->connected()) {
      return;
    }
    std::uint16_t id = registeredFor(input.word(), ids);
    int frames = input.byte() % (kMostFramesBetween + 1);
    std::size_t length = std::min<std::size_t>(input.word(), kMostBody);
    std::vector<std::uint8_t> body = input.bytes(length);
    practice::WireWriter writer;
    writer.bytes(body.data(), body.size());
    mine->send(id, writer);
    client->quietFrame();
    for (int frame = 0; frame < frames; ++frame) {
      client->quietFrame();
    }
  }
}

// --- recording seeds ---------------------------------------------------------

std::vector<std::uint8_t> recorded;
std::size_t recordedCount = 0;

void recordSent(std::uint16_t id, const practice::WireWriter& body) {
  if (recordedCount >= kMostRecorded) {
    return;
  }
  ++recordedCount;
  std::size_t length = std::min(body.size(), kMostBody);
  recorded.push_back(static_cast<std::uint8_t>(id & 0xff));
  recorded.push_back(static_cast<std::uint8_t>(id >> 8));
  recorded.push_back(1);
  recorded.push_back(static_cast<std::uint8_t>(length & 0xff));
  recorded.push_back(static_cast<std::uint8_t>(length >> 8));
  recorded.insert(recorded.end(), body.data().begin(), body.data().begin() + static_cast<std::ptrdiff_t>(length));
}

void startRecording() {
  recorded.clear();
  recordedCount = 0;
}

// What the login sent: the seed of a scene whose own road sends nothing.
std::vector<std::uint8_t> loginRecorded;
std::size_t loginCount = 0;

void writeSeed(const std::filesystem::path& folder, const char* name, fuzzing::Scene scene) {
  if (recorded.empty()) {
    recorded = loginRecorded;
    recordedCount = loginCount;
  }
  std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
  out.put(static_cast<char>(scene));
  out.write(reinterpret_cast<const char*>(recorded.data()), static_cast<std::streamsize>(recorded.size()));
  std::fprintf(stderr, "record: %s, %zu messages, %zu bytes\n", name, recordedCount, recorded.size() + 1);
}

void recordScene(const std::filesystem::path& folder, const char* name, fuzzing::Scene scene, int playMs) {
  startRecording();
  client->reach(scene);
  bool atTable = scene == fuzzing::Scene::kFourSeat || scene == fuzzing::Scene::kTwoPlayer;
  if (atTable) {
    // The service plays my seat too, so that the hand goes on to its end.
    ScenePlay::singleton()->onBtnAutoOutCardClick(nullptr, {});
  }
  client->step(playMs);
  writeSeed(folder, name, scene);
}

void recordSeeds(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  practice::PracticeService* service = client->session().service();
  auto observer = [](practice::SessionId, std::uint16_t id, const practice::WireWriter& body) { recordSent(id, body); };
  service->fourSeat().observeSends(observer);
  service->twoPlayer().observeSends(observer);
  startRecording();
  if (!client->logIn()) {
    std::abort();
  }
  loginRecorded = recorded;
  loginCount = recordedCount;
  writeSeed(folder, "login_to_lobby", fuzzing::Scene::kLobby);
  recordScene(folder, "room", fuzzing::Scene::kRoom, kRecordSceneMs);
  recordScene(folder, "match_room", fuzzing::Scene::kMatchRoom, kRecordSceneMs);
  recordScene(folder, "casino", fuzzing::Scene::kCasino, kRecordSceneMs);
  recordScene(folder, "four_seat_hand", fuzzing::Scene::kFourSeat, kRecordTableMs);
  recordScene(folder, "two_player_hand", fuzzing::Scene::kTwoPlayer, kRecordTableMs);
  std::exit(0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::silenceLogs();
  client = new fuzzing::FuzzClient();
  if (!client->start()) {
    std::abort();
  }
  if (const char* folder = std::getenv("MAHJONG_FUZZ_RECORD")) {
    recordSeeds(folder);
  }
  if (!client->logIn()) {
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) {
    return 0;
  }
  if (!client->reach(fuzzing::sceneOf(data[0]))) {
    return 0;
  }
  InputReader input(data + 1, size - 1);
  feed(input);
  for (int frame = 0; frame < kSettleFrames; ++frame) {
    client->quietFrame();
  }
  return 0;
}
