#pragma once

#include <string>

#include "Platform/scene/Node.h"

namespace platform {

// The root of what the director shows: as large as the design resolution.
class Scene : public Node {
 public:
  static Scene* create();
  bool init() override;

  // The name the driver reports for the scene (the client's section name).
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& getName() const { return name_; }

 private:
  std::string name_;
};

}  // namespace platform
