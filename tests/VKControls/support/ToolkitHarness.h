#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ClientCore/time/TimeManager.h"
#include "Platform/core/AutoreleasePool.h"
#include "Platform/core/Clock.h"
#include "Platform/input/KeypadDispatcher.h"
#include "Platform/input/TouchDispatcher.h"
#include "Platform/render/DrawContext.h"
#include "Platform/render/DrawList.h"
#include "Platform/render/TextureCache.h"
#include "Platform/scene/Layer.h"
#include "Platform/storage/FileUtils.h"
#include "Platform/storage/Value.h"
#include "Platform/support/TempDir.h"
#include "VKControls/base/VControl.h"
#include "VKControls/widgets/VKTextFieldTTF.h"

namespace vktest {

// Stands where a scene's control layer stands: takes touches and keys from
// the platform dispatchers and hands them to one root control, as the
// control layer hands them to its top-level controls.
class ControlHost : public platform::Layer {
 public:
  static ControlHost* create() { return platform::createAutoreleased<ControlHost>(); }

  bool init() override {
    root = VControl::create();
    root->setContentSize(platform::Size{960, 640});
    setTouchEnabled(true);
    setKeypadEnabled(true);
    return true;
  }

  // As the control layer does: a touch an edit box claimed is refused, and
  // any other closes the open input method.
  bool onTouchBegan(const platform::Touch& touch) override {
    if (VControl::isEditorHandleTouch()) {
      VControl::setEditorHandleTouch(false);
      return false;
    }
    if (platform::Ref<VKTextFieldTTF> editor = VKTextFieldTTF::getFocusEditor()) {
      editor->closeIME();
    }
    if (platform::Ref<VControl> modal = VControl::getModalWindow()) {
      return modal->onTouchBegan(inParentOf(modal, touch.location));
    }
    return root->onTouchBegan(touch.location);
  }
  void onTouchMoved(const platform::Touch& touch) override {
    if (VControl* selected = VControl::getLastSelectControl()) {
      selected->onTouchMove(inParentOf(selected, touch.location));
    }
  }
  void onTouchEnded(const platform::Touch& touch) override {
    if (platform::Ref<VControl> selected = VControl::getLastSelectControl()) {
      selected->onTouchEnd(inParentOf(selected, touch.location));
    }
  }
  void keyBackClicked() override { navigate(VKEY_BACK); }
  void keyLeftClicked() override { navigate(VKEY_LEFT); }
  void keyRightClicked() override { navigate(VKEY_RIGHT); }
  void keyUpClicked() override { navigate(VKEY_UP); }
  void keyDownClicked() override { navigate(VKEY_DOWN); }
  void keyCentreClicked() override { navigate(VKEY_CENTER); }

  // Draws the root as a frame would and returns what was drawn.
  platform::DrawList frame() {
    platform::DrawList list;
    platform::DrawContext::current().begin(&list);
    root->visit();
    platform::DrawContext::current().end();
    return list;
  }

  platform::Ref<VControl> root;

 private:
  static platform::Point inParentOf(VControl* control, platform::Point screen) {
    auto* parent = dynamic_cast<VControl*>(control->getParent());
    if (parent == nullptr) {
      return screen;
    }
    return screen - parent->getWorldPosition();
  }
  void navigate(int key) {
    if (platform::Ref<VControl> focus = VControl::FocusControl.get()) {
      focus->onNavigate(key);
    }
  }
};

// Effects played through the toolkit, for tests to read.
inline std::vector<std::string>& playedEffects() {
  static std::vector<std::string> played;
  return played;
}

inline void recordEffect(const std::string& file) { playedEffects().push_back(file); }

// A fresh toolkit for every test: a manual clock, a resource folder of its
// own, the shared state reset, and a host on the platform dispatchers.
class ToolkitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::FileUtils::shared().setResourceRoot(dir.path() + "/");
    platform::TextureCache::shared().removeAll();
    TimeManager::singleton()->Init();
    resetToolkit();
    playedEffects().clear();
    VControl::setEffectPlayer(&recordEffect);
    host = ControlHost::create();
    host->onEnter();
  }

  void TearDown() override {
    host->onExit();
    host.reset();
    resetToolkit();
    VControl::setEffectPlayer(nullptr);
    platform::AutoreleasePool::current().drain();
    platform::TouchDispatcher::shared().removeAll();
    platform::KeypadDispatcher::shared().removeAll();
  }

  static void resetToolkit() {
    VControl::AllowNavigate = false;
    VControl::FocusControl = nullptr;
    VControl::m_actionNode = nullptr;
    VControl::setModalWindow(nullptr);
    VControl::setLastSelectControl(nullptr);
    if (VControl* open = VControl::getLastControl()) {
      VControl::setNeedCloseControl(open, true);
    }
    VControl::setEditorHandleTouch(false);
    VControl::setClickSound("");
    VControl::setEnableClickSound(true);
  }

  // Writes a picture of w x h points (two pixels a point); only its header,
  // which is all that sizing reads.
  std::string picture(std::string_view name, int w, int h) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    png += std::string("\0\0\0\x0dIHDR", 8);
    appendBigEndian(png, static_cast<std::uint32_t>(w * 2));
    appendBigEndian(png, static_cast<std::uint32_t>(h * 2));
    png += std::string("\x08\x06\0\0\0", 5);
    png += std::string("\0\0\0\0", 4);
    dir.write(name, png);
    return std::string(name);
  }

  void advance(std::uint64_t ms) { clock.advance(ms); }

  void press(float x, float y) { platform::TouchDispatcher::shared().touchBegan(1, platform::Point{x, y}); }
  void move(float x, float y) { platform::TouchDispatcher::shared().touchMoved(1, platform::Point{x, y}); }
  void release(float x, float y) { platform::TouchDispatcher::shared().touchEnded(1, platform::Point{x, y}); }
  void tap(float x, float y) {
    press(x, y);
    release(x, y);
  }
  void key(platform::KeyCode code) { platform::KeypadDispatcher::shared().dispatch(code); }

  // Adds a control under the host's root.
  template <class T>
  T* place(T* control, float x, float y) {
    control->setPosition(platform::Point{x, y});
    host->root->addChild(control);
    return control;
  }

  static const platform::DrawNote* noteFor(const platform::DrawList& list, std::string_view key) {
    for (const platform::DrawNote& note : list.notes()) {
      if (note.kind == platform::DrawNote::Kind::Control && note.name == key) {
        return &note;
      }
    }
    return nullptr;
  }

  static bool drewPicture(const platform::DrawList& list, std::string_view file) {
    for (const platform::DrawNote& note : list.notes()) {
      if (note.kind == platform::DrawNote::Kind::Picture && note.name.find(file) != std::string::npos) {
        return true;
      }
    }
    return false;
  }

  platform::testing::TempDir dir;
  platform::ManualClock clock;
  platform::ScopedClock useClock{clock};
  platform::Ref<ControlHost> host;

 private:
  static void appendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
      out.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
  }
};

// A layout dictionary built in code: section key -> {key: text}.
inline platform::Ref<platform::Dictionary> layout(
    std::initializer_list<std::pair<const char*, std::initializer_list<std::pair<const char*, const char*>>>>
        sections) {
  platform::Ref<platform::Dictionary> root = platform::Dictionary::make();
  for (const auto& [name, entries] : sections) {
    platform::Ref<platform::Dictionary> section = platform::Dictionary::make();
    for (const auto& [key, value] : entries) {
      section->set(key, platform::Value(value));
    }
    root->set(name, platform::Value(section.get()));
  }
  return root;
}

}  // namespace vktest
