/*
 * Keeps the client's item records, builds the bag window around them and answers questions about
 * what is held. Server messages change m_items; single changes then redraw the list if the window
 * is visible, and gains are passed to the item popup first. The controls are made in init, but
 * their layout is read only when the bag is first shown with a player present, and the list is
 * drawn after that because the cells need the layout's settings. Drawing also reorders m_items, so
 * an index or record pointer must not be kept across a redraw.
 */
#include "ShopRewards/bag/WBag.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>

#include "AppFrame/config/UIConfig.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/protocol/BagShopMessages.h"
#include "ClientCore/text/CheckedFormat.h"
#include "ClientCore/time/TimeManager.h"
#include "Platform/core/Log.h"
#include "Platform/storage/FileUtils.h"
#include "Platform/storage/PropertyList.h"
#include "ShopRewards/bag/WGetTheProps.h"
#include "ShopRewards/payment/BoxesSection.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;

namespace {

// The same name serves for the downloaded copy in the writable folder and for the shipped file.
constexpr const char* kDescriptionFile = "itemdesc.plist";
constexpr int kPlatformBuild = 7;
constexpr std::uint8_t kLastCountedType = 10;
constexpr std::uint8_t kLastUsableType = 10;
constexpr std::uint8_t kUsableSpecialType = 20;

// One flag for the whole process, not one a bag; resetLayoutApplied makes the next showing read
// the layout again.
bool& layoutApplied() {
  static bool applied = false;
  return applied;
}

std::int32_t countOf(const CLIENTITEM& item) { return item.m_anValue[CLIENTITEM::kValueCount]; }

std::int32_t limitOf(const CLIENTITEM& item) { return item.m_anValue[CLIENTITEM::kValueLimit]; }

// Formats seconds since 1970 in UTC, so 0 gives "1970-01-01 00:00:00". A time that cannot be
// converted gives empty text.
std::string expiryText(std::int64_t seconds) {
  std::time_t when = static_cast<std::time_t>(seconds);
  std::tm utc = {};
  if (gmtime_r(&when, &utc) == nullptr) {
    return "";
  }
  // tm counts years from 1900 and months from 0, hence the two additions.
  return checkedFormatOf("%4d-%02d-%02d %02d:%02d:%02d", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour,
                         utc.tm_min, utc.tm_sec)
      .value_or("");
}

}  // namespace

void WBag::resetLayoutApplied() { layoutApplied() = false; }

WBag* WBag::create() { return platform::createAutoreleased<WBag>(); }

WBag* WBag::singleton() {
  CommonLayout* common = CommonLayout::singleton();
  if (common == nullptr) {
    // Without the shared layout the bag is held by this static reference, apart from the one kept
    // in m_pBag.
    static platform::Ref<WBag> alone(WBag::create());
    return alone.get();
  }
  if (!common->m_pBag) {
    // Asked for while the shared windows are still being made.
    common->m_pBag = WBag::create();
  }
  return common->m_pBag.get();
}

WBag::WBag() { m_items.reserve(kReservedItems); }

WBag::~WBag() = default;

bool WBag::init() {
  if (!VPopupWnd::init()) {
    return false;
  }
  // The controls must exist before any layout is read, since readFromPlist uses them without
  // checking.
  buildControls();
  setLayoutName(kNavigateLayout);
  loadItemDesc();
  // The qualified call goes straight to the base control and bypasses the overrides of setVisible.
  VControl::setVisible(false);
  return true;
}

void WBag::buildControls() {
  m_pBack = VWindow::create();
  m_pTitleBar = VImage::create();
  m_pWndName = VImage::create();
  m_pLeft = VImage::create();
  m_pRight = VImage::create();
  m_pDown = VImage::create();
  m_pContent = VWindow::create();
  m_pLeftBg1 = VWindow::create();
  m_pLeftBg2 = VWindow::create();
  m_pBtnBuy = VButton::create(CommonLayout::singleton(), &CommonLayout::onBtnGameShopClick);
  m_pBtnTefu = VButton::create(CommonLayout::singleton(), &CommonLayout::onBtnTefuClick);
  m_pLvItems = VListView::create();
  m_pBtnClose = VButton::create(this, &WBag::onBtnCloseClick);
  addChild(m_pBack.get());
  for (VControl* part : std::initializer_list<VControl*>{m_pLeft.get(), m_pRight.get(), m_pDown.get(), m_pContent.get(),
                                                         m_pLeftBg1.get(), m_pLeftBg2.get(), m_pTitleBar.get(),
                                                         m_pLvItems.get(), m_pBtnBuy.get(), m_pBtnClose.get()}) {
    m_pBack->addChild(part);
  }
  m_pTitleBar->addChild(m_pWndName.get());
  // On this build the button is made but not attached; readFromPlist and setVisible still use it.
  if (UIConfig::verType != kPlatformBuild) {
    m_pBack->addChild(m_pBtnTefu.get());
  }
}

