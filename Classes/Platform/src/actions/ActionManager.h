#pragma once

#include <cstddef>
#include <vector>

#include "Platform/core/Ref.h"

namespace platform {

class Action;
class Node;

// Runs every node's actions once a frame. A node with running actions is kept
// alive until they end or are removed.
class ActionManager {
 public:
  static ActionManager& shared();

  void addAction(Action* action, Node* target, bool paused);
  void removeAction(Action* action);
  void removeActionByTag(int tag, const Node* target);
  void removeAllActionsFromTarget(const Node* target);
  void removeAllActions();
  Action* getActionByTag(int tag, const Node* target) const;
  std::size_t numberOfRunningActionsInTarget(const Node* target) const;
  void pauseTarget(const Node* target);
  void resumeTarget(const Node* target);

  void update(float dt);

 private:
  struct Entry {
    Ref<Node> target;
    Ref<Action> action;
    bool paused = false;
    bool removed = false;
  };
  std::vector<Entry> entries_;
};

}  // namespace platform
