// The toolkit base's costs on a window of 200 picture buttons in 10 panels:
//   ButtonWindowFrame  drawing the window into a draw list
//   TapRouting         one press and release routed through the panels
//   ScriptLoad         reading a 60-point animation script
//   ScriptFrame        a playing script's frame: due point, commands, sprites
//   TypeIntoEditBox    ten Chinese characters typed into a limited edit box

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ClientCore/time/TimeManager.h"
#include "Platform/actions/ActionManager.h"
#include "Platform/core/AutoreleasePool.h"
#include "Platform/core/Clock.h"
#include "Platform/core/Log.h"
#include "Platform/input/TextInput.h"
#include "Platform/render/DrawContext.h"
#include "Platform/render/DrawList.h"
#include "Platform/render/TextureCache.h"
#include "Platform/storage/FileUtils.h"
#include "VKControls/animation/VAnimation.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VEditBox.h"

using platform::Point;
using platform::Ref;
using platform::Size;

namespace {

constexpr int kPanels = 10;
constexpr int kButtonsPerPanel = 20;
constexpr int kScriptPoints = 60;

// Pictures are sized from their header alone.
void writePicture(const std::string& path, int w, int h) {
  // The length is given because the literal contains zero bytes and would otherwise end at the
  // first. The 16 bytes are the 8-byte PNG signature, the chunk length 13 and the chunk name.
  std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  // PNG stores width and height as four bytes each, highest first. The pixel size is twice the
  // size passed in: 80 by 40 is written as 160 by 80, so the width becomes 00 00 00 A0.
  for (int value : {w * 2, h * 2}) {
    for (int shift = 24; shift >= 0; shift -= 8) {
      png.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
  }
  // Finishes the header chunk: 8 bits per channel, colour type 6 (RGBA), three zero method bytes,
  // and four zero bytes in the checksum's place. No pixel data follows.
  png += std::string("\x08\x06\0\0\0\0\0\0\0", 9);
  std::ofstream(path, std::ios::binary) << png;
}

// Sets up the process-wide services for one benchmark: resource folder, texture cache, log and
// clock. Each benchmark makes its own before it builds any control, since the controls name their
// pictures relative to the resource root.
class Fixture {
 public:
  Fixture() {
    char pattern[] = "/tmp/mj-bench-XXXXXX";
    folder_ = ::mkdtemp(pattern) != nullptr ? pattern : "/tmp";
    writePicture(folder_ + "/btn.png", 80, 40);
    writePicture(folder_ + "/caption.png", 60, 20);
    platform::FileUtils::shared().setResourceRoot(folder_ + "/");
    // The cache is shared by all benchmarks in the process, so pictures from an earlier fixture
    // are dropped here.
    platform::TextureCache::shared().removeAll();
    platform::Log::setSink([](std::string_view) {});
    platform::Clock::install(&clock_);
    TimeManager::singleton()->Init();
  }
  ~Fixture() {
    // The installed clock is a member of this object, so it has to be taken out before the member
    // is destroyed.
    platform::Clock::install(nullptr);
    platform::Log::resetSink();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  platform::ManualClock& clock() { return clock_; }

 private:
  std::string folder_;
  platform::ManualClock clock_;
};

// Counts the clicks, which lets TapRouting prove that its taps really reach a button.
class Target : public platform::Object {
 public:
  void onClick(VControl*, Point) { ++clicks; }
  int clicks = 0;
};

Ref<VControl> buttonWindow(Target* target) {
  Ref<VControl> window = VControl::create();
  window->setContentSize(Size{960, 540});
  for (int p = 0; p < kPanels; ++p) {
    VControl* panel = VControl::create();
    // Five panels across and two down: panel 7 sits at 2 * 190 = 380, 270.
    panel->setPosition(Point{static_cast<float>(p % 5) * 190, static_cast<float>(p / 5) * 270});
    panel->setContentSize(Size{190, 270});
    window->addChild(panel);
    for (int b = 0; b < kButtonsPerPanel; ++b) {
      VButton* button = VButton::create(target, &Target::onClick);
      button->setFileName("btn.png");
      button->setLabelFileName("caption.png");
      // Two columns of ten rows, relative to the panel: button 19 sits at 90, 9 * 26 = 234.
      button->setPosition(Point{static_cast<float>(b % 2) * 90, static_cast<float>(b / 2) * 26});
      // Numbered across the panels, so the keys are unique, from btn0 to btn199.
      button->setLayoutKey("btn" + std::to_string(p * kButtonsPerPanel + b));
      panel->addChild(button);
    }
  }
  return window;
}

void ButtonWindowFrame(benchmark::State& state) {
  Fixture fixture;
  Ref<Target> target = Ref<Target>::adopt(new Target);
  Ref<VControl> window = buttonWindow(target);
  platform::DrawList list;
  for (auto _ : state) {
    // The list is emptied each pass; otherwise the quads of all earlier frames would pile up in
    // it.
    list.clear();
    platform::DrawContext::current().begin(&list);
    window->visit();
    platform::DrawContext::current().end();
    benchmark::DoNotOptimize(list.quads().size());
  }
  platform::AutoreleasePool::current().drain();
}
BENCHMARK(ButtonWindowFrame)->Unit(benchmark::kMicrosecond);

void TapRouting(benchmark::State& state) {
  Fixture fixture;
  Ref<Target> target = Ref<Target>::adopt(new Target);
  Ref<VControl> window = buttonWindow(target);
  // The last panel's topmost button: the walk passes every other panel.
  Point at{4 * 190 + 95, 270 + 9 * 26 + 5};
  for (auto _ : state) {
    // The point is 855, 509. Less the last panel's position of 760, 270 that is 95, 239, which
    // lies 5, 5 inside its button 19.
    window->onTouchBegan(at);
    if (VControl* selected = VControl::getLastSelectControl()) {
      // The release is given in the coordinates of the button's parent, so the panel's position is
      // taken off. One subtraction is enough because the window itself is left at the origin.
      selected->onTouchEnd(at - selected->getParent()->getPosition());
    }
  }
  // Without this check, taps that miss would show up as a very fast result.
  if (target->clicks == 0) {
    state.SkipWithError("the tap reached no button");
  }
  platform::AutoreleasePool::current().drain();
}
BENCHMARK(TapRouting)->Unit(benchmark::kMicrosecond);

// Sixty time points 33 ms apart, from 0 to 1947, each with the same eight commands; a last point
// at 1980 makes the script start over, so it can play for as many passes as the benchmark wants.
std::string script() {
  std::string text = "[Tex]\nlogo btn.png\n[Spr]\nlogo logo\nbar logo 0 0 40 10\n";
  for (int i = 0; i < kScriptPoints; ++i) {
    text += "[Time:" + std::to_string(i * 33) + "]\nShow logo\nPos logo 10 20\nSeqAction logo\n";
    text += "MoveTo logo 5 5 0.5\nFadeOut logo 0.2\nEndSeq logo\nAlpha bar 128\n";
  }
  return text + "[Time:" + std::to_string(kScriptPoints * 33) + "]\nRepeat\n";
}

void ScriptLoad(benchmark::State& state) {
  Fixture fixture;
  std::string text = script();
  Ref<VAnimation> animation = VAnimation::create(nullptr);
  for (auto _ : state) {
    animation->loadFromText(text);
    // Drained in every pass, so objects from earlier loads do not pile up and their release is
    // part of the measured load.
    platform::AutoreleasePool::current().drain();
  }
}
BENCHMARK(ScriptLoad)->Unit(benchmark::kMicrosecond);

void ScriptFrame(benchmark::State& state) {
  Fixture fixture;
  Ref<VAnimation> animation = VAnimation::create(nullptr);
  animation->loadFromText(script());
  animation->play();
  platform::DrawList list;
  for (auto _ : state) {
    // Clock and actions both move on by 33 ms, the distance between two script points, so a pass
    // brings about one new point due. Both come before the visit, which then draws the new state.
    fixture.clock().advance(33);
    platform::ActionManager::shared().update(0.033f);
    list.clear();
    platform::DrawContext::current().begin(&list);
    animation->visit();
    platform::DrawContext::current().end();
    platform::AutoreleasePool::current().drain();
  }
  animation->clean();
  // The action manager is shared, so actions still running on the script's sprites must not carry
  // over into the next benchmark.
  platform::ActionManager::shared().removeAllActions();
}
BENCHMARK(ScriptFrame)->Unit(benchmark::kMicrosecond);

void TypeIntoEditBox(benchmark::State& state) {
  Fixture fixture;
  Ref<VControl> top = VControl::create();
  Ref<VEditBox> box = VEditBox::create(top);
  box->setContentSize(Size{300, 50});
  box->setMaxLength(16);
  // Opens the box for input first, because the characters below go to the shared text input and
  // not to the box itself.
  box->openIME();
  for (auto _ : state) {
    // Each pass starts from an empty box; text left over from the last one would run into the
    // length limit.
    box->setInputText("");
    for (int i = 0; i < 10; ++i) {
      platform::TextInput::shared().insertText("中");
    }
    benchmark::DoNotOptimize(box->getInputText().size());
  }
  // Ends the link to the shared text input before the box is released.
  box->getTextField()->detachWithIME();
  platform::AutoreleasePool::current().drain();
}
BENCHMARK(TypeIntoEditBox)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
