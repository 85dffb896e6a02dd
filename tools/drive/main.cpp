// mahjong-drive: the real client without a window, on a manual clock, driven
// by one command a line on standard input; one JSON answer a line on
// standard output; logs on standard error.
#include <json/writer.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>
#include <string>

#include "CommandLine.h"
#include "DriveSession.h"

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);
  desktop::Options options;
  auto extra = [&](CLI::App& app) { app.add_option("--seed", options.seed, "seed of the built-in practice service"); };
  if (auto status = desktop::parseCommandLine(argc, argv, "The mahjong game, driven by commands", options, extra)) {
    return *status;
  }
  drive::DriveSession session(options);
  std::string error;
  if (!session.start(desktop::resourceRoot(argv[0]), error)) {
    std::cerr << "mahjong-drive: " << error << "\n";
    return 1;
  }
  Json::StreamWriterBuilder writer;
  writer["indentation"] = "";
  writer["emitUTF8"] = true;
  std::string line;
  while (!session.quitRequested() && std::getline(std::cin, line)) {
    if (line.empty()) {
      continue;
    }
    std::cout << Json::writeString(writer, session.execute(line)) << std::endl;
  }
  return 0;
}