void WBag::readFromPlist(platform::Dictionary* dict, const char* key) {
  VPopupWnd::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  m_pBack->readFromPlist(section, "wBack");
  m_pTitleBar->readFromPlist(section, "titlebar");
  m_pWndName->readFromPlist(section, "wndName");
  for (auto [part, name] : std::initializer_list<std::pair<VControl*, const char*>>{{m_pLeft.get(), "left"},
                                                                                    {m_pRight.get(), "right"},
                                                                                    {m_pDown.get(), "down"},
                                                                                    {m_pContent.get(), "content"},
                                                                                    {m_pLeftBg1.get(), "leftBg1"},
                                                                                    {m_pLeftBg2.get(), "leftBg2"},
                                                                                    {m_pBtnTefu.get(), "btnTefu"}}) {
    part->readFromPlist(section, name);
    // A part whose sub-section is absent from the layout is hidden, so one layout can leave out
    // pieces another one has.
    part->setVisible(section->dictionary(name) != nullptr);
  }
  m_pBtnBuy->readFromPlist(section, "btnBuy");
  m_pLvItems->readFromPlist(section, "lvItems");
  m_pBtnClose->readFromPlist(section, "btnClose");
  // The picture pattern and the cell settings are only stored here; addCell applies them to each
  // cell.
  m_sItemPicFile = section->string("itemPicfile");
  m_pItemObj = section->dictionary("itemObj");
  // This has to follow the loop above, which shows the button again whenever the layout has its
  // section.
  if (UIConfig::auditing) {
    m_pBtnTefu->setVisible(false);
  }
}

void WBag::setVisible(bool visible) {
  VPopupWnd::setVisible(visible);
  if (!visible) {
    return;
  }
  // Without a player the window is shown, but neither its layout is read nor its list drawn.
  if (PlayerManager::Singleton()->Myself() != nullptr) {
    if (!layoutApplied()) {
      layoutApplied() = true;
      // This comes before showItems because the cells are built from m_pItemObj, which is set by
      // this read.
      readFromPlist(boxesSection(), kSection);
    }
    showItems();
  }
  if (VControl::AllowNavigate) {
    if (VUIManager* layer = currentSceneControlLayer()) {
      registeControls(layer);
    }
    // Hidden after the layout read, which could otherwise make the second button visible again.
    m_pBtnBuy->setVisible(false);
    m_pBtnTefu->setVisible(false);
  }
}

void WBag::registeControls(VUIManager* layer) {
  layer->RegisterControl("closebag", m_pBtnClose.get());
  layer->RegisterControl("bagitem", m_pLvItems.get());
  layer->useLayout(kNavigateLayout);
}

// --- the item list ---------------------------------------------------------------------

bool WBag::isListed(const CLIENTITEM& item) const {
  if (item.m_btKind > kLargestListedType) {
    return false;
  }
  return !(UIConfig::verType == kPlatformBuild && std::strcmp(item.m_sName, kStarterPack) == 0);
}

void WBag::addItems(const CLIENTITEM* items, int n) {
  m_items.clear();
  // A null array or a count of 0 or less leaves the bag empty.
  for (int i = 0; items != nullptr && i < n; ++i) {
    if (isListed(items[i])) {
      m_items.push_back(items[i]);
    }
  }
  if (isVisible()) {
    // Showing the window again, rather than only redrawing, also repeats the layout check and the
    // control registration.
    setVisible(true);
  }
}

void WBag::announce(const CLIENTITEM& item, int count) {
  // A popup given through setPopup takes precedence over the shared one; with neither, the notice
  // is dropped.
  WGetTheProps* popup = m_pPopup.get() != nullptr ? m_pPopup.get() : WGetTheProps::shared();
  if (popup == nullptr) {
    return;
  }
  ADDITME notice;
  notice.iconId = item.m_wIconId;
  // At most 33 bytes are copied into the zeroed 34-byte name, so the last byte stays as
  // terminator.
  std::strncpy(notice.name, item.m_sName, sizeof notice.name - 1);
  notice.count = count;
  popup->setProps(notice);
}

void WBag::addItem(const CLIENTITEM& item) {
  // Records placed at 100 or above are not taken into the bag.
  if (item.m_btPlace >= kFirstForeignPlace) {
    return;
  }
  auto known = std::find_if(m_items.begin(), m_items.end(),
                            [&item](const CLIENTITEM& held) { return held.m_nItemId == item.m_nItemId; });
  if (known != m_items.end()) {
    // The gain is worked out before the old record is overwritten: a count going from 3 to 5
    // announces 2. Losses, and records with count mode 0, change silently.
    if (item.m_wCountMode != 0 && countOf(item) > countOf(*known)) {
      announce(item, countOf(item) - countOf(*known));
    }
    *known = item;
  } else {
    // A new record is kept even if isListed rejects it; showItems leaves it undrawn.
    m_items.push_back(item);
    announce(item, countOf(item));
  }
  redrawIfShown();
}

void WBag::updateItem(const CLIENTITEM& item) {
  auto known = std::find_if(m_items.begin(), m_items.end(),
                            [&item](const CLIENTITEM& held) { return held.m_nItemId == item.m_nItemId; });
  if (known == m_items.end()) {
    return;
  }
  if (item.m_wCountMode != 0 && countOf(item) > countOf(*known)) {
    announce(item, countOf(item) - countOf(*known));
  }
  *known = item;
  redrawIfShown();
}

