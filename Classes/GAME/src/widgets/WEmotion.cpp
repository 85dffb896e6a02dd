/*
 * Shows the quick phrases for the player's sex in four classes and sends the chosen one to the
 * server. Reading the layout also loads the phrase list, which queues each sound found neither
 * among the shipped files nor in the writable directory; the queue is then fetched one file at a
 * time, each completion starting the next. Opening the panel or touching a class box rebuilds the
 * rows from m_vecEmotions. A choice hides the panel and disables the table's emotion button until
 * a timer sprite reports the cool-down over.
 */
#include "GAME/widgets/WEmotion.h"

#include <filesystem>
#include <system_error>

#include "AppFrame/config/ListPlaceholders.h"
#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/protocol/RoomMessages.h"
#include "GAME/widgets/SocialTableHooks.h"
#include "Platform/core/Clock.h"
#include "Platform/core/FrameQueue.h"
#include "Platform/core/Log.h"
#include "Platform/http/HttpClient.h"
#include "Platform/http/HttpResponse.h"
#include "Platform/storage/FileUtils.h"
#include "VKControls/base/VBaseSprite.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/widgets/VImage.h"

namespace {

constexpr const char* kWindowName = "WEmotion";
constexpr const char* kSection = "emotion";
constexpr const char* kSoundFolder = "sound/0/";
constexpr const char* kSexFolders[] = {"boy/", "girl/"};
constexpr const char* kSoundExtension = ".ogg";
constexpr platform::Size kCellSize = {340, 25};
constexpr platform::Size kItemSize = {301, 60};
constexpr platform::Rect kItemBackSource = {{0, 0}, {100, 100}};
constexpr platform::Rect kItemBackCentre = {{10, 10}, {80, 80}};
constexpr const char* kItemFont = "Helvetica-Bold";
constexpr int kItemFontSize = 20;
constexpr int kIdShift = 8;

// The result doubles as the index into kSexFolders and as the phrases' m_btSex; without a local
// player it is 0.
int mySex() {
  Player* me = PlayerManager::Singleton()->Myself();
  return me != nullptr && me->m_User.isGirl() ? 1 : 0;
}

// The downloaded file's folder may not exist yet (a fresh install).
bool writeDownloaded(const std::string& path, const std::string& body) {
  std::error_code error;
  // With an error code the call reports failure instead of throwing, and a folder that already
  // exists is no error.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  if (error) {
    platform::Log::write("下载资源失败，无法建立目录：%s", path.c_str());
    return false;
  }
  return platform::FileUtils::writeFileAtomically(path, body);
}

}  // namespace

WEmotion* WEmotion::create() { return platform::createAutoreleased<WEmotion>(); }

// The controls have to exist before readFromPlist runs at the end, because it uses them without
// testing for null.
bool WEmotion::init() {
  if (!VPopupWnd::init()) {
    return false;
  }
  setLayoutKey(kWindowName);
  setLayoutName(kWindowName);
  m_pBack = VWindow::create();
  addChild(m_pBack.get());
  for (int i = 0; i < kClasses; ++i) {
    platform::Ref<VCheckBox> box = VCheckBox::create(this, &WEmotion::onChkClassClick);
    box->setRadio(true);
    // The user value is the class number that onChkClassClick later filters the phrases by.
    box->setUserValue(i);
    m_pBack->addChild(box.get());
    m_pClassBoxes[static_cast<std::size_t>(i)] = box;
  }
  m_pList = VListView::create();
  m_pBack->addChild(m_pList.get());
  // Calls the base class directly: the panel's own setVisible would also switch the control
  // layer's layout, which must not happen while it is being built.
  VPopupWnd::setVisible(false);
  platform::Dictionary* layout = UIConfig::sharedDict();
  readFromPlist(layout != nullptr ? layout->dictionary(CommonLayout::kBoxesSection) : nullptr, kSection);
  return true;
}

