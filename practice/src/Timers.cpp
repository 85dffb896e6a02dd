/*
 * Keeps pending work sorted by due time, then by id, so timers due together run in the order they
 * were added. dueOf_ finds the sorted key when cancelling by id.
 */
#include "Timers.h"

#include <vector>

namespace practice {

Timers::Id Timers::after(std::uint64_t delayMs, std::function<void()> work) {
  Id id = next_++;
  std::uint64_t due = clock_.nowMs() + delayMs;
  pending_.emplace(Key{due, id}, std::move(work));
  dueOf_[id] = due;
  return id;
}

void Timers::cancel(Id id) {
  auto found = dueOf_.find(id);
  if (found == dueOf_.end()) {
    return;
  }
  pending_.erase(Key{found->second, id});
  dueOf_.erase(found);
}

int Timers::poll() {
  int ran = 0;
  std::uint64_t now = clock_.nowMs();
  while (!pending_.empty() && pending_.begin()->first.due <= now) {
    auto first = pending_.begin();
    // Moved out and removed from both maps first, so the work may add or cancel timers freely.
    std::function<void()> work = std::move(first->second);
    dueOf_.erase(first->first.id);
    pending_.erase(first);
    work();
    ++ran;
  }
  return ran;
}

}  // namespace practice
