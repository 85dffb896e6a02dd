#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/dialogs/WMsgBoxInput.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "AppFrame/scene/GameScene.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "DriveSession.h"
#include "Platform/core/Log.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"
#include "journeys/support/Journey.h"
#include "src/GameServer.h"
#include "src/Gbk.h"
#include "src/PracticeService.h"
#include "src/Wire.h"
#include "src/login/Accounts.h"
#include "src/web/Signature.h"

namespace {

constexpr int kConnectSteps = 50;

// What the boxes hand to their callbacks, and taps that reach the scene.
class Recorder : public platform::Object {
 public:
  void answered(VControl* sender) { results.push_back(static_cast<WMsgBox*>(sender)->getModalResult()); }
  void typed(VControl* sender) {
    auto* box = static_cast<WMsgBoxInput*>(sender);
    inputs.push_back(box->m_bOk ? box->getInputText() : "<cancelled>");
  }
  void tapped(VControl*, platform::Point) { ++taps; }
  std::vector<int> results;
  std::vector<std::string> inputs;
  int taps = 0;
};

using journey::centreOfText;
using journey::shows;

class WindowDialogsJourneyTest : public journey::Journey {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(startClient("dialogs"));
    // Past the splash: the boxes show over the login scene.
    ASSERT_TRUE(run("step 2100"));
    // A picture behind the boxes, so that the screenshots show their veils.
    backdrop = VImage::create();
    backdrop->loadImage("pic/splash.jpg");
    SceneManager::singleton()->scene()->controlLayer()->sendToBack(backdrop.get());
    layout = CommonLayout::singleton();
    ASSERT_NE(layout, nullptr);
    // Journeys before this one share the process: clear what they left up.
    for (int guard = 0; layout->m_pMsgBox->isVisible() && guard < 64; ++guard) {
      layout->m_pMsgBox->onBtnClicked(layout->m_pMsgBox->okButton(), platform::Point{});
    }
    layout->hideWaiting();
    recorder = new Recorder();
    recorder->release();
    platform::Log::setSink([this](std::string_view line) { logLines.emplace_back(line); });
  }
  void TearDown() override {
    platform::Log::resetSink();
    Journey::TearDown();
  }
  bool logged(const std::string& text) const {
    for (const std::string& line : logLines) {
      if (line.find(text) != std::string::npos) {
        return true;
      }
    }
    return false;
  }
  // The stages of the journey, in the order it takes them.
  void messageBoxesComeInOrderAndAnswerOneTwoOrZero();
  void autoCloseOnTheClockAndTooLongTextsAreRefused();
  void inputBoxTakesTypedText();
  void waitingBoxDimsAndBlocksTouches();
  void serverDialogAnswersWithItsCommand();

  void ask(const char* text, bool ok, bool cancel, int autoCloseMs = 0) {
    layout->m_pMsgBox->showMsg(text, ok, cancel, recorder.get(), &Recorder::answered, autoCloseMs);
  }

  CommonLayout* layout = nullptr;
  platform::Ref<Recorder> recorder;
  platform::Ref<VImage> backdrop;
  std::vector<std::string> logLines;
};

void WindowDialogsJourneyTest::messageBoxesComeInOrderAndAnswerOneTwoOrZero() {
  ask("已断开服务器连接，是否重新连接？", true, true);
  ask("第二条消息", true, true);
  ASSERT_TRUE(run("step 300"));
  Json::Value first = frame();
  EXPECT_TRUE(shows(first, "已断开服务器连接"));
  EXPECT_FALSE(shows(first, "第二条消息"));
  shot("msgbox.png");

  ASSERT_TRUE(run("tap btnOK"));
  ASSERT_TRUE(run("step 300"));
  EXPECT_TRUE(shows(frame(), "第二条消息"));
  ASSERT_TRUE(run("tap btnCancel"));
  EXPECT_EQ(recorder->results, (std::vector<int>{1, 2}));
  ASSERT_TRUE(run("step 100"));
  EXPECT_FALSE(shows(frame(), "第二条消息"));

  // A note nobody waits on closes with a touch beside the panel.
  layout->m_pMsgBox->showMsg("只是通知一下", true, false);
  ASSERT_TRUE(run("step 300"));
  ASSERT_TRUE(run("tap 20 20"));
  EXPECT_EQ(layout->m_pMsgBox->getModalResult(), WMsgBox::kResultOutside);
  EXPECT_FALSE(layout->m_pMsgBox->isVisible());
}

void WindowDialogsJourneyTest::autoCloseOnTheClockAndTooLongTextsAreRefused() {
  recorder->results.clear();
  ask("三秒后关闭", true, false, 3000);
  ASSERT_TRUE(run("step 2900"));
  EXPECT_TRUE(shows(frame(), "三秒后关闭"));
  ASSERT_TRUE(run("step 200"));
  EXPECT_FALSE(shows(frame(), "三秒后关闭"));
  EXPECT_EQ(recorder->results, (std::vector<int>{WMsgBox::kResultOk}));

  std::string tooLong(512, 'x');
  layout->m_pMsgBox->showMsg(tooLong.c_str(), true, false);
  ASSERT_TRUE(run("step 100"));
  EXPECT_FALSE(layout->m_pMsgBox->isVisible());
  EXPECT_TRUE(logged("showMsg too long!!!!!!!!!"));
}

