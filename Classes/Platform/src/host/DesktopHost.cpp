/*
 * Answers the client's platform calls on a desktop machine. Requests are recorded in HostCallLog,
 * some by name only, and are then met from the settings, from system files, by starting the web
 * browser, through the practice kit, or with a fixed answer where the desktop has no such feature.
 * The device id and the practice kit are made on first need and kept in the object, without a lock
 * around them.
 */
#include "Platform/host/DesktopHost.h"

#include <SDL.h>
#include <openssl/rand.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <thread>

#include "Platform/core/Log.h"
#include "Platform/host/HostCallLog.h"
#include "Platform/http/HttpClient.h"
#include "Platform/storage/FileUtils.h"

// Passed to posix_spawnp so that the child inherits this process's environment.
extern char** environ;

namespace platform {
namespace {

constexpr std::size_t kDeviceIdBytes = 16;
constexpr const char* kDeviceIdFile = "device.id";
constexpr const char* kBrowserOpener = "xdg-open";
// A web address longer than this is not a page a window opens.
constexpr std::size_t kLongestUrl = 8192;

std::string hex(const unsigned char* bytes, std::size_t count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 15];
  }
  return text;
}

// An unreadable file and an empty first line both give an empty string. Without a newline, find()
// returns npos and substr() takes the whole text.
std::string firstLine(const std::filesystem::path& path) {
  std::optional<std::string> text = FileUtils::shared().readFile(path.string());
  if (!text) {
    return {};
  }
  return text->substr(0, text->find('\n'));
}

bool isWebAddress(const std::string& url) {
  std::string lower = url.substr(0, 8);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  bool webScheme = lower.starts_with("http://") || lower.starts_with("https://");
  // Control characters such as tabs and line breaks are refused; bytes from 0x80 up pass, so
  // unescaped UTF-8 is accepted.
  bool printable = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
  return webScheme && printable && url.size() <= kLongestUrl;
}

// Starts the program and lets a thread of its own reap it.
bool spawnDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) {
    return false;
  }
  // posix_spawnp takes a null-terminated array of char pointers. These borrow the strings of argv,
  // which outlives the call.
  std::vector<char*> args;
  for (const std::string& arg : argv) {
    args.push_back(const_cast<char*>(arg.c_str()));
  }
  args.push_back(nullptr);
  pid_t child = 0;
  if (::posix_spawnp(&child, args[0], nullptr, nullptr, args.data(), environ) != 0) {
    return false;
  }
  // An exited child stays a zombie until someone waits for it, and waiting here would block the
  // caller. The exit status is dropped, so true means the program started, not that it succeeded.
  std::thread([child] {
    int status = 0;
    ::waitpid(child, &status, 0);
  }).detach();
  return true;
}

}  // namespace

DesktopHost::DesktopHost() : DesktopHost(Settings{}) {}

DesktopHost::DesktopHost(Settings settings) : settings_(std::move(settings)) {
  // A launcher given in the settings is kept, which lets a caller watch launches without starting
  // a program.
  if (!settings_.launch) {
    settings_.launch = &spawnDetached;
  }
}

void DesktopHost::notOnDesktop(const char* method) {
  HostCallLog::shared().record(method);
  Log::write("%s is not available on the desktop", method);
}

std::string DesktopHost::getChannelName() {
  HostCallLog::shared().record("getChannelName");
  return settings_.channel;
}

std::string DesktopHost::getStartParams() {
  // Launch arguments carry the account and password: the call is recorded,
  // what it returns is not.
  HostCallLog::shared().record("getStartParams");
  return settings_.startParams;
}

std::optional<std::string> DesktopHost::getIMSI() {
  HostCallLog::shared().record("getIMSI");
  return std::nullopt;
}

std::string DesktopHost::deviceIdPath() const {
  return settings_.deviceIdPath.empty() ? FileUtils::shared().getWritablePath() + kDeviceIdFile
                                        : settings_.deviceIdPath;
}

std::optional<std::string> DesktopHost::readDeviceId(const std::string& path) const {
  std::string id = firstLine(path);
  bool wellFormed = id.size() == kDeviceIdBytes * 2 &&
                    std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
  if (!wellFormed) {
    // A missing file is normal on the first start, so only one that exists is logged as damaged.
    if (FileUtils::shared().isFileExist(path)) {
      Log::write("device id file %s is damaged; a new id is made", path.c_str());
    }
    return std::nullopt;
  }
  return id;
}

