/*
 * Measures a TrueType text, keeps its lines and size, and draws it as one textured quad, with four
 * more behind it for an outline. Setters that affect the lines or the texture mark the label
 * dirty, and layout redoes the work when a size, the text block or a draw is next asked for. It
 * hands the measured block to the TextTexture and stores the content box in the base node.
 * textRect then places the block in that box, and draw uses the same rectangle for the quad and
 * the note.
 */
#include "Platform/render/LabelTTF.h"

#include "Platform/render/DrawContext.h"
#include "Platform/render/QuadBuilder.h"
#include "Platform/render/TextTexture.h"

namespace platform {
namespace {

constexpr float kStrokeOffset = 1.0f;
constexpr float kDefaultFontSize = 24.0f;

}  // namespace

LabelTTF* LabelTTF::create() { return createAutoreleased<LabelTTF>(); }

LabelTTF* LabelTTF::create(std::string_view text, std::string_view fontName, float fontSize) {
  LabelTTF* label = create();
  label->setFontName(fontName);
  label->setFontSize(fontSize);
  label->setString(text);
  return label;
}

LabelTTF* LabelTTF::create(std::string_view text, std::string_view fontName, float fontSize, Size dimensions,
                           TextAlignment horizontal, VerticalAlignment vertical) {
  LabelTTF* label = create(text, fontName, fontSize);
  label->setDimensions(dimensions);
  label->setHorizontalAlignment(horizontal);
  label->setVerticalAlignment(vertical);
  return label;
}

bool LabelTTF::init() {
  setAnchorPoint({0.5f, 0.5f});
  texture_ = TextTexture::create();
  return true;
}

void LabelTTF::setString(std::string_view text) {
  if (text != text_) {
    text_ = std::string(text);
    dirty_ = true;
  }
}

void LabelTTF::setFontName(std::string_view name) {
  // The empty name is replaced before the comparison, so setting it again does not cause a new
  // layout.
  std::string chosen = name.empty() ? std::string("sans") : std::string(name);
  if (chosen != style_.fontName) {
    style_.fontName = std::move(chosen);
    dirty_ = true;
  }
}

void LabelTTF::setFontSize(float size) {
  // Zero, negative and NaN sizes all fail the test and take the default.
  float chosen = size > 0 ? size : kDefaultFontSize;
  if (chosen != style_.fontSize) {
    style_.fontSize = chosen;
    dirty_ = true;
  }
}

void LabelTTF::setDimensions(Size dimensions) {
  if (!(dimensions == dimensions_)) {
    dimensions_ = dimensions;
    dirty_ = true;
  }
}

void LabelTTF::setHorizontalAlignment(TextAlignment alignment) {
  if (alignment != horizontal_) {
    horizontal_ = alignment;
    dirty_ = true;
  }
}

// Sets no dirty flag: neither the lines nor the texture depend on it, and textRect reads it afresh
// on each call.
void LabelTTF::setVerticalAlignment(VerticalAlignment alignment) { vertical_ = alignment; }

void LabelTTF::layout() const {
  if (!dirty_) {
    return;
  }
  dirty_ = false;
  // shownText is virtual, so a subclass whose shown text changes by other means than setString
  // must call markDirty, or the old block stays in use.
  block_ = layoutText(shownText(), style_, dimensions_.width);
  if (!texture_) {
    texture_ = TextTexture::create();
  }
  texture_->setText(block_, style_, horizontal_);
  // Each dimension replaces the text's own size on its own axis. A text of 150 x 30 with
  // dimensions (200, 0) gets a box of 200 x 30.
  Size box = block_.size;
  if (dimensions_.width > 0) {
    box.width = dimensions_.width;
  }
  if (dimensions_.height > 0) {
    box.height = dimensions_.height;
  }
  const_cast<LabelTTF*>(this)->Node::setContentSize(box);
}

Size LabelTTF::getContentSize() const {
  layout();
  return Node::getContentSize();
}

const TextBlock& LabelTTF::textBlock() const {
  layout();
  return block_;
}

Rect LabelTTF::textRect() const {
  layout();
  Size box = Node::getContentSize();
  Size text = block_.size;
  float x = 0;
  if (horizontal_ == TextAlignment::Center) {
    x = (box.width - text.width) / 2;
  } else if (horizontal_ == TextAlignment::Right) {
    x = box.width - text.width;
  }
  // y runs upwards from the box's bottom. In a box 100 high, a text 30 high lies at 70 for the
  // top, 35 for the centre and 0 for the bottom. In a box only 20 high, top alignment gives -10:
  // the upper edges still meet and the text hangs out below.
  float y = box.height - text.height;
  if (vertical_ == VerticalAlignment::Center) {
    y = (box.height - text.height) / 2;
  } else if (vertical_ == VerticalAlignment::Bottom) {
    y = 0;
  }
  return Rect{{x, y}, text};
}

void LabelTTF::visit() {
  layout();
  Node::visit();
}

void LabelTTF::draw() {
  layout();
  if (block_.size.empty() || !texture_) {
    return;
  }
  Rect place = textRect();
  TextureArea whole;
  // The outline is the same texture in the stroke colour, shifted to four diagonals. It goes into
  // the list before the text so that the text covers its middle. It takes the label's opacity too.
  if (stroke_) {
    QuadLook outline{tintOf(*stroke_, getOpacity()), BlendMode::Normal, gray_};
    const Point offsets[4] = {{-kStrokeOffset, -kStrokeOffset},
                              {-kStrokeOffset, kStrokeOffset},
                              {kStrokeOffset, -kStrokeOffset},
                              {kStrokeOffset, kStrokeOffset}};
    for (const Point& offset : offsets) {
      addLocalQuad(texture_.get(), Rect{place.origin + offset, place.size}, whole, outline);
    }
  }
  addLocalQuad(texture_.get(), place, whole, QuadLook{tintOf(shownColor(), getOpacity()), BlendMode::Normal, gray_});
  DrawNote note;
  note.kind = DrawNote::Kind::Text;
  // The note holds what is shown, which may differ from getString in a subclass.
  note.name = std::string(shownText());
  note.rect = worldBounds(place);
  DrawContext::current().addNote(std::move(note));
}

}  // namespace platform
