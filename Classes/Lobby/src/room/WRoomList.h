#pragma once

#include <string>
#include <vector>

#include "ClientCore/protocol/ROOMINFO.h"
#include "ClientCore/protocol/ROOMTIME.h"
#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "VKControls/windows/VWindow.h"

class VButton;
class VListView;

namespace platform {
class KeyframeAnimation;
}

// One text or picture item on a room button.
struct BTNROOMITEMSETUP {
  platform::Point pos;
  platform::Size size;
  int fontSize = 0;
  platform::Color3B color;
  int align = 0;
  bool exists = false;  // the item's sub-section is in the layout
  std::string fontName;
};

// How a room button is dressed, read from "roomlist"/"list"/"btnRoom".
struct BTNROOMSETUP {
  BTNROOMITEMSETUP name;
  BTNROOMITEMSETUP rate;
  BTNROOMITEMSETUP limit;
  BTNROOMITEMSETUP imgRate;
  BTNROOMITEMSETUP time;
  std::string filename;  // kept; the button picture comes from the icon names
  std::string rateFont;
  std::string sImgRateFilename;
  platform::Point ccpHot;
  std::string hotFile;  // kept, not shown
  std::string hotBack;
  std::string hotRecommend;
  std::string iconPath;      // formatted with the room id
  std::string defIconPath;   // when the room's own icon is missing
  platform::Point ccpIcon;   // kept, not used
  std::string roomFlagPath;  // formatted with the room's flag-picture index
  platform::Point ccpRoomFlag;
  std::string rateBMFontName;
};

// The lobby's room list: one button per room of the current game server,
// the room the client would choose for the player marked and listed first,
// and the enter-room request sent on a tap.
class WRoomList : public VWindow {
 public:
  static constexpr const char* kSection = "roomlist";
  static constexpr int kNoRoom = -1;
  static constexpr double kAffordFactor = 1.5;  // gold needed over a room's minimum to be recommended

  static WRoomList* create();
  WRoomList();
  ~WRoomList() override;
  bool init() override;

  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void setVisible(bool visible) override;
  void visit() override;

  void setRoomCount(int count, const ROOMINFO* rooms);
  // pairs[i] = {open, close} of room i.
  void setRoomTime(int count, const int pairs[][2]);
  void showRoomList();

  void enterRoom(int roomId);
  void onBtnRoomClick(VControl* sender, platform::Point at);
  // The room with the largest entry minimum the player can afford one and a
  // half times; kNoRoom when there is none.
  int autoGetRoomId() const;
  int autoEnterRoom();

  int getRoomMingold(int roomId) const;
  int getRoomMaxgold(int roomId) const;
  int getRoomRate(int roomId) const;
  int getRoomIndexByRoomId(int roomId) const;
  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  VListView* getThisLListView() const { return m_pListView.get(); }

  void setRoomItem(VButton* button, const ROOMINFO* room, const ROOMTIME* hours, bool withBadges);

  int getRoomCount() const { return m_nRoomCount; }
  const ROOMINFO* getRoom(int index) const;
  const ROOMTIME* getRoomTime(int index) const;
  const BTNROOMSETUP& getButtonSetup() const { return m_btnSetup; }
  int getCurRoomId() const { return m_nCurRoomId; }
  void setCurRoomId(int roomId) { m_nCurRoomId = roomId; }
  int getLastRoomId() const { return m_nLastRoomId; }
  void setLastRoomId(int roomId) { m_nLastRoomId = roomId; }

  static void loadBtnRoomItemSetup(platform::Dictionary* dict, const char* key, BTNROOMITEMSETUP& item);

 private:
  void readButtonSetup(platform::Dictionary* list);
  void addRoomItem(int index, const ROOMINFO* room, const ROOMTIME* hours);
  // D-pad: one navigation row per list row, handed to the list view when
  // the row is complete.
  void flushNavigateRow();
  void onRoomFocusOn(VControl* sender);
  void onRoomFocusOff(VControl* sender);
  std::string roomPicture(const ROOMINFO* room) const;
  void addNameItem(VButton* button, const ROOMINFO* room);
  void addRateItem(VButton* button, const ROOMINFO* room);
  void addLimitItem(VButton* button, const ROOMINFO* room);
  void addBadges(VButton* button, const ROOMINFO* room);
  void addTimeItem(VButton* button, const ROOMTIME* hours);

  platform::Ref<VListView> m_pListView;
  BTNROOMSETUP m_btnSetup;
  std::vector<ROOMINFO> m_aRooms;
  std::vector<ROOMTIME> m_aRoomTimes;
  int m_nRoomCount = 0;
  int m_nCurRoomId = kNoRoom;
  platform::Ref<platform::KeyframeAnimation> m_pAniRoom;
  std::vector<VControl*> m_navigateRow;
  int m_nLastRoomId = kNoRoom;
};
