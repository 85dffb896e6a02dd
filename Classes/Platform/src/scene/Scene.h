#pragma once

#include "Platform/scene/Node.h"

namespace platform {

// The root of what the director shows: as large as the design resolution.
class Scene : public Node {
 public:
  static Scene* create();
  bool init() override;
};

}  // namespace platform
