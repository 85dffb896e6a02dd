/*
 * Turns the notes a draw list carries into a JSON report, and finds controls in the same notes.
 * describeFrame() sorts each note into a list by its kind, while controlCentre() gives the point a
 * tap on a named control should hit. Both only read the frame.
 */
#include "FrameReport.h"

namespace drive {
namespace {

using platform::DrawNote;

Json::Value rectangle(const platform::Rect& rect) {
  Json::Value value(Json::arrayValue);
  value.append(rect.origin.x);
  value.append(rect.origin.y);
  value.append(rect.size.width);
  value.append(rect.size.height);
  return value;
}

Json::Value describe(const DrawNote& note) {
  Json::Value entry;
  switch (note.kind) {
    case DrawNote::Kind::Text:
      entry["text"] = note.name;
      break;
    case DrawNote::Kind::Picture:
      entry["file"] = note.name;
      break;
    case DrawNote::Kind::Control:
      entry["key"] = note.name;
      entry["enabled"] = note.enabled;
      entry["focus"] = note.focus;
      break;
    case DrawNote::Kind::Tile:
      entry["tile"] = note.value;
      entry["seat"] = note.detail;
      entry["kind"] = note.extra;
      break;
  }
  entry["rect"] = rectangle(note.rect);
  return entry;
}

// The names must match those describeFrame() sets up as empty arrays; a new kind needs an entry in
// both places and in describe().
const char* listName(DrawNote::Kind kind) {
  switch (kind) {
    case DrawNote::Kind::Text:
      return "texts";
    case DrawNote::Kind::Picture:
      return "pictures";
    case DrawNote::Kind::Control:
      return "controls";
    case DrawNote::Kind::Tile:
      return "tiles";
  }
  return "texts";
}

}  // namespace

Json::Value describeFrame(const std::string& sceneName, const platform::DrawList& frame) {
  Json::Value report;
  report["ok"] = true;
  report["scene"] = sceneName;
  // Created up front so that a frame without, say, tiles still reports an empty list.
  for (const char* name : {"texts", "pictures", "controls", "tiles"}) {
    report[name] = Json::Value(Json::arrayValue);
  }
  for (const DrawNote& note : frame.notes()) {
    report[listName(note.kind)].append(describe(note));
  }
  return report;
}

// Empty when no control has the key. A disabled control matches too. A rect at (10, 20) sized 100
// by 40 gives (60, 40).
std::optional<platform::Point> controlCentre(const platform::DrawList& frame, std::string_view key) {
  std::optional<platform::Point> centre;
  // Notes come in drawing order, so the last match is the topmost control.
  for (const DrawNote& note : frame.notes()) {
    if (note.kind == DrawNote::Kind::Control && note.name == key) {
      centre = platform::Point{note.rect.origin.x + note.rect.size.width / 2,
                               note.rect.origin.y + note.rect.size.height / 2};
    }
  }
  return centre;
}

}  // namespace drive
