#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AppFrame/config/UIConfig.h"
#include "ClientCore/time/TimeManager.h"
#include "Platform/core/AutoreleasePool.h"
#include "Platform/core/Clock.h"
#include "Platform/core/FrameQueue.h"
#include "Platform/host/DesktopHost.h"
#include "Platform/scene/Director.h"
#include "Platform/storage/FileUtils.h"
#include "Platform/storage/UserDefault.h"
#include "Platform/support/TempDir.h"
#include "VKControls/base/VBaseSprite.h"
#include "VKControls/base/VControl.h"
#include "VKControls/base/VSpriteEngine.h"

namespace apptest {

// A desktop host that also keeps the kit commands and shortcuts asked for.
class RecordingHost : public platform::DesktopHost {
 public:
  explicit RecordingHost(Settings settings) : DesktopHost(std::move(settings)) {}

  int sendSDKComnd(const std::string& json) override {
    commands.push_back(json);
    return 0;
  }
  void installShortcut() override { ++shortcuts; }
  void openUrl(const std::string& url) override { opened.push_back(url); }
  bool startDownLoad(const std::string& title, const std::string& text, const std::string& url) override {
    downloads.push_back(url);
    return DesktopHost::startDownLoad(title, text, url);
  }
  bool startGameCenter(const std::string& args) override {
    handedBack.push_back(args);
    return DesktopHost::startGameCenter(args);
  }

  std::vector<std::string> commands;
  std::vector<std::string> opened;
  std::vector<std::string> downloads;
  std::vector<std::string> handedBack;
  int shortcuts = 0;
};

inline std::string builtResources() {
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe");
  return (executable.parent_path().parent_path() / "res").string() + "/";
}

// The client's world for one test: the built resources, a writable
// directory and settings file of its own, a manual clock from 0 and a
// recording host on the given channel and frame size.
class AppTestEnvironment : public ::testing::Test {
 protected:
  void SetUp() override { start("38zeb", {1280, 720}); }

  void start(const std::string& channel, platform::Size frame, const std::string& startParams = "") {
    platform::FileUtils::shared().setResourceRoot(builtResources());
    platform::FileUtils::shared().setWritablePath(dir.path());
    platform::UserDefault::shared().setFilePath(dir.file("settings.plist"));
    platform::DesktopHost::Settings settings;
    settings.channel = channel;
    settings.startParams = startParams;
    settings.deviceIdPath = dir.file("device.id");
    settings.launch = [](const std::vector<std::string>&) { return false; };
    host = std::make_unique<RecordingHost>(settings);
    platform::Host::install(host.get());
    platform::Director::shared().setFrameSize(frame);
    TimeManager::singleton()->Init();
    VControl::AllowNavigate = false;
    UIConfig::setDefaults();
    UIConfig::discardLoadedLists();
  }

  void TearDown() override {
    platform::FrameQueue::shared().drain();
    VSpriteEngine::singleton()->deadAll();
    platform::AutoreleasePool::current().drain();
    platform::Host::install(nullptr);
    VControl::AllowNavigate = false;
  }

  // Runs what the host's entries handed to the frame thread, then lets the
  // clock pass and the timed sprites fire.
  void frameAfter(std::uint64_t ms) {
    platform::FrameQueue::shared().drain();
    clock.advance(ms);
    VSpriteEngine::singleton()->update();
    VSpriteEngine::singleton()->dead();
  }

  platform::testing::TempDir dir;
  platform::ManualClock clock;
  platform::ScopedClock clockInstalled{clock};
  std::unique_ptr<RecordingHost> host;
};

}  // namespace apptest
