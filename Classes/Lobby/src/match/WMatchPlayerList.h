#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ClientCore/protocol/MATCHPLAYERORD.h"
#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "Platform/storage/Value.h"
#include "VKControls/windows/VWindow.h"

class Player;
class VCheckBox;
namespace Packets {
class SCMatchPlayerList;
}
class VImage;
class VLabelTTF;
class VListView;

// The match ranking: the players of a match with their ranks and points, me
// and my table mates first; the tables in play, any of which can be
// watched. In the room scene it sits in the match panel; at the table it
// slides in at its own place.
class WMatchPlayerList : public VWindow {
 public:
  static constexpr const char* kSection = "wPlayerList";
  static constexpr std::uint16_t kUnranked = 9999;
  static constexpr std::uint16_t kRemoveFirst = 0xFFFF;
  static constexpr unsigned kRedrawMs = 1500;
  static constexpr int kRankLimit = 99999;
  static constexpr int kRestRanksShown = 10;
  static constexpr int kMatchRanksShown = 99998;
  static constexpr std::uint8_t kWatchSeat = 0;
  static constexpr int kNameFontSize = 22;
  static constexpr float kSlideSeconds = 0.3f;
  static constexpr float kOutY = 42.0f;

  // The one window, made on first use and kept.
  static WMatchPlayerList* singleton();
  static WMatchPlayerList* create();
  WMatchPlayerList();
  ~WMatchPlayerList() override;
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;

  // A ranking message applied; the ones kept while the room scene was not
  // running are applied when it opens, the last of them only.
  int applyList(const Packets::SCMatchPlayerList& message);
  static void forgetKeptLists(Player* myself);
  void applyKeptLists();
  int matchPlayerListHandle(int count, std::uint16_t ownRank, std::uint16_t entrants, std::uint16_t spare,
                            const std::vector<MATCHPLAYERORD>& records);
  void addMatchPlayer(const char* nickname, const char* secondName, std::uint16_t rank, std::int32_t points,
                      std::uint8_t state);
  void addMatchPlayer(const MATCHPLAYERORD* record);
  void delMatchPlayer(const char* nickname);
  void clearMatchPlayers();
  const MATCHPLAYERORD* getMatchPlayer(const char* nickname) const;
  bool playerIsOut(const char* nickname) const;
  VLabelTTF* getNikeNameLabel(const char* nickname);
  void clearNikenameCache();
  void sortMatchPlayer();
  void refreshTableOrd();
  void setTalbeState(int table, int state);
  void showInMatchInfo(bool inPanel);
  void registeControls();
  // In the room the window sits on the match panel: it goes over the
  // panel, the message boxes stay over both.
  void raiseInLayer();
  // At the table the ranking slides in from the right edge to its place
  // and out again (the table's order-list button).
  void slideIn();
  void slideOut();

  void onCbxOrdListClicked(VControl* sender, platform::Point at);
  void onCbxTableListClicked(VControl* sender, platform::Point at);
  void onCbFocusOnEvent(VControl* box);
  void onTableClicked(VControl* sender, platform::Point at);
  void onControlNeedClose(VControl* control) override;
  void setVisible(bool visible) override;
  void visit() override;

  void showMatchPlayerToListview();
  void showTables();

  // The points label of the room scene and its rank text, as they read now.
  static std::string rankText(std::uint16_t matchId, int state, int myRank, int records, int entrants);

  // Read by the table and the tests.
  const std::vector<std::unique_ptr<MATCHPLAYERORD>>& players() const { return m_apPlayers; }
  VListView* playerList() const { return m_pLvPlayers.get(); }
  VListView* tableList() const { return m_pLvTables.get(); }
  VCheckBox* rankingTab() const { return m_pCbxOrd.get(); }
  VCheckBox* tablesTab() const { return m_pCbxTable.get(); }
  bool playersChanged() const { return m_bPlayersChanged; }
  platform::Point tablePosition() const { return m_ccpPlayScene; }

 private:
  void buildControls();
  void readLists(const char* players, const char* tables);
  MATCHPLAYERORD* find(const char* nickname) const;
  void shiftRanks(std::uint16_t from, std::uint16_t to, int step, const MATCHPLAYERORD* except);
  void replacePlayers(const std::vector<MATCHPLAYERORD>& records);
  void applyToSeats();
  void applyToMyself();
  void showRankingTab();
  void showTablesTab();
  void addPlayerRow(const MATCHPLAYERORD& record, int row, int limit, bool first);
  void addTableRow(int table, int row);
  int rankLimit() const;
  bool inRoomScene() const;
  bool inTableScene() const;

  platform::Ref<VListView> m_pLvPlayers;
  platform::Ref<VListView> m_pLvTables;
  platform::Ref<VCheckBox> m_pCbxOrd;
  platform::Ref<VCheckBox> m_pCbxTable;
  platform::Ref<VLabelTTF> m_pLbMyOrd;
  platform::Ref<VImage> m_pImgSplit;
  platform::Ref<VImage> m_pTableTitle;
  platform::Ref<VImage> m_pOrdTitle;
  platform::Ref<platform::Dictionary> m_pSection;
  std::string m_sRowStyle = "listItem";
  platform::Color3B m_firstColor;
  platform::Point m_ptRoom;
  platform::Point m_ccpPlayScene;
  std::vector<std::unique_ptr<MATCHPLAYERORD>> m_apPlayers;
  bool m_bPlayersChanged = false;
  bool m_bTablesChanged = false;
  unsigned m_nPlayersDrawn = 0;
  unsigned m_nTablesDrawn = 0;
  std::map<std::string, platform::Ref<VLabelTTF>> m_nameLabels;
};
