/*
 * Turns JSON text into KeyframeData, keeps the results by name and computes the poses between
 * keys. load() reads a file and hands its text to parse(), which checks size and syntax before
 * KeyframeReader fills a fresh object. When a check fails, parse() returns null, so callers do not
 * see a half-filled animation. Keys and events are clamped and sorted while reading, and playback
 * relies on that order.
 */
#include "Platform/actions/KeyframeData.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>

#include "Platform/core/Log.h"
#include "Platform/core/MissingResources.h"
#include "Platform/render/SpriteFrame.h"
#include "Platform/storage/FileUtils.h"

namespace platform {
namespace {

// Bounds that no real animation comes near; larger input is damage.
constexpr std::size_t kLargestFile = 1u << 20;
constexpr int kLongestMovementMs = 10 * 60 * 1000;

using Json = rapidjson::Value;

// A missing key and a value of another type both give the fallback, so a mistyped number does not
// fail the file.
float number(const Json& object, const char* key, float fallback) {
  auto found = object.FindMember(key);
  return found != object.MemberEnd() && found->value.IsNumber() ? found->value.GetFloat() : fallback;
}

// Empty stands for missing, not a string and empty alike; the callers treat all three as absent.
std::string text(const Json& object, const char* key) {
  auto found = object.FindMember(key);
  return found != object.MemberEnd() && found->value.IsString() ? found->value.GetString() : std::string();
}

// The pointer leads into the parsed document and is valid only as long as that lives.
const Json* array(const Json& object, const char* key) {
  auto found = object.FindMember(key);
  return found != object.MemberEnd() && found->value.IsArray() ? &found->value : nullptr;
}

}  // namespace

// Turns a parsed document into KeyframeData, checking each field; a problem
// is described in `problem` and fails the whole file.
class KeyframeReader {
 public:
  // Writes straight into the given data, which must outlive the reader.
  explicit KeyframeReader(KeyframeData& data) : data_(data) {}

  bool read(const Json& root) {
    if (!root.IsObject()) {
      return fail("the root is not an object");
    }
    data_.name_ = text(root, "name");
    if (data_.name_.empty()) {
      return fail("no name");
    }
    // The size is optional: anything but an array of two numbers leaves the default and does not
    // fail the file.
    const Json* size = array(root, "size");
    if (size != nullptr && size->Size() == 2 && (*size)[0].IsNumber() && (*size)[1].IsNumber()) {
      data_.size_ = Size{(*size)[0].GetFloat(), (*size)[1].GetFloat()};
    }
    // Parts come first, because readTrack() rejects a track whose part is not yet in data_.parts_.
    return readParts(root) && readMovements(root);
  }

  std::string problem;

 private:
  // Stores the reason and returns false, so a check can leave with a single return.
  bool fail(std::string why) {
    problem = std::move(why);
    return false;
  }

  bool hasPart(const std::string& name) const {
    return std::any_of(data_.parts_.begin(), data_.parts_.end(),
                       [&name](const KeyframePart& part) { return part.name == name; });
  }

  // An empty array passes here, unlike one of movements or keys, but then no track can name a
  // valid part.
  bool readParts(const Json& root) {
    const Json* parts = array(root, "parts");
    if (parts == nullptr) {
      return fail("no parts");
    }
    for (const Json& part : parts->GetArray()) {
      if (!part.IsObject() || text(part, "name").empty() || text(part, "image").empty()) {
        return fail("a part without a name or an image");
      }
      data_.parts_.push_back(KeyframePart{text(part, "name"), text(part, "image")});
    }
    return true;
  }

  bool readMovements(const Json& root) {
    const Json* movements = array(root, "movements");
    if (movements == nullptr || movements->Empty()) {
      return fail("no movements");
    }
    for (const Json& movement : movements->GetArray()) {
      if (!movement.IsObject() || !readMovement(movement)) {
        // readMovement() sets problem before it returns false, so an empty problem means that the
        // entry itself was not an object.
        return problem.empty() ? fail("a movement is not an object") : false;
      }
    }
    return true;
  }

