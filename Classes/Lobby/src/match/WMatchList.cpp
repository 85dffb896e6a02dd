/*
 * Keeps the lobby's titled matches and shows them as rows; a tap on a row opens the
 * match-information window for its id. Records arrive through setMatchList and updateMatchInfo,
 * which change m_aMatches and set m_bListChanged or m_bStateChanged instead of drawing rows at
 * once. While the list is visible, visit rebuilds the rows if asked to and then steps the state
 * texts at an interval. m_apShown points into m_aMatches, and its entry i belongs to row i of
 * m_apRows, so a change that can move records needs a rebuild before the texts are next updated.
 * The layout has to be read before rows are built, as they take their look from m_setup.
 */
#include "Lobby/match/WMatchList.h"

#include <cstdio>
#include <cstdlib>

#include "ClientCore/text/CheckedFormat.h"
#include "ClientCore/time/TimeManager.h"
#include "Lobby/hall/LayoutAnimation.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/match/WMatchInfo.h"
#include "Platform/actions/KeyframeAnimation.h"
#include "Platform/core/Log.h"
#include "Platform/storage/FileUtils.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

namespace {

constexpr const char* kNameFont = "Arial";
constexpr const char* kStateFont = "sans";
constexpr const char* kNavigateName = "matchlist";
constexpr float kFocusLift = 5.0f;
constexpr std::int64_t kSecondsPerDay = 86400;

unsigned now() { return TimeManager::singleton()->CurrentTime(); }

std::int64_t epochNow() { return static_cast<std::int64_t>(TimeManager::singleton()->GetANSITime()); }

// A format that checkedFormat rejects gives an empty name instead of an error.
std::string formatKind(const std::string& format, int kind) { return checkedFormat(format, {kind}).value_or(""); }

bool hasText(platform::Dictionary* section, const char* key) { return !section->string(key).empty(); }

}  // namespace

WMatchList* WMatchList::create() { return platform::createAutoreleased<WMatchList>(); }

// getTitleMatchInfo and m_apShown give out addresses inside this vector. Up to the reserved number
// of records an append does not move them; beyond it the vector reallocates and those addresses
// are void.
WMatchList::WMatchList() { m_aMatches.reserve(kReservedMatches); }
WMatchList::~WMatchList() = default;

bool WMatchList::init() {
  if (!VWindow::init()) {
    return false;
  }
  // The list exists from here on, because readFromPlist and registerIn use it without a check.
  m_pListView = VListView::create();
  addChild(m_pListView.get());
  return true;
}

// --- layout ------------------------------------------------------------------------------------

void WMatchList::loadMatchListItemSetup(platform::Dictionary* dict, const char* key, MATCHITEMSETUP* item) {
  *item = MATCHITEMSETUP{};
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  // These values are read only if their key has text, so a missing key keeps the default of
  // MATCHITEMSETUP. A key whose text cannot be read as a point, size or colour gives an empty
  // value of that type instead.
  if (hasText(section, "left")) {
    item->left = static_cast<int>(section->integer("left"));
  }
  if (hasText(section, "pos")) {
    item->pos = section->point("pos").value_or(platform::Point{});
  }
  if (hasText(section, "size")) {
    item->size = section->size("size").value_or(platform::Size{});
  }
  if (hasText(section, "fontsize")) {
    item->fontSize = static_cast<int>(section->integer("fontsize"));
  }
  if (hasText(section, "color")) {
    item->color = section->color("color").value_or(platform::Color3B{});
  }
  item->align = static_cast<int>(section->integer("align"));
  item->fileName = section->string("filename");
  item->fontName = section->string("fontname");
}

void WMatchList::readFromPlist(platform::Dictionary* dict, const char* key) {
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  VWindow::readFromPlist(dict, key);
  m_pListView->readFromPlist(section, "list");
  readSetup(section);
  // The focus mark is made for D-pad mode only. Elsewhere m_pAniRoom is not set here, which is why
  // the row code tests it before hooking up the focus callbacks.
  if (VControl::AllowNavigate) {
    m_pAniRoom = layoutanim::createFocusMark(section->dictionary("aniRoom"));
  }
}

void WMatchList::readSetup(platform::Dictionary* section) {
  // Starting from an empty setup keeps a second read from adding its name colours behind those of
  // the first.
  m_setup = MATCHLISTSETUP{};
  m_setup.bar0 = section->string("bar0");
  m_setup.bar1 = section->string("bar1");
  loadMatchListItemSetup(section, "matchName", &m_setup.matchName);
  loadMatchListItemSetup(section, "matchState", &m_setup.matchState);
  loadMatchListItemSetup(section, "btnEnterMatch", &m_setup.btnEnterMatch);
  // Colours are numbered from 0 and reading stops at the first gap: with keys 0, 1 and 3 present,
  // only 0 and 1 are taken. The position in nameColors is thus the match kind that setMatchItem
  // looks up.
  for (int kind = 0;; ++kind) {
    std::string key = "matchNameColor" + std::to_string(kind);
    std::optional<platform::Color3B> color = section->color(key);
    if (!color) {
      break;
    }
    m_setup.nameColors.push_back(*color);
  }
}

