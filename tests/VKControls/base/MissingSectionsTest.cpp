#include <gtest/gtest.h>

#include "Platform/core/AutoreleasePool.h"
#include "Platform/storage/Value.h"
#include "VKControls/base/MissingSections.h"
#include "VKControls/base/VControl.h"

namespace {

using platform::Ref;

// A key the layout lacks is noted with the control that asked for it and the
// keys beside it; a present key, a null dictionary and a dead control are not.
TEST(MissingSectionsTest, NotesTheKeysALayoutLacksWithTheControlThatAsked) {
  takeMissingSections();
  Ref<platform::Dictionary> button = platform::Dictionary::make();
  button->set("pos", "{10,20}");
  Ref<platform::Dictionary> window = platform::Dictionary::make();
  window->set("btnOk", button.get());
  Ref<VControl> asking(VControl::create());
  asking->readFromPlist(window.get(), "btnOk");
  asking->readFromPlist(window.get(), "btnCancel");
  asking->readFromPlist(nullptr, "btnHelp");
  {
    Ref<VControl> gone(VControl::create());
    gone->readFromPlist(window.get(), "imgGone");
  }
  platform::AutoreleasePool::current().drain();
  std::vector<MissingSection> gaps = takeMissingSections();
  ASSERT_EQ(gaps.size(), 2u);
  EXPECT_EQ(gaps[0].control.get(), asking.get());
  EXPECT_EQ(gaps[0].description, "\"btnCancel\" in the section of btnOk");
  EXPECT_EQ(gaps[1].control.get(), nullptr) << "the handle of a dead control reads null";
  EXPECT_TRUE(takeMissingSections().empty()) << "taken once";
}

}  // namespace
