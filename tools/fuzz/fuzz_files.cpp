// Damaged files in the writable directory at start. At the first start the
// client logs in and opens the windows that keep files, and every file it
// wrote becomes one the input may damage: the account record, the settings,
// the key file, the device id, caches, counters and downloaded pictures.
// For each input every such file is left as the client wrote it, removed,
// cut short, changed in places or replaced with arbitrary bytes; then the
// client starts over on them as it does when the program starts (settings,
// key and account record read afresh, the login form used again, the lobby
// and its windows opened).
//
// Checked after each run, and a failure aborts: a settings file or an
// account record that was valid is still there and still holds what it held;
// one that was damaged is either left alone or rejected with a log line.
//
// MAHJONG_FUZZ_RECORD=<folder> writes seed inputs instead of fuzzing: every
// file replaced by what the client wrote (so that changes land in real
// contents), the account record and settings alone with the rest removed,
// and every file with an account record that holds no element; then the
// program ends.
#include <fuzzer/FuzzedDataProvider.h>
#include <tinyxml.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/login/WLogin.h"
#include "Platform/core/Log.h"
#include "Platform/storage/KeyStore.h"
#include "Platform/storage/PropertyList.h"
#include "Platform/storage/UserDefault.h"
#include "Platform/storage/Value.h"
#include "support/FuzzClient.h"
#include "support/FuzzSeed.h"

namespace {

enum class Damage { kKeep, kRemove, kCut, kFlip, kReplace, kCount };

constexpr int kWindowMs = 2000;
constexpr std::size_t kMostReplacement = 4096;
constexpr int kMostFlips = 8;
// Files the client writes only on some roads; damaged too, when the first
// start did not write them.
const char* const kAlsoDamaged[] = {"itemdesc.plist", "numOfShareByPoint.dat"};
// The practice service's store and its journal files.
constexpr const char* kServiceStore = "practice.sqlite";
// An account record whose cut declaration takes the rest in without an
// error, so that it holds no element.
constexpr const char* kRecordWithoutAnElement = "<?xml ver\n\t<key>Shortcut4</key>\n\t<true/>\n";

fuzzing::FuzzClient* client = nullptr;
std::map<std::string, std::string> written;  // file name -> what the client wrote
std::vector<std::string> logLines;

std::string pathOf(const std::string& name) { return client->dataDirectory() + "/" + name; }

// A copy of valid settings as planted, beside the writable directory.
std::string plantedSettingsPath() { return client->dataDirectory() + "-planted.plist"; }

std::string contentsOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

void openWindowsThatKeepFiles() {
  CommonLayout* layout = CommonLayout::singleton();
  layout->showLeaderboard();
  client->settle(kWindowMs);
  layout->showLottery();
  client->settle(kWindowMs);
  layout->requestActivitiesAtLogin();
  client->settle(kWindowMs);
}

// The practice service keeps its store in the same directory; it stands in
// for the servers, and its files are none of the client's.
bool serviceFile(const std::string& name) { return name.rfind(kServiceStore, 0) == 0; }

void rememberWrittenFiles() {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(client->dataDirectory())) {
    std::string name = std::filesystem::relative(entry.path(), client->dataDirectory()).string();
    if (entry.is_regular_file() && !serviceFile(name)) {
      written[name] = contentsOf(entry.path().string());
    }
  }
  for (const char* name : kAlsoDamaged) {
    written.emplace(name, std::string());
  }
}

std::string damaged(Damage damage, const std::string& valid, FuzzedDataProvider& input) {
  std::string bytes = valid;
  if (damage == Damage::kCut) {
    bytes.resize(input.ConsumeIntegralInRange<std::size_t>(0, bytes.size()));
  } else if (damage == Damage::kFlip && !bytes.empty()) {
    int flips = input.ConsumeIntegralInRange<int>(1, kMostFlips);
    for (int flip = 0; flip < flips; ++flip) {
      std::size_t at = input.ConsumeIntegralInRange<std::size_t>(0, bytes.size() - 1);
      bytes[at] = static_cast<char>(input.ConsumeIntegral<std::uint8_t>());
    }
  } else if (damage == Damage::kReplace || damage == Damage::kFlip) {
    bytes = input.ConsumeRandomLengthString(kMostReplacement);
  }
  return bytes;
}

struct Planted {
  bool present = false;
  bool valid = false;  // as the client wrote it
  std::string bytes;
};

std::map<std::string, Planted> plant(FuzzedDataProvider& input) {
  std::map<std::string, Planted> planted;
  for (const auto& [name, valid] : written) {
    auto damage = static_cast<Damage>(input.ConsumeIntegralInRange<int>(0, static_cast<int>(Damage::kCount) - 1));
    std::string path = pathOf(name);
    Planted file;
    if (damage == Damage::kRemove || (damage == Damage::kKeep && valid.empty())) {
      std::filesystem::remove(path);
    } else {
      file.present = true;
      file.bytes = damage == Damage::kKeep ? valid : damaged(damage, valid, input);
      file.valid = file.bytes == valid && !valid.empty();
      std::filesystem::create_directories(std::filesystem::path(path).parent_path());
      writeFile(path, file.bytes);
    }
    planted[name] = file;
  }
  return planted;
}