// --- records -----------------------------------------------------------------------------------

void WMatchList::setMatchList(const std::vector<TITLEMATCHINFO>& matches) {
  // This merges and does not replace: a known id is overwritten in place, a new one is appended,
  // and matches absent from the input stay. An id that occurs twice in the input ends as one
  // record with the later data.
  for (const TITLEMATCHINFO& match : matches) {
    TITLEMATCHINFO* known = getTitleMatchInfo(static_cast<unsigned short>(match.m_nMatchId));
    if (known != nullptr) {
      *known = match;
    } else {
      m_aMatches.push_back(match);
    }
  }
  m_bListChanged = true;
}

void WMatchList::updateMatchInfo(TITLEMATCHINFO* info) {
  if (info == nullptr) {
    return;
  }
  // Ids are compared as 16-bit values throughout, the same width as the id the information window
  // holds.
  auto id = static_cast<unsigned short>(info->m_nMatchId);
  TITLEMATCHINFO* known = getTitleMatchInfo(id);
  // A record with an empty title is the notice that the match is gone. For an id that is not in
  // the list it has no effect.
  bool removal = info->m_sTitle[0] == '\0';
  WMatchInfo* window = matchInfo();
  bool shown = window != nullptr && window->isVisible() && window->m_wMatchID == id;
  if (known == nullptr) {
    if (!removal) {
      m_aMatches.push_back(*info);
      m_bListChanged = true;
    }
    return;
  }
  if (removal) {
    // The window is hidden while the record still exists, and only then is the record erased.
    if (shown) {
      window->setVisible(false);
    }
    m_aMatches.erase(m_aMatches.begin() + (known - m_aMatches.data()));
    // Erasing shifts the later records down, so pointers in m_apShown no longer match their rows.
    // The flag makes visit rebuild them before it updates any text.
    m_bListChanged = true;
    return;
  }
  if (shown) {
    window->showShownMatchUpdated();
  }
  // A new state or number of sign-ups changes only the row's text, so the record is copied in
  // place and the rows are kept.
  if (info->m_btState != known->m_btState || info->m_nSigned != known->m_nSigned) {
    *known = *info;
    m_bStateChanged = true;
  }
}

// The pointer refers to an element of m_aMatches and is good only until records are added beyond
// capacity or erased; look it up again instead of keeping it.
TITLEMATCHINFO* WMatchList::getTitleMatchInfo(unsigned short id) {
  for (TITLEMATCHINFO& match : m_aMatches) {
    if (static_cast<unsigned short>(match.m_nMatchId) == id) {
      return &match;
    }
  }
  return nullptr;
}

bool WMatchList::addMatchPrize(unsigned short id, const PrizeLines& lines) {
  // The first prize lines stored for an id stay: a second call for it changes nothing and returns
  // false.
  return m_prizes.emplace(id, lines).second;
}

const WMatchList::PrizeLines* WMatchList::getMatchPrize(unsigned short id) const {
  auto found = m_prizes.find(id);
  return found != m_prizes.end() ? &found->second : nullptr;
}

WMatchInfo* WMatchList::matchInfo() const { return WMatchInfo::singleton(); }

// --- rows --------------------------------------------------------------------------------------

void WMatchList::showMatchList() {
  m_bListChanged = false;
  // New rows start with empty state labels, and updateMatchState writes the texts without a
  // countdown only when this flag is set.
  m_bStateChanged = true;
  if (VControl::AllowNavigate) {
    // The mark is detached before the rows are cleared, since it may be attached to one of them.
    layoutanim::detachFocusMark(m_pAniRoom.get());
  }
  m_pListView->clean();
  m_apShown.clear();
  m_apRows.clear();
  int index = 0;
  // Three passes over the records give the order sign-up, running, all others, with the record
  // order kept inside each group. Records running, sign-up A, ended, sign-up B are listed as A, B,
  // running, ended. The index runs on across the passes, so the groups follow each other without a
  // gap.
  auto addWhere = [this, &index](auto&& wanted) {
    for (TITLEMATCHINFO& match : m_aMatches) {
      if (wanted(match.m_btState)) {
        addMatchItem(&match, index++);
      }
    }
  };
  addWhere([](std::uint8_t state) { return state == TITLEMATCHINFO::kStateSignUp; });
  addWhere([](std::uint8_t state) { return state == TITLEMATCHINFO::kStateRunning; });
  addWhere([](std::uint8_t state) {
    return state != TITLEMATCHINFO::kStateSignUp && state != TITLEMATCHINFO::kStateRunning;
  });
  m_pListView->resize();
  updateMatchState();
}

