/*
 * Turns the command line into checked options, or into an exit status when the program should
 * stop. The option checks do the real parsing and write their results straight into the options.
 * What remains after parsing, such as defaults and the data directory, is left to prepare.
 */
#include "CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace desktop {
namespace {

// An empty string means the text is accepted; anything else is the error shown to the user. On
// failure the width and height keep their earlier values.
std::string checkSize(Options& options, const std::string& text) {
  return parseSize(text, options.width, options.height) ? std::string() : "expected WIDTHxHEIGHT, e.g. 1280x720";
}

std::string checkEndpoint(std::optional<Endpoint>& slot, const std::string& text) {
  slot = parseEndpoint(text);
  return slot ? std::string() : "expected HOST:PORT, e.g. 127.0.0.1:17401";
}

std::string checkChannel(const std::string& text) {
  return isChannelCode(text) ? std::string() : "expected a channel code of letters, digits, '-' or '_', e.g. tv";
}

}  // namespace

std::optional<int> parseCommandLine(int argc, char** argv, const char* about, Options& options,
                                    const std::function<void(CLI::App&)>& extra) {
  CLI::App app{about};
  // These hold only the raw text. They are bound by reference, so they must live until parse
  // returns.
  std::string size;
  std::string game;
  std::string game2;
  app.add_option("--size", size, "window size in pixels, WIDTHxHEIGHT")
      ->check(CLI::Validator([&](std::string& text) { return checkSize(options, text); }, "WxH"));
  app.add_option("--data", options.dataDirectory, "the writable directory");
  app.add_option("--channel", options.channel, "distribution channel code (tv: the D-pad channel)")
      ->check(CLI::Validator([](std::string& text) { return checkChannel(text); }, "CODE"));
  app.add_option("--game", game, "four-seat game server")
      ->check(CLI::Validator([&](std::string& text) { return checkEndpoint(options.game, text); }, "HOST:PORT"));
  app.add_option("--game2", game2, "two-player game server")
      ->check(CLI::Validator([&](std::string& text) { return checkEndpoint(options.game2, text); }, "HOST:PORT"));
  app.add_option("--web", options.web, "base address of the web services");
  // Extra options must be added before parsing, or they would be refused as unknown.
  if (extra) {
    extra(app);
  }
  try {
    // The help request is itself a ParseError, so it has to be caught first to end with 0 instead
    // of 2.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::printf("%s", app.help().c_str());
    return 0;
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
    return 2;
  }
  if (auto problem = prepare(options)) {
    std::fprintf(stderr, "%s: %s\n", argv[0], problem->c_str());
    return 2;
  }
  return std::nullopt;
}

}  // namespace desktop
