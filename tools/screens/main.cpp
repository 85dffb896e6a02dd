// mahjong-screens: draws every window of the client in one layout list to
// <out>/<window>.png, and writes on standard output one line for each fault
// the layout checker finds (the client's log goes to standard error). Exit status 1 when a stage cannot be reached or a
// picture cannot be written; the faults themselves are the test's to fail on.
#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <string>

#include "DriveSession.h"
#include "Options.h"
#include "ScreenShapes.h"
#include "WindowTour.h"

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);
  CLI::App app{"Every window of the mahjong game in one layout list, as pictures"};
  std::string list;
  std::string out;
  app.add_option("--list", list, "ipad, iphone4, iphone, pic2-ipad, pic2-iphone4 or pic2-iphone")->required();
  app.add_option("--out", out, "folder of the pictures")->required();
  CLI11_PARSE(app, argc, argv);
  const screens::ScreenShape* shape = screens::screenShapeNamed(list);
  if (shape == nullptr) {
    std::cerr << "mahjong-screens: no layout list " << list << "\n";
    return 2;
  }
  std::error_code made;
  std::filesystem::create_directories(out, made);
  std::filesystem::path data = std::filesystem::temp_directory_path() / ("mahjong-screens-" + list);
  std::filesystem::remove_all(data, made);
  std::filesystem::create_directories(data, made);
  if (made) {
    std::cerr << "mahjong-screens: cannot make " << out << " or " << data << "\n";
    return 1;
  }

  desktop::Options options;
  options.width = shape->width;
  options.height = shape->height;
  options.channel = shape->channel;
  options.dataDirectory = data.string();
  bool written = true;
  {
    drive::DriveSession session(options);
    std::string error;
    if (!session.start(desktop::resourceRoot(argv[0]), error)) {
      std::cerr << "mahjong-screens: " << error << "\n";
      return 1;
    }
    screens::WindowTour tour(session);
    auto shoot = [&](const std::string& name, const std::vector<std::string>& faults) {
      for (const std::string& fault : faults) {
        std::cout << list << " " << name << ": " << fault << "\n";
      }
      std::string file = (std::filesystem::path(out) / (name + ".png")).string();
      if (!session.execute("shot " + file)["ok"].asBool()) {
        std::cerr << "mahjong-screens: cannot write " << file << "\n";
        written = false;
      }
    };
    if (!tour.run(shoot, error)) {
      std::cerr << "mahjong-screens: " << list << ": " << error << "\n";
      written = false;
    }
  }
  std::filesystem::remove_all(data, made);
  return written ? 0 : 1;
}
