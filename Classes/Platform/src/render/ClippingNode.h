#pragma once

#include <vector>

#include "Platform/core/Ref.h"
#include "Platform/render/MaskedTexture.h"
#include "Platform/scene/Node.h"

namespace platform {

// Draws its children only where its stencil (a sprite, not a child) is more
// opaque than the alpha threshold. Each textured quad of the children is
// replaced by one quad over the stencil whose picture is the child's pixels
// masked by the stencil's; untextured quads are dropped. Without a stencil
// picture the children draw as usual.
class ClippingNode : public Node {
 public:
  static ClippingNode* create();
  static ClippingNode* create(Node* stencil);

  void setStencil(Node* stencil) { stencil_ = stencil; }
  // 0..1; a stencil pixel shows the children when its alpha is above it.
  void setAlphaThreshold(float threshold) { threshold_ = threshold; }

  void visit() override;

 private:
  void addMasked(const DrawQuad& mask, const DrawList& content);

  Ref<Node> stencil_;
  float threshold_ = 1.0f;
  std::vector<Ref<MaskedTexture>> composites_;
};

}  // namespace platform
