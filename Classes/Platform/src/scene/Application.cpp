/*
 * Keeps the latest application made for shared(); destroying an older one leaves the pointer
 * alone.
 */
#include "Platform/scene/Application.h"

namespace platform {
namespace {
Application* instance = nullptr;
}

Application::Application() { instance = this; }

Application::~Application() {
  if (instance == this) {
    instance = nullptr;
  }
}

Application* Application::shared() { return instance; }

}  // namespace platform
