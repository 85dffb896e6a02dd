#include "AppFrame/login/WRegister.h"

#include <cstdio>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "ClientCore/app/AppDelegate.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/text/CharsetConvert.h"
#include "ClientCore/text/SignedRequest.h"
#include "ClientCore/text/SplitReply.h"
#include "ClientCore/time/TimeManager.h"
#include "Platform/actions/PositionActions.h"
#include "Platform/core/Clock.h"
#include "Platform/core/Log.h"
#include "Platform/core/Random.h"
#include "Platform/http/HttpClient.h"
#include "Platform/storage/Deployment.h"
#include "ShopRewards/notice/WNotice.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VEditBox.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;
using platform::Ref;

namespace {

constexpr long kAccountTimeModulo = 1000000000L;
constexpr long kPasswordDraws = 10000000L;
constexpr int kLetteredDigits = 3;
constexpr const char* kDigitLetters = "abcdefghkm";
constexpr std::size_t kPromoterBytes = 40;
constexpr std::size_t kLongestUrl = 4096;
constexpr int kStatusOk = 200;
constexpr int kPlatformCode = 2;
constexpr int kGameId = 4;
// The share of the chosen mark that stands over the avatar's edge.
constexpr float kMarkOverhang = 0.25f;
constexpr int kRegionField = 3;
enum Sex { kBoy = 0, kGirl = 1 };

// The input method covers the lower half of the design screen.
constexpr float kImeTop = 360;
constexpr float kMostImeLift = 500;
constexpr float kImeMoveSeconds = 0.3f;
const platform::Color3B kDimmed{200, 200, 200};
const platform::Color3B kChosen{255, 255, 255};

constexpr const char* kAutoHint = "系统已自动为您生成账号和密码，您可以手动修改。也可以通过屏幕截图来保存密码。";
constexpr const char* kAccountHint = "请输入账号。账号由6~12个字母数字或3~6个汉字构成。";
constexpr const char* kPasswordHint = "请输入密码。密码由6~12个字母数字构成。请尽量使用字母数字混合密码。";
constexpr const char* kNicknameHint = "请输入昵称。昵称由6~12个字母数字或3~6个汉字构成。";
constexpr const char* kNetworkError = "注册失败：网络错误，请检查网络访问是否允许！";
constexpr const char* kTarvo = "tarvo";

Ref<WRegister>& instance() {
  static Ref<WRegister> made;
  return made;
}

std::string channelCode() {
  std::string channel = AppDelegate::getChannelName();
  return channel.empty() ? UIConfig::channelCode : channel;
}

platform::Dictionary* loginSection() {
  platform::Dictionary* layout = UIConfig::sharedDict();
  return layout != nullptr ? layout->dictionary("Login") : nullptr;
}

}  // namespace

WRegister* WRegister::create() { return platform::createAutoreleased<WRegister>(); }

WRegister* WRegister::existing() { return instance().get(); }

WRegister* WRegister::open() {
  if (instance() == nullptr) {
    instance() = create();
    SceneLogin* scene = SceneLogin::singleton();
    if (scene != nullptr && scene->controlLayer() != nullptr) {
      scene->controlLayer()->addControl(instance().get());
      if (UIConfig::keyboard) {
        instance()->registeControl(scene->controlLayer());
      }
    }
  }
  return instance().get();
}

WRegister::WRegister() = default;

WRegister::~WRegister() = default;

bool WRegister::init() {
  if (!VPopupWnd::init()) {
    return false;
  }
  buildControls();
  buildChooser();
  setLayoutName(kNavigateLayout);
  platform::Dictionary* login = loginSection();
  if (login == nullptr || login->dictionary(kSection) == nullptr) {
    platform::Log::write("WRegister: the layout has no \"%s\" section", kSection);
  } else {
    readFromPlist(login, kSection);
  }
  m_ptOrigin = getPosition();
  chooseSex(kBoy);
  VControl::setVisible(false);
  setFieldsVisible(false);
  return true;
}