// Tries the id in memory, then the file, then fresh random bytes, which are stored before they are
// returned. On failure deviceId_ stays unset, so the next call tries again.
std::optional<std::string> DesktopHost::getDeviceId() {
  HostCallLog::shared().record("getDeviceId");
  if (deviceId_) {
    return deviceId_;
  }
  std::string path = deviceIdPath();
  deviceId_ = readDeviceId(path);
  if (deviceId_) {
    return deviceId_;
  }
  unsigned char bytes[kDeviceIdBytes];
  if (RAND_bytes(bytes, sizeof bytes) != 1) {
    Log::write("no random source for a device id");
    return std::nullopt;
  }
  std::string id = hex(bytes, sizeof bytes);
  // The newline does not spoil the 32-digit length check on the next start, because readDeviceId()
  // sees only the first line.
  if (!FileUtils::writeFileAtomically(path, id + "\n")) {
    // An id that cannot be kept would change on every start; report none.
    return std::nullopt;
  }
  deviceId_ = id;
  return deviceId_;
}

std::string DesktopHost::getProviderName() {
  HostCallLog::shared().record("getProviderName");
  return "未知";
}

std::string DesktopHost::getVersionName() {
  HostCallLog::shared().record("getVersionName");
  return settings_.versionName;
}

int DesktopHost::getVersionBuild() {
  HostCallLog::shared().record("getVersionBuild");
  return settings_.versionBuild;
}

int DesktopHost::getBatteryLevel() {
  HostCallLog::shared().record("getBatteryLevel");
  std::error_code error;
  // With an error_code, a directory that cannot be opened gives an empty loop instead of an
  // exception, and the level falls through to full.
  for (const auto& supply : std::filesystem::directory_iterator(settings_.powerSupplyRoot, error)) {
    if (firstLine(supply.path() / "type") != "Battery") {
      continue;
    }
    std::string capacity = firstLine(supply.path() / "capacity");
    int percent = -1;
    // all_of is true for empty text, on which stoi would throw, hence the separate test; the limit
    // of three digits keeps stoi in range. A value above kFullBattery is passed over and the next
    // supply is tried.
    if (!capacity.empty() && std::all_of(capacity.begin(), capacity.end(), ::isdigit) && capacity.size() <= 3) {
      percent = std::stoi(capacity);
    }
    if (percent >= 0 && percent <= kFullBattery) {
      return percent;
    }
  }
  // A machine on mains power has no battery to run down.
  return kFullBattery;
}

int DesktopHost::getNetType() {
  HostCallLog::shared().record("getNetType");
  std::error_code error;
  for (const auto& device : std::filesystem::directory_iterator(settings_.networkRoot, error)) {
    // The loopback device says nothing about a connection, so it is skipped. The first other
    // device that is up counts as wifi, even a wired one.
    if (device.path().filename() != "lo" && firstLine(device.path() / "operstate") == "up") {
      return kNetWifi;
    }
  }
  return kNetNone;
}

std::string DesktopHost::getPhoneNum() {
  HostCallLog::shared().record("getPhoneNum");
  return {};
}

int DesktopHost::checkApp(const std::string& package) {
  HostCallLog::shared().record("checkApp", {package});
  return 0;
}

bool DesktopHost::startOtherApp(const std::string& package, const std::string& activity, const std::string& params) {
  HostCallLog::shared().record("startOtherApp", {package});
  return false;
}

int DesktopHost::openOtherApp(const std::string& name, const std::string& package, const std::string& url,
                              const std::string& params) {
  HostCallLog::shared().record("openOtherApp", {name, package});
  return 0;
}

bool DesktopHost::startGameCenter(const std::string& args) {
  // The arguments handed back are the launch arguments: not recorded.
  HostCallLog::shared().record("startGameCenter");
  return false;
}

bool DesktopHost::sendSMS(const std::string& to, const std::string& text) {
  // The text of a payment message is an order code: only the number is kept.
  HostCallLog::shared().record("sendSMS", {to});
  return false;
}

