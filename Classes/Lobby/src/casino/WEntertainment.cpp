/*
 * Loads a list of casino entries from XML, shows them as a grid of tappable items and opens what
 * an entry stands for. loadCasinosInfo takes the list from a fresh cache file or requests it over
 * HTTP, and both ways end in loadCasinosInfoFromXML, which fills and sorts m_vCasinos. Showing the
 * window rebuilds the grid from that vector, with makeItem choosing the control by class and
 * dressItem adding name and badge. Items carry their entry's posid, which onBtnCasinoClicked uses
 * to find the entry again. The layout has to be read before loading, since it supplies the list
 * address.
 */
#include "Lobby/casino/WEntertainment.h"

#include <tinyxml.h>

#include <algorithm>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "ClientCore/text/FileAPI.h"
#include "ClientCore/text/NumberFormat.h"
#include "ClientCore/text/XmlText.h"
#include "ClientCore/time/TimeManager.h"
#include "Lobby/casino/WebAddress.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/match/WMatchInfo.h"
#include "Lobby/match/WMatchList.h"
#include "Lobby/room/WRoomList.h"
#include "Platform/actions/KeyframeAnimation.h"
#include "Platform/actions/KeyframeData.h"
#include "Platform/core/Log.h"
#include "Platform/host/Host.h"
#include "Platform/http/HttpClient.h"
#include "Platform/storage/FileUtils.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

namespace {

constexpr const char* kNameFont = "Arial";
constexpr const char* kNavigateCasino = "Entertainments";
constexpr const char* kRegisteredList = "minigamelist";
constexpr const char* kPicturePrefix = "actpic";
// With this verType, makeItem builds no items for mini-game and web page entries; matches and
// rooms still appear.
constexpr int kVerTypeAndGame = 7;
constexpr float kFocusLift = 5.0f;

// The game id is part of the key, as it is of the cache file's name, so different games keep
// separate lists and times.
std::string saveTimeKey() { return "casinolist_time" + std::to_string(UIConfig::kGameId); }

// An element's text; an empty or missing element reads as "".
std::string itemText(TiXmlElement* entry, const char* name) {
  const char* text = getXmlItemText(entry, name);
  return text != nullptr ? text : "";
}

int itemNumber(TiXmlElement* entry, const char* name) { return strToInt(itemText(entry, name).c_str()); }

}  // namespace

WEntertainment* WEntertainment::create() { return platform::createAutoreleased<WEntertainment>(); }

WEntertainment::WEntertainment() = default;

WEntertainment::~WEntertainment() = default;

bool WEntertainment::init() {
  // Created here once; the layout and grid code below use it without a null check, so init has to
  // run before them.
  m_pListView = VListView::create();
  addChild(m_pListView.get());
  return VWindow::init();
}

std::string WEntertainment::cachePath() {
  return platform::FileUtils::shared().getWritablePath() + "casinolist" + std::to_string(UIConfig::kGameId) + ".xml";
}

void WEntertainment::readFromPlist(platform::Dictionary* dict, const char* key) {
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  VWindow::readFromPlist(dict, key);
  m_pListView->readFromPlist(section, "list");
  platform::Dictionary* list = section->dictionary("list");
  // Everything under btnCasino is optional. Without it the item setup keeps the values it already
  // had.
  platform::Dictionary* button = list != nullptr ? list->dictionary("btnCasino") : nullptr;
  if (button != nullptr) {
    loadBtnCasinoItemSetup(button, "name", &m_btnSetup.name);
    loadBtnCasinoItemSetup(button, "rate", &m_btnSetup.rate);
    loadBtnCasinoItemSetup(button, "limit", &m_btnSetup.limit);
    m_btnSetup.hotback = button->string("hotback");
    m_btnSetup.hotRecommend = button->string("hotRecommend");
    m_btnSetup.ccpHot = button->point("ccpHot").value_or(platform::Point{});
  }
  m_sXmlUrl = section->string("xmlurl");
  platform::Dictionary* animation = section->dictionary("aniRoom");
  // The focus animation is made only for key navigation. Without it m_pAniRoom stays null, which
  // the code below tests before each use.
  if (!VControl::AllowNavigate || animation == nullptr) {
    return;
  }
  platform::KeyframeCache::shared().addFile(animation->string("csbFile"));
  m_pAniRoom = platform::KeyframeAnimation::create(animation->string("name"));
  if (m_pAniRoom) {
    m_pAniRoom->setPosition(animation->point("pos").value_or(platform::Point{}));
    // Stays hidden and without a parent until an item gains focus.
    m_pAniRoom->setVisible(false);
  }
}

