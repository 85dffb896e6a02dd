/*
 * Keeps the rooms and their opening hours in two parallel arrays and turns them into a grid of
 * dressed buttons. readFromPlist() fills m_btnSetup, setRoomCount() and then setRoomTime() fill
 * the arrays, and showRoomList() rebuilds the whole grid from both. Each button goes through
 * addRoomItem() for its place and setRoomItem() for its look, where m_btnSetup decides which
 * labels and pictures appear. autoGetRoomId() picks a room by the player's gold, and serves the
 * sort order, the badge and automatic entry alike. enterRoom() sends the request but leaves the
 * current room id to setCurRoomId().
 */
#include "Lobby/room/WRoomList.h"

#include <cstdio>
#include <optional>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/protocol/RoomMessages.h"
#include "ClientCore/text/CheckedFormat.h"
#include "ClientCore/text/NumberFormat.h"
#include "Lobby/hall/LayoutAnimation.h"
#include "Lobby/hall/SceneHall.h"
#include "Platform/actions/KeyframeAnimation.h"
#include "Platform/core/Log.h"
#include "Platform/storage/FileUtils.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelBMFont.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

namespace {

constexpr const char* kEnteringText = "正在进入，请稍后...";
constexpr const char* kNotOpenText = "房间尚未开放，敬请期待！";
constexpr const char* kNameFont = "Arial";
constexpr const char* kNavigateRooms = "Rooms";
constexpr int kLimitThreshold = 100000;
constexpr int kRateInTenThousands = 10000;
constexpr int kMinimumInThousands = 1000;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
constexpr float kFocusLift = 5.0f;

// A picture name from a layout format with one integer; a format that does
// not take exactly one integer names no picture.
std::string formatName(const std::string& format, int value) {
  std::optional<std::string> name = checkedFormatOf(format, value);
  if (!name) {
    platform::Log::write("WRoomList: the picture format does not take a number");
    return "";
  }
  return *name;
}

bool isOpenAllDay(const ROOMTIME& hours) {
  // Two spellings count as all day, 0 to 0 and 0 to kAllDay; the second is what setRoomCount() and
  // setRoomTime() fill in when no hours are given.
  return hours.m_nOpen == 0 && (hours.m_nClose == 0 || hours.m_nClose == ROOMTIME::kAllDay);
}

int myGold() {
  Player* myself = PlayerManager::Singleton()->Myself();
  // Without a player the gold counts as 0, and autoGetRoomId() then finds no room, since it
  // considers only minimums above 0.
  return myself != nullptr ? myself->m_User.m_nGold : 0;
}

void placeLabel(VLabelTTF* label, const BTNROOMITEMSETUP& item) {
  label->setPosition(item.pos);
  if (!item.fontName.empty()) {
    label->setFontName(item.fontName.c_str());
  }
  label->setAlignment(item.align);
  // A layout without a full size leaves the label's own size alone; setting a zero size would
  // replace it.
  if (item.size.width > 0 && item.size.height > 0) {
    label->setContentSize(item.size);
  }
  label->setColor(item.color);
  label->setCanTouch(false);
}

}  // namespace

WRoomList* WRoomList::create() { return platform::createAutoreleased<WRoomList>(); }

WRoomList::WRoomList() = default;
WRoomList::~WRoomList() = default;

bool WRoomList::init() {
  if (!VWindow::init()) {
    return false;
  }
  m_pListView = VListView::create();
  addChild(m_pListView.get());
  return true;
}

void WRoomList::loadBtnRoomItemSetup(platform::Dictionary* dict, const char* key, BTNROOMITEMSETUP& item) {
  platform::Dictionary* section = dict != nullptr ? dict->dictionary(key) : nullptr;
  // The reset comes before the check so that a second layout lacking this item clears the old
  // values and leaves exists false.
  item = BTNROOMITEMSETUP{};
  if (section == nullptr) {
    return;
  }
  item.exists = true;
  item.pos = section->point("pos").value_or(platform::Point{});
  item.size = section->size("size").value_or(platform::Size{});
  item.color = section->color("color").value_or(platform::Color3B{255, 255, 255});
  item.fontSize = static_cast<int>(section->integer("fontsize"));
  item.align = static_cast<int>(section->integer("align"));
  item.fontName = section->string("fontname");
}

