/*
 * Exercises the share code window by calling its click handlers and handing it made-up HTTP
 * answers in place of a server's. The tag of an answer names the request it belongs to, and the
 * Result member of its JSON body decides what the window shows or stores. The tests follow the
 * pending request type, the waiting box, the message boxes and the list of winners. The window is
 * shared, so both SetUp and TearDown pass in a failed answer without a tag to end a request that
 * is still pending.
 */
#include "ShopRewards/share/WShareActivity.h"

#include "AppFrame/dialogs/CommonLayout.h"
#include "ClientCore/text/MD5.h"
#include "ClientCore/text/StringUtils.h"
#include "Platform/storage/Deployment.h"
#include "ShopRewards/share/Share.h"
#include "ShopRewards/share/ShareTestEnvironment.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VEditBox.h"

namespace {

using sharetest::answer;

class WShareActivityTest : public sharetest::ShareTestEnvironment {
 protected:
  void SetUp() override {
    ShareTestEnvironment::SetUp();
    activity = WShareActivity::shared();
    ASSERT_NE(activity, nullptr);
    ASSERT_TRUE(activity->isConfigured());
    // Whatever a neighbour left under way is answered first.
    activity->httpResponse(answer(500, "", ""));
  }

  // The pending request is ended before the window closes. The chooser belongs to Share and not to
  // this window, so closing the window is not relied on to hide it.
  void TearDown() override {
    activity->httpResponse(answer(500, "", ""));
    activity->onBtnCloseClicked(nullptr, {});
    Share::singleton()->chooser()->setVisible(false);
    ShareTestEnvironment::TearDown();
  }

  WShareActivity* activity = nullptr;
};

TEST_F(WShareActivityTest, TheAddressSignsRawValuesAndEncodesThem) {
  // The secret takes part in the digest, so it has to be in place before the address is built.
  platform::Deployment::shared().set("signingSecret", "secret-of-16char");
  std::string url = activity->requestAddress(2, 321, "dev 1", "A&B", "1767225600_42");
  // The signed text is type, id, device, code and nonce run together, so 2 and 321 start it as
  // 2321, followed by a bar and the secret. The space and the ampersand are signed as they are and
  // appear as %20 and %26 in the address alone; a digest over the encoded forms would not match.
  std::string digest = MD5("2321dev 1A&B1767225600_42|secret-of-16char").toString();
  EXPECT_NE(url.find("type=2&id=321&mac=dev%201&code=A%26B&nonce=1767225600_42&auth=" + digest), std::string::npos)
      << url;
  // The secret enters the address through the digest and must not appear there itself.
  EXPECT_EQ(url.find("secret"), std::string::npos);
}

TEST_F(WShareActivityTest, OneRequestOfATypeAtATime) {
  // Sharing begins by asking for the player's own code, so this click leaves that request pending.
  activity->onBtnShareClicked(nullptr, {});
  ASSERT_EQ(activity->pendingType(), WShareActivity::kGetOwnCode);
  activity->httpRequest(WShareActivity::kListWinners, false);
  EXPECT_EQ(activity->pendingType(), WShareActivity::kListWinners) << "another type is sent";
  // The answer is a failure with an empty body, yet it clears the pending type; otherwise the
  // window would go on waiting after an error.
  activity->httpResponse(answer(500, "getReceiveAwardsInfo", ""));
  EXPECT_EQ(activity->pendingType(), WShareActivity::kNoRequest) << "any answer ends the wait";
}

TEST_F(WShareActivityTest, AnAnswerLeavesAnotherWindowsWaitingBoxUp) {
  CommonLayout* common = CommonLayout::singleton();
  // The second argument says whether the request puts up the waiting box. This one does not, so
  // the box shown next belongs to somebody else and must survive the answer.
  activity->httpRequest(WShareActivity::kListWinners, false);
  common->showWaiting("请稍等。。。。。", true);
  activity->httpResponse(answer(200, "getReceiveAwardsInfo", "{\"Result\":[]}"));
  EXPECT_TRUE(common->isWaitingShown()) << "this request never showed it";
  common->hideWaiting();
  // Now the request shows the box itself, and even a failed answer has to take it down again.
  activity->httpRequest(WShareActivity::kListWinners, true);
  EXPECT_TRUE(common->isWaitingShown());
  activity->httpResponse(answer(500, "getReceiveAwardsInfo", ""));
  EXPECT_FALSE(common->isWaitingShown()) << "the request that showed it takes it down";
}

TEST_F(WShareActivityTest, ATypedCodeNeedsSixCharacters) {
  // Five characters, one short: a message appears and no claim is sent.
  activity->codeBox()->setInputText("ABCDE");
  activity->onBtnReceiveAwardsClicked(nullptr, {});
  std::vector<apptest::ShownBox> shown = apptest::takeShownBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "请输入正确的福利码!");
  EXPECT_NE(activity->pendingType(), WShareActivity::kClaimByCode);
  activity->codeBox()->setInputText("ABCDEF");
  activity->onBtnReceiveAwardsClicked(nullptr, {});
  EXPECT_EQ(activity->pendingType(), WShareActivity::kClaimByCode);
  EXPECT_EQ(activity->getAwardsCode(), "ABCDEF");
  // The boxes were taken out above, so an empty result means that the valid code brought up no new
  // message.
  EXPECT_TRUE(apptest::takeShownBoxes().empty());
}

