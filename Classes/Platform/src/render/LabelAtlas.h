#pragma once

#include <string>
#include <string_view>

#include "Platform/core/Ref.h"
#include "Platform/render/Texture.h"
#include "Platform/scene/Node.h"

namespace platform {

// Text from a character-map picture: equally sized cells, row by row, holding
// consecutive characters from a start character. One quad a character;
// characters outside the map are skipped. Anchored at its bottom left.
class LabelAtlas : public Node {
 public:
  // Cell sizes are picture pixels. A picture that cannot be read leaves the
  // label empty (reported missing).
  static LabelAtlas* create(std::string_view text, std::string_view charMapFile, int itemWidth, int itemHeight,
                            char startChar);

  void setString(std::string_view text);
  const std::string& getString() const { return text_; }
  void draw() override;

 private:
  std::string text_;
  Ref<Texture> texture_;
  int itemWidth_ = 0;
  int itemHeight_ = 0;
  unsigned char start_ = 0;
};

}  // namespace platform
