#pragma once

#include <optional>
#include <vector>

#include "Platform/core/Affine.h"
#include "Platform/render/DrawList.h"

namespace platform {

// The state of the frame being drawn: the draw list it fills, the transform
// of the node being visited, and the clip. Nodes push their transform in
// visit(); a node drawn by hand without a parent is drawn under whatever
// transform is current (the screen's, outside any visit).
class DrawContext {
 public:
  static DrawContext& current();

  void begin(DrawList* list);
  void end();
  DrawList* list() const { return list_; }
  bool drawing() const { return list_ != nullptr; }
  // Sends what is drawn next into another list (a masking node collects its
  // children this way) and returns the list drawn into before; transforms
  // and clips are kept.
  DrawList* redirect(DrawList* list);

  const Affine& transform() const { return transforms_.back(); }
  void pushTransform(const Affine& local);
  void popTransform();

  // Nested clips intersect; design points.
  void pushClip(const Rect& clip);
  void popClip();
  // The toolkit's scissor: one rectangle, on or off, intersected with the
  // nested clips.
  void setScissor(std::optional<Rect> scissor) { scissor_ = scissor; }
  std::optional<Rect> clip() const;

  // Appends a quad with the current clip; nothing outside a frame.
  void addQuad(DrawQuad quad);
  void addNote(DrawNote note);

 private:
  DrawList* list_ = nullptr;
  std::vector<Affine> transforms_{Affine::identity()};
  std::vector<Rect> clips_;
  std::optional<Rect> scissor_;
};

}  // namespace platform
