#include "Platform/input/TextField.h"

#include "Platform/render/QuadBuilder.h"

namespace platform {
namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xc0) == 0x80; }

int characterCount(std::string_view text) {
  int count = 0;
  for (char byte : text) {
    if (!isContinuation(static_cast<unsigned char>(byte))) {
      ++count;
    }
  }
  return count;
}

// Keeps whole characters only: drops a broken sequence at the end, and
// control characters (a pasted line break ends nothing here).
std::string cleanTyped(std::string_view utf8) {
  std::string clean;
  for (char byte : utf8) {
    auto value = static_cast<unsigned char>(byte);
    if (value < 0x20 || value == 0x7f) {
      continue;
    }
    clean.push_back(byte);
  }
  return clean;
}

}  // namespace

TextField* TextField::create(std::string_view placeholder, std::string_view fontName, float fontSize) {
  TextField* field = createAutoreleased<TextField>();
  field->setFontName(fontName);
  field->setFontSize(fontSize);
  field->setPlaceHolder(placeholder);
  return field;
}

TextField::~TextField() { TextInput::shared().detach(this); }

void TextField::attachWithIME() { TextInput::shared().attach(this, this); }

void TextField::detachWithIME() { TextInput::shared().detach(this); }

bool TextField::isAttached() const { return TextInput::shared().attached() == this; }

void TextField::setPlaceHolder(std::string_view text) {
  placeholder_ = std::string(text);
  markDirty();
}

void TextField::setColorSpaceHolder(Color3B color) { placeholderColor_ = color; }

void TextField::insertText(std::string_view utf8) {
  std::string typed = cleanTyped(utf8);
  if (typed.empty()) {
    return;
  }
  std::string text = getString();
  int room = maxLength_ > 0 ? maxLength_ - characterCount(text) : characterCount(typed);
  std::size_t at = 0;
  while (at < typed.size() && room > 0) {
    std::size_t next = at + 1;
    while (next < typed.size() && isContinuation(static_cast<unsigned char>(typed[next]))) {
      ++next;
    }
    text.append(typed, at, next - at);
    at = next;
    --room;
  }
  if (text == getString()) {
    return;
  }
  setString(text);
  if (onChanged_) {
    onChanged_(this);
  }
}

void TextField::deleteBackward() {
  std::string text = getString();
  if (text.empty()) {
    return;
  }
  std::size_t end = text.size() - 1;
  while (end > 0 && isContinuation(static_cast<unsigned char>(text[end]))) {
    --end;
  }
  text.erase(end);
  setString(text);
  if (onChanged_) {
    onChanged_(this);
  }
}

void TextField::returnPressed() {
  if (onReturn_) {
    onReturn_(this);
  }
}

void TextField::draw() {
  LabelTTF::draw();
  if (isAttached()) {
    TextInput::shared().setFieldRect(worldBounds(Rect{{0, 0}, getContentSize()}));
  }
}

std::string_view TextField::shownText() const {
  return getString().empty() ? std::string_view(placeholder_) : std::string_view(getString());
}

Color3B TextField::shownColor() const { return getString().empty() ? placeholderColor_ : getColor(); }

}  // namespace platform
