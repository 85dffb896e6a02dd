// The navigation files the client ships, read by the toolkit as a scene
// reads them: every layout can be activated, and from any of its controls
// the arrows reach every other one, so the focus is never trapped.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Platform/storage/FileUtils.h"
#include "VKControls/layer/LayerTestSupport.h"

using platform::Ref;

namespace {

// Finds the resources from the running program and not from the working directory: a program at
// build/bin/tests gives build/res/, with the closing slash.
std::string builtResources() {
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe");
  return (executable.parent_path().parent_path() / "res").string() + "/";
}

// The names of the layouts a file holds, as its "[Layout:" lines give them.
std::vector<std::string> layoutNames(const std::string& text) {
  std::vector<std::string> names;
  std::istringstream lines(text);
  const std::string marker = "[Layout:";
  for (std::string line; std::getline(lines, line);) {
    // The prefix is checked first, so back() is not asked of an empty line. From "[Layout:Main]",
    // 13 characters long, 13 - 8 - 1 = 4 remain, which is "Main".
    if (line.rfind(marker, 0) == 0 && line.back() == ']') {
      names.push_back(line.substr(marker.size(), line.size() - marker.size() - 1));
    }
  }
  return names;
}

// The parameter is the resource name of one navigation file, and each file runs on a fresh layer.
class ShippedLayoutsTest : public LayerTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    VControl::AllowNavigate = true;
    platform::FileUtils::shared().setResourceRoot(builtResources());
  }

  // A shown control for every name the layout holds.
  void registerControlsOf(const DefineLayout& layout) {
    // The controls are filed both ways: by name for setting the focus, and by address for turning
    // a target back into its name. A name that an earlier layout also used gets a new control in
    // place of the old one.
    for (const auto& [groupName, group] : layout.groups) {
      for (const auto& [name, item] : group->items) {
        Ref<VControl> control = VControl::create();
        control->setContentSize({40, 40});
        layer->RegisterControl(name, control);
        controls[name] = control;
        names[control.get()] = name;
      }
    }
  }

  // Where each arrow leads from each control of the active layout.
  std::map<std::string, std::set<std::string>> movesOf(const DefineLayout& layout) {
    std::map<std::string, std::set<std::string>> moves;
    for (const auto& [groupName, group] : layout.groups) {
      for (const auto& [name, item] : group->items) {
        // Creates the entry even if no arrow leads away. Without it a dead end would be missing
        // from the map, and neither the count nor the search below would notice it.
        moves[name];
        for (int key : {VKEY_LEFT, VKEY_RIGHT, VKEY_UP, VKEY_DOWN}) {
          // Each question starts with the focus on the control it is about, whatever the previous
          // one left behind.
          controls[name]->setFocus();
          VControl* target = layer->findNavigateTo(key, controls[name].get());
          if (target != nullptr) {
            EXPECT_TRUE(names.count(target) == 1) << name << " leads outside the layout";
            moves[name].insert(names[target]);
          }
        }
      }
    }
    return moves;
  }

  // Follows the arrows from one control until nothing new turns up. With moves a to b and b to a,
  // starting at a: b is added, then a is found already present, and the result is both.
  static std::set<std::string> reachedFrom(const std::string& start,
                                           const std::map<std::string, std::set<std::string>>& moves) {
    std::set<std::string> reached = {start};
    std::vector<std::string> open = {start};
    while (!open.empty()) {
      std::string from = open.back();
      open.pop_back();
      for (const std::string& to : moves.at(from)) {
        // Only a name seen for the first time is queued, which ends the search in layouts that run
        // in a ring.
        if (reached.insert(to).second) {
          open.push_back(to);
        }
      }
    }
    return reached;
  }

  std::map<std::string, Ref<VControl>> controls;
  std::map<const VControl*, std::string> names;
};

TEST_P(ShippedLayoutsTest, EveryControlOfEachLayoutReachesEveryOther) {
  const char* file = GetParam();
  std::optional<std::string> text = platform::FileUtils::shared().readFile(file);
  ASSERT_TRUE(text.has_value()) << file << " is shipped";
  ASSERT_TRUE(layer->loadLayout(file));
  std::vector<std::string> layouts = layoutNames(*text);
  ASSERT_FALSE(layouts.empty());
  EXPECT_NE(std::find(layouts.begin(), layouts.end(), "Main"), layouts.end()) << "the scene's own layout";
  for (const std::string& name : layouts) {
    SCOPED_TRACE(name);
    DefineLayout* layout = layer->getLayout(name);
    ASSERT_NE(layout, nullptr);
    // The controls have to exist before useLayout, which looks for one to give the first focus to.
    registerControlsOf(*layout);
    ASSERT_TRUE(layer->useLayout(name));
    // useLayout also succeeds for an unknown name by falling back to Main, so its result alone
    // proves little.
    EXPECT_EQ(layer->getCurrentLayout(), layout) << "the layout itself, not Main in its place";
    ASSERT_NE(VControl::FocusControl.get(), nullptr) << "a control takes the first focus";
    std::map<std::string, std::set<std::string>> moves = movesOf(*layout);
    for (const auto& [from, targets] : moves) {
      // The reached names are all keys of the map, so equal sizes mean that none was left out.
      EXPECT_EQ(reachedFrom(from, moves).size(), moves.size()) << "from " << from;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, ShippedLayoutsTest,
                         ::testing::Values("pic2/layout_login.txt", "pic2/layout_hall.txt", "pic2/layout_room.txt",
                                           "pic2/layout_game.txt"));

}  // namespace
