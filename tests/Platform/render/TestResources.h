/*
 * Gives a test its own resource directory for as long as a ResourceFolder lives, by redirecting
 * the shared FileUtils root and emptying the shared texture cache. Declare it before the objects
 * that depend on it, so that it is destroyed after them.
 */
#pragma once

#include <filesystem>
#include <string>

#include "Platform/core/AutoreleasePool.h"
#include "Platform/render/PictureTexture.h"
#include "Platform/render/TextureCache.h"
#include "Platform/storage/FileUtils.h"

namespace platform::testing {

// A temporary resource root for one test, with helpers to write pictures.
class ResourceFolder {
 public:
  ResourceFolder() {
    static int counter = 0;
    // The process id separates test programs running at once, and the counter separates folders
    // within one process.
    path_ = std::filesystem::temp_directory_path() /
            ("platform_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
    previousRoot_ = FileUtils::shared().resourceRoot();
    FileUtils::shared().setResourceRoot(path_.string() + "/");
    // Tests reuse names such as panel.png, so a cached texture from an earlier folder must not
    // answer for the new file.
    TextureCache::shared().removeAll();
  }
  ~ResourceFolder() {
    TextureCache::shared().removeAll();
    AutoreleasePool::current().drain();
    FileUtils::shared().setResourceRoot(previousRoot_);
    // Passing an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  std::string file(const std::string& name) const { return (path_ / name).string(); }

  // A picture of one colour, or of a colour per quarter when `quarters` is set.
  void writeSolid(const std::string& name, int width, int height, Color4B color) const {
    Pixels pixels;
    pixels.width = width;
    pixels.height = height;
    for (int i = 0; i < width * height; ++i) {
      pixels.rgba.insert(pixels.rgba.end(), {color.r, color.g, color.b, color.a});
    }
    savePixelsToPng(pixels, file(name));
  }

  void writeBytes(const std::string& name, const std::string& bytes) const {
    std::FILE* out = std::fopen(file(name).c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
  }

 private:
  std::filesystem::path path_;
  std::string previousRoot_;
};

}  // namespace platform::testing
