#include "Platform/scene/Director.h"

#include "Platform/actions/ActionManager.h"
#include "Platform/core/AutoreleasePool.h"
#include "Platform/core/FrameQueue.h"
#include "Platform/http/HttpClient.h"
#include "Platform/render/DrawContext.h"
#include "Platform/scene/Scene.h"
#include "Platform/scene/Scheduler.h"

namespace platform {

Director& Director::shared() {
  // Never freed, so that objects released at exit still find it.
  static auto* director = new Director();
  return *director;
}

void Director::runWithScene(Scene* scene) {
  if (running_) {
    replaceScene(scene);
    return;
  }
  running_ = scene;
  if (running_) {
    running_->onEnter();
  }
}

void Director::replaceScene(Scene* scene) { next_ = scene; }

float Director::scaleX() const { return design_.width > 0 ? frame_.width / design_.width : 1; }

float Director::scaleY() const { return design_.height > 0 ? frame_.height / design_.height : 1; }

Point Director::windowToDesign(float x, float y) const { return Point{x / scaleX(), design_.height - y / scaleY()}; }

void Director::switchScene() {
  Ref<Scene> next = std::move(next_);
  next_.reset();
  // The scene left is only exited, not cleaned up: the client keeps its
  // scenes and comes back to them, and what ran in one (a looping light, an
  // animation) goes on from where it paused. Leaving pauses its actions, and
  // no update runs for a node that is not running.
  if (running_) {
    running_->onExit();
  }
  running_ = next;
  if (running_) {
    running_->onEnter();
  }
}

void Director::drawFrame(float dt) {
  // Stopped (the program is in the background), nothing runs: no timers, no
  // actions, no visit. Every host calls this each frame, so the check is here
  // and a windowless host behaves as the window does.
  if (!animating_) {
    return;
  }
  delta_ = dt;
  ++frames_;
  FrameQueue::shared().drain();
  // Web answers reach their callbacks here, on the frame thread.
  HttpClient::shared().poll();
  Scheduler::shared().update(dt);
  ActionManager::shared().update(dt);
  if (next_) {
    switchScene();
  }
  int building = 1 - current_;
  DrawList& list = lists_[building];
  list.clear();
  DrawContext& context = DrawContext::current();
  context.begin(&list);
  if (running_) {
    running_->visit();
  }
  context.end();
  changed_ = !list.sameQuadsAs(lists_[current_]);
  current_ = building;
  AutoreleasePool::current().drain();
}

}  // namespace platform