void WRoomList::readFromPlist(platform::Dictionary* dict, const char* key) {
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  VWindow::readFromPlist(dict, key);
  m_pListView->readFromPlist(section, "list");
  platform::Dictionary* list = section->dictionary("list");
  // A null button section is passed on purpose: readButtonSetup() then resets the setup instead of
  // keeping that of an earlier layout.
  readButtonSetup(list != nullptr ? list->dictionary("btnRoom") : nullptr);
  // The focus mark is made only for D-pad navigation, so code that uses m_pAniRoom has to allow
  // for null.
  if (VControl::AllowNavigate) {
    m_pAniRoom = layoutanim::createFocusMark(section->dictionary("aniRoom"));
  }
}

void WRoomList::readButtonSetup(platform::Dictionary* button) {
  m_btnSetup = BTNROOMSETUP{};
  if (button == nullptr) {
    return;
  }
  loadBtnRoomItemSetup(button, "name", m_btnSetup.name);
  loadBtnRoomItemSetup(button, "rate", m_btnSetup.rate);
  loadBtnRoomItemSetup(button, "limit", m_btnSetup.limit);
  loadBtnRoomItemSetup(button, "imgRate", m_btnSetup.imgRate);
  loadBtnRoomItemSetup(button, "time", m_btnSetup.time);
  m_btnSetup.filename = button->string("filename");
  m_btnSetup.rateFont = button->string("ratefont");
  m_btnSetup.sImgRateFilename = button->string("sImgRateFilename");
  m_btnSetup.ccpHot = button->point("ccpHot").value_or(platform::Point{});
  m_btnSetup.hotFile = button->string("hotfile");
  m_btnSetup.hotBack = button->string("hotback");
  m_btnSetup.hotRecommend = button->string("hotRecommend");
  m_btnSetup.iconPath = button->string("iconPath");
  m_btnSetup.defIconPath = button->string("defIconPath");
  m_btnSetup.ccpIcon = button->point("ccpIcon").value_or(platform::Point{});
  m_btnSetup.roomFlagPath = button->string("roomFlagPath");
  m_btnSetup.ccpRoomFlag = button->point("ccpRoomFlag").value_or(platform::Point{});
  m_btnSetup.rateBMFontName = button->string("rateBMFontName");
}

// --- rooms and hours ---------------------------------------------------------------------

void WRoomList::setRoomCount(int count, const ROOMINFO* rooms) {
  // A refused count is handled as an empty list, so old rooms do not stay on show after bad input.
  if (count < 0 || (count > 0 && rooms == nullptr)) {
    platform::Log::write("room list: %d rooms refused", count);
    count = 0;
  }
  // The records are copied into the list's own array. Replacing them makes pointers obtained
  // earlier from getRoom() or getRoomTime() invalid, so these should not be kept across this call.
  m_aRooms.assign(rooms, rooms + count);
  // Both arrays must keep the length m_nRoomCount, because getRoomTime() checks its index against
  // that count alone. Hours go back to all day here, so setRoomTime() has to come after this call.
  m_aRoomTimes.assign(static_cast<std::size_t>(count), ROOMTIME{0, ROOMTIME::kAllDay});
  m_nRoomCount = count;
  // A hidden list builds nothing; setVisible(true) does it later.
  if (isVisible()) {
    showRoomList();
  }
}

// Goes by the number of rooms, not by count: with 5 rooms and 3 pairs, rooms 3 and 4 become all
// day, and pairs beyond the last room are ignored. Buttons are not rebuilt here, so new hours
// appear at the next showRoomList().
void WRoomList::setRoomTime(int count, const int pairs[][2]) {
  for (int i = 0; i < m_nRoomCount; ++i) {
    ROOMTIME& hours = m_aRoomTimes[static_cast<std::size_t>(i)];
    if (i < count && pairs != nullptr) {
      hours = ROOMTIME{pairs[i][0], pairs[i][1]};
    } else {
      hours = ROOMTIME{0, ROOMTIME::kAllDay};
    }
  }
}