void WRegister::buildControls() {
  m_pBack = VWindow::create();
  m_pBtnReturn = VButton::create(this, &WRegister::onBtnReturnClicked);
  m_pTitle = VImage::create();
  m_pTop = VWindow::create();
  m_pBoxInput = VWindow::create();
  m_pImgEditBack = VImage::create();
  m_pAccount = VEditBox::create(nullptr);
  m_pPassword = VEditBox::create(nullptr);
  m_pNickname = VEditBox::create(nullptr);
  m_pBtnOK = VButton::create(this, &WRegister::onBtnOKClicked);
  m_pAvatarBack = VWindow::create();
  m_pAvatar = VImage::create();
  m_pChkBoy = VCheckBox::create(this, &WRegister::onChkSexClicked);
  m_pChkGirl = VCheckBox::create(this, &WRegister::onChkSexClicked);
  m_pHint = VRichText::create();
  addChild(m_pBack.get());
  m_pBack->addChild(m_pBtnReturn.get());
  m_pBack->addChild(m_pTop.get());
  m_pBack->addChild(m_pTitle.get());
  m_pBack->addChild(m_pBoxInput.get());
  m_pBoxInput->addChild(m_pImgEditBack.get());
  m_pBoxInput->addChild(m_pAccount.get());
  m_pBoxInput->addChild(m_pPassword.get());
  m_pBoxInput->addChild(m_pNickname.get());
  m_pBack->addChild(m_pAvatarBack.get());
  m_pAvatarBack->addChild(m_pAvatar.get());
  m_pBack->addChild(m_pChkBoy.get());
  m_pBack->addChild(m_pChkGirl.get());
  m_pBack->addChild(m_pHint.get());
  m_pBack->addChild(m_pBtnOK.get());
  m_pAvatarBack->setOnTouches(this, nullptr, nullptr, &WRegister::onBtnChooseAvatar);
  m_pAvatar->setOnTouches(this, nullptr, nullptr, &WRegister::onBtnChooseAvatar);
  m_pAccount->setMaxLength(kFieldBytes);
  m_pAccount->setPlaceHolder("6-12个字符");
  m_pAccount->setKeyboardType(kKeyboardDefault);
  m_pAccount->setOnImeHide(this, &WRegister::onAccountImeHide);
  m_pPassword->setMaxLength(kFieldBytes);
  m_pPassword->setPlaceHolder("6-12个字母数字");
  m_pPassword->setKeyboardType(kKeyboardPassword);
  m_pPassword->setPassword(false);
  m_pPassword->setOnImeShow(this, &WRegister::onFieldImeShow);
  m_pPassword->setOnImeHide(this, &WRegister::onFieldImeHide);
  m_pNickname->setMaxLength(kFieldBytes);
  m_pNickname->setPlaceHolder("6-12个字符");
  m_pNickname->setKeyboardType(kKeyboardDefault);
  m_pNickname->setOnImeShow(this, &WRegister::onFieldImeShow);
  m_pNickname->setOnImeHide(this, &WRegister::onFieldImeHide);
}

void WRegister::buildChooser() {
  m_pChooser = VWindow::create();
  m_pChooserBack = VWindow::create();
  m_pBtnClose = VButton::create(this, &WRegister::onBtnCloseChooseAvatar);
  m_pHeadList = VListView::create();
  m_pLace = VWindow::create();
  m_pContent = VImage::create();
  addChild(m_pChooser.get());
  m_pChooser->addChild(m_pChooserBack.get());
  m_pChooserBack->addChild(m_pLace.get());
  m_pChooserBack->addChild(m_pContent.get());
  m_pChooserBack->addChild(m_pHeadList.get());
  m_pChooserBack->addChild(m_pBtnClose.get());
  m_pChooser->VControl::setVisible(false);
}

