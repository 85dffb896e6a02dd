// mahjong: the game in a desktop window.
#include <csignal>
#include <cstdio>
#include <memory>

#include "CommandLine.h"
#include "Platform/host/Window.h"
#include "Platform/http/HttpClient.h"
#include "Platform/scene/Application.h"
#include "Platform/scene/Director.h"
#include "Startup.h"

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);
  desktop::Options options;
  if (auto status = desktop::parseCommandLine(argc, argv, "The mahjong game", options)) {
    return *status;
  }
  desktop::configurePlatform(options, desktop::resourceRoot(argv[0]));

  platform::Window window;
  // The window has said why in one line.
  if (!window.open(options.width, options.height, "麻将")) {
    // The window has already said why, in one line.
    return 1;
  }
  platform::Director::shared().setFrameSize({static_cast<float>(options.width), static_cast<float>(options.height)});
  std::unique_ptr<platform::Application> application(platform::createApplication());
  if (!application || !application->onLaunch()) {
    std::fprintf(stderr, "mahjong: the game could not start\n");
    return 1;
  }
  window.run();
  platform::HttpClient::shared().cancelAll();
  return 0;
}