const ROOMINFO* WRoomList::getRoom(int index) const {
  if (index < 0 || index >= m_nRoomCount) {
    return nullptr;
  }
  return &m_aRooms[static_cast<std::size_t>(index)];
}

const ROOMTIME* WRoomList::getRoomTime(int index) const {
  if (index < 0 || index >= m_nRoomCount) {
    return nullptr;
  }
  return &m_aRoomTimes[static_cast<std::size_t>(index)];
}

// Returns a position in m_aRooms, the first one if an id occurs twice. getRoom() turns kNoRoom
// into null, which lets the getters below chain the two calls without a check of their own.
int WRoomList::getRoomIndexByRoomId(int roomId) const {
  for (int i = 0; i < m_nRoomCount; ++i) {
    if (m_aRooms[static_cast<std::size_t>(i)].m_nRoomId == roomId) {
      return i;
    }
  }
  return kNoRoom;
}

int WRoomList::getRoomMingold(int roomId) const {
  const ROOMINFO* room = getRoom(getRoomIndexByRoomId(roomId));
  // An unknown room also gives 0, so a caller cannot tell it from a room whose minimum is 0.
  return room != nullptr ? room->m_nMinGold : 0;
}

int WRoomList::getRoomMaxgold(int roomId) const {
  const ROOMINFO* room = getRoom(getRoomIndexByRoomId(roomId));
  return room != nullptr ? room->m_nMaxGold : 0;
}

int WRoomList::getRoomRate(int roomId) const {
  const ROOMINFO* room = getRoom(getRoomIndexByRoomId(roomId));
  return room != nullptr ? room->m_nRate : 0;
}

// --- choosing and entering ------------------------------------------------------------------

int WRoomList::autoGetRoomId() const {
  // Held as double because the factor is 1.5; the product is then also computed in double and
  // cannot overflow an int.
  double gold = myGold();
  int best = 0;
  int chosen = kNoRoom;
  for (const ROOMINFO& room : m_aRooms) {
    // With 15000 gold, a minimum of 10000 needs exactly 15000 and qualifies, while 12000 needs
    // 18000 and does not. The strict comparison with best means that the first of equal minimums
    // wins and that a room with minimum 0 is never picked.
    if (room.m_nMinGold > best && gold >= room.m_nMinGold * kAffordFactor) {
      best = room.m_nMinGold;
      chosen = room.m_nRoomId;
    }
  }
  return chosen;
}

int WRoomList::autoEnterRoom() {
  int roomId = autoGetRoomId();
  // Room id 0 is valid; only the negative kNoRoom stops the entry. The id is returned even when
  // enterRoom() sends nothing because the player is already in that room.
  if (roomId >= 0) {
    enterRoom(roomId);
  }
  return roomId;
}

void WRoomList::enterRoom(int roomId) {
  if (roomId == m_nCurRoomId) {
    return;
  }
  Packets::CSEnterRoom request;
  // The packet field has 16 bits, so room ids must lie within 0 to 65535.
  request.m_wRoomId = static_cast<std::uint16_t>(roomId);
  NetManager::SendPacket(&request);
  CommonLayout::singleton()->showWaiting(kEnteringText, true);
  // Records the room last asked for; it is set when the request goes out, without waiting for an
  // answer.
  m_nLastRoomId = roomId;
}

void WRoomList::onBtnRoomClick(VControl* sender, platform::Point) {
  int index = sender != nullptr ? sender->getTag() : kNoRoom;
  const ROOMINFO* room = getRoom(index);
  if (room == nullptr) {
    CommonLayout::singleton()->m_pMsgBox->showMsg(kNotOpenText, true, false);
    return;
  }
  enterRoom(room->m_nRoomId);
}