// Resets the setup first, so a second layout leaves nothing behind from the first, and then fills
// in what the layout names. A missing section leaves present at its default.
void WEntertainment::loadBtnCasinoItemSetup(platform::Dictionary* dict, const char* name, BTNCASINOITEMSETUP* setup) {
  if (setup == nullptr) {
    return;
  }
  *setup = BTNCASINOITEMSETUP{};
  platform::Dictionary* item = dict != nullptr ? dict->dictionary(name) : nullptr;
  if (item == nullptr) {
    return;
  }
  setup->present = true;
  // An empty position keeps the default from the reset, while a text that is there but does not
  // parse becomes a zero point. Size and color follow the same pattern.
  if (!item->string("pos").empty()) {
    setup->pos = item->point("pos").value_or(platform::Point{});
  }
  if (!item->string("size").empty()) {
    setup->size = item->size("size").value_or(platform::Size{});
  }
  if (!item->string("color").empty()) {
    setup->color = platform::parseColor(item->string("color")).value_or(platform::Color3B{});
  }
  if (!item->string("fontsize").empty()) {
    setup->fontSize = static_cast<int>(item->integer("fontsize"));
  }
  setup->align = static_cast<int>(item->integer("align"));
}

// --- loading -------------------------------------------------------------------

void WEntertainment::loadCasinosInfo() {
  long long now = static_cast<long long>(TimeManager::singleton()->GetANSITime());
  // A time that was never saved reads as 0 and gives a huge age, so the list is requested. A saved
  // time later than the present, after the clock was set back, gives a negative age, which the
  // check below rejects too.
  long long age = now - UIConfig::readInt(saveTimeKey().c_str(), 0);
  // The cache file is read only when its age fits. If it is missing or unreadable, the code falls
  // through to the request.
  if (age >= 0 && age < kCacheSeconds && loadCache()) {
    return;
  }
  if (m_sXmlUrl.empty()) {
    platform::Log::write("WEntertainment: the layout names no list address");
    return;
  }
  bool queued = platform::HttpClient::shared().get(
      m_sXmlUrl, kRequestTag, platform::HttpCallback(this, &WEntertainment::onHttpGetCasinoCompleted));
  if (!queued) {
    platform::Log::write("WEntertainment: the list request could not be sent");
  }
}

// False means the caller should ask the server: the file could not be read, did not parse or has
// no root element.
bool WEntertainment::loadCache() {
  std::optional<std::string> text = platform::FileUtils::shared().readFile(cachePath());
  if (!text) {
    return false;
  }
  TiXmlDocument document;
  document.Parse(text->c_str());
  if (document.Error() || document.RootElement() == nullptr) {
    return false;
  }
  loadCasinosInfoFromXML(&document);
  return true;
}

void WEntertainment::onHttpGetCasinoCompleted(const platform::HttpResponse& response) {
  // A failed request returns before anything is touched, so the entries already loaded stay in
  // use.
  if (!response.succeeded()) {
    platform::Log::write("WEntertainment: the list request failed (%d)", response.status);
    return;
  }
  TiXmlDocument document;
  document.Parse(response.body.c_str());
  std::string path = cachePath();
  // A negative result means the write failed. The time is saved only after a successful write, so
  // it does not vouch for a file that was not stored.
  if (FileAPI::writeStrToFile(path.c_str(), response.body.data(), static_cast<unsigned>(response.body.size())) < 0) {
    platform::Log::write("WEntertainment: the list could not be cached");
  } else {
    UIConfig::writeInt(saveTimeKey().c_str(), static_cast<int>(TimeManager::singleton()->GetANSITime()));
    UIConfig::flush();
  }
  loadCasinosInfoFromXML(&document);
}