void WRegister::readFromPlist(platform::Dictionary* dict, const char* key) {
  VPopupWnd::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  m_pBack->readFromPlist(section, "back");
  m_pBtnReturn->readFromPlist(section, "btnReturn");
  m_pTop->readFromPlist(section, "wtop");
  m_pTitle->readFromPlist(section, "title");
  m_pBoxInput->readFromPlist(section, "boxInput");
  m_pImgEditBack->readFromPlist(section, "imgEditBack");
  m_pAccount->readFromPlist(section, "edtAccount");
  m_pPassword->readFromPlist(section, "edtPswd");
  m_pNickname->readFromPlist(section, "edtNikename");
  m_pBtnOK->readFromPlist(section, "btnOK");
  m_pAvatarBack->readFromPlist(section, "wAvatarBack");
  m_pAvatar->readFromPlist(section, "imgAvatar");
  m_pChkBoy->readFromPlist(section, "chkBoy");
  m_pChkGirl->readFromPlist(section, "chkGirl");
  m_pHint->readFromPlist(section, "rtHint");
  m_pChooser->readFromPlist(section, "wChooseAvatar");
  m_pChooserBack->readFromPlist(section, "wChooseAvatarBack");
  m_pLace->readFromPlist(section, "wLace");
  m_pContent->readFromPlist(section, "wContent");
  m_pBtnClose->readFromPlist(section, "btnClose");
  m_sCheckedFlag = readPListString(dict, key, "checkedflag");
  m_pItemLooks = platform::Ref<platform::Dictionary>(section);
  m_pHeadList->readFromPlist(section, "lvHeadList");
  // The layout may name fonts for the fields; their byte limits are ours.
  m_pAccount->setMaxLength(kFieldBytes);
  m_pPassword->setMaxLength(kFieldBytes);
  m_pNickname->setMaxLength(kFieldBytes);
}

void WRegister::registeControl(VUIManager* layer) {
  layer->RegisterControl("closereg", m_pBtnReturn.get());
  layer->RegisterControl("regok", m_pBtnOK.get());
  layer->RegisterControl("regaccount", m_pAccount.get());
  layer->RegisterControl("regpswd", m_pPassword.get());
  layer->RegisterControl("regnikename", m_pNickname.get());
  layer->RegisterControl("head", m_pAvatarBack.get());
  layer->RegisterControl("regchkBoy", m_pChkBoy.get());
  layer->RegisterControl("regchkGirl", m_pChkGirl.get());
  layer->RegisterControl("reglvHeadList", m_pHeadList.get());
}

std::string WRegister::accountFor(long long epochSeconds, long randomDraw) {
  char text[32];
  long digits = static_cast<long>(epochSeconds % kAccountTimeModulo);
  std::snprintf(text, sizeof text, "%.9ld%ld", digits, randomDraw % 10);
  text[0] = 'K';
  return text;
}

std::string WRegister::passwordFor(long randomDraw) {
  char text[16];
  std::snprintf(text, sizeof text, "%.7ld", randomDraw % kPasswordDraws);
  for (int i = 0; i < kLetteredDigits; ++i) {
    text[i] = kDigitLetters[text[i] - '0'];
  }
  return text;
}

std::string WRegister::promoterCode(const std::string& channel, const std::string& stored) {
  if (channel == kTarvo) {
    return kTarvo;
  }
  std::string gbk = u2g(stored);
  if (gbk.size() > kPromoterBytes) {
    gbk.resize(kPromoterBytes);
  }
  return gbk;
}

void WRegister::autoRegister() {
  setVisible(true);
  long long now = platform::Clock::current().epochSeconds();
  std::string account = accountFor(now, static_cast<long>(platform::Random::next() % 10));
  m_pAccount->setInputText(account);
  m_pNickname->setInputText(account);
  m_pPassword->setInputText(passwordFor(static_cast<long>(platform::Random::next() % kPasswordDraws)));
  int count = avatarCount();
  // Without configured avatars there is nothing to pick from: avatar 0.
  m_nAvatar = count > 0 ? static_cast<int>(platform::Random::next() % count) : 0;
  chooseSex((platform::Random::next() & 1) != 0 ? kGirl : kBoy);
  m_pAvatar->loadImage(avatarFile(m_nAvatar).c_str());
  showHint(kAutoHint);
}

int WRegister::avatarCount() const {
  CommonLayout* common = CommonLayout::singleton();
  return common != nullptr ? common->m_nFaceCount : 0;
}

std::string WRegister::avatarFile(int index) const {
  CommonLayout* common = CommonLayout::singleton();
  std::string folder = common != nullptr ? common->m_sFacePath : "";
  return folder + (m_nSex == kGirl ? "girl" : "boy") + std::to_string(index) + ".png";
}

