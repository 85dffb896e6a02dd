#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/actions/EaseCurves.h"
#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"

namespace platform {

// Where a part stands at one moment: offset from the animation's centre in
// design points, scale, rotation in degrees (clockwise) and opacity 0..255.
struct KeyframePose {
  float x = 0;
  float y = 0;
  float scale = 1;
  float rotation = 0;
  float opacity = 255;
};

struct KeyframeKey {
  int timeMs = 0;
  KeyframePose pose;
  // How the way from the previous key to this one is travelled.
  EaseCurve ease = EaseCurve::Linear;
};

struct KeyframeTrack {
  std::string part;
  std::vector<KeyframeKey> keys;  // in time order, never empty
};

struct KeyframeEvent {
  int timeMs = 0;
  std::string name;
};

struct KeyframeMovement {
  std::string name;
  int durationMs = 0;
  bool loop = false;
  std::vector<KeyframeTrack> tracks;
  std::vector<KeyframeEvent> events;  // in time order
};

struct KeyframePart {
  std::string name;
  std::string image;
};

// One keyframe animation file (docs/formats.md, "*.anim"): named parts, each
// a picture, and movements that move them over time.
class KeyframeData : public Object {
 public:
  // Null, with a log line naming the source, when the text is not a valid
  // animation.
  static Ref<KeyframeData> parse(std::string_view json, std::string_view sourceName);
  static Ref<KeyframeData> load(std::string_view file);

  const std::string& name() const { return name_; }
  Size size() const { return size_; }
  const std::vector<KeyframePart>& parts() const { return parts_; }
  const std::vector<KeyframeMovement>& movements() const { return movements_; }

  // The pose of a track at a time of its movement.
  static KeyframePose poseAt(const KeyframeTrack& track, float timeMs);

 private:
  friend class KeyframeReader;
  std::string name_;
  Size size_;
  std::vector<KeyframePart> parts_;
  std::vector<KeyframeMovement> movements_;
};

// Animation files registered by name, as the layout names them.
class KeyframeCache {
 public:
  static KeyframeCache& shared();

  // Loads the file and keeps it under the animation's name; an animation
  // already known by that name is kept. Null (logged) when it cannot be read.
  KeyframeData* addFile(std::string_view file);
  // An animation whose parts are frames of a picture atlas: the atlas list
  // and its picture are registered first, so that the parts find their
  // frames by name. A missing atlas is logged and reported; the animation is
  // still registered and its parts look for pictures of those names instead.
  KeyframeData* addFile(std::string_view file, std::string_view atlasList, std::string_view atlasPicture);
  KeyframeData* find(std::string_view name) const;
  void removeAll() { byName_.clear(); }

 private:
  std::map<std::string, Ref<KeyframeData>, std::less<>> byName_;
};

}  // namespace platform
