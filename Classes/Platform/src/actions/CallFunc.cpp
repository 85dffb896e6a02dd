#include "Platform/actions/CallFunc.h"

#include "Platform/scene/Node.h"

namespace platform {

CallFunc* CallFunc::create(Callback<void()> callback) { return autoreleasedAction<CallFunc>(std::move(callback)); }

CallFunc* CallFunc::create(Callback<void(Node*)> callback) { return autoreleasedAction<CallFunc>(std::move(callback)); }

void CallFunc::perform() {
  // The callback may stop this action or drop the node; keep the node.
  Ref<Node> node(target_);
  if (plain_) {
    plain_();
  }
  if (withNode_) {
    withNode_(node.get());
  }
}

DelayTime* DelayTime::create(float duration) { return autoreleasedAction<DelayTime>(duration); }

}  // namespace platform
