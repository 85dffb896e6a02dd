/*
 * Drives the lobby's personal-information window by calling its handlers directly and checks what
 * its labels, dialogs and stored figures become. The main fixture puts a known player record
 * behind PlayerManager, borrows the hall's own window and plays the server by handing it
 * ready-made HttpResponse objects. The tag of a response says which request it answers: account
 * replies enter through httpResponse, bank replies through onHttpGetCompleted. Because the window
 * belongs to the hall and can carry state from test to test, setup and teardown put its bank,
 * dialogs and queued message boxes back to a known start.
 */
#include "Lobby/profile/WMyInfoBar.h"

#include <cstring>
#include <set>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/support/ShownBoxes.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "Lobby/hall/HallTestSupport.h"
#include "Lobby/hall/SceneHall.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VComboBox.h"
#include "VKControls/widgets/VEditBox.h"
#include "VKControls/widgets/VImage.h"

namespace {

using platform::HttpResponse;

// With four avatars the indexes run from 0 to 3, so 2 is kept while -1, 4 and 99 must be replaced.
// Only the range of the replacement is checked, not which avatar it is. The file name then joins
// the folder, "girl" for sex 1 or "boy" for sex 0, and the index.
TEST(WMyInfoBarFigures, AvatarIndexOutsideTheSetIsReplacedByOneInside) {
  EXPECT_EQ(WMyInfoBar::validAvatarIndex(2, 4), 2);
  for (int stored : {-1, 4, 99}) {
    int index = WMyInfoBar::validAvatarIndex(stored, 4);
    EXPECT_GE(index, 0) << stored;
    EXPECT_LT(index, 4) << stored;
  }
  EXPECT_EQ(WMyInfoBar::validAvatarIndex(-1, 0), 0) << "no avatars: no division by zero";
  EXPECT_EQ(WMyInfoBar::avatarFile("pic/face/", 1, 3), "pic/face/girl3.png");
  EXPECT_EQ(WMyInfoBar::avatarFile("pic/face/", 0, 0), "pic/face/boy0.png");
}

// The first of the four counts is the wins and the divisor is the sum of all four: 1 of 1+1+1+0
// gives 33.33%, 5 of 5 gives 100.00%. A sum of zero has no rate, so a fixed text stands in for the
// division.
TEST(WMyInfoBarFigures, WinRateCountsWinsAmongAllFourResults) {
  const int none[4] = {0, 0, 0, 0};
  const int third[4] = {1, 1, 1, 0};
  const int all[4] = {5, 0, 0, 0};
  EXPECT_EQ(WMyInfoBar::winRateText(none), "不统计");
  EXPECT_EQ(WMyInfoBar::winRateText(third), "33.33%");
  EXPECT_EQ(WMyInfoBar::winRateText(all), "100.00%");
}

// Holds the player in a Ref, while PlayerManager gets a bare pointer to the same object. The hall
// and the bar are borrowed pointers to the lobby's long-lived objects and are not released here.
class WMyInfoBarTest : public halltest::HallTest {
 protected:
  void SetUp() override {
    HallTest::SetUp();
    hall = SceneHall::singleton();
    me = platform::Ref<Player>::adopt(new Player());
    std::strcpy(me->m_User.m_sAccount, "player01");
    // The nickname starts equal to the account, which is the condition for the nickname edit
    // button to be offered.
    std::strcpy(me->m_User.m_sNickName, "player01");
    std::strcpy(me->m_User.m_sFrom, "湖南");
    me->m_User.m_nGold = 1234567;
    me->m_User.m_nSilver = 88;
    me->m_User.m_anStats[CLIENTUSER::kStatLevel] = 3;
    me->m_User.m_anStats[CLIENTUSER::kStatExperience] = 120;
    me->m_dwChrDBID = 7;
    PlayerManager::Singleton()->m_pMyself = me.get();
    bar = hall->personalCentre();
    // Hidden first, so that setVisible(true) in a test is a real opening; showing a window that is
    // already shown refreshes nothing.
    bar->setVisible(false);
    // The bar is the lobby's for the run: a lost answer makes it forget the
    // bank an earlier test loaded, so that opening the tab asks afresh.
    bar->onHttpGetCompleted(HttpResponse{500, queryOf("player01"), ""});
    // Drops the boxes left by earlier tests or by the reply above, since onlyBox() counts whatever
    // is queued.
    apptest::takeShownBoxes();
  }
  void TearDown() override {
    // One hide() closes one layer, the innermost first. The repeated calls close a dialog or
    // picker that a test left open before the window itself is hidden.
    bar->hide();
    bar->hide();
    bar->hide();
    bar->setVisible(false);
    CommonLayout::singleton()->hideWaiting();
    apptest::takeShownBoxes();
    // Cleared while the fixture still holds the player, so that PlayerManager does not keep a
    // pointer to an object released along with the fixture.
    PlayerManager::Singleton()->m_pMyself = nullptr;
    HallTest::TearDown();
  }
  // Delivers an account reply. The tags used are "nikename", "sex", "psd" and "PayPoint", and the
  // body is a result code and a text separated by a bar.
  void reply(const char* tag, const char* body, int status = 200) {
    bar->httpResponse(HttpResponse{status, tag, body});
  }
  // The status is fixed at 200; tests of a lost bank answer call onHttpGetCompleted themselves
  // with 500.
  void bankReply(const std::string& tag, const char* body) { bar->onHttpGetCompleted(HttpResponse{200, tag, body}); }
  // The query tag is built from the account, so a test can send an answer meant for player01 after
  // the record has changed to player02.
  static std::string queryOf(const char* account) { return WMyInfoBar::bankQueryTag(account); }
  // Empties the queue as it reads it, so each call covers just the boxes since the last one. Any
  // count other than one comes back as text such as "(0 boxes)", which makes a failed comparison
  // show the number.
  std::string onlyBox() {
    std::vector<apptest::ShownBox> shown = apptest::takeShownBoxes();
    return shown.size() == 1 ? shown[0].text : "(" + std::to_string(shown.size()) + " boxes)";
  }
  // The avatar pictures of the grid's cells, in order, with their marks.
  std::vector<VImage*> gridPictures() {
    std::vector<VImage*> pictures;
    // Walks list, row, cell and child, and the cast passes over children that are not pictures.
    // The pointers belong to the grid, so tests collect them again after a tab change or a touch.
    for (platform::Node* row : bar->avatarList()->getChildren()) {
      for (platform::Node* cell : row->getChildren()) {
        for (platform::Node* child : cell->getChildren()) {
          if (auto* picture = dynamic_cast<VImage*>(child)) {
            pictures.push_back(picture);
          }
        }
      }
    }
    return pictures;
  }
  // A picture without a flag child and one whose flag is hidden both count as unmarked.
  static bool marked(VImage* picture) {
    platform::Node* flag = picture->getChildByTag(WMyInfoBar::kCheckedFlagTag);
    return flag != nullptr && flag->isVisible();
  }
  // Repeats a tap in its real order: the check box flips first, then its callback runs. The
  // waiting sign is hidden afterwards, so that a later check of it sees only what the test itself
  // caused.
  void openBank() {
    bar->bankTab()->setChecked(true);
    bar->onCbBankClick(bar->bankTab(), {});
    CommonLayout::singleton()->hideWaiting();
  }

