#include "Pending/TableWindowHooks.h"

#include "GAME/tablewin/WTableControlPanel.h"
#include "Platform/core/Log.h"
#include "Platform/scene/Node.h"
#include "VKControls/base/VControl.h"

namespace pending {

TableWindowWorld& tableWindowWorld() {
  static TableWindowWorld world;
  return world;
}

void resetTableWindowWorld() { tableWindowWorld() = TableWindowWorld(); }

}  // namespace pending

namespace table {

namespace {

pending::TableWindowWorld& world() { return pending::tableWindowWorld(); }

}  // namespace

bool isMatch() { return world().match; }

void pressReady() { ++world().readyPresses; }

void hideTablePicture() { ++world().tablePictureHides; }

int piaoStake(int seat) {
  if (seat < 0 || seat >= 4) {
    return 0;
  }
  return world().piaoStakes[seat];
}

WTableControlPanel* controlPanel() { return world().panel.get(); }

VControl* autoOutCardButton() { return world().autoButton.get(); }

void autoOutCardState(int state) { world().autoStates.push_back(state); }

void giveTouchesBack(VControl* button) {
  if (button != nullptr) {
    button->setCanTouch(true);
    ++world().touchesGivenBack;
  }
}

bool closeMiniTiger() { return !world().miniTigerStaysOpen; }

void shareToQQ(const char* title, const char* text, const char*, const char*, const char*) {
  world().lastShare = std::string(title != nullptr ? title : "") + "|" + (text != nullptr ? text : "");
  platform::Log::write("share to QQ asked for (the table is not built yet)");
}

int roomRate() { return world().rate; }

int roomId() { return world().roomId; }

void askLeavePlay() { ++world().leaves; }

std::vector<LobbyRoom> lobbyRooms() { return world().rooms; }

std::int64_t myGold() { return world().gold; }

void openSetup() { ++world().setups; }

void openShop() { ++world().shops; }

void openBag() { ++world().bags; }

void openEmotion() { ++world().emotions; }

void doQuickStart() { ++world().quickStarts; }

void hideMessageBoxAndEmotion() { ++world().boxHides; }

}  // namespace table
