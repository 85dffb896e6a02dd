#pragma once

#include <string_view>

#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"

namespace platform {

// What takes typed text: the attached text field.
class TextInputTarget {
 public:
  virtual ~TextInputTarget() = default;
  virtual void insertText(std::string_view utf8) = 0;
  virtual void deleteBackward() = 0;
  virtual void returnPressed() {}
};

// The one place typed text goes: SDL text input (input methods included),
// backspace and return reach the attached target. Attaching starts the
// window's text input, detaching stops it.
class TextInput {
 public:
  static TextInput& shared();

  void attach(Object* owner, TextInputTarget* target);
  // Only the attached target detaches itself.
  void detach(TextInputTarget* target);
  TextInputTarget* attached() const;

  // False when nothing is attached.
  bool insertText(std::string_view utf8);
  bool deleteBackward();
  bool returnPressed();

  // Where the attached field was last drawn, in design points, so that an
  // input method can put its candidate list beside it.
  void setFieldRect(Rect rect) { fieldRect_ = rect; }
  Rect fieldRect() const { return fieldRect_; }

 private:
  Rect fieldRect_;
  Weak<Object> owner_;
  TextInputTarget* target_ = nullptr;
};

}  // namespace platform