bool WEntertainment::loadCasinosInfoFromXML(TiXmlDocument* document) {
  TiXmlElement* root = document != nullptr ? document->RootElement() : nullptr;
  if (root == nullptr) {
    return false;
  }
  // The old entries are dropped only once the new document is known to hold at least one, so a
  // list without entries leaves the present one in place.
  TiXmlElement* entry = root->FirstChildElement("pos");
  if (entry != nullptr) {
    m_vCasinos.clear();
  }
  // Only the first entry is looked up by name; the walk then takes every following sibling
  // element, whatever it is called.
  for (; entry != nullptr; entry = entry->NextSiblingElement()) {
    auto info = std::make_unique<CASINOINFO>();
    info->posid = itemNumber(entry, "posid");
    info->sname = itemText(entry, "sname");
    info->classid = itemNumber(entry, "classid");
    info->detail = itemText(entry, "detail");
    info->status = itemNumber(entry, "status");
    info->pic = itemText(entry, "pic");
    // Pictures are requested while the list loads, so that they can be on disk by the time the
    // grid is built.
    fetchPicture(*info);
    m_vCasinos.push_back(std::move(info));
  }
  // Sorts by posid, and entries with equal posid keep the document's order: 3, 1, 3 becomes 1, 3,
  // 3 with the two 3s in their old sequence.
  std::stable_sort(m_vCasinos.begin(), m_vCasinos.end(), &WEntertainment::casinoPosSort);
  m_bLoaded = true;
  return true;
}

// Skips an address that yields no local path and a picture that is already on disk, so a picture
// is not downloaded again with every list.
void WEntertainment::fetchPicture(const CASINOINFO& entry) {
  std::string path = CommonLayout::getLocalPathByUrl(entry.pic.c_str(), kPicturePrefix);
  if (path.empty() || platform::FileUtils::shared().isFileExist(path)) {
    return;
  }
  CommonLayout::singleton()->loadImgFromUrl(entry.pic.c_str());
}

bool WEntertainment::casinoPosSort(const std::unique_ptr<CASINOINFO>& a, const std::unique_ptr<CASINOINFO>& b) {
  // Has to stay a strict comparison: with <= two equal entries would each come before the other,
  // which the sort does not allow.
  return a->posid < b->posid;
}

// --- the grid ------------------------------------------------------------------

void WEntertainment::setVisible(bool visible) {
  // Repeating the current state does nothing, so the grid is not rebuilt for a window that is
  // already shown.
  if (visible == isVisible()) {
    return;
  }
  // The base call comes first because addCasinoItem asks isVisible() before it registers the list
  // for navigation.
  VWindow::setVisible(visible);
  if (!visible) {
    return;
  }
  addCasinoItem();
  CommonLayout::singleton()->hideMiniGameWindows();
}

void WEntertainment::addCasinoItem() {
  // The animation may still hang on an item of the old grid, so it is detached before the list is
  // cleaned.
  if (VControl::AllowNavigate && m_pAniRoom && m_pAniRoom->getParent() != nullptr) {
    m_pAniRoom->removeFromParent(false);
  }
  m_pListView->clean();
  int columns = m_pListView->getColumnCount();
  // Also protects the remainder below from a division by zero.
  if (columns <= 0) {
    platform::Log::write("WEntertainment: the list has no columns");
    return;
  }
  VListItem* row = nullptr;
  std::vector<VControl*> navigation;
  int rows = 0;
  for (std::size_t i = 0; i < m_vCasinos.size(); ++i) {
    // Rows follow the index in m_vCasinos, not the number of items made. With 3 columns, rows
    // begin at 0, 3 and 6; if entry 4 gives no item, its row holds just 3 and 5.
    if (static_cast<int>(i) % columns == 0) {
      // Made when its first item comes, so that a run of skipped entries
      // leaves no empty row.
      row = nullptr;
    }
    const CASINOINFO& entry = *m_vCasinos[i];
    VControl* item = makeItem(entry);
    if (item == nullptr) {
      continue;
    }
    if (row == nullptr) {
      // A new row closes the navigation line of the one before; the last line is added after the
      // loop.
      if (!navigation.empty()) {
        m_pListView->addNavigateItem(navigation);
        navigation.clear();
      }
      row = VListItem::create();
      row->setContentSize(platform::Size{m_pListView->getContentSize().width, m_pListView->getItemHeight()});
      m_pListView->addChild(row, 0, rows++);
    }
    row->addSubitem(item, static_cast<int>(i));
    // The link back to the entry: onBtnCasinoClicked compares this value with posid, so both
    // places have to use the same field.
    item->setUserValue(entry.posid);
    if (VControl::AllowNavigate) {
      item->setPosition(item->getPositionX(), item->getPositionY() + kFocusLift);
      if (m_pAniRoom) {
        // The focus handlers are set only when there is an animation to move between the items.
        item->m_pfnOnFocusOn = VSenderCallback(this, &WEntertainment::setRoomFocusWithAniOn);
        item->m_pfnOnFocusOff = VSenderCallback(this, &WEntertainment::setRoomFocusWithAniOff);
      }
      navigation.push_back(item);
    }
    dressItem(item, entry);
  }
  if (!navigation.empty()) {
    m_pListView->addNavigateItem(navigation);
  }
  m_pListView->resize();
  if (isVisible() && VControl::AllowNavigate) {
    // The list is registered under its name before the navigation layout is switched on.
    VUIManager* layer = SceneHall::singleton()->controlLayer();
    layer->RegisterControl(kRegisteredList, m_pListView.get());
    layer->useLayout(kNavigateCasino);
  }
}

