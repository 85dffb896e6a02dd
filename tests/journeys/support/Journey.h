#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DriveSession.h"

// What every journey needs: the whole client in the driver, with the
// practice service inside the process, a data directory of its own, and
// the frame's texts to look for.
namespace journey {

// The built resources sit beside the test programs' folder.
inline std::string resourceRoot() {
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe");
  return (executable.parent_path().parent_path() / "res").string() + "/";
}

// The texts a frame reported.
inline std::vector<std::string> textsOf(const Json::Value& frame) {
  std::vector<std::string> texts;
  for (const Json::Value& text : frame["texts"]) {
    texts.push_back(text["text"].asString());
  }
  return texts;
}

inline bool shows(const Json::Value& frame, const std::string& wanted) {
  for (const std::string& text : textsOf(frame)) {
    if (text.find(wanted) != std::string::npos) {
      return true;
    }
  }
  return false;
}

// The centre of the first text run containing `wanted`, as "X Y"; empty
// when no text holds it.
inline std::string centreOfText(const Json::Value& frame, const std::string& wanted) {
  for (const Json::Value& text : frame["texts"]) {
    if (text["text"].asString().find(wanted) != std::string::npos) {
      const Json::Value& rect = text["rect"];
      float x = rect[0].asFloat() + rect[2].asFloat() / 2;
      float y = rect[1].asFloat() + rect[3].asFloat() / 2;
      return std::to_string(x) + " " + std::to_string(y);
    }
  }
  return "";
}

// The centre of the rightmost tile of my hand (seat 0, along the bottom of
// the screen) in a frame, as "x y"; empty when the frame shows none.
inline std::string myRightmostTileAt(const Json::Value& frame) {
  const Json::Value* right = nullptr;
  for (const Json::Value& tile : frame["tiles"]) {
    bool mine = tile["seat"].asInt() == 0 && tile["rect"][1].asFloat() < 60;
    if (mine && (right == nullptr || tile["rect"][0].asFloat() > (*right)["rect"][0].asFloat())) {
      right = &tile;
    }
  }
  if (right == nullptr) {
    return "";
  }
  float x = (*right)["rect"][0].asFloat() + (*right)["rect"][2].asFloat() / 2;
  float y = (*right)["rect"][1].asFloat() + (*right)["rect"][3].asFloat() / 2;
  return std::to_string(x) + " " + std::to_string(y);
}

// A fixture that starts the client at a screen size in a fresh directory
// named after the journey, and removes the directory at the end.
class Journey : public ::testing::Test {
 protected:
  // Starts the client; a journey calls it first, with its own size if it
  // wants one.
  void startClient(const std::string& name, int width = 1280, int height = 720) {
    data = std::filesystem::temp_directory_path() / ("journey-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    options.dataDirectory = data.string();
    options.width = width;
    options.height = height;
    session = std::make_unique<drive::DriveSession>(options);
    std::string error;
    ASSERT_TRUE(session->start(resourceRoot(), error)) << error;
  }
  void TearDown() override {
    session.reset();
    if (!data.empty()) {
      std::filesystem::remove_all(data);
    }
  }

  bool run(const std::string& command) { return session->execute(command)["ok"].asBool(); }
  Json::Value frame() { return session->execute("frame"); }

  // Saves the screen; MAHJONG_SHOTS names a folder that keeps the pictures
  // for looking at, otherwise they go with the run's own directory.
  void shot(const std::string& name) {
    std::string file = (screenshots() / name).string();
    ASSERT_TRUE(run("shot " + file));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
  }
  std::filesystem::path screenshots() const {
    const char* kept = std::getenv("MAHJONG_SHOTS");
    std::filesystem::path folder = kept != nullptr && *kept != '\0' ? std::filesystem::path(kept) : data;
    std::filesystem::create_directories(folder);
    return folder;
  }

  std::filesystem::path data;
  desktop::Options options;
  std::unique_ptr<drive::DriveSession> session;
};

}  // namespace journey