  bool readMovement(const Json& object) {
    KeyframeMovement movement;
    movement.name = text(object, "name");
    float duration = number(object, "duration", 0);
    // Written as a negated range so that NaN, which fails every comparison, is rejected too.
    if (!(duration > 0 && duration <= kLongestMovementMs)) {
      return fail("movement \"" + movement.name + "\" has no usable duration");
    }
    movement.durationMs = static_cast<int>(duration);
    auto loop = object.FindMember("loop");
    movement.loop = loop != object.MemberEnd() && loop->value.IsBool() && loop->value.GetBool();
    // Tracks and events may be missing. A movement without tracks still takes its time, with all
    // parts hidden.
    if (const Json* tracks = array(object, "tracks")) {
      for (const Json& track : tracks->GetArray()) {
        if (!readTrack(track, movement)) {
          return false;
        }
      }
    }
    if (const Json* events = array(object, "events")) {
      for (const Json& event : events->GetArray()) {
        if (!event.IsObject() || text(event, "name").empty()) {
          return fail("an event without a name");
        }
        // Pulls a stray time into the movement: with a duration of 1000, a t of 1500 becomes 1000
        // and -20 becomes 0.
        int time = static_cast<int>(std::clamp(number(event, "t", 0), 0.0f, duration));
        movement.events.push_back(KeyframeEvent{time, text(event, "name")});
      }
    }
    // firePassedEvents() raises firedUntilMs_ as it walks the list, so an early event listed after
    // a later one would be skipped without this sort.
    std::stable_sort(movement.events.begin(), movement.events.end(),
                     [](const KeyframeEvent& a, const KeyframeEvent& b) { return a.timeMs < b.timeMs; });
    data_.movements_.push_back(std::move(movement));
    return true;
  }

  bool readTrack(const Json& object, KeyframeMovement& movement) {
    KeyframeTrack track;
    // A track that is not an object gets an empty name, which hasPart() refuses since readParts()
    // lets no empty name in. The lookups below therefore run on objects only.
    track.part = object.IsObject() ? text(object, "part") : std::string();
    if (!hasPart(track.part)) {
      return fail("a track names no known part: \"" + track.part + "\"");
    }
    const Json* keys = array(object, "keys");
    if (keys == nullptr || keys->Empty()) {
      return fail("the track of \"" + track.part + "\" has no keys");
    }
    for (const Json& key : keys->GetArray()) {
      if (!key.IsObject()) {
        return fail("a key is not an object");
      }
      track.keys.push_back(readKey(key, static_cast<float>(movement.durationMs)));
    }
    // poseAt() needs time order. Being stable, the sort keeps keys of equal time in file order,
    // which allows a jump: with two keys at 500 ms, the pose moves towards the first and goes on
    // from the second.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const KeyframeKey& a, const KeyframeKey& b) { return a.timeMs < b.timeMs; });
    movement.tracks.push_back(std::move(track));
    return true;
  }

  // A field left out takes its neutral value, not that of the previous key: a key without x moves
  // the part back to 0.
  KeyframeKey readKey(const Json& object, float duration) {
    KeyframeKey key;
    key.timeMs = static_cast<int>(std::clamp(number(object, "t", 0), 0.0f, duration));
    key.pose.x = number(object, "x", 0);
    key.pose.y = number(object, "y", 0);
    key.pose.scale = number(object, "scale", 1);
    key.pose.rotation = number(object, "rotation", 0);
    key.pose.opacity = std::clamp(number(object, "opacity", 255), 0.0f, 255.0f);
    std::string ease = text(object, "ease");
    if (!ease.empty()) {
      std::optional<EaseCurve> curve = easeCurveNamed(ease);
      // An unknown curve name is logged but does not fail the file.
      if (!curve) {
        Log::write("animation %s: unknown ease \"%s\" taken as linear", data_.name_.c_str(), ease.c_str());
      }
      key.ease = curve.value_or(EaseCurve::Linear);
    }
    return key;
  }

