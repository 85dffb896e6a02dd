/*
 * Feeds small XML lists built by act() to the shared activity window and checks which activities
 * it keeps, which buttons its rows carry and which pages it opens. load() parses a string and
 * hands the document to the window, and buttonsOf() digs the row buttons back out of the list
 * view, where a button's tag is the index of its activity. The window outlives a single test, so
 * TearDown hides it and loads an empty root to drop the activities. The last test goes on to the
 * share notice, whose link has to match the one the activity window builds.
 */
#include "ShopRewards/notice/WActivity.h"

#include <tinyxml.h>

#include <filesystem>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/login/WLogin.h"
#include "ClientCore/text/CharsetConvert.h"
#include "ClientCore/text/MD5.h"
#include "Platform/host/HostCallLog.h"
#include "Platform/render/PictureTexture.h"
#include "ShopRewards/payment/BoxesSection.h"
#include "ShopRewards/share/ShareTestEnvironment.h"
#include "ShopRewards/share/WShareNotice.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

namespace {

// The url is "page" plus the id, so act(2, ...) yields page2 and a test can tell from the end of a
// link which activity it came from. Title and picture go in unescaped and must hold no XML markup
// characters.
std::string act(int id, const std::string& title, int status, int op = 0, int best = 0,
                const std::string& pic = "http://127.0.0.1:1/pic/a.png") {
  return "<act><id>" + std::to_string(id) + "</id><title>" + title + "</title><tdate>今天</tdate><desc>d</desc><op>" +
         std::to_string(op) + "</op><pic>" + pic + "</pic><status>" + std::to_string(status) + "</status><url>page" +
         std::to_string(id) + "</url><isbest>" + std::to_string(best) + "</isbest></act>";
}

// The buttons of the cells, by the activity index in their tag.
std::vector<VButton*> buttonsOf(VListView* list) {
  std::vector<VButton*> buttons;
  for (const auto& row : list->getChildren()) {
    // A child that is no list item gives null here, and the null test in the loop below then skips
    // it. The first missing subitem ends the row, so buttons come out in row order and, within a
    // row, by column.
    auto* item = dynamic_cast<VListItem*>(row.get());
    for (int column = 0; item != nullptr && item->getSubitem(column) != nullptr; ++column) {
      for (const auto& part : item->getSubitem(column)->getChildren()) {
        if (auto* button = dynamic_cast<VButton*>(part.get())) {
          buttons.push_back(button);
        }
      }
    }
  }
  return buttons;
}

class WActivityTest : public sharetest::ShareTestEnvironment {
 protected:
  void SetUp() override {
    ShareTestEnvironment::SetUp();
    activities = WActivity::shared();
    ASSERT_NE(activities, nullptr);
  }

  void TearDown() override {
    activities->setVisible(false);
    load("<root/>");
    ShareTestEnvironment::TearDown();
  }

  // The parse result is not looked at here: text that is not XML still reaches the window, whose
  // return value is the one the tests check.
  bool load(const std::string& xml) {
    TiXmlDocument document;
    document.Parse(xml.c_str());
    return activities->loadGoodsListFromXML(&document);
  }