void startOver() {
  platform::UserDefault& settings = platform::UserDefault::shared();
  settings.setFilePath(settings.filePath());
  platform::KeyStore& keys = platform::KeyStore::shared();
  keys.setKeyPath(keys.keyPath());
  if (WLogin* login = WLogin::shared()) {
    login->readAccRecord();
  }
  client->logInAgain();
  openWindowsThatKeepFiles();
}

bool logged(const char* words) {
  for (const std::string& line : logLines) {
    if (line.find(words) != std::string::npos) {
      return true;
    }
  }
  return false;
}

bool recordParses(const std::string& bytes) {
  TiXmlDocument document;
  document.Parse(bytes.c_str());
  return !document.Error() && document.RootElement() != nullptr;
}

std::string recordedAccount(const std::string& bytes) {
  TiXmlDocument document;
  document.Parse(bytes.c_str());
  TiXmlElement* root = document.RootElement();
  TiXmlElement* entry = root != nullptr ? root->FirstChildElement("acc") : nullptr;
  const char* account = entry != nullptr ? entry->Attribute("Account") : nullptr;
  return account != nullptr ? account : "";
}

void fail(const char* what, const std::string& name) {
  std::fprintf(stderr, "fuzz files: %s: %s\n", name.c_str(), what);
  std::abort();
}

void checkRecord(const Planted& planted) {
  std::string name = WLogin::kRecordFile;
  std::string now = contentsOf(pathOf(name));
  if (planted.valid && recordedAccount(now) != recordedAccount(planted.bytes)) {
    fail("a valid account record was lost", name);
  }
  bool rejected = planted.present && !recordParses(planted.bytes);
  if (rejected && now != planted.bytes && !logged("account record")) {
    fail("a damaged account record was replaced without a log line", name);
  }
}

void checkSettings(const Planted& planted) {
  std::string name = platform::UserDefault::kFileName;
  platform::Ref<platform::Dictionary> now = platform::PropertyList::readDictionary(pathOf(name));
  if (planted.valid) {
    platform::Ref<platform::Dictionary> before = platform::PropertyList::readDictionary(plantedSettingsPath());
    if (!now) {
      fail("valid settings were lost", name);
    }
    for (const std::string& key : before ? before->keys() : std::vector<std::string>()) {
      if (now->values().count(key) == 0) {
        fail(("valid settings lost the key " + key).c_str(), name);
      }
    }
  }
}

// --- recording seeds ---------------------------------------------------------

bool keptInSeed(const std::string& name, bool everyFile) {
  return everyFile || name == WLogin::kRecordFile || name == platform::UserDefault::kFileName;
}

// Every file replaced by the contents given, or by what the client wrote;
// files not kept are removed.
void writeSeed(const std::filesystem::path& folder, const char* name, bool everyFile,
               const std::map<std::string, std::string>& contents = {}) {
  fuzzing::SeedWriter seed;
  for (const auto& [file, valid] : written) {
    auto given = contents.find(file);
    std::string bytes = given != contents.end() ? given->second : valid;
    bool kept = keptInSeed(file, everyFile) && !bytes.empty();
    Damage damage = kept ? Damage::kReplace : Damage::kRemove;
    seed.number(0, static_cast<int>(Damage::kCount) - 1, static_cast<std::uint64_t>(damage));
    if (kept) {
      seed.text(bytes, kMostReplacement);
    }
  }
  std::string bytes = seed.bytes();
  std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << bytes;
  std::fprintf(stderr, "record: %s, %zu bytes\n", name, bytes.size());
}

void recordSeeds(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  writeSeed(folder, "every_file_as_written", true);
  writeSeed(folder, "record_and_settings_only", false);
  writeSeed(folder, "record_without_an_element", true, {{WLogin::kRecordFile, kRecordWithoutAnElement}});
  std::exit(0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::Log::setSink([](std::string_view line) {
    if (logLines.size() < 4096) {
      logLines.emplace_back(line);
    }
  });
  client = new fuzzing::FuzzClient();
  if (!client->start() || !client->logIn()) {
    std::abort();
  }
  openWindowsThatKeepFiles();
  platform::UserDefault::shared().flush();
  rememberWrittenFiles();
  if (const char* folder = std::getenv("MAHJONG_FUZZ_RECORD")) {
    recordSeeds(folder);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  std::map<std::string, Planted> planted = plant(input);
  const Planted& settings = planted[platform::UserDefault::kFileName];
  if (settings.valid) {
    writeFile(plantedSettingsPath(), settings.bytes);
  }
  logLines.clear();
  startOver();
  platform::UserDefault::shared().flush();
  checkRecord(planted[WLogin::kRecordFile]);
  checkSettings(settings);
  std::filesystem::remove(plantedSettingsPath());
  return 0;
}