  SceneHall* hall = nullptr;
  platform::Ref<Player> me;
  WMyInfoBar* bar = nullptr;
};

TEST_F(WMyInfoBarTest, TheBaseTabShowsTheOwnRecord) {
  // One win among 1+2 results gives the 33.33% expected below.
  me->m_User.m_anStats[CLIENTUSER::kStatFirstResult] = 1;
  me->m_User.m_anStats[CLIENTUSER::kStatFirstResult + 1] = 2;
  bar->setVisible(true);
  EXPECT_TRUE(bar->baseInfoPane()->isVisible());
  EXPECT_FALSE(bar->bankPane()->isVisible());
  EXPECT_EQ(bar->label("account")->getCaption(), "player01");
  EXPECT_EQ(bar->label("nickname")->getCaption(), "player01");
  EXPECT_EQ(bar->label("native")->getCaption(), "湖南");
  EXPECT_EQ(bar->label("gold")->getCaption(), "1,234,567");
  EXPECT_EQ(bar->label("silver")->getCaption(), "88");
  EXPECT_EQ(bar->label("level")->getCaption(), "3");
  EXPECT_EQ(bar->label("exp")->getCaption(), "120");
  EXPECT_EQ(bar->label("winRate")->getCaption(), "33.33%");
  EXPECT_EQ(bar->sexBox()->itemIndex(), 0);
  EXPECT_TRUE(bar->nicknameEditButton()->isVisible()) << "the nickname is still the account";
  // The window has to be closed and opened again for the changed nickname to be seen. Now that it
  // differs from the account, the edit button goes away.
  bar->setVisible(false);
  std::strcpy(me->m_User.m_sNickName, "牌友甲乙");
  bar->setVisible(true);
  EXPECT_FALSE(bar->nicknameEditButton()->isVisible());
}

TEST_F(WMyInfoBarTest, TabsCannotBeUncheckedAndShowingAgainKeepsTheOpenTab) {
  bar->setVisible(true);
  bar->baseInfoTab()->setChecked(false);  // what a tap on the checked tab does first
  // The box is already unchecked when the callback runs, so the handler has to check it again;
  // otherwise no tab would be marked as open.
  bar->onCbBaseInfoClick(bar->baseInfoTab(), {});
  EXPECT_TRUE(bar->baseInfoTab()->isChecked());
  openBank();
  EXPECT_TRUE(bar->bankPane()->isVisible());
  EXPECT_FALSE(bar->baseInfoTab()->isChecked());
  bar->setVisible(true);
  EXPECT_TRUE(bar->bankPane()->isVisible()) << "showing a shown window changes nothing";
}

TEST_F(WMyInfoBarTest, ABoyLooksAtTheGirlAvatarsButCannotTakeOne) {
  // The stored index decides which cell is marked when the picker opens: index 2 marks the third
  // boy.
  UIConfig::writeInt(WMyInfoBar::kHeadIndexKey, 2);
  bar->setVisible(true);
  bar->onBtnPicClick(nullptr, {});
  ASSERT_TRUE(bar->avatarPicker()->isVisible());
  EXPECT_TRUE(bar->boyTab()->isChecked());
  std::vector<VImage*> boys = gridPictures();
  ASSERT_EQ(boys.size(), 4u);
  EXPECT_TRUE(marked(boys[2]));
  EXPECT_FALSE(marked(boys[1]));
  EXPECT_TRUE(bar->pickerOkButton()->isEnabled());

  // Changing the tab only changes what is looked at. The player is still a boy, so OK is disabled
  // and no girl carries the mark, not even at the stored index 2.
  bar->girlTab()->setChecked(true);
  bar->onChkSexClicked(bar->girlTab(), {});
  EXPECT_FALSE(bar->boyTab()->isChecked());
  EXPECT_FALSE(bar->pickerOkButton()->isEnabled());
  std::vector<VImage*> girls = gridPictures();
  ASSERT_EQ(girls.size(), 4u);
  for (VImage* picture : girls) {
    EXPECT_FALSE(marked(picture));
  }
  bar->onSelHeadItemClicked(girls[1], {});
  for (VImage* picture : gridPictures()) {
    EXPECT_FALSE(marked(picture)) << "touching a girl avatar marks nothing";
  }

  bar->boyTab()->setChecked(true);
  bar->onChkSexClicked(bar->boyTab(), {});
  // The touch moves the mark to index 3 at once, but the config and the player's picture are
  // checked only after OK.
  bar->onSelHeadItemClicked(gridPictures()[3], {});
  EXPECT_TRUE(marked(gridPictures()[3]));
  // The handler is given the picker's OK button as sender, and the window underneath has to stay
  // open.
  bar->onBtnCloseClick(bar->pickerOkButton(), {});
  EXPECT_FALSE(bar->avatarPicker()->isVisible());
  EXPECT_TRUE(bar->isVisible()) << "the picker's OK closes only the picker";
  EXPECT_EQ(UIConfig::readInt(WMyInfoBar::kHeadIndexKey, -1), 3);
  // Sex 0 and index 3 make "boy3.png" under the face folder, and both picture fields of the player
  // must receive the same path.
  EXPECT_EQ(me->m_sHeadPic, CommonLayout::singleton()->m_sFacePath + "boy3.png");
  EXPECT_EQ(me->m_sHeadPic2, me->m_sHeadPic);
}

TEST_F(WMyInfoBarTest, TheBackKeyClosesTheInnermostDialogFirst) {
  bar->setVisible(true);
  bar->onBtnPsdModiClick(nullptr, {});
  ASSERT_TRUE(bar->passwordDialog()->isVisible());
  EXPECT_TRUE(bar->oldPasswordBox()->isVisible());
  EXPECT_TRUE(bar->oldPasswordBox()->isPassword()) << "password boxes are masked";
  bar->hide();
  EXPECT_FALSE(bar->passwordDialog()->isVisible());
  // The edit boxes have a visibility of their own, so it is checked apart from the dialog's; a box
  // left shown would stay on screen without its dialog.
  EXPECT_FALSE(bar->oldPasswordBox()->isVisible());
  EXPECT_TRUE(bar->isVisible());
  bar->hide();
  EXPECT_FALSE(bar->isVisible());
}

// Closing the edit box is what submits the nickname. The waiting sign serves as evidence that a
// request went out, so its absence shows that the input was stopped locally.
TEST_F(WMyInfoBarTest, NicknamesAreCheckedBeforeAnythingIsSent) {
  bar->setVisible(true);
  bar->onBtnEditClick(nullptr, {});
  EXPECT_TRUE(bar->nicknameBox()->isVisible());
  bar->nicknameBox()->setInputText("player01");
  bar->onNicknameEdboxhide(bar->nicknameBox());
  EXPECT_FALSE(bar->nicknameBox()->isVisible());
  EXPECT_FALSE(CommonLayout::singleton()->isWaitingShown()) << "an unchanged nickname sends nothing";
  EXPECT_TRUE(apptest::takeShownBoxes().empty());
  // Five bytes are one short of the minimum of six. The handler is called directly, so the box
  // need not be shown again for each input.
  bar->nicknameBox()->setInputText("abcde");
  bar->onNicknameEdboxhide(bar->nicknameBox());
  EXPECT_EQ(onlyBox(), "昵称不能小于6个字符");
  EXPECT_FALSE(CommonLayout::singleton()->isWaitingShown());
  // The length is counted in bytes, although the message speaks of characters: each of these two
  // takes three bytes in UTF-8, and 2 x 3 just reaches six.
  bar->nicknameBox()->setInputText("东风");
  bar->onNicknameEdboxhide(bar->nicknameBox());
  EXPECT_TRUE(apptest::takeShownBoxes().empty());
  EXPECT_TRUE(CommonLayout::singleton()->isWaitingShown()) << "two Chinese characters are six bytes";
}

TEST_F(WMyInfoBarTest, AccountRepliesChangeTheRecordOnlyOnSuccess) {
  bar->setVisible(true);
  // On success the text after the bar is the new nickname. It has to reach the record, this
  // window's label and the hall's label, and the edit button disappears because nickname and
  // account now differ.
  reply("nikename", "1|牌友甲乙");
  EXPECT_STREQ(me->m_User.m_sNickName, "牌友甲乙");
  EXPECT_EQ(bar->label("nickname")->getCaption(), "牌友甲乙");
  EXPECT_EQ(hall->nicknameLabel()->getCaption(), "牌友甲乙");
  EXPECT_FALSE(bar->nicknameEditButton()->isVisible());
  EXPECT_EQ(onlyBox(), "修改成功！您的昵称已修改为：牌友甲乙，重新登录后生效! 点击确定按钮立即重新登录!");

  // With code 0 the server's own text is shown, while record and combo box keep the old sex.
  reply("sex", "0|暂时不能修改");
  EXPECT_FALSE(me->m_User.isGirl());
  EXPECT_EQ(bar->sexBox()->itemIndex(), 0);
  EXPECT_EQ(onlyBox(), "暂时不能修改");
  // The text "ok" does not name the new sex: success turns the boy into a girl, and record, combo
  // box and config must agree on it.
  reply("sex", "1|ok");
  EXPECT_TRUE(me->m_User.isGirl());
  EXPECT_EQ(bar->sexBox()->itemIndex(), 1);
  EXPECT_EQ(UIConfig::readInt("sex", -1), 1);
  EXPECT_EQ(onlyBox(), "性别修改成功！重新登录后生效! 点击确定按钮立即重新登录!");

  bar->onBtnPsdModiClick(nullptr, {});
  reply("psd", "1|密码修改成功");
  EXPECT_EQ(onlyBox(), "密码修改成功! 确定用新密码立即重新登录吗？");
  EXPECT_EQ(bar->passwordHint()->getCaption(), "密码修改成功! 确定用新密码立即重新登录吗？");
  EXPECT_FALSE(bar->passwordDialog()->isVisible());

  // A body of one field is ignored even with status 200, and a body in good form is ignored with
  // status 500. Neither may queue a box.
  reply("nikename", "1", 200);
  reply("nikename", "1|其他", 500);
  EXPECT_STREQ(me->m_User.m_sNickName, "牌友甲乙") << "short or failed replies are ignored";
  EXPECT_TRUE(apptest::takeShownBoxes().empty());
}

TEST_F(WMyInfoBarTest, PayPointsAreStoredFromGoodRepliesOnly) {
  bar->setVisible(true);
  // A negative value is legal and is stored first on purpose: had an empty text or a refused reply
  // been stored as 0 or 12, the -5 would be gone.
  reply("PayPoint", "1|-5");
  EXPECT_EQ(bar->payPoint(), -5);
  reply("PayPoint", "1|");
  reply("PayPoint", "0|12");
  EXPECT_EQ(bar->payPoint(), -5);
  reply("PayPoint", "1|42");
  EXPECT_EQ(bar->payPoint(), 42);
}

// Each row passes the checks of the rows before it and fails the next one: old password present,
// new password long enough (five characters fail, six pass), repetition long enough, both equal.
// In the third row the repetition also differs from the new password, yet the hint about its
// length wins, which fixes the order.
TEST_F(WMyInfoBarTest, PasswordChangesAreCheckedInOrder) {
  bar->setVisible(true);
  bar->onBtnPsdModiClick(nullptr, {});
  // The empty hint is a single space, not an empty string.
  EXPECT_EQ(bar->passwordHint()->getCaption(), " ");
  struct Case {
    const char* oldPassword;
    const char* newPassword;
    const char* repeated;
    const char* hint;
  };
  const Case cases[] = {
      {"", "abc123", "abc123", "请输入原密码"},
      {"old123", "abc12", "abc12", "请正确输入新密码！"},
      {"old123", "abc123", "abc1", "请再次输入新密码！"},
      {"old123", "abc123", "abc124", "两次输入的密码不一致"},
  };
  for (const Case& c : cases) {
    bar->oldPasswordBox()->setInputText(c.oldPassword);
    bar->newPasswordBox()->setInputText(c.newPassword);
    bar->repeatPasswordBox()->setInputText(c.repeated);
    bar->psdHttpRequest(nullptr, {});
    EXPECT_EQ(bar->passwordHint()->getCaption(), c.hint);
    EXPECT_FALSE(CommonLayout::singleton()->isWaitingShown()) << c.hint;
  }
}

TEST_F(WMyInfoBarTest, BankOperationsAreRefusedUntilTheBankIsKnownAndOneAmountIsGiven) {
  bar->setVisible(true);
  openBank();
  // The account is remembered as soon as the query is sent, before any answer; isBankLoaded()
  // tells whether the figures have arrived.
  EXPECT_EQ(bar->bankAccount(), "player01");
  bar->onBtnBankOkClick(bar->bankSaveButton(), {});
  EXPECT_EQ(onlyBox(), "未获取您当前银行存款金额，无法执行相关操作。");
  bankReply(queryOf("player01"), "1|12");
  EXPECT_FALSE(bar->isBankLoaded()) << "a query reply needs three fields";
  bankReply(queryOf("player01"), "1|12|34");
  EXPECT_TRUE(bar->isBankLoaded());
  // The gold figure counts whole millions, so the 12 from the reply is shown with that unit, while
  // silver is a plain number.
  EXPECT_EQ(bar->bankGoldLabel()->getCaption(), "12百万");
  EXPECT_EQ(bar->bankSilverLabel()->getCaption(), "34");
  struct Case {
    const char* gold;
    const char* silver;
    const char* password;
    const char* message;
  };
  // An amount of "0" counts as not given. The first row therefore fails for having two amounts,
  // the next two for having none, and the last passes that check with silver alone and fails only
  // on the missing password.
  const Case cases[] = {
      {"3", "4", "pw", "手气值或墨竹点输入一次只能输入1个项目。"},
      {"", "", "pw", "请输入需要操作的手气值或墨竹点数额，两个项目至少需要输入一项。"},
      {"0", "0", "pw", "请输入需要操作的手气值或墨竹点数额，两个项目至少需要输入一项。"},
      {"0", "20", "", "请输入二级密码。"},
  };
  for (const Case& c : cases) {
    bar->bankGoldBox()->setInputText(c.gold);
    bar->bankSilverBox()->setInputText(c.silver);
    bar->bankPasswordBox()->setInputText(c.password);
    bar->onBtnBankOkClick(bar->bankSaveButton(), {});
    EXPECT_EQ(onlyBox(), c.message);
  }
  EXPECT_TRUE(bar->bankPasswordBox()->isPassword());
}

TEST_F(WMyInfoBarTest, BankRepliesMoveTheFiguresOnlyOnSuccess) {
  bar->setVisible(true);
  openBank();
  bankReply(queryOf("player01"), "1|12|34");
  // The rows build on each other: gold and silver are the figures expected after the row's reply,
  // starting from 12 and 34. In the tag, the first digit is 0 for a deposit and 1 for a
  // withdrawal, the second 0 for gold and 1 for silver. Thus "10" with 5000000 takes 5 from 12,
  // "00" with 999999 adds no whole million, and "01" with 20 raises 34 to 54.
  struct Case {
    const char* tag;
    const char* body;
    int gold;
    int silver;
  };
  const Case cases[] = {
      {"10", "1|取出成功|5000000", 7, 34},  // five million withdrawn: 5 millions fewer
      {"00", "1|存入成功|999999", 7, 34},   // below a million: the figure stays
      {"01", "1|存入成功|20", 7, 54},
      {"11", "1|取出成功", 7, 54},  // no amount: no change
      {"00", "0|二级密码错误|3000000", 7, 54},
      {"00", "-1|系统繁忙|3000000", 7, 54},  // a negative code is a failure too
      {"00", "1", 7, 54},                    // one field: nothing at all
  };
  for (const Case& c : cases) {
    apptest::takeShownBoxes();
    bankReply(c.tag, c.body);
    EXPECT_EQ(bar->bankGold(), c.gold) << c.body;
    EXPECT_EQ(bar->bankSilver(), c.silver) << c.body;
  }
  EXPECT_EQ(bar->bankGoldLabel()->getCaption(), "7百万");
}

TEST_F(WMyInfoBarTest, TheBankAsksAgainAfterAFailureAndForAnotherAccount) {
  bar->setVisible(true);
  openBank();
  // Dropping the remembered account is what lets the next opening of the tab send a new query.
  bar->onHttpGetCompleted(HttpResponse{500, queryOf("player01"), ""});
  EXPECT_TRUE(bar->bankAccount().empty()) << "a lost answer does not close the bank for the run";
  bar->baseInfoTab()->setChecked(true);
  bar->onCbBaseInfoClick(bar->baseInfoTab(), {});
  openBank();
  EXPECT_EQ(bar->bankAccount(), "player01");
  bankReply(queryOf("player01"), "1|12|34");

  bar->baseInfoTab()->setChecked(true);
  bar->onCbBaseInfoClick(bar->baseInfoTab(), {});
  openBank();
  EXPECT_TRUE(bar->isBankLoaded()) << "the same account sends no new query";

  // The next opening compares the record's account with the remembered one; as they differ, the
  // old figures are reset before the new answer arrives.
  std::strcpy(me->m_User.m_sAccount, "player02");
  bar->baseInfoTab()->setChecked(true);
  bar->onCbBaseInfoClick(bar->baseInfoTab(), {});
  openBank();
  EXPECT_EQ(bar->bankAccount(), "player02");
  EXPECT_FALSE(bar->isBankLoaded());
  EXPECT_EQ(bar->bankGoldLabel()->getCaption(), "0百万") << "the last account's figures are gone";
}

// A refusal is no balance, and an answer for the previous account is not
// this account's.
TEST_F(WMyInfoBarTest, ABankQueryCountsOnlyWhenItSucceedsForTheAccountAsked) {
  bar->setVisible(true);
  openBank();
  // Three fields alone are not enough: the code has to report success too, or the 5 would be taken
  // for a balance.
  bankReply(queryOf("player01"), "-1|系统繁忙|5");
  EXPECT_FALSE(bar->isBankLoaded()) << "a refusal with three fields";
  EXPECT_TRUE(bar->bankAccount().empty()) << "the next opening asks again";
  bar->baseInfoTab()->setChecked(true);
  bar->onCbBaseInfoClick(bar->baseInfoTab(), {});
  openBank();
  bankReply(queryOf("player01"), "1|12|34");
  ASSERT_TRUE(bar->isBankLoaded());

  std::strcpy(me->m_User.m_sAccount, "player02");
  bar->baseInfoTab()->setChecked(true);
  bar->onCbBaseInfoClick(bar->baseInfoTab(), {});
  openBank();
  ASSERT_EQ(bar->bankAccount(), "player02");
  // The tag names player01 while player02 is being asked for, so even a successful answer is
  // dropped and the pending query stays valid.
  bankReply(queryOf("player01"), "1|99|99");
  EXPECT_EQ(bar->bankGoldLabel()->getCaption(), "0百万") << "the late answer of player01 is dropped";
  EXPECT_EQ(bar->bankAccount(), "player02");
  bankReply(queryOf("player02"), "1|3|4");
  EXPECT_EQ(bar->bankGoldLabel()->getCaption(), "3百万");
  EXPECT_EQ(bar->bankSilverLabel()->getCaption(), "4");
}

// A status of 0 and a refused address are logged as "0000", a transport failure and a timeout as
// "1111", and an HTTP error status with its number and an explanation.
TEST_F(WMyInfoBarTest, AccountRequestsThatGetNoGoodAnswerAreLoggedByKind) {
  struct Case {
    int status;
    const char* line;
  };
  const Case cases[] = {
      {0, "0000"},
      {platform::kHttpRefusedUrl, "0000"},
      {platform::kHttpTransportFailed, "1111"},
      {platform::kHttpTimedOut, "1111"},
      {500, " ERROR 500 = the server answered with an error status"},
  };
  for (const Case& c : cases) {
    // Cleared for each case, because two pairs of cases expect the same line and an earlier one
    // would satisfy the check.
    logLines.clear();
    reply("nikename", "", c.status);
    EXPECT_TRUE(logged(c.line)) << c.status;
    EXPECT_FALSE(logged("nikename")) << "the tag is not the error text";
  }
}

TEST_F(WMyInfoBarTest, HidingTheWindowEmptiesTheBankBoxes) {
  bar->setVisible(true);
  openBank();
  EXPECT_TRUE(bar->bankGoldBox()->isVisible());
  bar->bankGoldBox()->setInputText("500");
  bar->bankPasswordBox()->setInputText("secret");
  // Hiding also wipes the typed amount and password, so the next opening starts with empty boxes.
  bar->setVisible(false);
  EXPECT_FALSE(bar->bankGoldBox()->isVisible());
  EXPECT_TRUE(bar->bankGoldBox()->getInputText().empty());
  EXPECT_TRUE(bar->bankPasswordBox()->getInputText().empty());
}

TEST_F(WMyInfoBarTest, ChangingAccountNeedsBothFieldsAndStartsOnAKnownIdType) {
  // The stored 2 is not taken over: the combo box has to open on index 0.
  UIConfig::writeInt("IDCode", 2);
  bar->setVisible(true);
  bar->onBtnChangeAccount(nullptr, {});
  ASSERT_TRUE(bar->changeAccountDialog()->isVisible());
  EXPECT_EQ(bar->idTypeBox()->itemIndex(), 0);
  EXPECT_FALSE(bar->changeAccountHint()->isVisible());
  EXPECT_TRUE(bar->changePasswordBox()->isPassword());
  bar->changeAccountBox()->setInputText("player02");
  // Only the account is filled in. The missing password brings up the hint and keeps the dialog
  // open instead of starting a login.
  bar->onBtnLoginClick(nullptr, {});
  EXPECT_TRUE(bar->changeAccountHint()->isVisible());
  EXPECT_TRUE(bar->changeAccountDialog()->isVisible());
  bar->hide();
  EXPECT_FALSE(bar->changeAccountDialog()->isVisible());
  EXPECT_FALSE(bar->changeAccountBox()->isVisible());
  EXPECT_TRUE(bar->isVisible());
}

}  // namespace

