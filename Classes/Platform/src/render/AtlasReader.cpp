#include "Platform/render/AtlasReader.h"

#include <plist/plist.h>

#include <cstdlib>
#include <limits>

#include "Platform/core/Log.h"
#include "Platform/storage/FileUtils.h"

namespace platform {
namespace {

// Frees a libplist tree when it leaves scope.
class PlistTree {
 public:
  explicit PlistTree(plist_t root) : root_(root) {}
  PlistTree(const PlistTree&) = delete;
  PlistTree& operator=(const PlistTree&) = delete;
  ~PlistTree() {
    if (root_ != nullptr) {
      plist_free(root_);
    }
  }
  plist_t get() const { return root_; }

 private:
  plist_t root_;
};

std::optional<std::string> stringOf(plist_t node) {
  if (node == nullptr || plist_get_node_type(node) != PLIST_STRING) {
    return std::nullopt;
  }
  char* text = nullptr;
  plist_get_string_val(node, &text);
  if (text == nullptr) {
    return std::nullopt;
  }
  std::string copy(text);
  std::free(text);
  return copy;
}

std::optional<Rect> frameRect(plist_t frame) {
  if (frame == nullptr || plist_get_node_type(frame) != PLIST_DICT) {
    return std::nullopt;
  }
  std::optional<std::string> text = stringOf(plist_dict_get_item(frame, "rect"));
  if (!text) {
    return std::nullopt;
  }
  std::optional<Rect> rect = parseRect(*text);
  if (!rect || rect->size.empty() || rect->origin.x < 0 || rect->origin.y < 0) {
    return std::nullopt;
  }
  return rect;
}

void readFrames(plist_t frames, std::string_view nameForLog, AtlasDescription& atlas) {
  plist_dict_iter iterator = nullptr;
  plist_dict_new_iter(frames, &iterator);
  if (iterator == nullptr) {
    return;
  }
  while (true) {
    char* key = nullptr;
    plist_t value = nullptr;
    plist_dict_next_item(frames, iterator, &key, &value);
    if (key == nullptr) {
      break;
    }
    std::string frameName(key);
    std::free(key);
    if (std::optional<Rect> rect = frameRect(value)) {
      atlas.frames.push_back({frameName, *rect});
    } else {
      Log::write("atlas %.*s: frame %s has no usable rect", static_cast<int>(nameForLog.size()), nameForLog.data(),
                 frameName.c_str());
    }
  }
  std::free(iterator);
}

}  // namespace

std::optional<AtlasDescription> parseAtlas(std::string_view bytes, std::string_view nameForLog) {
  if (bytes.size() > std::numeric_limits<std::uint32_t>::max()) {
    return std::nullopt;
  }
  plist_t root = nullptr;
  plist_from_memory(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &root);
  PlistTree tree(root);
  if (root == nullptr || plist_get_node_type(root) != PLIST_DICT) {
    Log::write("atlas %.*s is not a property-list dictionary", static_cast<int>(nameForLog.size()), nameForLog.data());
    return std::nullopt;
  }
  AtlasDescription atlas;
  std::optional<std::string> sheet = stringOf(plist_dict_get_item(root, "texture"));
  plist_t frames = plist_dict_get_item(root, "frames");
  if (!sheet || sheet->empty() || frames == nullptr || plist_get_node_type(frames) != PLIST_DICT) {
    Log::write("atlas %.*s names no sheet or no frames", static_cast<int>(nameForLog.size()), nameForLog.data());
    return std::nullopt;
  }
  atlas.sheet = *sheet;
  readFrames(frames, nameForLog, atlas);
  return atlas;
}

std::optional<AtlasDescription> readAtlas(std::string_view name) {
  std::optional<std::string> bytes = FileUtils::shared().readFile(name);
  if (!bytes) {
    return std::nullopt;
  }
  return parseAtlas(*bytes, name);
}

}  // namespace platform
