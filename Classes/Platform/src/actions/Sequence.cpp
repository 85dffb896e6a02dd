/*
 * Sequence and Spawn turn one progress value into a progress for each of their parts. Both convert
 * it to seconds and compare that with the parts' lengths, but Sequence starts a part only when its
 * turn comes, while Spawn starts all of them together. The flags in each Part make sure that a
 * part which has ended is neither updated nor stopped again until the next startWithTarget resets
 * them.
 */
#include "Platform/actions/Sequence.h"

#include <algorithm>

namespace platform {
namespace {

float totalDuration(const std::vector<FiniteTimeAction*>& actions) {
  float total = 0;
  for (const FiniteTimeAction* action : actions) {
    if (action != nullptr) {
      total += action->getDuration();
    }
  }
  return total;
}

float longestDuration(const std::vector<FiniteTimeAction*>& actions) {
  float longest = 0;
  for (const FiniteTimeAction* action : actions) {
    if (action != nullptr) {
      longest = std::max(longest, action->getDuration());
    }
  }
  return longest;
}

}  // namespace

Sequence* Sequence::create(std::vector<FiniteTimeAction*> actions) {
  return autoreleasedAction<Sequence>(std::move(actions));
}

// Each part's start is the sum of the lengths before it: lengths 1, 0 and 2 give starts 0, 1 and 1
// and a total of 3. Null entries are left out here and in the total.
Sequence::Sequence(std::vector<FiniteTimeAction*> actions) : ActionInterval(totalDuration(actions)) {
  float start = 0;
  for (FiniteTimeAction* action : actions) {
    if (action != nullptr) {
      parts_.push_back(Part{Ref<FiniteTimeAction>(action), start});
      start += action->getDuration();
    }
  }
}

// Only the flags are reset. The parts are started later, each in its turn, so that an action which
// reads the target's state at its start sees what the earlier parts left.
void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  for (Part& part : parts_) {
    part.started = false;
    part.finished = false;
  }
}

// Also serves parts that a long frame passed over entirely, which still need their start before
// the final update. The finished flag is set before update(1), so a stop() called from within that
// update does not stop the part a second time.
void Sequence::finish(Part& part) {
  if (!part.started) {
    part.started = true;
    part.action->startWithTarget(target_);
  }
  part.finished = true;
  part.action->update(1);
  part.action->stop();
}

void Sequence::update(float progress) {
  // Eases may push the progress outside 0..1; a line of actions only runs
  // forwards within itself.
  float now = std::clamp(progress, 0.0f, 1.0f) * getDuration();
  // Taken from the progress and not from now, so that rounding in the summed lengths cannot leave
  // the last part unfinished.
  bool atEnd = progress >= 1;
  for (Part& part : parts_) {
    if (part.finished) {
      continue;
    }
    if (target_ == nullptr) {
      return;
    }
    float length = part.action->getDuration();
    if (atEnd || now >= part.start + length) {
      finish(part);
      continue;
    }
    if (now < part.start) {
      return;
    }
    if (!part.started) {
      part.started = true;
      part.action->startWithTarget(target_);
    }
    // With lengths 1 and 2, progress 0.5 gives now = 1.5: the first part finishes and the second
    // gets (1.5 - 1) / 2 = 0.25. The length cannot be zero here, because such a part was finished
    // above as soon as now reached its start.
    part.action->update((now - part.start) / length);
    return;
  }
}

void Sequence::stop() {
  for (Part& part : parts_) {
    if (part.started && !part.finished) {
      part.finished = true;
      part.action->stop();
    }
  }
  ActionInterval::stop();
}

Spawn* Spawn::create(std::vector<FiniteTimeAction*> actions) { return autoreleasedAction<Spawn>(std::move(actions)); }

Spawn::Spawn(std::vector<FiniteTimeAction*> actions) : ActionInterval(longestDuration(actions)) {
  for (FiniteTimeAction* action : actions) {
    if (action != nullptr) {
      parts_.push_back(Part{Ref<FiniteTimeAction>(action)});
    }
  }
}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  for (Part& part : parts_) {
    part.finished = false;
    part.action->startWithTarget(target);
  }
}

void Spawn::update(float progress) {
  float now = std::clamp(progress, 0.0f, 1.0f) * getDuration();
  for (Part& part : parts_) {
    // The target is tested for each part, since updating an earlier one may have cleared it.
    if (part.finished || target_ == nullptr) {
      continue;
    }
    float length = part.action->getDuration();
    // With lengths 1 and 2, progress 0.75 gives now = 1.5, so the first part ends and the second
    // gets 0.75. A zero-length part ends on the first update and never reaches the division.
    if (progress >= 1 || now >= length) {
      part.finished = true;
      part.action->update(1);
      part.action->stop();
      continue;
    }
    part.action->update(now / length);
  }
}

void Spawn::stop() {
  for (Part& part : parts_) {
    if (!part.finished) {
      part.finished = true;
      part.action->stop();
    }
  }
  ActionInterval::stop();
}

}  // namespace platform