// Phrases are loaded only while the list is empty, so reading the layout again keeps the loaded
// phrases and the download queue.
void WEmotion::readFromPlist(platform::Dictionary* dict, const char* key) {
  if (m_vecEmotions.empty()) {
    platform::Ref<platform::Dictionary> phrases = readExpandedList(kPhraseFile);
    if (phrases) {
      loadPhrases(phrases.get());
    } else {
      platform::Log::write("文件不存在：%s", kPhraseFile);
    }
  }
  VPopupWnd::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section != nullptr) {
    // Held by a reference because the rows are built later, at each change of class, and read
    // their own layout from this section.
    m_pSection = platform::Ref<platform::Dictionary>(section);
    m_pBack->readFromPlist(section, "wBack");
    for (int i = 0; i < kClasses; ++i) {
      std::string name = "chkClass" + std::to_string(i);
      m_pClassBoxes[static_cast<std::size_t>(i)]->readFromPlist(section, name.c_str());
    }
    m_pList->readFromPlist(section, "list");
    m_sItemBack = section->string("itemBack");
    m_bSetItemColor = section->boolean("boSetItemColor");
    m_itemColor = platform::parseColor(section->string("itemColor")).value_or(platform::Color3B{255, 252, 233});
  }
  startDownload();
}

// Replaces the phrases and the download queue from nested keys such as sex1, class0, 0. A missing
// sex or class is skipped. Pointers handed out earlier by getEmotion are invalid afterwards.
void WEmotion::loadPhrases(platform::Dictionary* phrases) {
  // The rows on show belong to the old phrases; -1 matches no class, so the next touch on a class
  // box rebuilds the list.
  m_nShownClass = -1;
  m_vecEmotions.clear();
  m_downloads.clear();
  m_sDownloadUrl = phrases->string("downloadUrl");
  for (int sex = 0; sex < kSexes; ++sex) {
    platform::Dictionary* sexes = phrases->dictionary("sex" + std::to_string(sex));
    for (int c = 0; sexes != nullptr && c < kClasses; ++c) {
      platform::Dictionary* items = sexes->dictionary("class" + std::to_string(c));
      // Phrases run 0, 1, ... and stop at the first missing number.
      for (int i = 0; items != nullptr; ++i) {
        // With the numbers 0, 1 and 3 present, only 0 and 1 are read.
        platform::Dictionary* item = items->dictionary(std::to_string(i));
        if (item == nullptr) {
          break;
        }
        readPhrase(item, sex, c);
      }
    }
  }
}

void WEmotion::readPhrase(platform::Dictionary* item, int sex, int emotionClass) {
  VOICEEMOTION phrase;
  phrase.m_wID = static_cast<std::uint16_t>(item->integer("ID"));
  phrase.m_btClass = static_cast<std::uint8_t>(emotionClass);
  phrase.m_btSex = static_cast<std::uint8_t>(sex);
  phrase.m_sDesc = item->string("desc");
  phrase.m_nTime = static_cast<std::int32_t>(item->integer("time"));
  std::string sound = item->string("sound");
  // A phrase without a sound is still listed, with an empty path.
  if (!sound.empty()) {
    phrase.m_sSound = soundPathOf(sound, sex);
  }
  m_vecEmotions.push_back(phrase);
}

// Sound "hello" for sex 1 becomes sound/0/girl/hello.ogg. A shipped file wins; otherwise the
// result is the path in the writable directory, returned even while the file is still waiting to
// be fetched.
std::string WEmotion::soundPathOf(const std::string& sound, int sex) {
  std::string relative = std::string(kSoundFolder) + kSexFolders[sex] + sound + kSoundExtension;
  // A sound name that would leave the sound folder plays nothing and is
  // never fetched.
  if (!platform::FileUtils::isSafeRelativePath(sound) || !platform::FileUtils::isSafeRelativePath(relative)) {
    platform::Log::write("emotion: sound name \"%s\" leaves its folder, skipped", sound.c_str());
    return {};
  }
  platform::FileUtils& files = platform::FileUtils::shared();
  std::string shipped = files.fullPathForFilename(relative);
  if (!shipped.empty()) {
    return shipped;
  }
  platform::Log::write("文件不存在：%s", relative.c_str());
  std::string written = files.getWritablePath() + relative;
  if (!files.isFileExist(written)) {
    platform::Log::write("SD文件不存在：%s", written.c_str());
    // The relative path is queued because it serves twice: appended to the download address and to
    // the writable directory.
    m_downloads.push_back(relative);
  }
  return written;
}

