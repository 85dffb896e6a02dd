#include "FuzzInput.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "DriveSession.h"
#include "FuzzClient.h"
#include "FuzzSeed.h"
#include "Platform/host/InputEvent.h"
#include "Platform/render/DrawList.h"
#include "Platform/scene/Director.h"

namespace fuzzing {

namespace {

enum class Action { kTapControl, kTapAnywhere, kDrag, kKey, kText, kWait, kCount };

constexpr int kPhaseDown = 0;
constexpr int kPhaseMove = 1;
constexpr int kPhaseUp = 2;
constexpr int kMostDragSteps = 6;
constexpr int kMostWaitMs = 3000;
constexpr std::size_t kMostText = 24;
// A little outside the screen too: a finger can start at the edge.
constexpr float kMargin = 20;

const platform::InputKey kKeys[] = {
    platform::InputKey::Back,   platform::InputKey::Menu,      platform::InputKey::Left,
    platform::InputKey::Right,  platform::InputKey::Up,        platform::InputKey::Down,
    platform::InputKey::Centre, platform::InputKey::Backspace, platform::InputKey::Return,
};

platform::Point anyPoint(FuzzedDataProvider& input) {
  platform::Size design = platform::Director::shared().designSize();
  float x = input.ConsumeFloatingPointInRange<float>(-kMargin, design.width + kMargin);
  float y = input.ConsumeFloatingPointInRange<float>(-kMargin, design.height + kMargin);
  return platform::Point{x, y};
}

void tap(drive::DriveSession& session, platform::Point at) {
  session.touch(kPhaseDown, at.x, at.y);
  session.frameOnce();
  session.touch(kPhaseUp, at.x, at.y);
}

void drag(drive::DriveSession& session, FuzzedDataProvider& input) {
  platform::Point from = anyPoint(input);
  session.touch(kPhaseDown, from.x, from.y);
  int steps = input.ConsumeIntegralInRange<int>(1, kMostDragSteps);
  platform::Point at = from;
  for (int step = 0; step < steps; ++step) {
    at = anyPoint(input);
    session.touch(kPhaseMove, at.x, at.y);
    session.frameOnce();
  }
  session.touch(kPhaseUp, at.x, at.y);
}

void key(FuzzedDataProvider& input) {
  platform::InputEvent event;
  event.kind = platform::InputEvent::Kind::Key;
  event.key = input.PickValueInArray(kKeys);
  platform::deliverInput(event);
}

void text(FuzzedDataProvider& input) {
  platform::InputEvent event;
  event.kind = platform::InputEvent::Kind::Text;
  event.text = input.ConsumeRandomLengthString(kMostText);
  platform::deliverInput(event);
}

// The wait asked for, as far as the input's waiting time left allows.
void wait(drive::DriveSession& session, int askedMs, int& waitLeftMs) {
  int waited = std::min(askedMs, waitLeftMs);
  waitLeftMs -= waited;
  stepFrames(session, waited);
}

constexpr int kWalkWaitMs = 400;
constexpr std::uint64_t kMostIndex = 255;
constexpr std::uint64_t kMostFraction = 0xffffffffu;
const char* const kTyped[] = {"fuzzplayer", "青竹", "12345", "a b\tc"};

Action pickAction(std::mt19937& random) {
  // Mostly keys and taps on controls: they reach the windows.
  int roll = static_cast<int>(random() % 20);
  if (roll < 8) {
    return Action::kKey;
  }
  if (roll < 15) {
    return Action::kTapControl;
  }
  if (roll < 16) {
    return Action::kTapAnywhere;
  }
  if (roll < 17) {
    return Action::kDrag;
  }
  return roll < 18 ? Action::kText : Action::kWait;
}

void writeAction(fuzzing::SeedWriter& seed, Action action, std::mt19937& random) {
  seed.number(0, static_cast<int>(Action::kCount) - 1, static_cast<std::uint64_t>(action));
  switch (action) {
    case Action::kTapControl:
      // One byte, as read while 2 to 256 controls are shown; with fewer the
      // walk reads on from here as other events.
      seed.number(0, kMostIndex, random() % (kMostIndex + 1));
      break;
    case Action::kTapAnywhere:
      seed.number(0, kMostFraction, random());
      seed.number(0, kMostFraction, random());
      break;
    case Action::kDrag:
      seed.number(0, kMostFraction, random());
      seed.number(0, kMostFraction, random());
      seed.number(1, kMostDragSteps, 2);
      for (int point = 0; point < 2; ++point) {
        seed.number(0, kMostFraction, random());
        seed.number(0, kMostFraction, random());
      }
      break;
    case Action::kKey:
      seed.number(0, std::size(kKeys) - 1, random() % std::size(kKeys));
      break;
    case Action::kText:
      seed.text(kTyped[random() % std::size(kTyped)], kMostText);
      break;
    case Action::kWait:
    case Action::kCount:
      seed.number(0, kMostWaitMs, kWalkWaitMs);
      break;
  }
}

}  // namespace

std::vector<platform::Point> shownControls() {
  std::vector<platform::Point> centres;
  for (const platform::DrawNote& note : platform::Director::shared().lastFrame().notes()) {
    if (note.kind == platform::DrawNote::Kind::Control) {
      centres.push_back(platform::Point{note.rect.origin.x + note.rect.size.width / 2,
                                        note.rect.origin.y + note.rect.size.height / 2});
    }
  }
  return centres;
}

void playOneEvent(drive::DriveSession& session, FuzzedDataProvider& input, int& waitLeftMs) {
  auto action = static_cast<Action>(input.ConsumeIntegralInRange<int>(0, static_cast<int>(Action::kCount) - 1));
  switch (action) {
    case Action::kTapControl: {
      std::vector<platform::Point> controls = shownControls();
      if (!controls.empty()) {
        tap(session, controls[input.ConsumeIntegralInRange<std::size_t>(0, controls.size() - 1)]);
      }
      break;
    }
    case Action::kTapAnywhere:
      tap(session, anyPoint(input));
      break;
    case Action::kDrag:
      drag(session, input);
      break;
    case Action::kKey:
      key(input);
      break;
    case Action::kText:
      text(input);
      break;
    case Action::kWait:
    case Action::kCount:
      wait(session, input.ConsumeIntegralInRange<int>(0, kMostWaitMs), waitLeftMs);
      break;
  }
  session.frameOnce();
}

void writeWalkEvent(SeedWriter& seed, std::mt19937& random) { writeAction(seed, pickAction(random), random); }

}  // namespace fuzzing
