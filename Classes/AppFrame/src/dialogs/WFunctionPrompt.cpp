/*
 * Holds, for each scene, the hints that may still appear today and draws the chosen one as a
 * bubble beside its control. The layout must be read first: that restores the counts from the
 * settings, wipes them when the stored day differs, and only then fills m_aPrompts. showPrompt
 * takes a hint from choose, looks up its control with findControl, books it with countShown and
 * leaves the geometry in m_info for setPrompt. m_anCounts is the working tally, while m_sShowCount
 * is the text saved to the settings, which gains one record per counted showing. visit ends the
 * display when kDisplayMs has passed.
 */
#include "AppFrame/dialogs/WFunctionPrompt.h"

#include <algorithm>
#include <cstdio>

#include "AppFrame/config/SharedLayout.h"
#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/login/WLogin.h"
#include "AppFrame/login/WRegister.h"
#include "AppFrame/scene/GameScene.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/text/NumberFormat.h"
#include "ClientCore/time/TimeManager.h"
#include "Lobby/match/WMatchInfo.h"
#include "Platform/core/Log.h"
#include "Platform/core/Random.h"
#include "Platform/scene/Director.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;
using platform::Ref;

namespace {

// Indexed by SCENETYPE and used as section keys in the layout, so the order has to match the enum.
constexpr const char* kSceneNames[WFunctionPrompt::kSceneCount] = {"Home", "Login", "Register",
                                                                   "Hall", "Game",  "Match"};
constexpr int kRightClickVerType = 1;
constexpr const char* kRightClickText = "您还可以使用右键来出牌";
constexpr std::size_t kShortRecord = 4;  // "%03d%d"
constexpr std::size_t kLongRecord = 6;   // "T%04d%d", for tags above 999
constexpr char kLongMark = 'T';
constexpr int kHighestShortTag = 999;
// Counted in bytes of the markup, not in characters: a Chinese character takes three bytes in
// UTF-8.
constexpr std::size_t kLongDetailBytes = 23;
constexpr float kBytesWidth = 6.5f;
constexpr float kBubblePadding = 18;
constexpr Point kTextInset{5, 8};
constexpr platform::Rect kBubbleImage{{0, 0}, {47, 47}};
constexpr platform::Rect kBubbleInset{{15, 15}, {10, 10}};
constexpr float kUpperScreenShare = 0.7f;
constexpr float kRightEdgeShare = 0.9f;
constexpr float kArrowOverlap = 8;
// How often a ticked check box may turn the choice elsewhere before the
// bubble gives up for this time.
constexpr int kMostRechoices = 3;
constexpr int kExceptTries = 3;

// The caller must have checked that from + count lies within the text; there is no bounds check
// here.
bool allDigits(const std::string& text, std::size_t from, std::size_t count) {
  for (std::size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') {
      return false;
    }
  }
  return true;
}

// Only direct children are looked at, and nodes that are no VControl are skipped.
std::vector<VControl*> visibleControls(platform::Node* root) {
  std::vector<VControl*> controls;
  for (const Ref<platform::Node>& child : root->getChildren()) {
    auto* control = dynamic_cast<VControl*>(child.get());
    if (control != nullptr && control->isVisible()) {
      controls.push_back(control);
    }
  }
  return controls;
}

VControl* visibleChildWithTag(platform::Node* root, int tag) {
  for (VControl* child : visibleControls(root)) {
    if (child->getHintTag() == tag) {
      return child;
    }
  }
  return nullptr;
}

}  // namespace

WFunctionPrompt* WFunctionPrompt::create() { return platform::createAutoreleased<WFunctionPrompt>(); }

WFunctionPrompt::WFunctionPrompt() = default;

WFunctionPrompt::~WFunctionPrompt() = default;

bool WFunctionPrompt::init() {
  if (!VWindow::init()) {
    return false;
  }
  m_pBubble = VWindow::create();
  m_pArrow = VImage::create();
  m_pDetail = VRichText::create();
  addChild(m_pBubble.get());
  addChild(m_pArrow.get());
  m_pBubble->addChild(m_pDetail.get());
  // readFromPlist uses m_pDetail and m_pBubble, so the parts have to exist before any layout is
  // read.
  readSharedLayout(this, "WFunctionPrompt", kSection);
  VControl::setVisible(false);
  return true;
}