// --- the buttons ---------------------------------------------------------------------------------

void WRoomList::setVisible(bool visible) {
  // Repeated calls with the same value stop here, so showing a list that is already visible does
  // not rebuild it.
  if (visible == isVisible()) {
    return;
  }
  VWindow::setVisible(visible);
  if (visible) {
    showRoomList();
  }
}

void WRoomList::visit() {
  if (!isVisible()) {
    return;
  }
  VWindow::visit();
}

void WRoomList::showRoomList() {
  if (VControl::AllowNavigate) {
    // One focus mark serves all buttons, so it is detached before clean() removes the button it
    // may be on.
    layoutanim::detachFocusMark(m_pAniRoom.get());
  }
  m_pListView->clean();
  // The row holds plain pointers to buttons of the list just cleaned, so none may be carried over
  // into the new build.
  m_navigateRow.clear();
  // An empty ratefont switches off the move to the front, and the rooms then keep the order in
  // which they came.
  int chosen = m_btnSetup.rateFont.empty() ? kNoRoom : autoGetRoomId();
  // Counts places in the grid, not positions in m_aRooms. If the third of three rooms is chosen,
  // it takes place 0, and the first and second take 1 and 2.
  int index = 0;
  const ROOMINFO* first = getRoom(getRoomIndexByRoomId(chosen));
  if (first != nullptr) {
    addRoomItem(index++, first, getRoomTime(getRoomIndexByRoomId(chosen)));
  }
  for (int i = 0; i < m_nRoomCount; ++i) {
    const ROOMINFO* room = getRoom(i);
    // Both pointers come from m_aRooms, so comparing addresses finds the room already placed. With
    // none chosen, first is null and no room is skipped.
    if (room == first) {
      continue;
    }
    addRoomItem(index++, room, getRoomTime(i));
  }
  // addRoomItem() hands over a row only when the next one starts, so the last row, full or not,
  // has to be handed over here.
  flushNavigateRow();
  m_pListView->resize();
  if (VControl::AllowNavigate) {
    VUIManager* layer = SceneHall::singleton()->controlLayer();
    layer->RegisterControl(kSection, m_pListView.get());
    layer->useLayout(kNavigateRooms);
  }
}

// Expects indexes counted up from 0 without gaps, because the first index of a row creates the row
// item that the others look up.
void WRoomList::addRoomItem(int index, const ROOMINFO* room, const ROOMTIME* hours) {
  int columns = m_pListView->getColumnCount();
  // Also guards the division and remainder below against zero.
  if (columns <= 0) {
    platform::Log::write("WRoomList::addRoomItem the list has no columns");
    return;
  }
  // With 3 columns, index 3 opens row 1, and indexes 4 and 5 join it.
  int row = index / columns;
  VListItem* item = nullptr;
  if (index % columns == 0) {
    flushNavigateRow();
    item = VListItem::create();
    // A row without a picture takes the list's width and row height, so that
    // a touch on any of its buttons reaches it.
    item->setContentSize(platform::Size{m_pListView->getContentSize().width, m_pListView->getItemHeight()});
    // The row number doubles as the item's tag, by which the later buttons of the row find it
    // again.
    m_pListView->addChild(item, 0, row);
  } else {
    item = dynamic_cast<VListItem*>(m_pListView->getChildByTag(row));
    if (item == nullptr) {
      platform::Log::write("WRoomList::addRoomItem no item ");
      return;
    }
  }
  VButton* button = VButton::create();
  setRoomItem(button, room, hours, true);
  item->addSubitem(button, index);
  button->setTag(room->m_nRoomId);
  if (VControl::AllowNavigate) {
    button->setPosition(button->getPositionX(), button->getPositionY() + kFocusLift);
    // Without a mark there is nothing to show or hide, so the focus callbacks are left unset; the
    // button still joins the navigation row.
    if (m_pAniRoom) {
      button->m_pfnOnFocusOn = VSenderCallback(this, &WRoomList::onRoomFocusOn);
      button->m_pfnOnFocusOff = VSenderCallback(this, &WRoomList::onRoomFocusOff);
    }
    m_navigateRow.push_back(button);
  }
}

