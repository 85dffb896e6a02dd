#include <gtest/gtest.h>
#include <json/reader.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WRegister.h"
#include "ClientCore/app/SceneManager.h"
#include "DriveSession.h"
#include "VKControls/widgets/VEditBox.h"
#include "journeys/support/Journey.h"
#include "src/PracticeService.h"
#include "src/login/Accounts.h"
#include "src/web/Signature.h"

namespace {

namespace fs = std::filesystem;

fs::path binDirectory() { return fs::read_symlink("/proc/self/exe").parent_path(); }

using journey::resourceRoot;

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// One run of the driver program, a process of its own, on a data directory
// that outlasts it: what it answered (one JSON value a line) and what it
// logged.
struct DriverRun {
  std::vector<Json::Value> answers;
  std::string log;
};

DriverRun runDriver(const fs::path& data, const std::vector<std::string>& commands) {
  fs::path script = data.parent_path() / (data.filename().string() + ".commands");
  fs::path out = data.parent_path() / (data.filename().string() + ".out");
  fs::path err = data.parent_path() / (data.filename().string() + ".err");
  {
    std::ofstream file(script);
    for (const std::string& command : commands) {
      file << command << "\n";
    }
    file << "quit\n";
  }
  std::string line = (binDirectory() / "mahjong-drive").string() + " --size 1280x720 --data '" + data.string() +
                     "' < '" + script.string() + "' > '" + out.string() + "' 2> '" + err.string() + "'";
  EXPECT_EQ(std::system(line.c_str()), 0);
  DriverRun run;
  std::istringstream answers(readAll(out));
  std::string answer;
  while (std::getline(answers, answer)) {
    Json::Value value;
    std::istringstream in(answer);
    in >> value;
    run.answers.push_back(value);
  }
  run.log = readAll(err);
  fs::remove(script);
  fs::remove(out);
  fs::remove(err);
  return run;
}

// The texts of a frame report, as one string.
std::string textsOf(const Json::Value& frame) {
  std::string all;
  for (const Json::Value& text : frame["texts"]) {
    all += text["text"].asString() + "\n";
  }
  return all;
}

bool anyFileHolds(const fs::path& folder, const std::string& needle) {
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && readAll(entry.path()).find(needle) != std::string::npos) {
      return true;
    }
  }
  return false;
}

// First start with an empty data directory: after the splash the
// registration opens filled in, one tap registers and logs in, and the
// next start logs in by itself. The made-up password is in no file and in
// no log line.
TEST(RegistrationJourneyTest, FirstStartRegistersWithOneTapAndTheNextStartLogsInUnaided) {
  fs::path data = fs::temp_directory_path() / ("journey-register-" + std::to_string(::getpid()));
  fs::remove_all(data);
  fs::create_directories(data);

  DriverRun first = runDriver(
      data, {"step 1000", "frame", "step 3000", "frame", "tap btnOK", "step 500", "step 500", "step 1000", "frame"});
  ASSERT_EQ(first.answers.size(), 10u) << first.log;
  EXPECT_EQ(first.answers[1]["scene"].asString(), "splash");
  const Json::Value& form = first.answers[3];
  EXPECT_EQ(form["scene"].asString(), "login");
  std::string shown = textsOf(form);
  // The account and the nickname: "K", eight digits of the time, a digit.
  std::size_t account = shown.find('K');
  ASSERT_NE(account, std::string::npos) << shown;
  std::string madeUpAccount = shown.substr(account, 10);
  EXPECT_NE(shown.find("系统已自动为您生成账号和密码"), std::string::npos);
  // The password: three letters and four digits.
  std::string password;
  for (const Json::Value& text : form["texts"]) {
    std::string value = text["text"].asString();
    if (value.size() == 7 && std::isalpha(static_cast<unsigned char>(value[0])) &&
        std::isdigit(static_cast<unsigned char>(value[6]))) {
      password = value;
    }
  }
  ASSERT_FALSE(password.empty()) << shown;
  // The lobby seats a freshly registered player in a room at once.
  EXPECT_EQ(first.answers[8]["scene"].asString(), "room") << first.log;
  EXPECT_NE(first.log.find("账号注册成功"), std::string::npos);

  DriverRun second = runDriver(data, {"step 4000", "step 1000", "frame"});
  ASSERT_EQ(second.answers.size(), 4u) << second.log;
  EXPECT_EQ(second.answers[2]["scene"].asString(), "hall") << second.log;

  EXPECT_FALSE(anyFileHolds(data, password));
  EXPECT_EQ(first.log.find(password), std::string::npos);
  EXPECT_EQ(second.log.find(password), std::string::npos);
  EXPECT_TRUE(anyFileHolds(data, madeUpAccount)) << "the account record keeps the account";
  fs::remove_all(data);
}

// A typed password with "&" and "=" reaches the service as it was typed:
// the service keeps the digest of exactly that text.
TEST(RegistrationJourneyTest, APasswordWithQueryCharactersArrivesIntact) {
  fs::path data = fs::temp_directory_path() / ("journey-register-typed-" + std::to_string(::getpid()));
  fs::remove_all(data);
  fs::create_directories(data);
  desktop::Options options;
  options.dataDirectory = data.string();
  options.width = 1280;
  options.height = 720;
  {
    drive::DriveSession session(options);
    std::string error;
    ASSERT_TRUE(session.start(resourceRoot(), error)) << error;
    session.step(4000);
    WRegister* window = WRegister::existing();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    const std::string password = "a&b=c%d+e";
    window->accountField()->setInputText("player&=01");
    window->passwordField()->setInputText(password);
    EXPECT_TRUE(session.execute("tap btnOK")["ok"].asBool());
    session.step(500);
    session.step(1000);
    EXPECT_FALSE(window->isRegistered()) << "the lobby took the registration's mark";
    std::optional<practice::Account> stored = practice::Accounts(session.service()->store()).byName("player&=01");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->passwordMd5, practice::md5Hex(password));
    EXPECT_EQ(session.execute("frame")["scene"].asString(), "room") << "seated at once after registering";
  }
  EXPECT_FALSE(anyFileHolds(data, "a&b=c%d+e"));
  fs::remove_all(data);
}

}  // namespace