// Walks the text record by record, the first character telling the record's length. "0051T12342"
// gives tag 5 a count of 1 from the first four characters, then tag 1234 a count of 2 from the
// next six. Tags without a record stay at 0.
std::array<int, WFunctionPrompt::kHighestTag + 1> WFunctionPrompt::parseShowCounts(const std::string& text) {
  std::array<int, kHighestTag + 1> counts{};
  std::size_t at = 0;
  while (at < text.size()) {
    bool longRecord = text[at] == kLongMark;
    std::size_t size = longRecord ? kLongRecord : kShortRecord;
    std::size_t digits = longRecord ? at + 1 : at;
    // The length test comes first, so that allDigits never reads past the end. Records already
    // taken before a broken one are kept.
    if (at + size > text.size() || !allDigits(text, digits, size - (digits - at))) {
      platform::Log::write("feature hints: the stored counts break off at %zu; the rest is dropped", at);
      break;
    }
    // The last digit is the count and the ones before it are the tag: three in a short record,
    // four in a long one.
    std::size_t tagDigits = size - (digits - at) - 1;
    int tag = std::stoi(text.substr(digits, tagDigits));
    int count = text[digits + tagDigits] - '0';
    // A well-formed record with a tag outside the array is skipped, and reading goes on after it.
    if (tag >= 1 && tag <= kHighestTag) {
      counts[tag] = count;
    }
    at += size;
  }
  return counts;
}

std::string WFunctionPrompt::showCountRecord(int tag, int count) {
  char record[16];
  // The count has exactly one digit in a record; a wider one would shift every record behind it.
  // Tag 7 with count 2 becomes "0072", tag 1200 with count 1 becomes "T12001".
  int digit = std::clamp(count, 0, 9);
  // Three digits hold tags up to 999; a longer tag gets a marked record, so
  // that it never runs into the next one.
  if (tag <= kHighestShortTag) {
    std::snprintf(record, sizeof record, "%03d%d", tag, digit);
  } else {
    std::snprintf(record, sizeof record, "%c%04d%d", kLongMark, tag, digit);
  }
  return record;
}

// Up to 23 bytes the width is estimated from the byte count, so 20 bytes give 130; from 24 bytes
// on the laid-out text width is used.
float WFunctionPrompt::bubbleWidth(std::size_t detailBytes, float textWidth) {
  return detailBytes > kLongDetailBytes ? textWidth : kBytesWidth * static_cast<float>(detailBytes);
}

int WFunctionPrompt::showCount(int tag) const { return tag >= 1 && tag <= kHighestTag ? m_anCounts[tag] : 0; }

void WFunctionPrompt::readFromPlist(platform::Dictionary* dict, const char* key) {
  VWindow::readFromPlist(dict, key);
  m_sShowCount = UIConfig::readStr("strShowCount", "");
  // The counts have to be in place before the scenes are read, because addPrompt uses them to
  // leave out used-up hints.
  m_anCounts = parseShowCounts(m_sShowCount);
  int today = TimeManager::singleton()->GetDayTime();
  // With nothing stored the default of -1 stands in for the day, so a first run normally counts as
  // a new day.
  m_bNewDay = UIConfig::readInt("PromptDayTime", -1) != today;
  // The tally, the text and the stored settings are cleared together; if one were left,
  // yesterday's counts would come back with the next write or read.
  if (m_bNewDay) {
    m_anCounts.fill(0);
    m_sShowCount.clear();
    UIConfig::writeInt("PromptDayTime", today);
    UIConfig::writeStr("strShowCount", "");
    UIConfig::flush();
  }
  // A repeated read would otherwise add every hint a second time.
  for (auto& list : m_aPrompts) {
    list.clear();
  }
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  for (int scene = 0; scene < kSceneCount; ++scene) {
    readScene(section, kSceneNames[scene], static_cast<SCENETYPE>(scene));
  }
  if (UIConfig::verType == kRightClickVerType) {
    // Added after the configured hints, so choose, which searches from the end, finds this one
    // first if the layout uses the same tag.
    addPrompt(SCENE_GAME, PromptConfig{kRightClickText, 0, kDailyLimit, kRightClickTag});
  }
  m_sBubbleFile = readPListString(dict, key, "bubblefile9");
  m_sArrowUpFile = readPListString(dict, key, "arrowUpfile");
  m_sArrowDownFile = readPListString(dict, key, "arrowDownfile");
  m_pDetail->readFromPlist(section, "detail");
  if (!m_sBubbleFile.empty()) {
    m_pBubble->setFileName9(m_sBubbleFile.c_str(), kBubbleImage, kBubbleInset);
  }
}

void WFunctionPrompt::readScene(platform::Dictionary* section, const char* name, SCENETYPE scene) {
  platform::Dictionary* hints = section->dictionary(name);
  if (hints == nullptr) {
    return;
  }
  // Entries are numbered from prompt0 without gaps: the first missing number ends the list, and
  // entries behind it are not read.
  for (int i = 0;; ++i) {
    platform::Dictionary* entry = hints->dictionary("prompt" + std::to_string(i));
    if (entry == nullptr) {
      break;
    }
    PromptConfig config;
    config.tag = entry->integer("tag");
    config.detail = entry->string("detail");
    std::string most = entry->string("maxShowCount");
    // A missing or empty value means the daily limit; it is read as a string so that it can be
    // told apart from a written 0.
    config.maxShowCount = most.empty() ? kDailyLimit : strToInt(most.c_str());
    addPrompt(scene, config);
  }
}

