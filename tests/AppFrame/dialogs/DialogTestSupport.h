/*
 * Gives dialog tests a control layer that receives touches, a recorder for the answers of boxes,
 * and a copy of the log lines. A test shows a box, taps its controls or lets time pass with
 * frameAfterMs, and then reads the answers or the log. SetUp and TearDown mirror each other: the
 * log sink and the layer's control are taken in the one and given back in the other, before the
 * base environment goes.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "AppFrame/support/AppTestEnvironment.h"
#include "Platform/core/Log.h"
#include "Platform/render/DrawContext.h"
#include "Platform/render/DrawList.h"
#include "VKControls/layer/VUIManager.h"

namespace dialogtest {

// Keeps what a box hands to its callback when it is answered.
class Answers : public platform::Object {
 public:
  // The callback passes only a VControl, and the cast is unchecked, so Box must be the sender's
  // real type. The values are read while the callback runs, so boxVisible tells whether the box
  // had already been hidden by then. Entries with the same index belong to the same answer.
  template <class Box>
  void record(VControl* sender) {
    auto* box = static_cast<Box*>(sender);
    boxVisible.push_back(box->isVisible());
    results.push_back(box->getModalResult());
    texts.push_back(box->shownText());
  }
  std::vector<bool> boxVisible;
  std::vector<int> results;
  std::vector<std::string> texts;
};

// A control layer in control, as the open scene's would be, and the log.
class DialogTest : public apptest::AppTestEnvironment {
 protected:
  void SetUp() override {
    AppTestEnvironment::SetUp();
    platform::Director::shared().setDesignResolution(platform::Size{960, 540});
    layer = VUIManager::create();
    layer->setInControl(true);
    answers = new Answers();
    answers->release();
    // The sink holds this fixture's address, so TearDown must reset it before the fixture is
    // destroyed.
    platform::Log::setSink([this](std::string_view line) { logLines.emplace_back(line); });
  }
  void TearDown() override {
    platform::Log::resetSink();
    // A box left open by a test would otherwise remain the modal window after its layer is gone.
    if (VControl* modal = VControl::getModalWindow()) {
      modal->setVisible(false);
    }
    layer->setInControl(false);
    AppTestEnvironment::TearDown();
  }

  // Takes the world position as the corner with the smallest coordinates: a control at (100, 50)
  // of size 40x20 is tapped at (120, 60).
  static platform::Point centreOf(VControl* control) {
    platform::Point corner = control->getWorldPosition();
    platform::Size size = control->getContentSize();
    return platform::Point{corner.x + size.width / 2, corner.y + size.height / 2};
  }
  void tapAt(platform::Point at) {
    layer->ccTouchBegan(at);
    layer->ccTouchEnded(at);
  }
  void tap(VControl* control) { tapAt(centreOf(control)); }
  // Lets time pass and draws a frame, as the scene's visit would.
  platform::DrawList frameAfterMs(std::uint64_t ms) {
    // The clock moves before the visit, so whatever depends on time sees the new time in the frame
    // returned.
    clock.advance(ms);
    platform::DrawList list;
    platform::DrawContext::current().begin(&list);
    layer->visit();
    platform::DrawContext::current().end();
    return list;
  }
  bool logged(const std::string& text) const {
    for (const std::string& line : logLines) {
      if (line.find(text) != std::string::npos) {
        return true;
      }
    }
    return false;
  }

  platform::Ref<VUIManager> layer;
  platform::Ref<Answers> answers;
  std::vector<std::string> logLines;
};

}  // namespace dialogtest