// Starts at most one request. The entry leaves the queue before the request is made, so a file
// that fails is not tried again in this run of the queue and the queue gets shorter with every
// call.
void WEmotion::startDownload() {
  if (m_downloads.empty()) {
    return;
  }
  std::string relative = m_downloads.front();
  m_downloads.pop_front();
  std::string url = m_sDownloadUrl + relative;
  platform::Log::write("下载资源文件：%s", platform::HttpClient::loggableAddress(url).c_str());
  // The relative path travels as the request's tag and tells the completion handler where to store
  // the body.
  bool sent = platform::HttpClient::shared().get(url, relative,
                                                 platform::HttpCallback(this, &WEmotion::onHttpRequestCompleted));
  if (!sent) {
    platform::Log::write("下载资源失败，错误码：%d，文件：%s", 0, relative.c_str());
    // No completion will arrive for a request that was not sent, so the next file is started here.
    // The recursion ends when the queue is empty.
    startDownload();
  }
}

void WEmotion::onHttpRequestCompleted(const platform::HttpResponse& response) {
  const std::string& relative = response.tag;
  // The tag is about to become part of a path to write to, so it is checked again here.
  if (response.succeeded() && platform::FileUtils::isSafeRelativePath(relative)) {
    std::string path = platform::FileUtils::shared().getWritablePath() + relative;
    if (writeDownloaded(path, response.body)) {
      platform::Log::write("资源文件已下载：%s", relative.c_str());
    }
  } else {
    platform::Log::write("下载资源失败，错误码：%d，文件：%s", response.status, relative.c_str());
  }
  // Runs after success and failure alike; otherwise one bad file would stop the rest of the queue.
  startDownload();
}

VCheckBox* WEmotion::getClassBox(int index) const {
  if (index < 0 || index >= kClasses) {
    return nullptr;
  }
  return m_pClassBoxes[static_cast<std::size_t>(index)].get();
}

// The first opening checks class 0 and fills its list; later openings find a box checked and keep
// the player's class. Hiding gives the control layer back its Main layout.
void WEmotion::setVisible(bool visible) {
  VPopupWnd::setVisible(visible);
  VControl::setNeedCloseControl(this, !visible);
  VUIManager* layer = VControl::AllowNavigate ? currentSceneControlLayer() : nullptr;
  if (visible) {
    bool anyChecked = false;
    for (const platform::Ref<VCheckBox>& box : m_pClassBoxes) {
      anyChecked = anyChecked || box->isChecked();
    }
    if (!anyChecked) {
      m_pClassBoxes[0]->setChecked(true);
      onChkClassClick(m_pClassBoxes[0].get(), platform::Point{});
      if (layer != nullptr) {
        registeControls();
        layer->useLayout(kWindowName);
      }
    }
  } else if (layer != nullptr) {
    layer->useLayout("Main");
  }
}

void WEmotion::registeControls() {
  if (VUIManager* layer = currentSceneControlLayer()) {
    layer->RegisterControl("lvEmotion", m_pList.get());
  }
}

// A request to close the panel itself goes through setVisible, so the layout is switched back as
// well; requests for other controls go to the base class.
void WEmotion::onControlNeedClose(VControl* control) {
  if (control == this) {
    setVisible(false);
    return;
  }
  VPopupWnd::onControlNeedClose(control);
}

void WEmotion::onChkClassClick(VControl* sender, platform::Point) {
  auto* box = dynamic_cast<VCheckBox*>(sender);
  if (box == nullptr) {
    return;
  }
  box->setChecked(true);
  // The boxes are a radio group: touching the one already shown keeps its
  // list as it stands, scrolled where the player left it.
  int sex = mySex();
  if (box->getUserValue() == m_nShownClass && sex == m_nShownSex) {
    return;
  }
  m_nShownClass = box->getUserValue();
  m_nShownSex = sex;
  m_pList->clean();
  for (const VOICEEMOTION& phrase : m_vecEmotions) {
    if (phrase.m_btClass == box->getUserValue() && phrase.m_btSex == sex) {
      addPhraseItem(phrase);
    }
  }
  // Resized once, after all rows are in.
  m_pList->resize();
}