void WFunctionPrompt::addPrompt(SCENETYPE scene, PromptConfig config) {
  // The tag indexes m_anCounts here and in countShown, so this check is what keeps both accesses
  // in range. It also keeps 0 free to mean no tag.
  if (config.tag < 1 || config.tag > kHighestTag) {
    return;
  }
  config.showCount = m_anCounts[config.tag];
  if (config.showCount < kDailyLimit) {
    m_aPrompts[scene].push_back(std::move(config));
  }
}

// The result points into the list and is valid only until the list changes; countShown may erase
// from it.
PromptConfig* WFunctionPrompt::choose(std::vector<PromptConfig>& list, int tag) {
  if (list.empty()) {
    return nullptr;
  }
  if (tag == -1) {
    PromptConfig& picked = list[platform::Random::next() % list.size()];
    // A never-counted hint drawn at random yields nothing; there is no second draw here. Such
    // hints appear only when asked for by tag.
    return picked.maxShowCount == kNeverCounted ? nullptr : &picked;
  }
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (it->tag == tag) {
      return &*it;
    }
  }
  return nullptr;
}

// Searches the scene's root two levels deep, the direct children before the grandchildren. Only
// visible controls are searched, so anything inside a hidden child is not found.
VControl* WFunctionPrompt::findControl(SCENETYPE scene, int tag) const {
  platform::Node* root = nullptr;
  WLogin* login = WLogin::shared();
  switch (scene) {
    case SCENE_HOME:
      root = login;
      break;
    case SCENE_LOGIN:
      root = login != nullptr ? login->loginPanel() : nullptr;
      break;
    case SCENE_REGISTER:
      root = WRegister::existing();
      break;
    case SCENE_MATCH: {
      // The match information window, wherever the scene has placed it.
      CommonLayout* common = CommonLayout::singleton();
      root = common != nullptr ? common->m_pMatchInfo.get() : nullptr;
      break;
    }
    default: {
      // The lobby and the table lie on the running scene's control layer.
      GameScene* current = SceneManager::singleton()->scene();
      root = current != nullptr ? current->controlLayer() : nullptr;
      break;
    }
  }
  if (root == nullptr) {
    return nullptr;
  }
  if (VControl* found = visibleChildWithTag(root, tag)) {
    return found;
  }
  for (VControl* child : visibleControls(root)) {
    if (VControl* found = visibleChildWithTag(child, tag)) {
      return found;
    }
  }
  return nullptr;
}

// Books one showing in the tally, in the saved text and in the list, then drops hints that have
// reached the daily limit. A second showing of tag 5 appends "0052" and removes the hint from the
// list.
void WFunctionPrompt::countShown(std::vector<PromptConfig>& list, const PromptConfig& shown) {
  if (shown.maxShowCount == kNeverCounted) {
    return;
  }
  int tag = shown.tag;
  // Held at 9 because a record has one digit for the count.
  m_anCounts[tag] = std::min(m_anCounts[tag] + 1, 9);
  // The new record is simply appended; on the next read it overrides the earlier ones of the same
  // tag.
  m_sShowCount += showCountRecord(tag, m_anCounts[tag]);
  UIConfig::writeStr("strShowCount", m_sShowCount);
  UIConfig::flush();
  for (PromptConfig& config : list) {
    if (config.tag == tag) {
      config.showCount = m_anCounts[tag];
    }
  }
  std::erase_if(list, [](const PromptConfig& config) { return config.showCount >= kDailyLimit; });
}

// Shows a hint of the scene, a random one for tag -1, or hides the bubble when no hint or no
// visible control is found.
void WFunctionPrompt::showPrompt(SCENETYPE scene, int tag) {
  if (scene < 0 || scene >= kSceneCount) {
    return;
  }
  std::vector<PromptConfig>& list = m_aPrompts[scene];
  VControl* control = nullptr;
  // Attempt 0 is the first choice, so at most four hints are tried.
  for (int attempt = 0; attempt <= kMostRechoices; ++attempt) {
    PromptConfig* chosen = choose(list, tag);
    control = chosen != nullptr ? findControl(scene, chosen->tag) : nullptr;
    if (control == nullptr) {
      break;
    }
    // A copy is needed, since countShown may erase the very entry that chosen points to.
    PromptConfig shown = *chosen;
    m_info.detail = shown.detail;
    m_info.size = control->getContentSize();
    // The world position is that of the anchor point, so the anchor's share of the size is taken
    // off. A control of 80 by 40 at (100, 50) with its anchor in the middle has its corner at (60,
    // 30).
    m_info.corner = control->getWorldPosition() - Point{control->getAnchorPoint().x * m_info.size.width,
                                                        control->getAnchorPoint().y * m_info.size.height};
    m_nCurTag = shown.tag;
    countShown(list, shown);
    auto* box = dynamic_cast<VCheckBox*>(control);
    if (box == nullptr || !box->isChecked()) {
      break;
    }
    // A ticked box needs no hint: choose again, a few times at most.
    control = nullptr;
  }
  if (control != nullptr && m_nCurTag != 0) {
    setPrompt(control);
    setVisible(true);
  } else {
    setVisible(false);
  }
  // Set on every call, so a hint that replaces one still on screen gets the full display time.
  m_dwShownAt = TimeManager::singleton()->CurrentTime();
}

