/*
 * Fills a WRoomList with hand-made room records and checks which room it recommends, in what order
 * the cards lie and what each card shows. The fixture lays the list out from the shared "hall"
 * configuration, and tests that need another layout build a dictionary of their own. Where the
 * recommendation matters, the player's gold is set before setRoomCount hands over the records. The
 * cards are then read back by position, and the tag of a card tells which room it stands for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/support/AppTestEnvironment.h"
#include "AppFrame/support/ShownBoxes.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/room/WRoomList.h"
#include "Platform/core/Log.h"
#include "Platform/render/LabelTTF.h"
#include "Platform/render/Sprite.h"
#include "Platform/render/Texture.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

namespace {

// The rate follows from the id, so room 2 has (2 + 1) x 5 = 15. Without a fourth argument the room
// has no upper limit.
ROOMINFO room(int id, const char* name, int minimum, int maximum = ROOMINFO::kNoUpperLimit) {
  ROOMINFO info{};
  info.m_nRoomId = static_cast<std::int16_t>(id);
  // One byte less than the field is copied; the zeroed record supplies the terminator even for a
  // name that fills it.
  std::strncpy(info.m_sName, name, sizeof info.m_sName - 1);
  info.m_nRate = (id + 1) * 5;
  info.m_nMinGold = minimum;
  info.m_nMaxGold = maximum;
  return info;
}

using Entries = std::vector<std::pair<const char*, const char*>>;

class RoomListTest : public apptest::AppTestEnvironment {
 protected:
  // A "roomlist" section of its own: list entries and button entries.
  static platform::Ref<platform::Dictionary> listLayout(const Entries& listEntries, const Entries& buttonEntries = {}) {
    platform::Ref<platform::Dictionary> button = platform::Dictionary::make();
    for (const auto& [key, value] : buttonEntries) {
      button->set(key, platform::Value(value));
    }
    platform::Ref<platform::Dictionary> listSection = platform::Dictionary::make();
    for (const auto& [key, value] : listEntries) {
      listSection->set(key, platform::Value(value));
    }
    // Set even when there are no button entries, so the list section always has a button
    // dictionary.
    listSection->set("btnRoom", platform::Value(button.get()));
    platform::Ref<platform::Dictionary> section = platform::Dictionary::make();
    section->set("list", platform::Value(listSection.get()));
    platform::Ref<platform::Dictionary> top = platform::Dictionary::make();
    top->set(WRoomList::kSection, platform::Value(section.get()));
    return top;
  }

  void SetUp() override {
    AppTestEnvironment::SetUp();
    list = WRoomList::create();
    platform::Dictionary* hall = UIConfig::sharedDict()->dictionary("hall");
    list->readFromPlist(hall, WRoomList::kSection);
    // Rooms 2 and 3 share the minimum of 10000, which lets the tests see how a tie is settled;
    // only rooms 0 and 1 have an upper limit.
    rooms = {room(0, "新手房", 0, 50000), room(1, "初级房", 5000, 500000), room(2, "中级房", 10000),
             room(3, "夜场房", 10000)};
  }

  void TearDown() override {
    // Only a player made by haveGold() has to be removed, and this happens before the base class
    // takes its environment down.
    if (myself != nullptr) {
      PlayerManager::Singleton()->delPlayer(myself);
    }
    AppTestEnvironment::TearDown();
  }

  // The first call creates the player through PlayerManager and later calls only change the gold,
  // so a test can try several amounts on one player.
  void haveGold(int gold) {
    if (myself == nullptr) {
      CLIENTUSER user{};
      user.m_nChrId = 4242;
      myself = PlayerManager::Singleton()->newPlayer(&user);
    }
    myself->m_User.m_nGold = gold;
  }

  // With two columns, position 3 is row 1, column 1. A missing row, or a cell that is not a
  // button, gives null.
  VButton* button(int position) const {
    VListView* view = list->getThisLListView();
    int columns = view->getColumnCount();
    auto* row = dynamic_cast<VListItem*>(view->getChildByTag(position / columns));
    return row != nullptr ? dynamic_cast<VButton*>(row->getSubitem(position % columns)) : nullptr;
  }

  static std::vector<std::string> captions(VButton* button) {
    std::vector<std::string> texts;
    for (const auto& child : button->getChildren()) {
      if (auto* label = dynamic_cast<VLabelTTF*>(child.get())) {
        texts.push_back(label->getLabel()->getString());
      }
    }
    return texts;
  }

  // Whether a picture of the card's own has a file name holding `part`.
  static bool hasPicture(VButton* button, const std::string& part) {
    for (const auto& child : button->getChildren()) {
      auto* image = dynamic_cast<VImage*>(child.get());
      platform::Sprite* sprite = image != nullptr ? image->getSprite() : nullptr;
      // An image may still be without a sprite or a texture; it then counts as no match.
      if (sprite != nullptr && sprite->getTexture() != nullptr &&
          sprite->getTexture()->name().find(part) != std::string::npos) {
        return true;
      }
    }
    return false;
  }

  static bool has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

  platform::Ref<WRoomList> list;
  std::vector<ROOMINFO> rooms;
  Player* myself = nullptr;
};

TEST_F(RoomListTest, TheRecommendationIsTheLargestMinimumAffordableOneAndAHalfTimes) {
  struct Case {
    int gold;
    std::vector<int> minimums;
    int chosen;
  };
  // A room qualifies when the gold reaches one and a half times its minimum. With 14999 the 10000
  // rooms are just out of reach, and 5000, which needs 7500, is the largest left.
  const std::vector<Case> cases = {
      {15000, {0, 5000, 10000, 10000}, 2},  // 15000 >= 1.5 x 10000; the first of equal minimums
      {14999, {0, 5000, 10000, 10000}, 1},
      {99999, {0, 0, 0}, WRoomList::kNoRoom},  // a room without a minimum is never chosen
      {0, {0, 5000}, WRoomList::kNoRoom},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gold);
    haveGold(c.gold);
    std::vector<ROOMINFO> records;
    for (std::size_t i = 0; i < c.minimums.size(); ++i) {
      // The id equals the index, so the expected value can be read as either.
      records.push_back(room(static_cast<int>(i), "房", c.minimums[i]));
    }
    list->setRoomCount(static_cast<int>(records.size()), records.data());
    EXPECT_EQ(list->autoGetRoomId(), c.chosen);
  }
}

TEST_F(RoomListTest, TheRecommendedRoomLeadsAndEachCardShowsItsRateAndLimits) {
  haveGold(15000);
  list->setRoomCount(4, rooms.data());
  list->setVisible(true);
  ASSERT_NE(button(0), nullptr);
  // The recommended room 2 moves to the front and the others keep their order, which gives 2, 0,
  // 1, 3.
  EXPECT_EQ(button(0)->getTag(), 2);
  EXPECT_EQ(button(1)->getTag(), 0);
  EXPECT_EQ(button(3)->getTag(), 3);
  std::vector<std::string> middle = captions(button(0));
  EXPECT_TRUE(has(middle, "中级房"));
  EXPECT_TRUE(has(middle, "倍率：15"));
  EXPECT_TRUE(has(middle, "(10000以上进入)")) << "no upper limit";
  EXPECT_TRUE(has(captions(button(1)), "(0-50000进入)"));
  // The limit of 500000 is shortened to 50W, a W being 10000, whereas the 50000 of the card before
  // is written in full.
  EXPECT_TRUE(has(captions(button(2)), "(5000-50W进入)"));
}

TEST_F(RoomListTest, TheLeadingCardIsMarkedRecommendedAndBusyOrFlaggedRoomsCarryTheirBadges) {
  haveGold(15000);
  // Room 2 leads, so room 0 with the flag is found at position 1 and the busy room 1 at position
  // 2.
  rooms[0].m_btFlagPicture = 1;
  rooms[1].m_btHot = 75;
  list->setRoomCount(4, rooms.data());
  list->setVisible(true);
  ASSERT_EQ(button(0)->getTag(), 2);
  EXPECT_TRUE(hasPicture(button(0), "badge_gold")) << "the recommended room";
  EXPECT_TRUE(hasPicture(button(0), "rate_coin")) << "every card has its rate picture";
  EXPECT_TRUE(hasPicture(button(1), "flag_1")) << "the beginners' room is flagged";
  EXPECT_FALSE(hasPicture(button(1), "badge_"));
  EXPECT_TRUE(hasPicture(button(2), "badge_red")) << "a busy room";
  EXPECT_FALSE(hasPicture(button(3), "badge_")) << "neither chosen nor busy";
  EXPECT_FALSE(hasPicture(button(3), "flag_"));
}

// The button section is left empty, so it has no rate font. The same gold that put room 2 in front
// elsewhere then leaves the cards in the order 0, 1, 2, 3.
TEST_F(RoomListTest, WithoutARateFontTheServerOrderStands) {
  haveGold(15000);
  platform::Ref<platform::Dictionary> section = platform::Dictionary::make();
  platform::Ref<platform::Dictionary> listSection = platform::Dictionary::make();
  listSection->set("columns", platform::Value(std::string("2")));
  listSection->set("btnRoom", platform::Value(platform::Dictionary::make().get()));
  section->set("list", platform::Value(listSection.get()));
  platform::Ref<platform::Dictionary> top = platform::Dictionary::make();
  top->set("roomlist", platform::Value(section.get()));
  // A new list is needed because the fixture's list has already read the full layout.
  list = WRoomList::create();
  list->readFromPlist(top.get(), WRoomList::kSection);
  list->setRoomCount(4, rooms.data());
  list->setVisible(true);
  EXPECT_EQ(button(0)->getTag(), 0);
  EXPECT_EQ(button(2)->getTag(), 2);
}

TEST_F(RoomListTest, AListWithoutColumnsIsLoggedAndGetsNoRows) {
  std::vector<std::string> lines;
  // The sink writes into a local vector, so it is reset before the assertions: a failed ASSERT
  // leaves the test at once, and the sink would then refer to a vector that is gone.
  platform::Log::setSink([&lines](std::string_view line) { lines.emplace_back(line); });
  list = WRoomList::create();
  list->getThisLListView()->setColumnCount(0);
  list->setRoomCount(4, rooms.data());
  platform::Log::resetSink();
  EXPECT_EQ(list->getThisLListView()->getCount(), 0);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("no columns"), std::string::npos);
}

TEST_F(RoomListTest, OpeningHoursShowOnlyWhenTheRoomIsNotOpenAllDay) {
  // Without gold no room is recommended, so positions and room indexes are the same below.
  haveGold(0);
  list->setRoomCount(4, rooms.data());
  // Pairs of opening and closing time in seconds since midnight: 28800 is 8 x 3600, shown as
  // 08:00, and 86400 is 24:00. Both {0, 86400} and {0, 0} show no hours, and the fourth room gets
  // no pair.
  const int hours[][2] = {{0, 86400}, {0, 0}, {28800, 86400}};
  list->setRoomTime(3, hours);
  EXPECT_EQ(list->getRoomTime(3)->m_nOpen, 0) << "a room without a pair is open all day";
  EXPECT_EQ(list->getRoomTime(3)->m_nClose, ROOMTIME::kAllDay);
  EXPECT_FALSE(has(captions(button(2)), "08:00-24:00")) << "new hours show at the next rebuild";
  list->showRoomList();
  EXPECT_FALSE(has(captions(button(0)), "00:00-24:00"));
  EXPECT_FALSE(has(captions(button(1)), "00:00-00:00"));
  EXPECT_TRUE(has(captions(button(2)), "08:00-24:00"));

  list->setRoomCount(4, rooms.data());
  EXPECT_EQ(list->getRoomTime(2)->m_nOpen, 0) << "new room records reset the hours";
}

TEST_F(RoomListTest, LookupsAndATapOnARoomThatIsNotThere) {
  list->setRoomCount(4, rooms.data());
  EXPECT_EQ(list->getRoomMingold(1), 5000);
  // For a room that is not there the minimum is 0 and the index is kNoRoom.
  EXPECT_EQ(list->getRoomMingold(9), 0);
  EXPECT_EQ(list->getRoomIndexByRoomId(3), 3);
  EXPECT_EQ(list->getRoomIndexByRoomId(-1), WRoomList::kNoRoom);
  EXPECT_EQ(list->getRoomMaxgold(0), 50000);
  EXPECT_EQ(list->getRoomRate(2), 15);

  platform::Ref<VButton> stray(VButton::create());
  // No room has index 9, so the tap must end in the message and leave the last room unset.
  stray->setTag(9);
  list->onBtnRoomClick(stray.get(), {});
  // Boxes other tests left queued may come first; ours shows once, OK only.
  std::vector<apptest::ShownBox> shown = apptest::takeShownBoxes();
  auto ours = std::find_if(shown.begin(), shown.end(),
                           [](const apptest::ShownBox& box) { return box.text == "房间尚未开放，敬请期待！"; });
  ASSERT_NE(ours, shown.end());
  EXPECT_FALSE(ours->cancel);
  EXPECT_EQ(list->getLastRoomId(), WRoomList::kNoRoom) << "nothing was requested";
}

}  // namespace

namespace {

TEST_F(RoomListTest, OnTheDpadTheListRegistersItselfAndLiftsItsCards) {
  haveGold(0);
  list->setRoomCount(4, rooms.data());
  // The height in touch mode is noted first, because the lift of 5 is measured against it after
  // the rebuild.
  float touchY = button(0)->getPositionY();
  VControl::AllowNavigate = true;
  list->showRoomList();
  EXPECT_EQ(button(0)->getPositionY(), touchY + 5);
  EXPECT_EQ(SceneHall::singleton()->controlLayer()->getRegControl("roomlist"), list->getThisLListView());
  EXPECT_EQ(list->getThisLListView()->getNavigateRowCount(), 4u) << "one room an item";

  // In a list of two columns the D-pad walks two rows of two rooms.
  list = WRoomList::create();
  // Four rooms in two columns make 4 / 2 = 2 rows to walk.
  list->readFromPlist(listLayout({{"columns", "2"}}).get(), WRoomList::kSection);
  list->setRoomCount(4, rooms.data());
  list->showRoomList();
  EXPECT_EQ(list->getThisLListView()->getNavigateRowCount(), 2u);

  // The layout's focus decoration moves onto the focused card and off again.
  list = WRoomList::create();
  list->readFromPlist(UIConfig::sharedDict()->dictionary("hall"), WRoomList::kSection);
  list->setRoomCount(4, rooms.data());
  list->showRoomList();
  VButton* card = button(1);
  ASSERT_TRUE(card->m_pfnOnFocusOn) << "the layout gives the room list its focus animation";
  // Gaining focus adds one child to the card, the decoration, and losing it removes that child;
  // the unfocused first card serves as the measure.
  card->m_pfnOnFocusOn(card);
  EXPECT_EQ(card->getChildrenCount(), button(0)->getChildrenCount() + 1);
  card->m_pfnOnFocusOff(card);
  EXPECT_EQ(card->getChildrenCount(), button(0)->getChildrenCount());
  // The flag is static and applies to all controls, so it is switched back for the tests that
  // follow.
  VControl::AllowNavigate = false;
}

// The picture paths come from the layout and are used as formats for a number. A "%s" or "%n" does
// not take one, so such a path has to be refused and logged, not formatted.
TEST_F(RoomListTest, PictureFormatsThatDoNotTakeOneNumberNameNoPicture) {
  std::vector<std::string> lines;
  platform::Log::setSink([&lines](std::string_view line) { lines.emplace_back(line); });
  list = WRoomList::create();
  list->readFromPlist(
      listLayout({{"columns", "2"}},
                 {{"iconPath", "pic/room/%s.png"}, {"roomFlagPath", "flag%n"}, {"defIconPath", "pic/room/card_4.png"}})
          .get(),
      WRoomList::kSection);
  list->setRoomCount(4, rooms.data());
  list->setVisible(true);
  platform::Log::resetSink();
  // Four rooms in two columns still give two rows: a refused picture costs the card its picture,
  // not the room its place.
  EXPECT_EQ(list->getThisLListView()->getCount(), 2) << "the rooms are still listed";
  bool logged = false;
  for (const std::string& line : lines) {
    logged = logged || line.find("does not take a number") != std::string::npos;
  }
  EXPECT_TRUE(logged);
}

}  // namespace