void WMatchList::addMatchItem(TITLEMATCHINFO* info, int index) {
  int columns = m_pListView->getColumnCount();
  if (columns <= 0) {
    // A layout without columns still lists its matches, one a line.
    platform::Log::write("WMatchList: the list has no columns; one match a line");
    columns = 1;
  }
  int line = index / columns;
  // Record and row are appended in the same call, which keeps the two vectors in step; calls must
  // come with index 0, 1, 2 and so on.
  m_apShown.push_back(info);
  VListItem* item = nullptr;
  if (index % columns == 0) {
    item = VListItem::create();
    item->setContentSize(platform::Size{m_pListView->getContentSize().width, m_pListView->getItemHeight()});
    m_pListView->addChild(item, 0, line);
  } else {
    item = dynamic_cast<VListItem*>(m_pListView->getChildByTag(line));
  }
  VImage* row = VImage::create();
  m_apRows.emplace_back(row);
  setMatchItem(row, info);
  if (item != nullptr) {
    item->addSubitem(row, index);
  }
  // The tag carries the match id, which is all that the click handler needs. The enter button
  // inside the row has the same tag and handler.
  row->setTag(info->m_nMatchId);
  row->setOnTouches<WMatchList>(this, nullptr, nullptr, &WMatchList::onBtnMatchEnterforClick);
  if (VControl::AllowNavigate) {
    row->setPosition(row->getPositionX(), row->getPositionY() + kFocusLift);
    if (m_pAniRoom) {
      row->m_pfnOnFocusOn = VSenderCallback(this, &WMatchList::setRoomFocusWithAniOn);
      row->m_pfnOnFocusOff = VSenderCallback(this, &WMatchList::setRoomFocusWithAniOff);
    }
    m_pListView->addNavigateItem({row});
  }
}

std::string WMatchList::rowPicture(const TITLEMATCHINFO& info) const {
  if (m_setup.bar1.empty()) {
    return m_setup.bar0;
  }
  // Each match kind can have its own picture, named by putting the kind into bar1. If that file
  // does not exist, the common picture bar0 is used.
  std::string own = formatKind(m_setup.bar1, info.m_btKind);
  return platform::FileUtils::shared().isFileExist(own) ? own : m_setup.bar0;
}

void WMatchList::setMatchItem(VImage* row, TITLEMATCHINFO* info) {
  if (row == nullptr || info == nullptr) {
    return;
  }
  std::string picture = rowPicture(*info);
  row->loadImage(picture.c_str());
  if (VControl::AllowNavigate && m_pAniRoom) {
    row->setFocusFileName(picture.c_str());
  }
  row->setTag(info->m_nMatchId);

  const MATCHITEMSETUP& name = m_setup.matchName;
  VLabelTTF* nameLabel = VLabelTTF::create(info->m_sTitle, kNameFont, name.fontSize);
  nameLabel->setPosition(name.pos);
  if (!name.fontName.empty()) {
    nameLabel->setFontName(name.fontName.c_str());
  }
  if (name.size.width > 0 && name.size.height > 0) {
    nameLabel->setContentSize(name.size);
  }
  nameLabel->setAlignment(name.align);
  // Kinds beyond the colours in the layout keep the label's default colour.
  if (info->m_btKind < m_setup.nameColors.size()) {
    nameLabel->setColor(m_setup.nameColors[info->m_btKind]);
  }
  nameLabel->setCanTouch(false);
  row->addChild(nameLabel);

  const MATCHITEMSETUP& state = m_setup.matchState;
  VLabelTTF* stateLabel = VLabelTTF::create("", kStateFont, state.fontSize);
  if (state.size.width > 0 && state.size.height > 0) {
    stateLabel->setContentSize(state.size);
  }
  stateLabel->setAlignment(state.align);
  stateLabel->setPosition(state.pos);
  stateLabel->setColor(state.color);
  // updateMatchState finds the label by this tag; the text is left empty here and filled in there.
  stateLabel->setTag(kStateLabelTag);
  stateLabel->setCanTouch(false);
  row->addChild(stateLabel);

  const MATCHITEMSETUP& enter = m_setup.btnEnterMatch;
  VButton* button = VButton::create(this, &WMatchList::onBtnMatchEnterforClick);
  button->setFileName(enter.fileName.c_str());
  button->setPosition(enter.pos);
  button->setTag(info->m_nMatchId);
  row->addChild(button);
}