void WBag::delItem(std::int64_t guid) {
  auto known =
      std::find_if(m_items.begin(), m_items.end(), [guid](const CLIENTITEM& held) { return held.m_nItemId == guid; });
  if (known == m_items.end()) {
    return;
  }
  m_items.erase(known);
  redrawIfShown();
}

// Empties the records only; a visible list keeps its cells until the next redraw.
void WBag::clearItems() { m_items.clear(); }

void WBag::redrawIfShown() {
  if (isVisible()) {
    showItems();
  }
}

// --- queries -----------------------------------------------------------------------------

const CLIENTITEM* WBag::findItem(std::int64_t guid) const {
  // The returned pointer goes into m_items, so adding, removing or redrawing can leave it dangling
  // or on another record.
  for (const CLIENTITEM& item : m_items) {
    if (item.m_nItemId == guid) {
      return &item;
    }
  }
  return nullptr;
}

std::int64_t WBag::getItemId(const std::string& name) const {
  for (const CLIENTITEM& item : m_items) {
    if (name == item.m_sName) {
      return item.m_nItemId;
    }
  }
  // 0 stands for "not held"; of several records with the name, the first one's id is returned.
  return 0;
}

bool WBag::haveItem(const std::string& name, int n) const {
  CommonLayout* common = CommonLayout::singleton();
  Player* me = PlayerManager::Singleton()->Myself();
  // The two currency names are answered from the player's balance, not from the records, and fail
  // without a player.
  if (common != nullptr && name == common->m_asGoldName[0]) {
    return me != nullptr && me->m_User.m_nGold >= n;
  }
  if (common != nullptr && name == common->m_asGoldName[1]) {
    return me != nullptr && me->m_User.m_nSilver >= n;
  }
  long long wanted = n;
  if (wanted <= 0) {
    return true;
  }
  for (const CLIENTITEM& item : m_items) {
    if (name != item.m_sName) {
      continue;
    }
    // Stacks of one name add up: wanting 5 with stacks of 3 and 4 leaves 2, then -2, which is
    // enough. A time-limited record counts as one because its count field holds an expiry time.
    wanted -= item.isTimeLimited() ? 1 : countOf(item);
    if (wanted <= 0) {
      return true;
    }
  }
  return false;
}

bool WBag::canUseItem(const CLIENTITEM* item) {
  if (item == nullptr) {
    return false;
  }
  return (item->m_btKind >= 1 && item->m_btKind <= kLastUsableType) || item->m_btKind == kUsableSpecialType;
}

void WBag::loadItemDesc() {
  ++m_nDescriptionLoads;
  std::string downloaded = platform::FileUtils::shared().getWritablePath() + kDescriptionFile;
  // The downloaded descriptions are used only if their version is above the shipped one and the
  // file exists.
  bool newer = UIConfig::itemDescNewVersion > UIConfig::kShippedItemDescVersion &&
               platform::FileUtils::shared().isFileExist(downloaded);
  platform::Ref<platform::Dictionary> descriptions =
      platform::PropertyList::readDictionary(newer ? downloaded : std::string(kDescriptionFile));
  // An unreadable download falls back to the shipped file. If that fails too, the descriptions are
  // null and itemDescription returns empty text.
  if (!descriptions && newer) {
    descriptions = platform::PropertyList::readDictionary(kDescriptionFile);
  }
  m_pDescriptions = descriptions;
}

std::string WBag::itemDescription(const std::string& name) const {
  return m_pDescriptions ? m_pDescriptions->string(name) : "";
}

std::string WBag::getItemNumByidx(int index) const {
  if (index < 0 || index >= static_cast<int>(m_items.size())) {
    return "";
  }
  const CLIENTITEM& item = m_items[static_cast<std::size_t>(index)];
  // The order of the cases matters: kinds up to 10 show a plain count before the time limit is
  // looked at.
  if (item.m_btKind <= kLastCountedType) {
    return "数量:" + std::to_string(countOf(item));
  }
  // For a time-limited record a nonzero count is the expiry time in seconds; 0 means it has not
  // been opened.
  if (item.isTimeLimited() && countOf(item) != 0) {
    return "有效期至:" + expiryText(countOf(item));
  }
  if (item.isTimeLimited()) {
    std::string duration;
    std::int32_t limit = limitOf(item);
    // The duration is stored negated, so a limit of -3600 passes 3600. INT32_MIN has no positive
    // counterpart and becomes INT32_MAX.
    TimeManager::LongTimeToStr(limit == INT32_MIN ? INT32_MAX : -limit, duration);
    return "未开启(有效期:" + duration + ")";
  }
  // Count mode 0 shows uses against the limit, such as 3/10.
  if (item.m_wCountMode == 0) {
    return "可用次数:" + std::to_string(countOf(item)) + "/" + std::to_string(limitOf(item));
  }
  return "数量:" + std::to_string(countOf(item));
}

void WBag::setPopup(WGetTheProps* popup) { m_pPopup = popup; }