TEST_F(WShareActivityTest, EachClaimAnswerShowsItsMessage) {
  struct Case {
    const char* tag;
    const char* body;
    const char* shown;  // null: nothing shows
  };
  // The same Result means different things under different tags: "1" by code shows nothing here,
  // while "1" by share shows the congratulation. Result is understood as text or as a number, as
  // the 5 shows. The last four bodies hold no usable Result and leave the screen alone.
  const Case cases[] = {
      {"receiveAwardsByCode", R"({"Result":"0"})", "领取失败"},
      {"receiveAwardsByCode", R"({"Result":"4"})", "福利码不存在"},
      {"receiveAwardsByCode", R"({"Result":5})", "对不起，您不能使用自己的福利码！"},
      {"receiveAwardsByCode", R"({"Result":"1"})", nullptr},
      {"receiveAwardsByShare", R"({"Result":"2"})", "当天已分享"},
      {"receiveAwardsByShare", R"({"Result":"0"})", "领取3万手气失败"},
      {"receiveAwardsByShare", R"({"Result":"1"})", "恭喜您分享成功获得3万手气！"},
      {"receiveAwardsByShare", R"({"Other":"1"})", nullptr},
      {"receiveAwardsByShare", R"(["Result"])", nullptr},
      {"receiveAwardsByShare", "not json", nullptr},
      {"receiveAwardsByShare", R"({"Result":{"x":1}})", nullptr},
  };
  for (const Case& c : cases) {
    activity->httpResponse(answer(200, c.tag, c.body));
    // Taking the boxes in each round keeps one case's message from being counted in the next.
    std::vector<apptest::ShownBox> shown = apptest::takeShownBoxes();
    if (c.shown == nullptr) {
      EXPECT_TRUE(shown.empty()) << c.body;
    } else {
      ASSERT_EQ(shown.size(), 1u) << c.body;
      EXPECT_EQ(shown[0].text, c.shown);
    }
  }
}

TEST_F(WShareActivityTest, AnEmptyOwnCodeOpensNoChooser) {
  // An empty code gives nothing to share, and the number 7 further down is refused because it is
  // not text.
  activity->httpResponse(answer(200, "getAwardsCode", R"({"Result":""})"));
  EXPECT_FALSE(Share::singleton()->chooser()->isVisible());
  activity->httpResponse(answer(200, "getAwardsCode", R"({"Result":7})"));
  EXPECT_FALSE(Share::singleton()->chooser()->isVisible()) << "a code is text";
}

TEST_F(WShareActivityTest, WinnersStopAtTheFirstElementThatIsNoObjectAndShowNamesAsWritten) {
  activity->show();
  // The gold "20000" becomes 20000 and "x" becomes 0. The bare 3 then ends the reading, so the
  // well-formed winner "c" behind it is not taken and two remain.
  activity->httpResponse(answer(200, "getReceiveAwardsInfo",
                                R"({"Result":[{"rnikename":"<C=$FF0000>红</>","rxgold":"20000"},)"
                                R"({"rnikename":"b","rxgold":"x"},3,{"rnikename":"c","rxgold":"1"}]})"));
  ASSERT_EQ(activity->winners().size(), 2u);
  EXPECT_EQ(activity->winners()[0].gold, 20000);
  EXPECT_EQ(activity->winners()[1].gold, 0);
  EXPECT_TRUE(activity->winnersList()->isVisible());
  // Rows carry their index as tag, so 0 is the first winner.
  auto* row = dynamic_cast<VListItem*>(activity->winnersList()->getChildByTag(0));
  ASSERT_NE(row, nullptr);
  VControl* cell = row->getSubitem(0);
  ASSERT_NE(cell, nullptr);
  auto* info = dynamic_cast<VRichText*>(cell->getChildren().front().get());
  ASSERT_NE(info, nullptr);
  bool ownColour = false;
  // Markup that had been interpreted would set a colour and vanish from the text. Finding it
  // inside a text item shows that the name was escaped, so a player's name cannot colour the list.
  for (std::size_t line = 0; line < info->getLineCount(); ++line) {
    for (const auto& item : info->getLine(line)) {
      ownColour |= item->text.find("C=$FF0000") != std::string::npos;
    }
  }
  EXPECT_TRUE(ownColour) << "the name's markup shows as text";

  // A name of 60 characters is cut to the limit, and the missing gold does not cost the winner its
  // place.
  std::string longName(60, 'n');
  activity->httpResponse(answer(200, "getReceiveAwardsInfo", R"({"Result":[{"rnikename":")" + longName + R"("}]})"));
  ASSERT_EQ(activity->winners().size(), 1u);
  EXPECT_EQ(activity->winners()[0].name.size(), WShareActivity::kLongestWinnerName);
  // A successful answer whose Result is no array empties the list; the previous winner is not
  // kept.
  activity->httpResponse(answer(200, "getReceiveAwardsInfo", R"({"Result":"none"})"));
  EXPECT_TRUE(activity->winners().empty());
}

}  // namespace
