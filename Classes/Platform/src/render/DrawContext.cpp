/*
 * Keeps the target list, transforms and clips of the frame being drawn. The top entry of each
 * stack already combines those below it, so a pop brings back the former state without
 * recomputing. A quad gets the clip in force when it is added, and later pops do not change it.
 */
#include "Platform/render/DrawContext.h"

namespace platform {

DrawContext& DrawContext::current() {
  static DrawContext context;
  return context;
}

void DrawContext::begin(DrawList* list) {
  list_ = list;
  transforms_.assign(1, Affine::identity());
  clips_.clear();
  scissor_.reset();
}

void DrawContext::end() {
  list_ = nullptr;
  transforms_.assign(1, Affine::identity());
  clips_.clear();
  scissor_.reset();
}

DrawList* DrawContext::redirect(DrawList* list) {
  DrawList* previous = list_;
  list_ = list;
  return previous;
}

void DrawContext::pushTransform(const Affine& local) { transforms_.push_back(transforms_.back() * local); }

void DrawContext::popTransform() {
  // The screen's transform stays at the bottom whatever a caller does.
  if (transforms_.size() > 1) {
    transforms_.pop_back();
  }
}

void DrawContext::pushClip(const Rect& clip) {
  // Clipping to x 0 to 100 and then to x 50 to 150 stores 50 to 100.
  Rect combined = clips_.empty() ? clip : clips_.back().intersection(clip);
  clips_.push_back(combined);
}

void DrawContext::popClip() {
  if (!clips_.empty()) {
    clips_.pop_back();
  }
}

std::optional<Rect> DrawContext::clip() const {
  if (clips_.empty()) {
    return scissor_;
  }
  if (!scissor_) {
    return clips_.back();
  }
  return clips_.back().intersection(*scissor_);
}

void DrawContext::addQuad(DrawQuad quad) {
  if (list_ == nullptr) {
    return;
  }
  if (auto area = clip()) {
    quad.clipped = true;
    quad.clip = *area;
  }
  list_->addQuad(std::move(quad));
}

void DrawContext::addNote(DrawNote note) {
  if (list_ != nullptr) {
    list_->addNote(std::move(note));
  }
}

}  // namespace platform
