#pragma once

namespace platform {

// The application object: the host calls it at launch and when the program
// goes to the background and comes back.
class Application {
 public:
  Application();
  virtual ~Application();
  static Application* shared();

  virtual bool onLaunch() = 0;
  virtual void onBackground() = 0;
  virtual void onForeground() = 0;
};

}  // namespace platform

namespace platform {

// The client defines this: its application object, made once by the host
// before launch. The host owns it.
Application* createApplication();

}  // namespace platform
