/*
 * Clips a subtree by capturing its quads and the stencil's in two private lists and putting masked
 * quads into the frame's list. visit() does the capturing, and addMasked() pairs each textured
 * content quad with a composite from composites_. The frame's list has to be back in place before
 * the results are added, or they would land in a capture list.
 */
#include "Platform/render/ClippingNode.h"

#include "Platform/render/DrawContext.h"

namespace platform {

ClippingNode* ClippingNode::create() { return createAutoreleased<ClippingNode>(); }

ClippingNode* ClippingNode::create(Node* stencil) {
  ClippingNode* node = create();
  node->setStencil(stencil);
  return node;
}

void ClippingNode::visit() {
  DrawContext& context = DrawContext::current();
  if (!isVisible() || !context.drawing()) {
    return;
  }
  DrawList stencilQuads;
  DrawList content;
  DrawList* frame = context.redirect(&stencilQuads);
  if (stencil_) {
    // The stencil is not a child, so this node's transform is pushed for it by hand.
    context.pushTransform(nodeToParentTransform());
    stencil_->visit();
    context.popTransform();
  }
  context.redirect(&content);
  Node::visit();
  context.redirect(frame);
  for (const DrawNote& note : content.notes()) {
    context.addNote(note);
  }
  const DrawQuad* mask = nullptr;
  for (const DrawQuad& quad : stencilQuads.quads()) {
    // The first textured quad serves as the mask; further stencil quads are ignored.
    if (quad.texture) {
      mask = &quad;
      break;
    }
  }
  if (mask == nullptr) {
    for (const DrawQuad& quad : content.quads()) {
      context.addQuad(quad);
    }
    return;
  }
  addMasked(*mask, content);
}

void ClippingNode::addMasked(const DrawQuad& mask, const DrawList& content) {
  DrawContext& context = DrawContext::current();
  std::size_t used = 0;
  for (const DrawQuad& quad : content.quads()) {
    if (!quad.texture) {
      continue;
    }
    // One composite per textured child quad, kept across frames so that an
    // unchanged frame keeps the same texture and version.
    if (used == composites_.size()) {
      composites_.emplace_back(MaskedTexture::create());
    }
    MaskedTexture* composite = composites_[used++].get();
    composite->place(mask, quad, threshold_);
    DrawQuad masked;
    masked.texture = composite;
    masked.textureVersion = composite->version();
    // The composite fills the mask's quad; v runs downwards, so the bottom-left corner takes (0,
    // 1) and the top-right (1, 0).
    const float us[4] = {0, 1, 1, 0};
    const float vs[4] = {1, 1, 0, 0};
    for (int i = 0; i < 4; ++i) {
      masked.corners[i] = DrawVertex{mask.corners[i].position, us[i], vs[i]};
    }
    masked.tint = quad.tint;
    masked.blend = quad.blend;
    masked.gray = quad.gray;
    context.addQuad(std::move(masked));
  }
  // Lets go of composites left from a frame with more quads: with 5 kept and 3 used, the last 2
  // go.
  composites_.resize(used);
}

}  // namespace platform
