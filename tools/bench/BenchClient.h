#pragma once

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "DriveSession.h"
#include "Options.h"

// A client for a benchmark: started at 1280x720 in a data folder of its own,
// with the practice service inside it; the folder goes with the client.
class BenchClient {
 public:
  BenchClient() = default;
  BenchClient(const BenchClient&) = delete;
  BenchClient& operator=(const BenchClient&) = delete;
  ~BenchClient() {
    session_.reset();
    if (!data_.empty()) {
      std::error_code ignored;
      std::filesystem::remove_all(data_, ignored);
    }
  }

  // The running client, or null (with a line on stderr) when it did not start.
  drive::DriveSession* start(const std::string& name, const char* argv0) {
    std::string pattern = "/tmp/mj-bench-" + name + "-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::fprintf(stderr, "bench_%s: no data folder for the client\n", name.c_str());
      return nullptr;
    }
    data_ = pattern;
    desktop::Options options;
    options.width = 1280;
    options.height = 720;
    options.dataDirectory = data_;
    session_ = std::make_unique<drive::DriveSession>(options);
    std::string error;
    if (!session_->start(desktop::resourceRoot(argv0), error)) {
      std::fprintf(stderr, "bench_%s: the client did not start: %s\n", name.c_str(), error.c_str());
      return nullptr;
    }
    return session_.get();
  }

 private:
  std::string data_;
  std::unique_ptr<drive::DriveSession> session_;
};