void WRoomList::flushNavigateRow() {
  // The check keeps empty rows out of the navigation, as at the very first button or when D-pad
  // navigation is off.
  if (!m_navigateRow.empty()) {
    m_pListView->addNavigateItem(m_navigateRow);
    m_navigateRow.clear();
  }
}

void WRoomList::onRoomFocusOn(VControl* sender) { layoutanim::showFocusMark(m_pAniRoom.get(), sender); }

void WRoomList::onRoomFocusOff(VControl*) { layoutanim::hideFocusMark(m_pAniRoom.get()); }

std::string WRoomList::roomPicture(const ROOMINFO* room) const {
  if (!m_btnSetup.iconPath.empty()) {
    std::string own = formatName(m_btnSetup.iconPath, room->m_nRoomId);
    // The file is checked first, so a room without a picture of its own falls back to the default
    // icon.
    if (!own.empty() && platform::FileUtils::shared().isFileExist(own)) {
      return own;
    }
  }
  return m_btnSetup.defIconPath;
}

void WRoomList::setRoomItem(VButton* button, const ROOMINFO* room, const ROOMTIME* hours, bool withBadges) {
  if (button == nullptr || room == nullptr) {
    return;
  }
  std::string picture = roomPicture(room);
  button->setFileName(picture.c_str());
  if (VControl::AllowNavigate && m_pAniRoom) {
    // The focused picture equals the normal one, since the focus mark already shows which button
    // is selected.
    button->setFocusFileName(picture.c_str());
  }
  button->setTag(room->m_nRoomId);
  addNameItem(button, room);
  addRateItem(button, room);
  addLimitItem(button, room);
  if (withBadges) {
    addBadges(button, room);
  }
  // Null hours simply leave out the time label, so callers that have none can pass null.
  if (hours != nullptr) {
    addTimeItem(button, hours);
  }
  button->setOnTouches<WRoomList>(this, nullptr, nullptr, &WRoomList::onBtnRoomClick);
}

void WRoomList::addNameItem(VButton* button, const ROOMINFO* room) {
  const BTNROOMITEMSETUP& item = m_btnSetup.name;
  if (!item.exists) {
    return;
  }
  VLabelTTF* label = VLabelTTF::create(room->m_sName, kNameFont, item.fontSize);
  placeLabel(label, item);
  button->addChild(label);
}

void WRoomList::addRateItem(VButton* button, const ROOMINFO* room) {
  // The rate picture is independent of the text below, so a button may have either, both or
  // neither. A one-character file name counts as none.
  if (m_btnSetup.sImgRateFilename.size() > 1) {
    VImage* picture = VImage::create();
    picture->loadImage(m_btnSetup.sImgRateFilename.c_str());
    picture->setPosition(m_btnSetup.imgRate.pos);
    picture->setCanTouch(false);
    button->addChild(picture);
  }
  const BTNROOMITEMSETUP& item = m_btnSetup.rate;
  char text[64];
  // A bitmap font takes precedence: once it is named, the ratefont variants below are not reached.
  if (!m_btnSetup.rateBMFontName.empty()) {
    if (room->m_nRate < kRateInTenThousands) {
      std::snprintf(text, sizeof text, "%d", room->m_nRate);
    } else {
      // Whole division drops the rest: 9999 is shown in full, while 25000 becomes "2W".
      std::snprintf(text, sizeof text, "%dW", room->m_nRate / kRateInTenThousands);
    }
    VLabelBMFont* label = VLabelBMFont::create(text, m_btnSetup.rateBMFontName.c_str(), item.fontSize);
    label->setPosition(item.pos);
    label->setCanTouch(false);
    button->addChild(label);
    return;
  }
  // The length of ratefont selects the text, and its content is not used as a font name: two or
  // more bytes show the rate, exactly one shows the minimum gold, and empty shows nothing.
  if (m_btnSetup.rateFont.size() > 1) {
    std::snprintf(text, sizeof text, "倍率：%d", room->m_nRate);
  } else if (m_btnSetup.rateFont.size() == 1) {
    if (room->m_nMinGold <= kMinimumInThousands) {
      std::snprintf(text, sizeof text, "最少携带:%d", room->m_nMinGold);
    } else {
      // Only amounts above 1000 are shortened, again without the rest: 1000 stays "1000" and 2500
      // becomes "2K".
      std::snprintf(text, sizeof text, "最少携带:%dK", room->m_nMinGold / kMinimumInThousands);
    }
  } else {
    return;
  }
  VLabelTTF* label = VLabelTTF::create(text, kNameFont, item.fontSize);
  placeLabel(label, item);
  button->addChild(label);
}

