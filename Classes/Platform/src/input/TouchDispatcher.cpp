/*
 * Follows a touch from its begin to its end or cancel and passes it to the delegates that claimed
 * it. touchBegan() asks the handlers in their sorted order and notes the touch's id in the handler
 * of each claimer; deliver() serves moves, ends and cancels by looking for that id. Callbacks may
 * change handlers_, so a pointer into it is good only until the next callback. Handlers whose
 * owner has died are skipped, and deliver() erases them when it finishes.
 */
#include "Platform/input/TouchDispatcher.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int kMostTouches = 10;

bool hasClaimed(const std::vector<int>& claimed, int id) {
  return std::find(claimed.begin(), claimed.end(), id) != claimed.end();
}

}  // namespace

TouchDispatcher& TouchDispatcher::shared() {
  // Never freed, so that objects released at exit still find it.
  static auto* dispatcher = new TouchDispatcher();
  return *dispatcher;
}

TouchDispatcher::Handler* TouchDispatcher::find(TouchDelegate* delegate) {
  for (Handler& handler : handlers_) {
    if (handler.delegate == delegate) {
      return &handler;
    }
  }
  return nullptr;
}

bool TouchDispatcher::isRegistered(TouchDelegate* delegate) const {
  return std::any_of(handlers_.begin(), handlers_.end(), [&](const Handler& handler) {
    // A handler can outlast its owner until deliver() sweeps it out, so finding the entry is not
    // enough.
    return handler.delegate == delegate && handler.owner.get() != nullptr;
  });
}

void TouchDispatcher::addTargetedDelegate(Object* owner, TouchDelegate* delegate, int priority, bool swallows) {
  if (owner == nullptr || delegate == nullptr || find(delegate) != nullptr) {
    return;
  }
  Handler handler;
  handler.owner = owner;
  handler.delegate = delegate;
  handler.priority = priority;
  handler.swallows = swallows;
  handler.order = nextOrder_++;
  // The new handler has the highest order, so it lands behind those of equal priority: with
  // priorities -1, 0, 5 in the list, a new 0 goes in at index 2.
  auto place = std::upper_bound(handlers_.begin(), handlers_.end(), handler, [](const Handler& a, const Handler& b) {
    return a.priority != b.priority ? a.priority < b.priority : a.order < b.order;
  });
  handlers_.insert(place, std::move(handler));
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
  std::erase_if(handlers_, [&](const Handler& handler) { return handler.delegate == delegate; });
}

void TouchDispatcher::removeAll() { handlers_.clear(); }

TouchDispatcher::ActiveTouch& TouchDispatcher::slot(int id) {
  int index = std::clamp(id, 0, kMostTouches - 1);
  // The vector takes its full size at the first use and keeps it, so references that callers hold
  // across callbacks stay valid.
  if (touches_.size() < kMostTouches) {
    touches_.resize(kMostTouches);
  }
  return touches_[static_cast<std::size_t>(index)];
}

void TouchDispatcher::touchBegan(int id, Point location) {
  ActiveTouch& active = slot(id);
  if (active.active) {
    touchCancelled(id);  // a begin without an end: the old touch is over
  }
  active.active = true;
  active.touch = Touch{id, location, location, location};
  // Delegates may register or leave while they are called: walk a copy and
  // check each is still there.
  std::vector<Handler> asked = handlers_;
  for (const Handler& candidate : asked) {
    Handler* handler = find(candidate.delegate);
    if (handler == nullptr || handler->owner.get() == nullptr) {
      continue;
    }
    Ref<Object> keep(handler->owner.get());
    TouchDelegate* delegate = handler->delegate;
    bool swallows = handler->swallows;
    if (!delegate->onTouchBegan(active.touch)) {
      continue;
    }
    // The callback may have removed or moved the entry, so it is looked up again; a delegate that
    // left gets no claim.
    if (Handler* still = find(delegate)) {
      still->claimed.push_back(id);
    }
    if (swallows) {
      break;
    }
  }
}

void TouchDispatcher::deliver(int id, Phase phase, Point location) {
  ActiveTouch& active = slot(id);
  if (!active.active) {
    return;
  }
  active.touch.previous = active.touch.location;
  active.touch.location = location;
  Touch touch = active.touch;
  // Closed before the callbacks run, so an end or cancel for this id made from inside one returns
  // at the check above.
  if (phase != Phase::Moved) {
    active.active = false;
  }
  std::vector<Handler> asked = handlers_;
  for (const Handler& candidate : asked) {
    Handler* handler = find(candidate.delegate);
    if (handler == nullptr || !hasClaimed(handler->claimed, id)) {
      continue;
    }
    TouchDelegate* delegate = handler->delegate;
    if (phase != Phase::Moved) {
      // Dropped before the callback, while handler still points at a live entry.
      std::erase(handler->claimed, id);
    }
    Object* owner = handler->owner.get();
    if (owner == nullptr) {
      continue;
    }
    Ref<Object> keep(owner);
    if (phase == Phase::Moved) {
      delegate->onTouchMoved(touch);
    } else if (phase == Phase::Ended) {
      delegate->onTouchEnded(touch);
    } else {
      delegate->onTouchCancelled(touch);
    }
  }
  std::erase_if(handlers_, [](const Handler& handler) { return handler.owner.get() == nullptr; });
}

void TouchDispatcher::touchMoved(int id, Point location) { deliver(id, Phase::Moved, location); }

void TouchDispatcher::touchEnded(int id, Point location) { deliver(id, Phase::Ended, location); }

// A cancel brings no position, so the last known one is used and previous ends up equal to
// location.
void TouchDispatcher::touchCancelled(int id) { deliver(id, Phase::Cancelled, slot(id).touch.location); }

}  // namespace platform