namespace {

// Tests a window made while the static auditing flag is on. The teardown switches the flag off
// again, since it would otherwise stay on for the tests that follow.
class WMyInfoBarReviewTest : public halltest::HallTest {
 protected:
  void TearDown() override {
    UIConfig::auditing = false;
    PlayerManager::Singleton()->m_pMyself = nullptr;
    HallTest::TearDown();
  }
};

TEST_F(WMyInfoBarReviewTest, InReviewModeNeitherTheSexRowNorTheAvatarPickerCanBeReached) {
  SceneHall::singleton();
  platform::Ref<Player> me = platform::Ref<Player>::adopt(new Player());
  std::strcpy(me->m_User.m_sAccount, "player01");
  PlayerManager::Singleton()->m_pMyself = me.get();
  // Set before create(), so that the window is both built and shown with the flag on; the hall's
  // existing window would not show this.
  UIConfig::auditing = true;
  platform::Ref<WMyInfoBar> bar = WMyInfoBar::create();
  bar->setVisible(true);
  EXPECT_FALSE(bar->sexBox()->isVisible());
  // The handler is called directly, so this also proves that the picker stays closed by its own
  // check and not merely for want of a button.
  bar->onBtnPicClick(nullptr, {});
  EXPECT_FALSE(bar->avatarPicker()->isVisible());
  bar->setVisible(false);
}

}  // namespace
