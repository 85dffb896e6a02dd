/*
 * Passes the chosen options on to the platform's shared services before the game starts. Settings
 * are written in layers, with a built-in default first and an environment value over it, so the
 * order of the calls decides which one wins. Last of all it builds the desktop host and installs
 * it. The options should have been through prepare already, since they are used here without
 * further checks.
 */
#include "Startup.h"

#include <cstdlib>
#include <memory>

#include "Platform/host/DesktopHost.h"
#include "Platform/storage/Deployment.h"
#include "Platform/storage/FileUtils.h"

namespace desktop {
namespace {

// Owns the host for the rest of the run, because install is given only a plain pointer.
std::unique_ptr<platform::DesktopHost>& installedHost() {
  static std::unique_ptr<platform::DesktopHost> host;
  return host;
}

// An unset variable leaves the setting alone, but one set to an empty string replaces it.
void setFromEnvironment(const char* setting, const char* variable) {
  const char* value = std::getenv(variable);
  if (value != nullptr) {
    platform::Deployment::shared().set(setting, value);
  }
}

// Host and port go together: without an endpoint both defaults are used, never a mix of the two.
void setEndpoint(const char* hostSetting, const char* portSetting, const std::optional<Endpoint>& endpoint,
                 int defaultPort) {
  platform::Deployment& deployment = platform::Deployment::shared();
  deployment.set(hostSetting, endpoint ? endpoint->host : kDefaultHost);
  deployment.set(portSetting, std::to_string(endpoint ? endpoint->port : defaultPort));
}

// The practice service binds to loopback only: a web base there is the
// practice service, whose play-money kit the desktop host may then use.
bool isLoopbackWeb(const std::string& web) {
  // Each prefix ends in ':' or '/', so a longer host name that merely starts with "localhost" does
  // not match.
  for (const char* prefix : {"http://127.0.0.1:", "http://localhost:", "http://127.0.0.1/", "http://localhost/"}) {
    if (web.rfind(prefix, 0) == 0) {
      return true;
    }
  }
  return false;
}

}  // namespace

void configurePlatform(const Options& options, const std::string& resourceRoot) {
  platform::FileUtils& files = platform::FileUtils::shared();
  files.setResourceRoot(resourceRoot);
  files.setWritablePath(options.dataDirectory);

  platform::Deployment& deployment = platform::Deployment::shared();
  setEndpoint("gameHost", "gamePort", options.game, kDefaultGamePort);
  setEndpoint("game2Host", "game2Port", options.game2, kDefaultGame2Port);
  std::string web = options.web;
  if (web.empty()) {
    web = "http://" + std::string(kDefaultHost) + ":" + std::to_string(kDefaultWebPort) + "/";
  }
  deployment.set("webBase", web);
  // An empty channel is not written, which leaves the configured default in force.
  if (!options.channel.empty()) {
    deployment.set("channel", options.channel);
  }
  deployment.set("statisticsSecret", "");
  deployment.set("signingSecret", kDefaultSigningSecret);
  deployment.set("regKey", kDefaultRegKey);
  deployment.set("pushBindKey", kDefaultPushBindKey);
  // These must follow the defaults above, which would otherwise overwrite the values from the
  // environment.
  setFromEnvironment("signingSecret", "MAHJONG_SIGNING_SECRET");
  setFromEnvironment("regKey", "MAHJONG_REG_KEY");
  setFromEnvironment("pushBindKey", "MAHJONG_PUSH_BIND_KEY");
  setFromEnvironment("statisticsSecret", "MAHJONG_STATISTICS_SECRET");
  deployment.set("unicomAppId", kDefaultUnicomAppId);
  setFromEnvironment("unicomAppId", "MAHJONG_UNICOM_APP_ID");

  // The host says which channel this build is; the desktop host keeps its
  // default unless the command line names one.
  platform::DesktopHost::Settings settings;
  if (!options.channel.empty()) {
    settings.channel = options.channel;
  }
  if (isLoopbackWeb(web)) {
    // The base may or may not end in a slash; either way exactly one is put before "kit".
    settings.practiceKitUrl = (web.back() == '/' ? web : web + "/") + "kit";
  }
  installedHost() = std::make_unique<platform::DesktopHost>(settings);
  platform::Host::install(installedHost().get());
}

}  // namespace desktop
