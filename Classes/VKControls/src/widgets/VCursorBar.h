#pragma once

#include "Platform/scene/Node.h"

// The text cursor: a solid bar in the node's colour and opacity, filling its
// content size.
class VCursorBar : public platform::Node {
 public:
  static VCursorBar* create();
  void draw() override;
};
