#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/core/AutoreleasePool.h"
#include "Platform/input/KeypadDispatcher.h"
#include "Platform/input/TouchDispatcher.h"
#include "Platform/render/DrawContext.h"
#include "Platform/render/DrawList.h"
#include "Platform/render/TextureCache.h"
#include "Platform/storage/FileUtils.h"
#include "Platform/support/TempDir.h"
#include "VKControls/base/VControl.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/windows/VPopupWnd.h"

// Records what controls and the layer report, for the toolkit's tests.
class Probe : public platform::Object {
 public:
  void clicked(VControl* sender, platform::Point) { clicks.push_back(sender); }
  void began(VControl* sender, platform::Point) { begins.push_back(sender); }
  void needClose(VControl* sender) { closes.push_back(sender); }
  void back(VUIManager*) { ++backs; }
  void menu(VUIManager*) { ++menus; }
  void left(VUIManager*) { ++lefts; }
  void right(VUIManager*) { ++rights; }
  void up(VUIManager*) { ++ups; }
  void down(VUIManager*) { ++downs; }
  void centre(VUIManager*) { ++centres; }

  std::vector<VControl*> clicks;
  std::vector<VControl*> begins;
  std::vector<VControl*> closes;
  int backs = 0;
  int menus = 0;
  int lefts = 0;
  int rights = 0;
  int ups = 0;
  int downs = 0;
  int centres = 0;
};

// A control layer in control of a running scene, fed by the platform's touch
// and keypad dispatchers as real input is.
class LayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::FileUtils::shared().setResourceRoot(dir.path() + "/");
    platform::TextureCache::shared().removeAll();
    VControl::AllowNavigate = false;
    layer = VUIManager::create();
    layer->setTouchEnabled(true);
    layer->setKeypadEnabled(true);
    layer->onEnter();
    layer->setInControl(true);
    probe = platform::Ref<Probe>::adopt(new Probe);
    layer->setOnKeypadClicked(probe.get(), &Probe::back, &Probe::menu, &Probe::left, &Probe::right, &Probe::up,
                              &Probe::down, &Probe::centre);
  }

  void TearDown() override {
    layer->onExit();
    layer->setInControl(false);
    VControl::setModalWindow(nullptr);
    VControl::setLastSelectControl(nullptr);
    if (VControl* open = VControl::getLastControl()) {
      VControl::setNeedCloseControl(open, true);
    }
    VControl::FocusControl.reset();
    VControl::AllowNavigate = false;
    layer.reset();
    probe.reset();
    platform::AutoreleasePool::current().drain();
    platform::TextureCache::shared().removeAll();
  }

  // Writes a picture of w x h points (two pixels a point): only the header,
  // which is all that sizing reads.
  std::string picture(const std::string& name, int w, int h) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    png += std::string("\0\0\0\x0dIHDR", 8);
    for (int side : {w * 2, h * 2}) {
      for (int shift = 24; shift >= 0; shift -= 8) {
        png += static_cast<char>((static_cast<unsigned>(side) >> shift) & 0xFF);
      }
    }
    png += std::string("\x08\x06\0\0\0", 5);
    png += std::string("\0\0\0\0", 4);
    std::filesystem::create_directories(std::filesystem::path(dir.file(name)).parent_path());
    dir.write(name, png);
    return name;
  }

  // A plain control at (x, y) of size (w, h) whose clicks the probe counts.
  platform::Ref<VControl> button(float x, float y, float w = 100, float h = 50) {
    platform::Ref<VControl> control = VControl::create();
    control->setPosition(platform::Point{x, y});
    control->setContentSize(platform::Size{w, h});
    control->m_pfnTouchBegan = VTouchCallback(probe.get(), &Probe::began);
    control->m_pfnTouchEnded = VTouchCallback(probe.get(), &Probe::clicked);
    return control;
  }

  void press(platform::Point at) { platform::TouchDispatcher::shared().touchBegan(1, at); }
  void move(platform::Point at) { platform::TouchDispatcher::shared().touchMoved(1, at); }
  void release(platform::Point at) { platform::TouchDispatcher::shared().touchEnded(1, at); }
  void tap(platform::Point at) {
    press(at);
    release(at);
  }
  // Draws the layer as a frame does and returns what it drew.
  platform::DrawList frame() {
    platform::DrawList list;
    platform::DrawContext::current().begin(&list);
    layer->visit();
    platform::DrawContext::current().end();
    return list;
  }
  // The layout keys of the controls a frame reported.
  static std::vector<std::string> drawnKeys(const platform::DrawList& list) {
    std::vector<std::string> keys;
    for (const platform::DrawNote& note : list.notes()) {
      if (note.kind == platform::DrawNote::Kind::Control) {
        keys.push_back(note.name);
      }
    }
    return keys;
  }
  void key(int code) { platform::KeypadDispatcher::shared().dispatch(code); }

  platform::testing::TempDir dir;
  platform::Ref<VUIManager> layer;
  platform::Ref<Probe> probe;
};
