#pragma once

#include <string>
#include <string_view>

#include "Platform/core/Callback.h"
#include "Platform/input/TextInput.h"
#include "Platform/render/LabelTTF.h"

namespace platform {

// A label that takes typed text while attached. Shows its placeholder, in
// the placeholder colour, while its text is empty.
class TextField : public LabelTTF, public TextInputTarget {
 public:
  // Phones choose a keyboard by it; the desktop ignores it.
  enum class KeyboardType { Default, Number, Phone, Email, Password };

  static TextField* create(std::string_view placeholder, std::string_view fontName, float fontSize);
  ~TextField() override;

  void attachWithIME();
  void detachWithIME();
  bool isAttached() const;

  void setPlaceHolder(std::string_view text);
  const std::string& getPlaceHolder() const { return placeholder_; }
  void setColorSpaceHolder(Color3B color);
  void setKeyboardType(KeyboardType type) { keyboardType_ = type; }
  // 0: no limit; counted in characters.
  void setMaxLength(int characters) { maxLength_ = characters; }

  // Called after the text changed, and when return is pressed.
  void setOnChanged(Callback<void(TextField*)> callback) { onChanged_ = callback; }
  void setOnReturn(Callback<void(TextField*)> callback) { onReturn_ = callback; }

  void insertText(std::string_view utf8) override;
  void deleteBackward() override;
  void returnPressed() override;
  void draw() override;

 protected:
  std::string_view shownText() const override;
  Color3B shownColor() const override;

 private:
  std::string placeholder_;
  Color3B placeholderColor_{127, 127, 127};
  KeyboardType keyboardType_ = KeyboardType::Default;
  int maxLength_ = 0;
  Callback<void(TextField*)> onChanged_;
  Callback<void(TextField*)> onReturn_;
};

}  // namespace platform
