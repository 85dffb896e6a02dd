#include "FuzzInput.h"

#include <string>

#include "DriveSession.h"
#include "FuzzClient.h"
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

void playOneEvent(drive::DriveSession& session, FuzzedDataProvider& input) {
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
      stepFrames(session, input.ConsumeIntegralInRange<int>(0, kMostWaitMs));
      break;
  }
  session.frameOnce();
}

}  // namespace fuzzing
