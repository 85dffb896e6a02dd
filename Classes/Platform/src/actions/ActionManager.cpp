/*
 * Keeps one list of running actions, each entry holding a reference to its node and its action.
 * Removing an action stops it at once but only marks its entry; update steps the list and then
 * erases the marked entries. Lookups skip marked entries, so a removed action is gone for callers
 * straight away.
 */
#include "Platform/actions/ActionManager.h"

#include <algorithm>

#include "Platform/actions/Action.h"
#include "Platform/scene/Node.h"

namespace platform {

ActionManager& ActionManager::shared() {
  // Never freed, so that objects released at exit still find it.
  static auto* manager = new ActionManager();
  return *manager;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (action == nullptr || target == nullptr) {
    return;
  }
  // Listed before it starts, so the entry's references already hold both objects when
  // startWithTarget runs.
  entries_.push_back(Entry{Ref<Node>(target), Ref<Action>(action), paused, false});
  action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
  for (Entry& entry : entries_) {
    if (entry.action.get() == action && !entry.removed) {
      entry.removed = true;
      action->stop();
    }
  }
}

// Stops at the first match in the order of adding; a second action with the same tag keeps
// running.
void ActionManager::removeActionByTag(int tag, const Node* target) {
  for (Entry& entry : entries_) {
    if (entry.target.get() == target && !entry.removed && entry.action->getTag() == tag) {
      entry.removed = true;
      entry.action->stop();
      return;
    }
  }
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
  for (Entry& entry : entries_) {
    if (entry.target.get() == target && !entry.removed) {
      entry.removed = true;
      entry.action->stop();
    }
  }
}

void ActionManager::removeAllActions() {
  for (Entry& entry : entries_) {
    if (!entry.removed) {
      entry.removed = true;
      entry.action->stop();
    }
  }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  for (const Entry& entry : entries_) {
    if (entry.target.get() == target && !entry.removed && entry.action->getTag() == tag) {
      return entry.action.get();
    }
  }
  return nullptr;
}

// Paused actions count too; only removed ones are left out.
std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [target](const Entry& entry) {
    return entry.target.get() == target && !entry.removed;
  }));
}

// Affects the entries present now; an action added later follows its own paused argument.
void ActionManager::pauseTarget(const Node* target) {
  for (Entry& entry : entries_) {
    if (entry.target.get() == target) {
      entry.paused = true;
    }
  }
}

void ActionManager::resumeTarget(const Node* target) {
  for (Entry& entry : entries_) {
    if (entry.target.get() == target) {
      entry.paused = false;
    }
  }
}

void ActionManager::update(float dt) {
  // Actions added while stepping start stepping next frame; removals are
  // marked and swept afterwards, so stepping may change the list freely.
  std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (entries_[i].removed || entries_[i].paused) {
      continue;
    }
    // A step may add actions and make the vector reallocate, so this holds its own reference and
    // indexes entries_ afresh afterwards.
    Ref<Action> action = entries_[i].action;
    action->step(dt);
    // The step may have removed this action, which already stopped it; the check avoids a second
    // stop.
    if (!entries_[i].removed && action->isDone()) {
      entries_[i].removed = true;
      action->stop();
    }
  }
  std::erase_if(entries_, [](const Entry& entry) { return entry.removed; });
}

}  // namespace platform