void WRegister::chooseSex(int sex) {
  m_nSex = sex;
  m_pChkBoy->setChecked(sex == kBoy);
  m_pChkGirl->setChecked(sex == kGirl);
  // The hint for the sex boxes points at the one not ticked.
  m_pChkBoy->setHintTag(sex == kBoy ? 0 : kUntickedSexHintTag);
  m_pChkGirl->setHintTag(sex == kGirl ? 0 : kUntickedSexHintTag);
  rebuildHeadList();
}

void WRegister::onChkSexClicked(VControl* sender, Point) {
  // A tap on the ticked box keeps it ticked.
  chooseSex(sender == m_pChkGirl.get() ? kGirl : kBoy);
  m_pAvatar->loadImage(avatarFile(m_nAvatar).c_str());
}

void WRegister::rebuildHeadList() {
  m_pHeadList->clean();
  int columns = std::max(1, m_pHeadList->getColumnCount());
  int count = avatarCount();
  VListItem* row = nullptr;
  std::vector<VControl*> navigationRow;
  for (int i = 0; i < count; ++i) {
    if (i % columns == 0) {
      if (row != nullptr && UIConfig::keyboard) {
        m_pHeadList->addNavigateItem(navigationRow);
      }
      navigationRow.clear();
      row = VListItem::create();
      m_pHeadList->addChild(row);
    }
    VImage* cell = avatarCell(i);
    row->addSubitem(cell, i % columns);
    navigationRow.push_back(cell);
  }
  if (row != nullptr && UIConfig::keyboard) {
    m_pHeadList->addNavigateItem(navigationRow);
  }
  m_pHeadList->resize();
}

VImage* WRegister::avatarCell(int index) {
  // The cell's background ("imgAvatarBg") with the avatar centred on it; a
  // touch on either chooses the avatar.
  VImage* cell = VImage::create();
  cell->readFromPlist(m_pItemLooks.get(), "imgAvatarBg");
  cell->setUserValue(index);
  cell->setOnTouches(this, nullptr, nullptr, &WRegister::onSelHeadItemClicked);
  VImage* picture = VImage::create();
  picture->loadImage(avatarFile(index).c_str());
  picture->setUserValue(index);
  picture->setColor(index == m_nAvatar ? kChosen : kDimmed);
  picture->setOnTouches(this, nullptr, nullptr, &WRegister::onSelHeadItemClicked);
  platform::Size back = cell->getContentSize();
  platform::Size face = picture->getContentSize();
  picture->setPosition((back.width - face.width) / 2, (back.height - face.height) / 2);
  cell->addChild(picture);
  if (index == m_nAvatar) {
    VImage* mark = VImage::create();
    mark->loadImage(m_sCheckedFlag.c_str());
    // The mark sits on the avatar's lower right corner, a little over its edge.
    platform::Size tick = mark->getContentSize();
    mark->setPosition(face.width - tick.width * (1 - kMarkOverhang), -tick.height * kMarkOverhang);
    picture->addChild(mark, 1, kCheckedMarkTag);
  }
  return cell;
}

void WRegister::onSelHeadItemClicked(VControl* sender, Point) {
  if (sender == nullptr) {
    return;
  }
  m_nAvatar = sender->getUserValue();
  int columns = std::max(1, m_pHeadList->getColumnCount());
  m_pHeadList->setItemIndex(m_nAvatar / columns, false);
  rebuildHeadList();
  onBtnCloseChooseAvatar(nullptr, {});
}

void WRegister::onBtnPrevClicked(VControl*, Point) {
  int count = avatarCount();
  if (count <= 0) {
    return;
  }
  m_nAvatar = m_nAvatar <= 0 ? count - 1 : m_nAvatar - 1;
  m_pAvatar->loadImage(avatarFile(m_nAvatar).c_str());
}

void WRegister::onBtnNextClicked(VControl*, Point) {
  int count = avatarCount();
  if (count <= 0) {
    return;
  }
  m_nAvatar = m_nAvatar + 1 >= count ? 0 : m_nAvatar + 1;
  m_pAvatar->loadImage(avatarFile(m_nAvatar).c_str());
}