// Null means the entry gets no place in the grid: its match or room is unknown, its class is not
// handled, or this verType leaves it out. The meaning of detail depends on the class, here a match
// id or a room id.
VControl* WEntertainment::makeItem(const CASINOINFO& entry) {
  switch (entry.classid) {
    case CASINOINFO::CLASS_MATCH: {
      SceneHall* hall = SceneHall::singleton();
      TITLEMATCHINFO* match =
          hall->matchList()->getTitleMatchInfo(static_cast<std::uint16_t>(strToInt(entry.detail.c_str())));
      if (match == nullptr) {
        return nullptr;
      }
      VImage* image = VImage::create();
      hall->matchList()->setMatchItem(image, match);
      image->setOnTouches<WEntertainment>(this, nullptr, nullptr, &WEntertainment::onBtnCasinoClicked);
      return image;
    }
    case CASINOINFO::CLASS_MINIGAME:
    case CASINOINFO::CLASS_WEBPAGE: {
      if (UIConfig::verType == kVerTypeAndGame) {
        return nullptr;
      }
      VButton* button = VButton::create(this, &WEntertainment::onBtnCasinoClicked);
      // Uses the same address and prefix as fetchPicture, so both arrive at the same local path.
      std::string picture = CommonLayout::getLocalPathByUrl(entry.pic.c_str(), kPicturePrefix);
      button->setFileName(picture.c_str());
      // With the animation marking the focus, the focused button keeps its normal picture.
      if (m_pAniRoom) {
        button->setFocusFileName(picture.c_str());
      }
      return button;
    }
    case CASINOINFO::CLASS_ROOM: {
      WRoomList* rooms = SceneHall::singleton()->roomList();
      int index = rooms->getRoomIndexByRoomId(strToInt(entry.detail.c_str()));
      const ROOMINFO* room = rooms->getRoom(index);
      // This one check covers an unknown room id as well, since the index from the lookup goes
      // straight to getRoom.
      if (room == nullptr) {
        return nullptr;
      }
      VButton* button = VButton::create();
      rooms->setRoomItem(button, room, rooms->getRoomTime(index), true);
      // The room button is created without a handler, so its tap is connected here and ends in the
      // same method as the other items.
      button->setOnTouches<WEntertainment>(this, nullptr, nullptr, &WEntertainment::onBtnCasinoClicked);
      return button;
    }
    default:
      return nullptr;
  }
}

void WEntertainment::dressItem(VControl* item, const CASINOINFO& entry) {
  const BTNCASINOITEMSETUP& name = m_btnSetup.name;
  // A size of zero or less falls back to 20, so the name stays readable if the layout gives none.
  VLabelTTF* label = VLabelTTF::create(entry.sname.c_str(), kNameFont, name.fontSize > 0 ? name.fontSize : 20);
  label->setPosition(name.pos);
  label->setColor(name.color);
  label->setAlignment(name.align);
  label->setContentSize(name.size);
  // The label lies on top of the item and must not take the tap meant for it; the same goes for
  // the badge.
  label->setCanTouch(false);
  item->addChild(label);
  // Stays null for a status other than hot or recommended. A badge that the layout leaves empty is
  // skipped as well.
  const std::string* badge = nullptr;
  if (entry.status == CASINOINFO::STATUS_HOT) {
    badge = &m_btnSetup.hotback;
  } else if (entry.status == CASINOINFO::STATUS_RECOMMEND) {
    badge = &m_btnSetup.hotRecommend;
  }
  if (badge != nullptr && !badge->empty()) {
    VImage* picture = VImage::create();
    picture->loadImage(badge->c_str());
    picture->setPosition(m_btnSetup.ccpHot);
    picture->setCanTouch(false);
    item->addChild(picture);
  }
}