  WActivity* activities = nullptr;
};

TEST_F(WActivityTest, TheCarrierIndexFollowsTheCarriersName) {
  EXPECT_EQ(WActivity::carrierIndex("中国移动"), 0);
  EXPECT_EQ(WActivity::carrierIndex("中国联通"), 1);
  EXPECT_EQ(WActivity::carrierIndex("中国电信"), 2);
  // An empty name gets 3, one past the indexes of the three carriers.
  EXPECT_EQ(WActivity::carrierIndex(""), 3);
}

TEST_F(WActivityTest, EachStatusGetsItsButtonAndAnOpenOneMarksTheLobby) {
  // Status 1 is open, 2 is over and 0 has not begun; the last argument of the third activity marks
  // it as the best one, hence the zero-based index 2 below.
  ASSERT_TRUE(load("<root>" + act(1, "open", 1) + act(2, "over", 2) + act(3, "later", 0, 0, 1) + "</root>"));
  EXPECT_EQ(activities->hasActivities(), 1);
  EXPECT_EQ(activities->openHint(), 1);
  EXPECT_EQ(activities->bestIndex(), 2);
  std::vector<VButton*> buttons = buttonsOf(activities->list());
  ASSERT_EQ(buttons.size(), 2u) << "status 0 has no button";
  EXPECT_EQ(buttons[0]->getTag(), 0);
  EXPECT_TRUE(buttons[0]->isEnabled());
  EXPECT_EQ(buttons[1]->getTag(), 1);
  EXPECT_FALSE(buttons[1]->isEnabled()) << "an activity that is over";
  EXPECT_FALSE(activities->stayTunedImage()->isVisible());
}

TEST_F(WActivityTest, AListWithoutActivitiesShowsTheStayTunedPictureAndNotXmlKeepsTheList) {
  ASSERT_TRUE(load("<root>" + act(1, "open", 1) + "</root>"));
  // Text without a root element is refused before the old list is touched, so the one activity
  // loaded above stays.
  EXPECT_FALSE(load("garbage"));
  EXPECT_EQ(activities->activities().size(), 1u);
  // The body is well-formed XML without activities, so an unchanged size shows that the failed
  // status kept it from being loaded. The request still counts as answered.
  activities->httpResponse(sharetest::answer(500, WActivity::kListTag, "<root/>"));
  EXPECT_EQ(activities->activities().size(), 1u);
  EXPECT_EQ(activities->requestState(), WActivity::kAnswered);
  // A readable root without any act element is a real, empty list: loading succeeds, the old
  // activity goes and the picture takes its place.
  ASSERT_TRUE(load("<root><other/></root>"));
  EXPECT_EQ(activities->hasActivities(), 0);
  EXPECT_TRUE(activities->stayTunedImage()->isVisible());
}

TEST_F(WActivityTest, ReviewModeDropsActivitiesNamingPrizesByExactBytes) {
  // The flag has to be set before loading, because the titles are filtered while the list is read.
  // The lower-case "iphone" is dropped and "iPhone" stays, as the match respects case. The base
  // TearDown clears the flag.
  UIConfig::auditing = true;
  ASSERT_TRUE(load("<root>" + act(1, "送iphone", 1) + act(2, "送iPhone", 1) + act(3, "话费大派送", 1) + "</root>"));
  ASSERT_EQ(activities->activities().size(), 1u);
  EXPECT_EQ(activities->activities()[0].title, "送iPhone");
  EXPECT_TRUE(buttonsOf(activities->list()).empty()) << "review mode offers no join button";
}

TEST_F(WActivityTest, TheLinkSignsTheLowerCaseAccountWithTheLastCredential) {
  ASSERT_TRUE(load("<root>" + act(1, "a", 1) + "</root>"));
  std::string link = activities->activityLink(activities->activities()[0], 321, "Player01墨", "c0ffee");
  // The account is lower-cased, passed through u2g and joined to the credential with nothing in
  // between before it is hashed. Signing the account as typed, with its capital P, would give
  // another digest.
  std::string digest = MD5(u2g("player01墨") + "c0ffee").toString();
  EXPECT_NE(link.find("sign=" + digest), std::string::npos) << link;
  EXPECT_EQ(link.substr(link.size() - 5), "page1");
}

TEST_F(WActivityTest, OnlyAnOpenActivityInTheBrowserWithAWebAddressOpens) {
  // The page's address from a layout of the test's own.
  platform::Ref<platform::Dictionary> boxes = platform::Dictionary::make();
  // The window takes this dictionary's address as a format: the id fills %d, the signature fills
  // %s, and the activity's own url follows the final "to=".
  platform::Ref<platform::Dictionary> own = platform::Dictionary::make();
  own->set("loginurl", platform::Value(std::string("http://127.0.0.1:1/page?id=%d&sign=%s&to=")));
  boxes->set(WActivity::kSection, platform::Value(own.get()));
  activities->readFromPlist(boxes.get(), WActivity::kSection);
  ASSERT_TRUE(load("<root>" + act(1, "open", 1) + act(2, "op1", 1, 1) + act(3, "over", 2) + "</root>"));
  WLogin* login = WLogin::shared();
  ASSERT_NE(login, nullptr);
  // Empties the call log, so that browser calls made before this point are not counted.
  platform::HostCallLog::shared().takeAll();
  // Each call drains the log, so the result is the number of pages opened since the previous call.
  auto opened = [] {
    std::size_t count = 0;
    for (const auto& call : platform::HostCallLog::shared().takeAll()) {
      count += call.method == "WebBrowser" ? 1 : 0;
    }
    return count;
  };
  platform::Ref<VButton> probe(VButton::create());
  // Tag 1 is the activity with op 1, tag 2 the one that is over, and 7 and -1 lie outside the list
  // of three.
  for (int tag : {1, 2, 7, -1}) {
    probe->setTag(tag);
    activities->onBtnActivityClick(probe.get(), {});
  }
  EXPECT_EQ(opened(), 0u) << "op 1, over, and no such activity";
  probe->setTag(0);
  activities->onBtnActivityClick(probe.get(), {});
  EXPECT_EQ(opened(), 1u);
  // The dictionary is changed in place, but the window works from what it last read, so it has to
  // read the section again before the click.
  own->set("loginurl", platform::Value(std::string("javascript:alert(%d,'%s')")));
  activities->readFromPlist(boxes.get(), WActivity::kSection);
  activities->onBtnActivityClick(probe.get(), {});
  EXPECT_EQ(opened(), 0u) << "only http and https pages are opened";
  // Puts the real layout back, since the window is shared with the tests that follow.
  activities->readFromPlist(boxesSection(), WActivity::kSection);
}

TEST_F(WActivityTest, TheShareNoticeOpensTheFeaturedActivitysSignedPage) {
  const std::string picture = "http://127.0.0.1:1/pic/best.png";
  ASSERT_TRUE(load("<root>" + act(1, "a", 1) + act(2, "best", 1, 0, 1, picture) + "</root>"));
  // The picture is written to the path that the cache derives from its url and prefix, so that the
  // notice can find it on disk without a download.
  std::string cached = CommonLayout::getLocalPathByUrl(picture.c_str(), WActivity::kPicturePrefix);
  platform::Pixels pixels;
  pixels.width = 4;
  pixels.height = 4;
  // Four bytes for each of the 4 by 4 pixels, 64 in all.
  pixels.rgba.assign(4 * 4 * 4, 200);
  ASSERT_TRUE(platform::savePixelsToPng(pixels, cached));
  WShareNotice* notice = WShareNotice::shared();
  ASSERT_NE(notice, nullptr);
  notice->show();
  EXPECT_TRUE(notice->isVisible());
  const std::string& page = notice->pageUrl();
  // Index 1 is the activity flagged as best. The id 321 looked for below is the database id that
  // the base SetUp gives the player.
  EXPECT_EQ(page, activities->linkForMyself(activities->activities()[1]));
  EXPECT_NE(page.find("id=321&sign="), std::string::npos) << "the login link, not the bare page path: " << page;
  EXPECT_EQ(page.substr(page.size() - 5), "page2");
  notice->setVisible(false);
  // Left in place, the file would serve as a cached picture in later runs.
  std::filesystem::remove(cached);
}

}  // namespace