VImage* WMatchList::rowPictureOf(int row) const {
  if (row < 0 || row >= static_cast<int>(m_apRows.size())) {
    return nullptr;
  }
  return m_apRows[static_cast<std::size_t>(row)].get();
}

// --- row texts ---------------------------------------------------------------------------------

std::string WMatchList::countdownText(const TITLEMATCHINFO& info, std::int64_t epoch) {
  // Start times are in wall-clock seconds of the service's zone, so the epoch time is shifted to
  // that zone before the two are subtracted.
  std::int64_t wallNow = epoch + TITLEMATCHINFO::kZoneOffset;
  // The absolute distance is taken, so after the start the display counts upwards instead of going
  // negative. A distance of 3725 seconds reads 01:02:05; 90061 seconds pass the one-day limit and
  // read 01天01:01:01.
  std::int64_t d = std::llabs(static_cast<std::int64_t>(info.m_dwStartTime) - wallNow);
  int days = static_cast<int>(d / kSecondsPerDay);
  int hours = static_cast<int>((d / 3600) % 24);
  int minutes = static_cast<int>((d / 60) % 60);
  int seconds = static_cast<int>(d % 60);
  char text[64];
  if (d < kSecondsPerDay) {
    std::snprintf(text, sizeof text, "距离开赛:%.2d:%.2d:%.2d", hours, minutes, seconds);
  } else {
    std::snprintf(text, sizeof text, "距离开赛:%.2d天%.2d:%.2d:%.2d", days, hours, minutes, seconds);
  }
  return text;
}

std::string WMatchList::stateText(const TITLEMATCHINFO& info) {
  switch (info.m_btState) {
    case TITLEMATCHINFO::kStateSignUp: {
      char text[64];
      std::snprintf(text, sizeof text, "人满开赛:%d/%d", info.m_nSigned, info.m_nNeeded);
      return text;
    }
    case TITLEMATCHINFO::kStateRunning:
      return "比赛进行中";
    case TITLEMATCHINFO::kStateEnded:
      return "比赛已结束";
    default:
      return "";
  }
}

void WMatchList::updateMatchState() {
  // Noting the time here also covers the call from showMatchList, so visit does not normally
  // repeat the update right after a rebuild.
  m_nLastStateStep = now();
  std::int64_t epoch = epochNow();
  for (std::size_t i = 0; i < m_apShown.size(); ++i) {
    const TITLEMATCHINFO& info = *m_apShown[i];
    VImage* row = rowPictureOf(static_cast<int>(i));
    auto* label = row != nullptr ? dynamic_cast<VLabelTTF*>(row->getChildByTag(kStateLabelTag)) : nullptr;
    if (label == nullptr) {
      continue;
    }
    // A countdown changes with the clock and is rewritten at each step. The other texts depend on
    // the record alone and wait for the flag. A state without a text leaves the label as it was.
    if (info.m_btState == TITLEMATCHINFO::kStateCountdown) {
      label->setCaption(countdownText(info, epoch));
    } else if (m_bStateChanged) {
      std::string text = stateText(info);
      if (!text.empty()) {
        label->setCaption(text);
      }
    }
  }
  m_bStateChanged = false;
}

// --- touches and focus -------------------------------------------------------------------------

void WMatchList::onBtnMatchEnterforClick(VControl* sender, platform::Point) {
  if (sender == nullptr) {
    return;
  }
  if (WMatchInfo* window = matchInfo()) {
    window->showMatchInfo(static_cast<unsigned short>(sender->getTag()), true, false);
  }
}

void WMatchList::setRoomFocusWithAniOn(VControl* control) { layoutanim::showFocusMark(m_pAniRoom.get(), control); }

void WMatchList::setRoomFocusWithAniOff(VControl*) { layoutanim::hideFocusMark(m_pAniRoom.get()); }

// The lobby registers the list in its control layer as it creates it, in
// every mode; only D-pad mode navigates by the name.
void WMatchList::registerIn(VUIManager* layer) {
  if (layer != nullptr) {
    layer->RegisterControl(kNavigateName, m_pListView.get());
  }
}

void WMatchList::visit() {
  if (!isVisible()) {
    return;
  }
  if (m_bListChanged) {
    // The focus is asked for before the rebuild, which clears the rows, and is given back to the
    // list afterwards so that D-pad users keep their place in the window.
    bool hadFocus = m_pListView->isFocusControl();
    showMatchList();
    if (VControl::AllowNavigate && hadFocus) {
      m_pListView->setFocus();
    }
  }
  // This has to follow the rebuild above: updateMatchState reads through m_apShown, whose pointers
  // may be out of date while m_bListChanged is set.
  if (now() - m_nLastStateStep > kStateStepMs) {
    updateMatchState();
  }
  VWindow::visit();
}