void WRegister::onBtnChooseAvatar(VControl*, Point) {
  rebuildHeadList();
  m_pChooser->setVisible(true);
  setFieldsVisible(false);
  if (UIConfig::keyboard) {
    (m_nSex == kGirl ? m_pChkGirl : m_pChkBoy)->setFocus();
  }
}

void WRegister::onBtnCloseChooseAvatar(VControl*, Point) {
  m_pChooser->setVisible(false);
  setFieldsVisible(isVisible());
  m_pAvatar->loadImage(avatarFile(m_nAvatar).c_str());
  GameScene* scene = SceneManager::singleton()->scene();
  if (UIConfig::keyboard && scene != nullptr && scene->controlLayer() != nullptr) {
    scene->controlLayer()->useLayout(kNavigateLayout);
  }
}

void WRegister::onBtnReturnClicked(VControl*, Point) {
  setVisible(false);
  WLogin* login = WLogin::shared();
  if (login != nullptr) {
    login->onWRegisterVisible(this, false);
  }
  if (UIConfig::functionPrompt) {
    CommonLayout::singleton()->hidePrompt(0, true);
  }
}

void WRegister::showHint(const std::string& text) {
  m_sHint = text;
  m_pHint->setCaption(text);
}

std::string WRegister::formRefusal() const {
  if (u2g(m_pAccount->getInputText()).size() < kShortestField) {
    return kAccountHint;
  }
  if (m_pPassword->getInputText().size() < kShortestField) {
    return kPasswordHint;
  }
  if (m_pNickname->getInputText().size() < kShortestField) {
    return kNicknameHint;
  }
  return "";
}

void WRegister::onBtnOKClicked(VControl*, Point) {
  m_bRegistered = false;
  m_sRegion.clear();
  std::string refusal = formRefusal();
  if (!refusal.empty()) {
    showHint(refusal);
    return;
  }
  sendRegistration();
}

void WRegister::sendRegistration() {
  const std::string& account = m_pAccount->getInputText();
  const std::string& password = m_pPassword->getInputText();
  std::string channel = channelCode();
  platform::Dictionary* login = loginSection();
  std::string format = readPListString(login, kSection, "regUrl");
  std::string key = readPListString(login, kSection, "regKey");
  // The signature covers the raw texts; the address carries them
  // percent-encoded, so "&" and "=" in a password reach the service intact.
  SignedRequest signed_;
  signed_.add(account).add(password).add(0).add("");
  std::string signature = signed_.sign("|", key, true);
  SignedRequest fields;
  fields.add(account).add(m_pNickname->getInputText()).add(password).add("");
  fields.add(m_nSex == kGirl ? 1 : 0).add(kPlatformCode);
  fields.add(promoterCode(channel, UIConfig::readStr("extMan", ""))).add(channel);
  fields.add(AppDelegate::getIMEI()).add(AppDelegate::getVersionBuild());
  fields.add(kGameId).add(0).add("").add(0);
  std::optional<std::string> url = fields.url(format, signature, kLongestUrl);
  CommonLayout::singleton()->showWaiting("正在注册账号，请稍候...", true);
  bool sent =
      url.has_value() && platform::HttpClient::shared().get(
                             *url, kRequestTag, platform::HttpCallback(this, &WRegister::onHttpRequestCompleted));
  if (sent) {
    return;
  }
  CommonLayout::singleton()->hideWaiting();
  std::string message =
      "注册失败:创建网络连接失败。请尝试以其他方式注册账号，或重新启动应用后再试。您可以<URL=" + UIConfig::homepage +
      ">点击这里到游戏官方网站</>注册。\n失败原因：" + (url ? "网络请求未能发出" : "注册地址无效");
  CommonLayout::singleton()->m_pMsgBox->showMsg(message.c_str(), true, false);
}

void WRegister::onHttpRequestCompleted(const platform::HttpResponse& response) {
  CommonLayout::singleton()->hideWaiting();
  if (response.status != kStatusOk || response.body.size() > kLongestReply) {
    platform::Log::write("registration reply: status %d, %zu bytes", response.status, response.body.size());
    CommonLayout::singleton()->m_pMsgBox->showMsg(kNetworkError, true, false);
    return;
  }
  takeRegistration(response.body);
}