// --- taps and mini-games -------------------------------------------------------

void WEntertainment::onBtnCasinoClicked(VControl* sender, platform::Point) {
  if (sender == nullptr) {
    return;
  }
  // Searches by posid because the list can be reloaded while old items are still on screen; a tap
  // on an entry that is gone then finds nothing. The loop runs to the end, so among equal posids
  // the last entry counts.
  const CASINOINFO* entry = nullptr;
  for (const auto& info : m_vCasinos) {
    if (info->posid == sender->getUserValue()) {
      entry = info.get();
    }
  }
  if (entry == nullptr) {
    return;
  }
  // A match id, a mini-game number or a room id, depending on the class. For a web page detail is
  // the address itself and this number is not used.
  int number = strToInt(entry->detail.c_str());
  switch (entry->classid) {
    case CASINOINFO::CLASS_MATCH:
      WMatchInfo::singleton()->showMatchInfo(number, true, false);
      break;
    case CASINOINFO::CLASS_MINIGAME:
      openMiniGame(number);
      break;
    case CASINOINFO::CLASS_ROOM:
      SceneHall::singleton()->roomList()->enterRoom(number);
      break;
    case CASINOINFO::CLASS_WEBPAGE:
      // The address comes from the downloaded list, so it goes to the browser only after it has
      // passed this check.
      if (!isWebAddress(entry->detail)) {
        platform::Log::write("WEntertainment: an entry's page is not a web address");
        break;
      }
      platform::Host::current().WebBrowser(entry->detail, entry->sname, true);
      break;
    default:
      break;
  }
}

// A number that is neither of these two opens nothing.
void WEntertainment::openMiniGame(int number) {
  if (number == MINIGAME_TIGER) {
    CommonLayout::singleton()->showTiger();
  } else if (number == MINIGAME_BLACKJACK) {
    CommonLayout::singleton()->showBlackJack();
  }
}

// Either flag is enough to turn mini-games off for haveMiniGame and playMiniGame; the grid and its
// taps do not ask here.
bool WEntertainment::miniGamesOff() const { return UIConfig::closeTheCasino || UIConfig::auditing; }

// Tells whether the loaded list offers this mini-game. MINIGAME_ANY accepts the first mini-game
// entry, and an empty list gives false.
bool WEntertainment::haveMiniGame(int number) const {
  if (miniGamesOff()) {
    return false;
  }
  for (const auto& entry : m_vCasinos) {
    if (entry->classid == CASINOINFO::CLASS_MINIGAME &&
        (number == MINIGAME_ANY || strToInt(entry->detail.c_str()) == number)) {
      return true;
    }
  }
  return false;
}

// Opens the first matching entry in posid order. With entries for numbers 2 and then 1,
// MINIGAME_ANY opens 2 and asking for 1 opens 1; without a match nothing happens.
void WEntertainment::playMiniGame(int number) {
  if (miniGamesOff()) {
    return;
  }
  for (const auto& entry : m_vCasinos) {
    if (entry->classid != CASINOINFO::CLASS_MINIGAME) {
      continue;
    }
    int own = strToInt(entry->detail.c_str());
    if (number == MINIGAME_ANY || own == number) {
      // Passes the entry's own number, because the requested one may be MINIGAME_ANY, which names
      // no particular game.
      openMiniGame(own);
      return;
    }
  }
}

void WEntertainment::setRoomFocusWithAniOn(VControl* control) {
  if (!m_pAniRoom || control == nullptr) {
    return;
  }
  // One animation serves the whole grid and can have one parent at a time, so it leaves the old
  // item before it joins the new one.
  if (m_pAniRoom->getParent() != nullptr) {
    m_pAniRoom->removeFromParent(false);
  }
  control->addChild(m_pAniRoom.get());
  m_pAniRoom->setVisible(true);
  m_pAniRoom->play(0);
}

// Takes the animation off whichever item holds it, without looking at the sender. The old item's
// focus-off therefore has to come before the new item's focus-on, or the new one would lose its
// animation.
void WEntertainment::setRoomFocusWithAniOff(VControl*) {
  if (!m_pAniRoom) {
    return;
  }
  m_pAniRoom->setVisible(false);
  m_pAniRoom->stop();
  if (m_pAniRoom->getParent() != nullptr) {
    m_pAniRoom->removeFromParent(false);
  }
}
