/*
 * Builds a waiting panel of fixed captions and changeable values, and runs its small animation.
 * init creates every control and leaves the panel hidden; readFromPlist then places them and
 * collects the picture names. The setters only replace captions, while visit advances the
 * animation. The frame counter and its clock are shared by all instances in the process, so a new
 * panel carries on from the current frame.
 */
#include "Lobby/match/WMatchWaiting.h"

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "ClientCore/time/TimeManager.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/widgets/VImage.h"

namespace {

constexpr const char* kFont = "sans";
constexpr int kFontSize = 22;
constexpr int kRight = 2;
constexpr int kLeft = 0;
constexpr int kCentre = 1;

// The animation's frame and when it last changed, kept for the process.
int g_frame = 0;
unsigned g_frameChangedAt = 0;
// Until the first visible visit sets this, the change time holds no real clock value to measure
// from.
bool g_started = false;

}  // namespace

WMatchWaiting* WMatchWaiting::create() { return platform::createAutoreleased<WMatchWaiting>(); }

WMatchWaiting::WMatchWaiting() = default;
WMatchWaiting::~WMatchWaiting() = default;

VLabelTTF* WMatchWaiting::addLabel(VWindow* parent, const char* text, int alignment) {
  VLabelTTF* label = VLabelTTF::create(text, kFont, kFontSize);
  label->setAlignment(alignment);
  parent->addChild(label);
  return label;
}

bool WMatchWaiting::init() {
  if (!VWindow::init()) {
    return false;
  }
  setFitScreen(true);
  // The second window sits inside the first and holds the name, captions and values. The title,
  // the pictures and the tip hang on the panel itself, so layout positions refer to different
  // parents.
  m_pWBack0 = VWindow::create();
  addChild(m_pWBack0.get());
  m_pWBack1 = VWindow::create();
  m_pWBack0->addChild(m_pWBack1.get());
  m_pImgTitle = VImage::create();
  addChild(m_pImgTitle.get());
  VWindow* panel = m_pWBack1.get();
  m_pLtMacthName = addLabel(panel, "百元话费赛", kCentre);
  // Fixed captions align right and their values left, so a pair placed side by side reads as one
  // line.
  m_pLtConstMacthTime = addLabel(panel, "比赛进行：", kRight);
  m_pLtMacthTime = addLabel(panel, "1小时20分", kLeft);
  m_pLtConstMacthRule = addLabel(panel, "晋级规则：", kRight);
  m_pLtMacthRule = addLabel(panel, "3人晋级5人截止", kLeft);
  m_pLtConstMacthIntegral = addLabel(panel, "当前积分：", kRight);
  m_pLtMacthIntegral = addLabel(panel, "100000", kLeft);
  m_pLtConstMacthRank = addLabel(panel, "全场排名：", kRight);
  m_pLtMacthRank = addLabel(panel, "1", kLeft);
  m_pImgWaiting = VImage::create();
  addChild(m_pImgWaiting.get());
  m_pImgAniWaiting = VImage::create();
  addChild(m_pImgAniWaiting.get());
  m_pLtTip = addLabel(this, "您已率先完成本轮，比赛开始时将自动进入下一轮。", kCentre);
  // The base version is called by name, which skips this class's scene layer lookup while the
  // panel is still being built.
  VWindow::setVisible(false);
  return true;
}

void WMatchWaiting::readFromPlist(platform::Dictionary* dict, const char* key) {
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  VWindow::readFromPlist(dict, key);
  m_pWBack0->readFromPlist(section, "wBack0");
  m_pWBack1->readFromPlist(section, "wBack1");
  m_pImgTitle->readFromPlist(section, "imgTitle");
  struct Entry {
    VLabelTTF* label;
    const char* key;
  };
  for (Entry entry :
       {Entry{m_pLtMacthName.get(), "ltMacthName"}, Entry{m_pLtConstMacthTime.get(), "ltConstMacthTime"},
        Entry{m_pLtMacthTime.get(), "ltMacthTime"}, Entry{m_pLtConstMacthRule.get(), "ltConstMacthRule"},
        Entry{m_pLtMacthRule.get(), "ltMacthRule"}, Entry{m_pLtConstMacthIntegral.get(), "ltConstMacthIntegral"},
        Entry{m_pLtMacthIntegral.get(), "ltMacthIntegral"}, Entry{m_pLtConstMacthRank.get(), "ltConstMacthRank"},
        Entry{m_pLtMacthRank.get(), "ltMacthRank"}, Entry{m_pLtTip.get(), "ltTip"}}) {
    entry.label->readFromPlist(section, entry.key);
  }
  m_pImgWaiting->readFromPlist(section, "imgWaiting");
  m_pImgAniWaiting->readFromPlist(section, "imgAniWaiting");
  // With three frames the keys run from imgAni0 to imgAni2.
  for (int i = 0; i < kFrames; ++i) {
    m_asFrames[i] = section->string("imgAni" + std::to_string(i));
  }
}

void WMatchWaiting::setMacthName(const std::string& text) { m_pLtMacthName->setCaption(text); }
void WMatchWaiting::setMacthTime(const std::string& text) { m_pLtMacthTime->setCaption(text); }
void WMatchWaiting::setMacthRule(const std::string& text) { m_pLtMacthRule->setCaption(text); }
void WMatchWaiting::setMacthIntegral(const std::string& text) { m_pLtMacthIntegral->setCaption(text); }
void WMatchWaiting::setMacthRank(const std::string& text) { m_pLtMacthRank->setCaption(text); }

int WMatchWaiting::currentFrame() { return g_frame; }

// Raising happens only when the panel is shown and already registered in the current layer. The
// panel goes up first and the message box second, since the last one raised ends on top.
void WMatchWaiting::setVisible(bool visible) {
  VWindow::setVisible(visible);
  VUIManager* layer = currentSceneControlLayer();
  if (!visible || layer == nullptr || !layer->hasControl(this)) {
    return;
  }
  layer->bringToFront(this);
  CommonLayout* common = CommonLayout::singleton();
  if (common != nullptr && common->m_pMsgBox && layer->hasControl(common->m_pMsgBox.get())) {
    layer->bringToFront(common->m_pMsgBox.get());
  }
}

void WMatchWaiting::visit() {
  if (!isVisible()) {
    return;
  }
  unsigned now = TimeManager::singleton()->CurrentTime();
  // The first visit only starts the clock, so the layout's picture stays for a full 500 ms;
  // imgAni1 is the first one loaded.
  if (!g_started) {
    g_started = true;
    g_frameChangedAt = now;
  } else if (now - g_frameChangedAt >= kFrameMs) {
    // The clock restarts from now, so a pause of 2000 ms advances one frame, not four. The
    // unsigned difference stays right when the clock wraps.
    g_frameChangedAt = now;
    g_frame = (g_frame + 1) % kFrames;
    // A frame without a picture name keeps the previous picture, but the counter still moves on.
    if (!m_asFrames[g_frame].empty()) {
      m_pImgAniWaiting->loadImage(m_asFrames[g_frame].c_str());
    }
  }
  VWindow::visit();
}
