/*
 * Builds one lobby scene on first use, with a back window that holds the room chooser, which in
 * turn holds the room list. Room data and room entries are passed on to that list, and rates are
 * read back from it. The pointers to these windows are set in initialize, which singleton runs
 * before it hands the scene out, so the room calls rely on the scene having come from there.
 */
#include "Pending/SceneHall.h"

#include "AppFrame/config/UIConfig.h"
#include "Lobby/room/WChooseRoom.h"
#include "Lobby/room/WRoomList.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/windows/VWindow.h"

namespace {
constexpr int kChooserDepth = 100;
constexpr int kRoomListDepth = 1;
}  // namespace

SceneHall* SceneHall::singleton() {
  static SceneHall* scene = [] {
    auto* made = new SceneHall();
    made->init();
    return made;
  }();
  // The chooser and its list ask for the lobby while they are built.
  if (!scene->isInitialized()) {
    // This stays outside the static's own initializer, because a nested singleton call from there
    // would enter that initializer again, which C++ leaves undefined.
    scene->initialize();
  }
  return scene;
}

bool SceneHall::init() {
  if (!GameScene::init()) {
    return false;
  }
  setSectionName("hall");
  return true;
}

// The lobby's own panels come with the lobby; this builds only the chooser
// and its room list, as the lobby does.
void SceneHall::initialize() {
  GameScene::initialize();
  platform::Dictionary* layout = UIConfig::sharedDict();
  // Without a layout the section is null, and the chooser and the list are both read with that
  // null.
  platform::Dictionary* hall = layout != nullptr ? layout->dictionary("hall") : nullptr;
  VWindow* back = VWindow::create();
  back->setContentSize(platform::Size{960, 640});
  controlLayer()->addControl(back);
  m_pBack = back;
  WChooseRoom* chooser = WChooseRoom::create();
  chooser->readFromPlist(hall, WChooseRoom::kSection);
  // The chooser starts hidden; setRoomCount brings it up.
  chooser->setVisible(false);
  back->addChild(chooser, kChooserDepth);
  m_pChooseRoom = chooser;
  WRoomList* list = WRoomList::create();
  list->readFromPlist(hall, WRoomList::kSection);
  list->setVisible(false);
  // The list hangs below the chooser's back window, not below the lobby's, so it belongs to the
  // chooser's part of the tree.
  chooser->getBackWindow()->addChild(list, kRoomListDepth);
  m_pRoomList = list;
}

void SceneHall::enterRoom(int roomId) {
  enteredRoom = roomId;
  m_pRoomList->enterRoom(roomId);
}

void SceneHall::setRoomCount(int count, const ROOMINFO* rooms) {
  m_pRoomList->setRoomCount(count, rooms);
  // The list is filled before the chooser first appears. Later room counts refresh the list
  // without opening the chooser again.
  if (m_pChooseRoom->isNeverShown()) {
    m_pChooseRoom->show(ROOMINDEX_ORDINARY);
  }
}

int SceneHall::roomCount() const { return m_pRoomList->getRoomCount(); }

int SceneHall::roomRate(int index) const {
  const ROOMINFO* room = m_pRoomList->getRoom(index);
  // An index with no room gives a rate of 0.
  return room != nullptr ? room->m_nRate : 0;
}