// The random choice cannot be told which tag to avoid, so the result is checked afterwards and
// drawn again, three times at most.
void WFunctionPrompt::showPromptExcept(SCENETYPE scene, int tag) {
  for (int i = 0; i < kExceptTries; ++i) {
    showPrompt(scene, -1);
    if (isVisible() && m_nCurTag != tag) {
      return;
    }
  }
}

void WFunctionPrompt::hidePrompt() { setVisible(false); }

void WFunctionPrompt::setVisible(bool visible) {
  if (visible == isVisible()) {
    return;
  }
  VWindow::setVisible(visible);
}

void WFunctionPrompt::visit() {
  if (!isVisible()) {
    return;
  }
  VWindow::visit();
  // Checked after drawing, so the bubble is still drawn in the frame in which its time runs out.
  if (TimeManager::singleton()->CurrentTime() - m_dwShownAt >= kDisplayMs) {
    setVisible(false);
  }
}

// Lays out text, bubble and arrow around the control. The window itself is put on the control's
// corner, so the positions of arrow and bubble are offsets from that corner.
void WFunctionPrompt::setPrompt(VControl* control) {
  platform::Size design = platform::Director::shared().designSize();
  // The caption goes in first, because the text height and width read next depend on it.
  m_pDetail->setCaption(m_info.detail);
  float textHeight = static_cast<float>(m_pDetail->getTextHeight());
  float width = bubbleWidth(m_info.detail.size(), m_pDetail->getContentSize().width);
  platform::Size bubble{width, textHeight + kBubblePadding};
  m_pBubble->setContentSize(bubble);
  m_pDetail->setPosition(kTextInset);
  setPosition(m_info.corner);
  // A control in the upper part of the screen gets the bubble beneath it with the arrow pointing
  // up. With a design height of 640 the border lies at 448.
  bool below = m_info.corner.y > design.height * kUpperScreenShare;
  // The image is loaded before its size is read, as the arrow's place is worked out from it.
  m_pArrow->loadImage((below ? m_sArrowUpFile : m_sArrowDownFile).c_str());
  platform::Size arrow = m_pArrow->getContentSize();
  Point arrowAt;
  // Close to the right edge the arrow goes to the control's left corner instead of its middle.
  if (m_info.corner.x > design.width * kRightEdgeShare) {
    arrowAt = below ? Point{-6, -20} : Point{-6, m_info.size.height - 5};
  } else {
    float y = below ? -arrow.height : m_info.size.height - 5;
    arrowAt = Point{m_info.size.width * 0.5f - arrow.width * 0.5f, y};
  }
  m_pArrow->setPosition(arrowAt);
  bool rightHalf = m_info.corner.x > design.width / 2;
  // On the right half most of the bubble reaches to the left of the arrow, on the left half most
  // of it to the right.
  float bubbleX = arrowAt.x - bubble.width * (rightHalf ? 0.7f : 0.2f);
  // Bubble and arrow overlap by 8 so that they join. Below the control, an arrow 20 high sits at
  // -20 and a bubble 50 high at -62, so its top edge is at -12.
  float bubbleY = below ? arrowAt.y - bubble.height + kArrowOverlap : arrowAt.y + arrow.height - kArrowOverlap;
  // Kept within the design width.
  float worldLeft = m_info.corner.x + bubbleX;
  if (worldLeft + bubble.width > design.width) {
    // With a design width of 960, a corner at 800, bubbleX at -310 and a bubble 500 wide, the
    // right edge would be at 990, so bubbleX moves by 30 to -340.
    bubbleX -= worldLeft + bubble.width - design.width;
  }
  worldLeft = m_info.corner.x + bubbleX;
  // Done after the right edge, so a bubble wider than the screen keeps its left edge, where the
  // text begins, in view.
  if (worldLeft < 0) {
    bubbleX -= worldLeft;
  }
  m_pBubble->setPosition(Point{bubbleX, bubbleY});
}