void WEmotion::addPhraseItem(const VOICEEMOTION& phrase) {
  // The class takes the low 8 bits and the id the bits above: id 3 in class 2 gives 2 + 3 * 256 =
  // 770.
  int tag = phrase.m_btClass | (phrase.m_wID << kIdShift);
  VListItem* row = VListItem::create();
  // The cell holds the phrase's window: a window draws its children.
  VWindow* cell = VWindow::create();
  cell->setContentSize(kCellSize);
  if (m_pSection) {
    cell->readFromPlist(m_pSection.get(), "itemBar");
  }
  cell->setUserValue(tag);
  cell->m_pfnTouchEnded = VTouchCallback(this, &WEmotion::onItemClick);
  VWindow* item = VWindow::create();
  item->setContentSize(kItemSize);
  item->setUserValue(tag);
  // Cell and item carry the same tag and handler, so a touch on either one sends the phrase.
  item->m_pfnTouchEnded = VTouchCallback(this, &WEmotion::onItemClick);
  if (!m_sItemBack.empty()) {
    item->setFileName9(m_sItemBack.c_str(), kItemBackSource, kItemBackCentre);
  }
  VLabelTTF* label = VLabelTTF::create(phrase.m_sDesc.c_str(), kItemFont, kItemFontSize);
  label->setColor(m_bSetItemColor ? m_itemColor : platform::Color3B{255, 252, 233});
  // The label and the line lie on the item and refuse touches, leaving them to it.
  label->setCanTouch(false);
  VImage* line = VImage::create();
  line->setCanTouch(false);
  if (m_pSection) {
    label->readFromPlist(m_pSection.get(), "label");
    line->readFromPlist(m_pSection.get(), "itemLine");
  }
  item->addChild(label);
  item->addChild(line);
  cell->addChild(item);
  // A row places its cells from the list it belongs to.
  m_pList->addChild(row);
  row->addSubitem(cell, 0);
  if (VControl::AllowNavigate) {
    m_pList->addNavigateItem({cell});
  }
}

void WEmotion::onItemClick(VControl* item, platform::Point) {
  if (item == nullptr) {
    return;
  }
  Packets::CSVoiceEmotion request;
  // The tag goes out as 16 bits, class in the low byte and id in the high byte, so an id has to
  // stay below 256 to arrive whole.
  request.m_wEmotion = static_cast<std::uint16_t>(item->getUserValue());
  NetManager::SendPacket(&request);
  setVisible(false);
  startCoolDown();
}

void WEmotion::startCoolDown() {
  table::setEmotionButtonEnabled(false);
  // The end is kept as a point in time, not a duration, so a timer that dies early can tell how
  // much is left.
  m_coolDownEndMs = static_cast<std::int64_t>(platform::Clock::current().monotonicMs()) + kCoolDownMs;
  armCoolDownTimer(kCoolDownMs);
}

// The button's return hangs on this sprite's death. If no sprite can be made, the button is
// enabled at once, as nothing else here would do it later.
void WEmotion::armCoolDownTimer(int lifeMs) {
  VBaseSprite* timer = VBaseSprite::create(nullptr);
  if (timer == nullptr) {
    table::setEmotionButtonEnabled(true);
    return;
  }
  timer->setLifeLen(lifeMs);
  timer->setOnDead(this, &WEmotion::onCoolDownOver);
}

// The table kills every timed sprite at a new hand; a cool-down cut short
// that way goes on from the next frame for the time it still has.
void WEmotion::onCoolDownOver(VControl*) {
  std::int64_t left = m_coolDownEndMs - static_cast<std::int64_t>(platform::Clock::current().monotonicMs());
  if (left <= 0) {
    table::setEmotionButtonEnabled(true);
    return;
  }
  // The panel may be gone by the next frame; the weak reference then yields null and no timer is
  // armed.
  platform::Weak<WEmotion> self(this);
  platform::FrameQueue::shared().post([self, left] {
    if (WEmotion* emotion = self.get()) {
      emotion->armCoolDownTimer(static_cast<int>(left));
    }
  });
}

// Sex is not compared, and loadPhrases reads sex 0 first, so its phrase wins when both sexes have
// the same id and class. The pointer leads into m_vecEmotions and lasts until the phrases are
// loaded again.
const VOICEEMOTION* WEmotion::getEmotion(unsigned char id, unsigned char emotionClass) const {
  for (const VOICEEMOTION& phrase : m_vecEmotions) {
    if (phrase.m_wID == id && phrase.m_btClass == emotionClass) {
      return &phrase;
    }
  }
  return nullptr;
}
