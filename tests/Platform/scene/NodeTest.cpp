#include <gtest/gtest.h>

#include <string>

#include "Platform/actions/Action.h"
#include "Platform/actions/ActionManager.h"
#include "Platform/actions/PositionActions.h"
#include "Platform/actions/Repeat.h"
#include "Platform/actions/TransformActions.h"
#include "Platform/core/AutoreleasePool.h"
#include "Platform/render/DrawContext.h"
#include "Platform/scene/Director.h"
#include "Platform/scene/Node.h"
#include "Platform/scene/Scene.h"

namespace platform {
namespace {

// Draws nothing but a note with its name and where its origin lands.
class Marker : public Node {
 public:
  explicit Marker(std::string name) : name_(std::move(name)) {}
  static Marker* make(const char* name) {
    auto* marker = new Marker(name);
    marker->autorelease();
    return marker;
  }
  void draw() override {
    DrawNote note;
    note.name = name_;
    note.rect.origin = DrawContext::current().transform().apply({0, 0});
    DrawContext::current().addNote(note);
  }

 private:
  std::string name_;
};

std::string drawOrder(Node* root) {
  DrawList list;
  DrawContext::current().begin(&list);
  root->visit();
  DrawContext::current().end();
  std::string order;
  for (const DrawNote& note : list.notes()) {
    order += note.name;
  }
  return order;
}

TEST(NodeTest, ChildrenDrawByZOrderThenArrival) {
  Ref<Marker> root = Marker::make("r");
  root->addChild(Marker::make("a"), 1);
  root->addChild(Marker::make("b"), -1);
  root->addChild(Marker::make("c"), 1);
  root->addChild(Marker::make("d"), 0);
  EXPECT_EQ(drawOrder(root), "brdac");
  root->getChildren()[0]->setZOrder(5);  // b moves to the top
  EXPECT_EQ(drawOrder(root), "rdacb");
  AutoreleasePool::current().drain();
}

TEST(NodeTest, TransformPlacesChildrenFromTheParentsCorner) {
  Ref<Node> parent = Node::create();
  parent->setContentSize({100, 50});
  parent->setAnchorPoint({0.5f, 0.5f});
  parent->setPosition({200, 100});
  Ref<Marker> child = Marker::make("c");
  child->setPosition({10, 5});
  parent->addChild(child);
  Point world = child->convertToWorldSpace({0, 0});
  EXPECT_FLOAT_EQ(world.x, 160);
  EXPECT_FLOAT_EQ(world.y, 80);

  parent->setRotation(90);  // clockwise: local +x points down the screen
  Point turned = parent->convertToWorldSpace({60, 25});
  EXPECT_NEAR(turned.x, 200, 1e-4);
  EXPECT_NEAR(turned.y, 90, 1e-4);
  EXPECT_NEAR(parent->convertToNodeSpace(turned).x, 60, 1e-4);
  AutoreleasePool::current().drain();
}

TEST(NodeTest, HandDrawnNodeLandsWhereItIsEachTime) {
  Ref<Marker> stamp = Marker::make("s");
  DrawList list;
  DrawContext::current().begin(&list);
  for (int i = 0; i < 3; ++i) {
    stamp->setPosition({static_cast<float>(i * 10), 0});
    stamp->visit();
  }
  DrawContext::current().end();
  ASSERT_EQ(list.notes().size(), 3u);
  EXPECT_FLOAT_EQ(list.notes()[2].rect.origin.x, 20);
  AutoreleasePool::current().drain();
}

TEST(NodeTest, RemovingAChildWhileItDrawsIsSafe) {
  class Leaver : public Node {
   public:
    void draw() override { removeFromParent(); }
  };
  Ref<Node> root = Node::create();
  auto* leaver = new Leaver();
  root->addChild(leaver);
  leaver->release();
  drawOrder(root);
  EXPECT_EQ(root->getChildrenCount(), 0u);
  AutoreleasePool::current().drain();
}

TEST(DirectorTest, StillFramesAreReportedUnchanged) {
  Director& director = Director::shared();
  director.runWithScene(Scene::create());
  director.drawFrame(1.0f / 30);
  director.drawFrame(1.0f / 30);
  EXPECT_FALSE(director.lastFrameChanged());
}

// In the background the director is stopped: the scene is not visited and its
// timers and actions wait, whoever asks for the frame.
TEST(DirectorTest, AStoppedDirectorRunsNothingUntilStartedAgain) {
  class CountingScene : public Scene {
   public:
    void visit() override { ++visits; }
    int visits = 0;
  };
  Director& director = Director::shared();
  Ref<CountingScene> scene(createAutoreleased<CountingScene>());
  director.replaceScene(scene.get());
  director.drawFrame(1.0f / 30);
  Ref<Node> mover = Node::create();
  scene->addChild(mover);
  mover->runAction(MoveBy::create(1.0f, Point{30, 0}));
  std::uint64_t frames = director.frameCount();

  director.stopAnimation();
  director.drawFrame(0.5f);
  director.drawFrame(0.5f);
  EXPECT_EQ(director.frameCount(), frames);
  EXPECT_EQ(scene->visits, 1);
  EXPECT_FLOAT_EQ(mover->getPositionX(), 0);

  director.startAnimation();
  director.drawFrame(0.5f);
  EXPECT_EQ(scene->visits, 2);
  EXPECT_FLOAT_EQ(mover->getPositionX(), 15);
}

// A window taken away with cleanup is freed, even when something deep inside
// it still had an endless action running.
TEST(NodeTest, RemovingASubtreeEndsTheActionsBelowItAndFreesIt) {
  Ref<Node> root = Node::create();
  root->onEnter();
  Weak<Node> window;
  Weak<Node> spark;
  {
    Ref<Node> made = Node::create();
    Ref<Node> button = Node::create();
    Ref<Node> light = Node::create();
    window = made.get();
    spark = light.get();
    button->addChild(light);
    made->addChild(button);
    root->addChild(made);
    light->runAction(RepeatForever::create(MoveBy::create(1.0f, Point{10, 0})));
  }
  AutoreleasePool::current().drain();
  root->removeAllChildren();
  // Ended actions let go of their nodes at the next frame's action step.
  ActionManager::shared().update(0);
  AutoreleasePool::current().drain();
  EXPECT_EQ(window.get(), nullptr);
  EXPECT_EQ(spark.get(), nullptr);
  root->onExit();
}

// Scenes are kept and come back: one left and entered again goes on with what
// ran in it, from where it paused.
TEST(DirectorTest, AKeptSceneComesBackWithItsActionsRunning) {
  Director& director = Director::shared();
  Ref<Scene> lobby(Scene::create());
  Ref<Scene> room(Scene::create());
  Ref<Node> holder = Node::create();
  Ref<Node> light = Node::create();
  holder->addChild(light);
  lobby->addChild(holder);
  director.replaceScene(lobby.get());
  director.drawFrame(0);
  light->runAction(RepeatForever::create(MoveBy::create(1.0f, Point{10, 0})));
  director.drawFrame(0.5f);
  EXPECT_FLOAT_EQ(light->getPositionX(), 5);

  // The switch comes after the frame's actions; from then on the lobby rests.
  director.replaceScene(room.get());
  director.drawFrame(0);
  director.drawFrame(0.5f);
  EXPECT_FLOAT_EQ(light->getPositionX(), 5);
  director.replaceScene(lobby.get());
  director.drawFrame(0);
  director.drawFrame(0.25f);
  EXPECT_FLOAT_EQ(light->getPositionX(), 7.5f);
  EXPECT_EQ(light->numberOfRunningActions(), 1u);
  director.replaceScene(room.get());
  director.drawFrame(0);
}

TEST(NodeTest, TurningOneAxisSlantsTheNode) {
  Ref<Node> node = Node::create();
  node->setRotationX(90);
  // The vertical axis turns clockwise; the horizontal one stays.
  Point up = node->convertToWorldSpace({0, 10});
  Point across = node->convertToWorldSpace({10, 0});
  EXPECT_NEAR(up.x, 10, 1e-4);
  EXPECT_NEAR(up.y, 0, 1e-4);
  EXPECT_NEAR(across.x, 10, 1e-4);
  EXPECT_NEAR(across.y, 0, 1e-4);
  node->setRotationY(90);
  Point turned = node->convertToWorldSpace({10, 0});
  EXPECT_NEAR(turned.x, 0, 1e-4);
  EXPECT_NEAR(turned.y, -10, 1e-4);
  node->setRotation(30);
  EXPECT_FLOAT_EQ(node->getRotationX(), 30);
  EXPECT_FLOAT_EQ(node->getRotationY(), 30);
}

// A control of several pictures hears of transform changes, also those that
// actions make through the base class.
TEST(NodeTest, ActionsReachTheTransformSettersOfSubclasses) {
  class Passing : public Node {
   public:
    void setScaleX(float scale) override {
      Node::setScaleX(scale);
      inner->setScaleX(scale);
    }
    void setScaleY(float scale) override {
      Node::setScaleY(scale);
      inner->setScaleY(scale);
    }
    void setRotation(float degrees) override {
      Node::setRotation(degrees);
      inner->setRotation(degrees);
    }
    Ref<Node> inner = Node::create();
  };
  Ref<Passing> control(createAutoreleased<Passing>());
  control->onEnter();
  control->runAction(ScaleTo::create(1.0f, 3.0f));
  control->runAction(RotateTo::create(1.0f, 90));
  ActionManager::shared().update(0);
  ActionManager::shared().update(1.0f);
  EXPECT_FLOAT_EQ(control->inner->getScaleX(), 3.0f);
  EXPECT_FLOAT_EQ(control->inner->getScaleY(), 3.0f);
  EXPECT_FLOAT_EQ(control->inner->getRotation(), 90);
  control->onExit();
  AutoreleasePool::current().drain();
}

}  // namespace
}  // namespace platform