bool DesktopHost::callTel(const std::string& number) {
  HostCallLog::shared().record("callTel", {number});
  return false;
}

bool DesktopHost::startDownLoad(const std::string& title, const std::string& text, const std::string& url) {
  HostCallLog::shared().record("startDownLoad", {title, HttpClient::loggableAddress(url)});
  return false;
}

bool DesktopHost::openWebPage(const std::string& url) {
  // xdg-open also opens local files and other schemes, so the address is checked before it is
  // handed over.
  if (!isWebAddress(url)) {
    Log::write("not opening %s: only http and https pages open", HttpClient::loggableAddress(url).c_str());
    return false;
  }
  // The address is one argument of the opener, never a shell command line.
  if (!settings_.launch({kBrowserOpener, url})) {
    Log::write("the web browser could not be started");
    return false;
  }
  return true;
}

void DesktopHost::WebBrowser(const std::string& url, const std::string& title, bool fullScreen) {
  HostCallLog::shared().record("WebBrowser", {HttpClient::loggableAddress(url), title});
  // The result is dropped: a page that does not open shows only in the log. The title and
  // fullScreen have no effect on the browser.
  openWebPage(url);
}

void DesktopHost::openUrl(const std::string& url) {
  HostCallLog::shared().record("openUrl", {HttpClient::loggableAddress(url)});
  openWebPage(url);
}

void DesktopHost::setClipboardText(const std::string& text) {
  HostCallLog::shared().record("setClipboardText", {text});
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    Log::write("clipboard unavailable: %s", SDL_GetError());
  }
}

void DesktopHost::installShortcut() { notOnDesktop("installShortcut"); }

void DesktopHost::onPageStart(const std::string& page) { HostCallLog::shared().record("onPageStart", {page}); }

void DesktopHost::onPageEnd(const std::string& page) { HostCallLog::shared().record("onPageEnd", {page}); }

void DesktopHost::login360() { notOnDesktop("login360"); }

void DesktopHost::loginBaidu() { notOnDesktop("loginBaidu"); }

void DesktopHost::loginQifan() { notOnDesktop("loginQifan"); }

void DesktopHost::loginAndGame() { notOnDesktop("loginAndGame"); }

void DesktopHost::switchAccount360() { notOnDesktop("switchAccount360"); }

void DesktopHost::switchAccountBaidu() { notOnDesktop("switchAccountBaidu"); }

void DesktopHost::quitAccount360() { notOnDesktop("quitAccount360"); }

void DesktopHost::andGameOutGame() { notOnDesktop("andGameOutGame"); }

// Only the method name is passed on, so the message text reaches neither the record nor the log.
void DesktopHost::smsUnicom(const std::string& text) { notOnDesktop("smsUnicom"); }

int DesktopHost::sendSDKComnd(const std::string& json) {
  // Commands carry orders and account data: only the call is recorded.
  if (settings_.practiceKitUrl.empty()) {
    notOnDesktop("sendSDKComnd");
    return 0;
  }
  HostCallLog::shared().record("sendSDKComnd");
  // Made on first use and shared with practicePay(). adopt() takes over the reference that new
  // already holds; building a Ref from the pointer would add a second, and the kit would not be
  // deleted with its last handle.
  if (!practiceKit_) {
    practiceKit_ = Ref<PracticeKit>::adopt(new PracticeKit(settings_.practiceKitUrl));
  }
  // A result of 0 thus covers both an empty kit address and a command for which sendCommand()
  // returns false.
  return practiceKit_->sendCommand(json) ? 1 : 0;
}

void DesktopHost::practicePayInit(const std::string& softcode, const std::string& keys) {
  HostCallLog::shared().record("practicePayInit");
}

bool DesktopHost::practicePay(const std::string& payText) {
  // The pay text names the account and the order: only the call is recorded.
  if (settings_.practiceKitUrl.empty()) {
    notOnDesktop("practicePay");
    return false;
  }
  HostCallLog::shared().record("practicePay");
  if (!practiceKit_) {
    practiceKit_ = Ref<PracticeKit>::adopt(new PracticeKit(settings_.practiceKitUrl));
  }
  return practiceKit_->pay(payText);
}

void DesktopHost::onExitGame() { notOnDesktop("onExitGame"); }

}  // namespace platform
