/*
 * Keeps one process-wide host pointer and falls back to a function-local DesktopHost whenever that
 * pointer is null, as it is at first.
 */
#include "Platform/host/Host.h"

#include "Platform/host/DesktopHost.h"

namespace platform {
namespace {

Host*& installedHost() {
  static Host* host = nullptr;
  return host;
}

}  // namespace

Host& Host::current() {
  static DesktopHost desktop;
  Host* host = installedHost();
  return host != nullptr ? *host : desktop;
}

void Host::install(Host* host) { installedHost() = host; }

}  // namespace platform