void WindowDialogsJourneyTest::inputBoxTakesTypedText() {
  layout->m_pMsgBoxInput = WMsgBoxInput::create();
  ASSERT_TRUE(layout->m_pMsgBoxInput);
  layout->m_pMsgBoxInput->showMsg("请输入您的昵称", recorder.get(), &Recorder::typed);
  ASSERT_TRUE(run("step 300"));
  ASSERT_TRUE(run("tap inputTxt"));
  ASSERT_TRUE(run("type 青竹"));
  ASSERT_TRUE(run("step 100"));
  EXPECT_TRUE(shows(frame(), "青竹"));
  shot("inputbox.png");
  ASSERT_TRUE(run("tap btnOK"));
  EXPECT_EQ(recorder->inputs, (std::vector<std::string>{"青竹"}));
}

void WindowDialogsJourneyTest::waitingBoxDimsAndBlocksTouches() {
  // A button of the scene under the box.
  VUIManager* layer = SceneManager::singleton()->scene()->controlLayer();
  platform::Ref<VControl> under(VControl::create());
  under->setPosition(platform::Point{0, 0});
  under->setContentSize(platform::Size{200, 200});
  under->m_pfnTouchEnded = VTouchCallback(recorder.get(), &Recorder::tapped);
  layer->addControl(under.get());
  ASSERT_TRUE(run("tap 50 50"));
  ASSERT_EQ(recorder->taps, 1);

  layout->showWaiting("正在进入，请稍候...", true);
  ASSERT_TRUE(run("step 300"));
  EXPECT_TRUE(shows(frame(), "正在进入"));
  shot("waiting.png");
  ASSERT_TRUE(run("tap 50 50"));
  EXPECT_EQ(recorder->taps, 1);

  layout->hideWaiting();
  ASSERT_TRUE(run("step 100"));
  EXPECT_FALSE(shows(frame(), "正在进入"));
  ASSERT_TRUE(run("tap 50 50"));
  EXPECT_EQ(recorder->taps, 2);
  layer->delControl(under.get());
}

void WindowDialogsJourneyTest::serverDialogAnswersWithItsCommand() {
  practice::GameServer& server = session->service()->fourSeat();
  std::vector<std::pair<std::int32_t, std::string>> answers;
  server.on(71, [&answers](practice::GameSession&, const practice::ReceivedFrame& received) {
    const std::vector<std::uint8_t>& body = received.body;
    if (body.size() < 5) {
      return;
    }
    std::int32_t dialog = body[0] | body[1] << 8 | body[2] << 16 | body[3] << 24;
    std::string command(body.begin() + 5, body.begin() + 5 + std::min<std::size_t>(body[4], body.size() - 5));
    answers.emplace_back(dialog, practice::fromGbk(command));
  });
  // The server dialog comes to a logged-in player: log in for real.
  practice::Accounts(session->service()->store())
      .create(practice::NewAccount{"dialogs01", practice::md5Hex("pass01"), "青竹", 1, 0});
  WLogin* window = SceneLogin::singleton()->m_pLogin.get();
  // Journeys before this one ran their own services on other ports, and the
  // window's server list was read once: point it at this journey's servers.
  NetManager::Singleton()->Close();
  window->m_bConnected = false;
  window->m_bLoggedIn = false;
  for (LOGINCONFIG& entry : window->m_vecLoginConfig) {
    practice::GameServer& target = entry.gameId == 4 ? server : session->service()->twoPlayer();
    entry.port = static_cast<std::int16_t>(target.port());
  }
  ASSERT_TRUE(run("step 100"));
  window->setAccountText("dialogs01");
  window->setPasswordText("pass01");
  UIConfig::nLastGameType = -1;  // the four-seat server, whatever an earlier journey chose
  window->changeGameByType(0, "");
  for (int attempt = 0; attempt < kConnectSteps && !window->m_bLoggedIn; ++attempt) {
    ASSERT_TRUE(run("step 100"));
  }
  ASSERT_TRUE(window->m_bLoggedIn);
  ASSERT_EQ(NetManager::Singleton()->connState(), NetManager::kConnected);

  server.forEachSession([](practice::GameSession& client) {
    practice::WireWriter body;
    body.i32(77).str("掌柜", 36).longStr("欢迎光临！今日特惠：<LABEL=buy>购买礼包</>，或<LABEL=no>下次再说</>。");
    client.send(69, body);
  });
  ASSERT_TRUE(run("step 400"));
  Json::Value shown = frame();
  ASSERT_TRUE(shows(shown, "欢迎光临"));
  shot("serverdialog.png");

  std::string at = centreOfText(shown, "购买礼包");
  ASSERT_FALSE(at.empty());
  ASSERT_TRUE(run("tap " + at));
  ASSERT_TRUE(run("step 200"));
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].first, 77);
  EXPECT_EQ(answers[0].second, "购买礼包");

  ASSERT_TRUE(run("tap btnCancel"));
  ASSERT_TRUE(run("step 100"));
  EXPECT_FALSE(shows(frame(), "欢迎光临"));
}

// One client for the whole road: the shared windows are made once per run.
// The process keeps its scenes after a driven client ends, and the next
// client's first frame report is still this one's, so this road runs after the
// journeys that begin at the splash.
TEST_F(WindowDialogsJourneyTest, BoxesAnswerShowAndBlockAsTheyShould) {
  messageBoxesComeInOrderAndAnswerOneTwoOrZero();
  if (HasFatalFailure()) {
    return;
  }
  autoCloseOnTheClockAndTooLongTextsAreRefused();
  if (HasFatalFailure()) {
    return;
  }
  inputBoxTakesTypedText();
  if (HasFatalFailure()) {
    return;
  }
  waitingBoxDimsAndBlocksTouches();
  if (HasFatalFailure()) {
    return;
  }
  serverDialogAnswersWithItsCommand();
  if (HasFatalFailure()) {
    return;
  }
}

}  // namespace