void WRoomList::addLimitItem(VButton* button, const ROOMINFO* room) {
  const BTNROOMITEMSETUP& item = m_btnSetup.limit;
  if (!item.exists) {
    return;
  }
  std::string low = formatNumW(room->m_nMinGold, kLimitThreshold, false);
  std::string caption;
  // Rooms without an upper limit get the "and above" wording, so their m_nMaxGold is never
  // printed.
  if (room->hasUpperLimit()) {
    caption = "(" + low + "-" + formatNumW(room->m_nMaxGold, kLimitThreshold, false) + "进入)";
  } else {
    caption = "(" + low + "以上进入)";
  }
  VLabelTTF* label = VLabelTTF::create(caption.c_str(), kNameFont, item.fontSize);
  placeLabel(label, item);
  button->addChild(label);
}

void WRoomList::addBadges(VButton* button, const ROOMINFO* room) {
  // hotRecommend switches the whole badge on: if it is empty, the hot badge is not shown either,
  // even when hotback is set.
  if (!m_btnSetup.hotRecommend.empty()) {
    std::string badge;
    // The recommended badge wins over the hot one when both apply. The choice is worked out anew
    // for each button, so the cost of a rebuild grows with the square of the room count.
    if (room->m_nRoomId == autoGetRoomId()) {
      badge = m_btnSetup.hotRecommend;
    } else if (room->isHot()) {
      badge = m_btnSetup.hotBack;
    }
    VImage* picture = VImage::create();
    picture->setCenter(false);
    if (!badge.empty()) {
      picture->loadImage(badge.c_str());
    }
    picture->setPosition(m_btnSetup.ccpHot);
    picture->setCanTouch(false);
    button->addChild(picture);
  }
  if (!m_btnSetup.roomFlagPath.empty()) {
    std::string flag = formatName(m_btnSetup.roomFlagPath, room->m_btFlagPicture);
    VImage* picture = VImage::create();
    // A missing flag file leaves the picture without an image; it is still added to the button.
    if (!flag.empty() && platform::FileUtils::shared().isFileExist(flag)) {
      picture->loadImage(flag.c_str());
    }
    picture->setPosition(m_btnSetup.ccpRoomFlag);
    picture->setCanTouch(false);
    button->addChild(picture);
  }
}

void WRoomList::addTimeItem(VButton* button, const ROOMTIME* hours) {
  if (isOpenAllDay(*hours)) {
    return;
  }
  char text[32];
  // Hours are stored as seconds from midnight and shown to the minute, padded to two digits: 34200
  // and 79200 give "09:30-22:00". Odd seconds are dropped.
  std::snprintf(text, sizeof text, "%.2d:%.2d-%.2d:%.2d", hours->m_nOpen / kSecondsPerHour,
                (hours->m_nOpen % kSecondsPerHour) / kSecondsPerMinute, hours->m_nClose / kSecondsPerHour,
                (hours->m_nClose % kSecondsPerHour) / kSecondsPerMinute);
  const BTNROOMITEMSETUP& item = m_btnSetup.time;
  VLabelTTF* label = VLabelTTF::create(text, kNameFont, item.fontSize);
  placeLabel(label, item);
  button->addChild(label);
}
