/*
 * Feeds made-up pointer, key and text events through deliverInput(), the entry point shared by
 * touches, keys and text fields, and checks who hears them. Listeners append to one string, so a
 * single comparison covers both which listeners were called and in what order. The touch and
 * keypad dispatchers are shared by the whole process, so the fixture empties them after each test.
 * Text field tests watch the field's string and its callbacks, and finally what it draws.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/core/AutoreleasePool.h"
#include "Platform/host/InputEvent.h"
#include "Platform/input/KeypadDispatcher.h"
#include "Platform/input/TextField.h"
#include "Platform/input/TouchDispatcher.h"
#include "Platform/render/DrawContext.h"
#include "Platform/scene/Layer.h"

namespace platform {
namespace {

// Writes what it hears into a shared log: "<name>:<event> ".
class Listener : public Layer {
 public:
  // The listener comes back autoreleased, so a test keeps it in a Ref; otherwise draining the pool
  // would destroy it.
  static Listener* make(std::string* log, const char* name, bool claims) {
    auto* listener = createAutoreleased<Listener>();
    listener->log_ = log;
    listener->name_ = name;
    listener->claims_ = claims;
    return listener;
  }
  bool onTouchBegan(const Touch& touch) override {
    note("began");
    // The return value is the claim: only a listener that returns true here hears the later move
    // and end of that touch.
    return claims_;
  }
  void onTouchMoved(const Touch& touch) override { note("moved"); }
  void onTouchEnded(const Touch& touch) override {
    note("ended");
    lastEnd = touch.location;
  }
  void keyBackClicked() override { note("back"); }
  void keyMenuClicked() override { note("menu"); }
  void keyLeftClicked() override { note("left"); }
  void keyRightClicked() override { note("right"); }
  void keyUpClicked() override { note("up"); }
  void keyDownClicked() override { note("down"); }
  void keyCentreClicked() override { note("centre"); }

  Point lastEnd;

 private:
  // Every entry ends in a blank, so the expected strings do too.
  void note(const char* event) { *log_ += name_ + ":" + event + " "; }
  std::string* log_ = nullptr;
  std::string name_;
  bool claims_ = false;
};

InputEvent pointer(InputEvent::Kind kind, float x, float y) {
  InputEvent event;
  event.kind = kind;
  event.location = {x, y};
  return event;
}

// Each step shifts x by one, so the end differs from the beginning: tap(100, 50) goes down at 100,
// moves to 101 and lifts at 102. That shows a listener gets the location of the event itself, not
// of the first contact.
void tap(float x, float y) {
  deliverInput(pointer(InputEvent::Kind::PointerDown, x, y));
  deliverInput(pointer(InputEvent::Kind::PointerMove, x + 1, y));
  deliverInput(pointer(InputEvent::Kind::PointerUp, x + 2, y));
}

class InputTest : public ::testing::Test {
 protected:
  // Delegates are removed before the pool is drained, so nothing destroyed by the drain is still
  // registered for the next test.
  void TearDown() override {
    TouchDispatcher::shared().removeAll();
    KeypadDispatcher::shared().removeAll();
    AutoreleasePool::current().drain();
  }
  std::string log;
};

TEST_F(InputTest, LowerPriorityIsAskedFirstAndASwallowingClaimStopsTheRest) {
  Ref<Listener> late = Listener::make(&log, "late", true);
  Ref<Listener> early = Listener::make(&log, "early", true);
  Ref<Listener> refuses = Listener::make(&log, "refuses", false);
  TouchDispatcher& touches = TouchDispatcher::shared();
  // Registered out of order on purpose: the priorities 10, -5 and 0 must give the order early,
  // refuses, late. The last argument says whether a claim swallows the touch.
  touches.addTargetedDelegate(late, late, 10, true);
  touches.addTargetedDelegate(early, early, -5, false);
  touches.addTargetedDelegate(refuses, refuses, 0, true);
  tap(100, 50);
  // "early" claims without swallowing, "refuses" declines, "late" claims and
  // swallows; only the claimers hear the move and the end.
  EXPECT_EQ(log, "early:began refuses:began late:began early:moved late:moved early:ended late:ended ");
  EXPECT_EQ(late->lastEnd, (Point{102, 50}));
  log.clear();
  touches.removeDelegate(early);
  // Registered again with swallowing on. As the first to be asked, "early" now keeps the touch
  // from the other two, which hear nothing at all.
  touches.addTargetedDelegate(early, early, -5, true);
  tap(1, 1);
  EXPECT_EQ(log, "early:began early:moved early:ended ");
}

TEST_F(InputTest, ADelegateThatDiesMidTouchIsForgotten) {
  Ref<Listener> first = Listener::make(&log, "a", true);
  Ref<Listener> second = Listener::make(&log, "b", true);
  TouchDispatcher::shared().addTargetedDelegate(first, first, 0, false);
  TouchDispatcher::shared().addTargetedDelegate(second, second, 1, false);
  deliverInput(pointer(InputEvent::Kind::PointerDown, 5, 5));
  first.reset();
  // make() left a reference in the autorelease pool, so dropping the Ref alone doesn't destroy the
  // listener; draining does. The touch it had claimed is then still down, and its end must reach
  // only "b".
  AutoreleasePool::current().drain();
  deliverInput(pointer(InputEvent::Kind::PointerUp, 5, 5));
  EXPECT_EQ(log, "a:began b:began b:ended ");
  log.clear();
  deliverInput(pointer(InputEvent::Kind::PointerMove, 5, 5));  // no finger down: nowhere
  EXPECT_EQ(log, "");
}

TEST_F(InputTest, KeysReachTheKeypadByTheSystemsCodes) {
  Ref<Listener> listener = Listener::make(&log, "k", false);
  KeypadDispatcher::shared().addDelegate(listener, listener);
  for (const char* name : {"back", "menu", "left", "right", "up", "down", "centre", "return"}) {
    std::optional<InputKey> key = inputKeyNamed(name);
    ASSERT_TRUE(key) << name;
    InputEvent event;
    event.kind = InputEvent::Kind::Key;
    event.key = *key;
    deliverInput(event);
  }
  // Without a text field, return is the D-pad centre.
  EXPECT_EQ(log, "k:back k:menu k:left k:right k:up k:down k:centre k:centre ");
  EXPECT_FALSE(inputKeyNamed("escape"));
  log.clear();
  EXPECT_TRUE(KeypadDispatcher::shared().dispatch(5));
  // An unknown code reports false and calls nobody, so the log holds only the entry from code 5.
  EXPECT_FALSE(KeypadDispatcher::shared().dispatch(8));
  EXPECT_EQ(log, "k:up ");
}

TEST_F(InputTest, LayerRegistersWhileRunningAndEnabled) {
  Ref<Listener> layer = Listener::make(&log, "layer", true);
  // Enabling before onEnter() only records the wish; registration waits until the layer is
  // running.
  layer->setTouchEnabled(true);
  layer->setKeypadEnabled(true);
  EXPECT_FALSE(TouchDispatcher::shared().isRegistered(layer.get()));
  layer->onEnter();
  EXPECT_TRUE(TouchDispatcher::shared().isRegistered(layer.get()));
  EXPECT_TRUE(KeypadDispatcher::shared().isRegistered(layer.get()));
  // Switching touch off while running takes effect at once and leaves the keypad registered until
  // onExit().
  layer->setTouchEnabled(false);
  EXPECT_FALSE(TouchDispatcher::shared().isRegistered(layer.get()));
  layer->onExit();
  EXPECT_FALSE(KeypadDispatcher::shared().isRegistered(layer.get()));
}

class FieldWatcher : public Object {
 public:
  void changed(TextField* field) { ++changes; }
  void returned(TextField* field) { ++returns; }
  int changes = 0;
  int returns = 0;
};

TEST_F(InputTest, TextFieldTakesTypedTextWhileAttached) {
  Ref<TextField> field = TextField::create("请输入账号", "sans", 20);
  Ref<FieldWatcher> watcher = Ref<FieldWatcher>::adopt(new FieldWatcher());
  field->setOnChanged(Callback<void(TextField*)>(watcher.get(), &FieldWatcher::changed));
  field->setOnReturn(Callback<void(TextField*)>(watcher.get(), &FieldWatcher::returned));
  InputEvent typed;
  typed.kind = InputEvent::Kind::Text;
  typed.text = "牌a";
  deliverInput(typed);  // not attached yet
  EXPECT_EQ(field->getString(), "");
  field->attachWithIME();
  EXPECT_TRUE(field->isAttached());
  deliverInput(typed);
  // The line break is not stored: the string gains only the one character.
  typed.text = "局\n";
  deliverInput(typed);
  EXPECT_EQ(field->getString(), "牌a局");
  InputEvent key;
  key.kind = InputEvent::Kind::Key;
  key.key = InputKey::Backspace;
  // Characters here take three bytes in UTF-8, so removing a single byte would leave invalid text.
  deliverInput(key);  // removes the whole last character
  EXPECT_EQ(field->getString(), "牌a");
  key.key = InputKey::Return;
  deliverInput(key);
  EXPECT_EQ(watcher->returns, 1);
  // Two deliveries that added text plus the backspace make three. One delivery counts once however
  // many characters it brings, and neither Return nor the text sent before attaching adds to the
  // count.
  EXPECT_EQ(watcher->changes, 3);
  // The limit counts characters, not bytes: the field already holds two characters in four bytes,
  // so exactly one of the three typed next still fits.
  field->setMaxLength(3);
  typed.text = "一二三";
  deliverInput(typed);
  EXPECT_EQ(field->getString(), "牌a一");
  field->detachWithIME();
  deliverInput(typed);
  EXPECT_EQ(field->getString(), "牌a一");
}

TEST_F(InputTest, EmptyTextFieldShowsItsPlaceholderInItsColour) {
  Ref<TextField> field = TextField::create("请输入", "sans", 20);
  field->setColorSpaceHolder({100, 100, 100});
  DrawList list;
  DrawContext::current().begin(&list);
  // Both visits record into the same list, first with the placeholder and then with real text, so
  // entry 0 and entry 1 show the two states side by side.
  field->visit();
  field->insertText("好");
  field->visit();
  DrawContext::current().end();
  ASSERT_EQ(list.notes().size(), 2u);
  EXPECT_EQ(list.notes()[0].name, "请输入");
  EXPECT_EQ(list.quads()[0].tint, (Color4B{100, 100, 100, 255}));
  EXPECT_EQ(list.notes()[1].name, "好");
  EXPECT_EQ(list.quads()[1].tint, (Color4B{255, 255, 255, 255}));
}

}  // namespace
}  // namespace platform
