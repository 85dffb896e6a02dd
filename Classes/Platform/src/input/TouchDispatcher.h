#pragma once

#include <vector>

#include "Platform/core/Ref.h"
#include "Platform/input/Touch.h"

namespace platform {

// Hands touches to targeted delegates by priority: a lower number is asked
// first, equal numbers in the order of registration. A delegate that claims
// a touch gets its moves and end; a swallowing delegate that claims it hides
// it from those after it. Delegates are counted objects held weakly, so one
// that dies simply stops receiving.
class TouchDispatcher {
 public:
  static TouchDispatcher& shared();

  void addTargetedDelegate(Object* owner, TouchDelegate* delegate, int priority, bool swallows);
  void removeDelegate(TouchDelegate* delegate);
  void removeAll();
  bool isRegistered(TouchDelegate* delegate) const;

  // Design points.
  void touchBegan(int id, Point location);
  void touchMoved(int id, Point location);
  void touchEnded(int id, Point location);
  void touchCancelled(int id);

 private:
  struct Handler {
    Weak<Object> owner;
    TouchDelegate* delegate = nullptr;
    int priority = 0;
    bool swallows = false;
    std::uint64_t order = 0;
    std::vector<int> claimed;
  };
  struct ActiveTouch {
    Touch touch;
    bool active = false;
  };
  enum class Phase { Moved, Ended, Cancelled };

  void deliver(int id, Phase phase, Point location);
  Handler* find(TouchDelegate* delegate);
  ActiveTouch& slot(int id);

  std::vector<Handler> handlers_;
  std::vector<ActiveTouch> touches_;
  std::uint64_t nextOrder_ = 0;
};

}  // namespace platform