void WRegister::takeRegistration(const std::string& body) {
  SplitReply reply(body);
  if (reply.count() < 2) {
    CommonLayout::singleton()->m_pMsgBox->showMsg(kNetworkError, true, false);
    return;
  }
  // Only a positive first field is a registration: 0 is a refusal, and so
  // is anything negative, which must never overwrite the account record.
  if (reply.number(0) <= 0) {
    CommonLayout::singleton()->m_pMsgBox->showMsg(reply.field(1).c_str(), true, false);
    return;
  }
  platform::Log::write("账号注册成功！");
  std::string account = m_pAccount->getInputText();
  std::string password = m_pPassword->getInputText();
  WLogin* login = WLogin::shared();
  if (login != nullptr) {
    login->setAccountText(account);
    login->setPasswordText(password);
  }
  if (reply.count() > kRegionField) {
    m_sRegion = reply.field(kRegionField);
  }
  // Also the lobby's mark of a fresh registration: it seats the new player
  // at once and clears it.
  m_bRegistered = true;
  onRegOk();
  bool platformBuild = UIConfig::verType == 4 || UIConfig::verType == 5 || UIConfig::newSdk;
  if (!platformBuild && login != nullptr) {
    login->saveAccRecord(account.c_str(), password.c_str(), 0);
  }
  UIConfig::writeInt("headIdx4", m_nAvatar);
  UIConfig::writeInt("sex", m_nSex);
  UIConfig::flush();
}

void WRegister::onRegOk() {
  onBtnReturnClicked(nullptr, {});
  if (UIConfig::functionPrompt) {
    CommonLayout::singleton()->hidePrompt(0, true);
  }
  SceneLogin* scene = SceneLogin::singleton();
  if (scene != nullptr) {
    scene->showInfo();
  }
  WLogin* login = WLogin::shared();
  if (login != nullptr) {
    login->selectIdType(0);
    login->onLoginClick(login->loginButton(), {});
  }
}

void WRegister::attachFieldsToScene() {
  // The fields hang above everything on the scene, where their input
  // method attaches.
  GameScene* scene = SceneManager::singleton()->scene();
  if (scene == nullptr) {
    return;
  }
  m_pAccount->setTopNode(scene);
  m_pPassword->setTopNode(scene);
  m_pNickname->setTopNode(scene);
}

void WRegister::setFieldsVisible(bool visible) {
  m_bFieldsShown = visible;
  m_pAccount->setVisible(visible, false);
  m_pPassword->setVisible(visible, false);
  m_pNickname->setVisible(visible, false);
  if (!visible) {
    m_pAccount->closeIME();
    m_pPassword->closeIME();
    m_pNickname->closeIME();
  }
}

void WRegister::setVisible(bool visible) {
  Ref<VControl> keep(this);
  if (visible) {
    m_nShownAt = TimeManager::singleton()->CurrentTime();
    attachFieldsToScene();
  }
  VPopupWnd::setVisible(visible);
  m_pChooser->setVisible(false);
  setFieldsVisible(visible);
  showHint(" ");
}

void WRegister::visit() {
  if (isVisible()) {
    // The notice window and the avatar chooser lie over the fields, which
    // draw above everything: they step aside while either shows.
    bool shown = !(WNotice::shared()->isVisible() || m_pChooser->isVisible());
    if (shown != m_bFieldsShown) {
      setFieldsVisible(shown);
    }
  }
  VPopupWnd::visit();
}

void WRegister::onFieldImeShow(VControl* sender) {
  if (sender == nullptr) {
    return;
  }
  float fieldY = sender->getWorldPosition().y;
  if (fieldY >= kImeTop) {
    return;
  }
  float target = (kImeTop - fieldY) - getPositionY();
  if (target > kMostImeLift) {
    return;
  }
  stopAllActions();
  runAction(platform::MoveTo::create(kImeMoveSeconds, Point{getPositionX(), target}));
}

void WRegister::onFieldImeHide(VControl*) {
  stopAllActions();
  setPosition(m_ptOrigin);
}

void WRegister::onAccountImeHide(VControl*) {
  if (m_pNickname->getInputText().empty()) {
    m_pNickname->setInputText(m_pAccount->getInputText());
  }
}