  KeyframeData& data_;
};

Ref<KeyframeData> KeyframeData::parse(std::string_view json, std::string_view sourceName) {
  std::string source(sourceName);
  // Checked before parsing, so that oversized text costs no parse.
  if (json.size() > kLargestFile) {
    Log::write("animation %s is too large", source.c_str());
    return nullptr;
  }
  rapidjson::Document document;
  // The length is passed because the view need not be null-terminated.
  document.Parse(json.data(), json.size());
  if (document.HasParseError()) {
    Log::write("animation %s is not valid JSON (%s at %zu)", source.c_str(),
               rapidjson::GetParseError_En(document.GetParseError()), document.GetErrorOffset());
    return nullptr;
  }
  Ref<KeyframeData> data = Ref<KeyframeData>::adopt(new KeyframeData());
  KeyframeReader reader(*data);
  if (!reader.read(document)) {
    Log::write("animation %s is damaged: %s", source.c_str(), reader.problem.c_str());
    return nullptr;
  }
  return data;
}

// An unreadable file and a damaged one are both reported as missing resources. parse() logs its
// own reason, so only the failed read is logged here.
Ref<KeyframeData> KeyframeData::load(std::string_view file) {
  std::optional<std::string> json = FileUtils::shared().readFile(file);
  if (!json) {
    Log::write("animation %.*s cannot be read", static_cast<int>(file.size()), file.data());
    MissingResources::report(file);
    return nullptr;
  }
  Ref<KeyframeData> data = parse(*json, file);
  if (!data) {
    MissingResources::report(file);
  }
  return data;
}

// Holds the first pose before the first key and the last pose after the last. In between, the
// later key's ease bends the progress: with keys at 200 and 600 ms and x going from 0 to 40, 300
// ms is progress 0.25 and gives x 10 when linear.
KeyframePose KeyframeData::poseAt(const KeyframeTrack& track, float timeMs) {
  const std::vector<KeyframeKey>& keys = track.keys;
  if (keys.empty()) {
    return {};
  }
  if (timeMs <= static_cast<float>(keys.front().timeMs)) {
    return keys.front().pose;
  }
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const KeyframeKey& before = keys[i - 1];
    const KeyframeKey& after = keys[i];
    if (timeMs >= static_cast<float>(after.timeMs)) {
      continue;
    }
    // Greater than zero: the time has reached the earlier key and is still below the later one, so
    // keys of equal time do not get here.
    float span = static_cast<float>(after.timeMs - before.timeMs);
    float progress = applyEase(after.ease, (timeMs - static_cast<float>(before.timeMs)) / span);
    auto between = [progress](float from, float to) { return from + (to - from) * progress; };
    // Back curves push the progress outside 0..1. Opacity is clamped again because showPose()
    // casts it to a byte; the other values may overshoot.
    return KeyframePose{between(before.pose.x, after.pose.x), between(before.pose.y, after.pose.y),
                        between(before.pose.scale, after.pose.scale),
                        between(before.pose.rotation, after.pose.rotation),
                        std::clamp(between(before.pose.opacity, after.pose.opacity), 0.0f, 255.0f)};
  }
  return keys.back().pose;
}

KeyframeCache& KeyframeCache::shared() {
  static KeyframeCache cache;
  return cache;
}

KeyframeData* KeyframeCache::addFile(std::string_view file) {
  Ref<KeyframeData> data = KeyframeData::load(file);
  if (!data) {
    return nullptr;
  }
  // try_emplace leaves an existing entry alone, so a second file with the same name returns the
  // first one's data, and pointers handed out earlier stay valid.
  auto [where, added] = byName_.try_emplace(data->name(), data);
  return where->second.get();
}

KeyframeData* KeyframeCache::addFile(std::string_view file, std::string_view atlasList, std::string_view atlasPicture) {
  if (!atlasList.empty()) {
    SpriteFrameCache::shared().addSpriteFramesWithFile(atlasList, atlasPicture);
  }
  return addFile(file);
}

// The map's std::less<> allows a lookup by string_view without building a string. The cache keeps
// ownership, so hold a Ref to survive removeAll().
KeyframeData* KeyframeCache::find(std::string_view name) const {
  auto found = byName_.find(name);
  return found != byName_.end() ? found->second.get() : nullptr;
}

}  // namespace platform
