// The ranking window's two lists, its tabs and its visibility.
#include <cstdio>

#include "AppFrame/dialogs/CommonLayout.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/protocol/RoomMessages.h"
#include "ClientCore/time/TimeManager.h"
#include "GAME/table/SceneGame.h"
#include "Lobby/match/WMatchPlayerList.h"
#include "Lobby/room/SceneRoom.h"
#include "Platform/actions/PositionActions.h"
#include "Platform/actions/Sequence.h"
#include "Platform/actions/VisibilityActions.h"
#include "Platform/core/Log.h"
#include "Platform/scene/Director.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VImage.h"

namespace {

constexpr const char* kRowFont = "sans";
constexpr int kTableFontSize = 24;
constexpr const char* kHiddenName = "昵称已隐藏";

// The redraw limits in visit and the drawn times set by the two list builders all use this clock.
unsigned now() { return TimeManager::singleton()->CurrentTime(); }

// The label starts empty and takes its style first. The caption comes after the style, so a text
// in the layout entry cannot replace it.
VLabelTTF* rowLabel(platform::Dictionary* style, const char* key, const std::string& text) {
  VLabelTTF* label = VLabelTTF::create("", kRowFont, WMatchPlayerList::kNameFontSize);
  label->readFromPlist(style, key);
  label->setCaption(text);
  label->setCanTouch(false);
  return label;
}

}  // namespace

// --- visibility and tabs -------------------------------------------------------------------------

void WMatchPlayerList::setVisible(bool visible) {
  // The base state changes first, and hiding needs nothing more. On showing, the scene decides the
  // place, the tab and which titles appear.
  VWindow::setVisible(visible);
  if (!visible) {
    return;
  }
  SceneRoom* room = SceneRoom::singleton();
  bool inRoom = inRoomScene();
  if (inRoom) {
    // A slide begun at the table ends here: in the room the window stands
    // still in the panel.
    stopAllActions();
    // The position is set after the actions stop, because a slide still running would move the
    // window away from it again.
    setPosition(m_ptRoom);
    raiseInLayer();
    // A running match in a room numbered from kFirstMatchRoomId up opens on the tables; every
    // other state in the room opens on the ranking.
    bool running = room->m_wMatchID >= SceneRoom::kFirstMatchRoomId && room->m_btMatchState == SceneRoom::kMatchRunning;
    if (running) {
      showTablesTab();
    } else {
      showRankingTab();
    }
    // My own rank line and its divider belong to the table scene, so the room branch hides them.
    m_pLbMyOrd->setVisible(false);
    m_pImgSplit->setVisible(false);
  } else {
    setPosition(m_ccpPlayScene);
    showRankingTab();
    Player* myself = PlayerManager::Singleton()->Myself();
    int myRank = myself != nullptr ? myself->m_nMatchOrd : Player::kNoMatchRank;
    // During a rest, the own-rank line needs my rank to be below the number of records. With 10
    // records, rank 9 shows it and rank 10 does not.
    bool rest = room->m_wMatchID < SceneRoom::kFirstMatchRoomId && room->m_btMatchState == SceneRoom::kMatchRunning &&
                myRank < static_cast<int>(m_apPlayers.size());
    bool shown = room->m_wMatchID > SceneRoom::kFirstMatchRoomId || rest;
    m_pLbMyOrd->setVisible(shown);
    m_pImgSplit->setVisible(shown);
  }
  m_pCbxOrd->setVisible(inRoom);
  m_pCbxTable->setVisible(inRoom);
  // The titles follow whichever list the tab calls above left visible, so these lines must come
  // after them.
  m_pOrdTitle->setVisible(inRoom && m_pLvPlayers->isVisible());
  m_pTableTitle->setVisible(inRoom && m_pLvTables->isVisible());
  // The next visit that finds the tables list visible, and its redraw interval over, rebuilds the
  // rows.
  m_bTablesChanged = true;
}

// setVisible puts the window at its resting place, so the start point past the right edge has to
// be set after it. Stopping the actions also drops an unfinished slideOut, whose final Hide would
// otherwise hide the window again.
void WMatchPlayerList::slideIn() {
  platform::Point out{platform::Director::shared().designSize().width, kOutY};
  setVisible(true);
  setPosition(out);
  stopAllActions();
  runAction(platform::MoveTo::create(kSlideSeconds, m_ccpPlayScene));
}

// Parked past the right edge, it is hidden until it slides in again.
void WMatchPlayerList::slideOut() {
  // The sequence hides the window only when the move has ended, so the slide out stays in view. An
  // unfinished slide in is stopped first, or two moves would pull at the position.
  platform::Point out{platform::Director::shared().designSize().width, kOutY};
  stopAllActions();
  runAction(platform::Sequence::create({platform::MoveTo::create(kSlideSeconds, out), platform::Hide::create()}));
}

// Lists, check marks and titles switch together, so exactly one tab looks active. The title
// appears only in the room scene. The ranking rows are not marked as changed here; the tab's click
// handler does that.
void WMatchPlayerList::showRankingTab() {
  m_pLvPlayers->setVisible(true);
  m_pLvTables->setVisible(false);
  m_pCbxOrd->setChecked(true);
  m_pCbxTable->setChecked(false);
  m_pOrdTitle->setVisible(inRoomScene());
  m_pTableTitle->setVisible(false);
}

// The mirror of showRankingTab, except that it also marks the tables as changed: showTables leaves
// the list empty when it runs while the list is hidden.
void WMatchPlayerList::showTablesTab() {
  m_pLvPlayers->setVisible(false);
  m_pLvTables->setVisible(true);
  m_pCbxOrd->setChecked(false);
  m_pCbxTable->setChecked(true);
  m_pOrdTitle->setVisible(false);
  m_pTableTitle->setVisible(inRoomScene());
  m_bTablesChanged = true;
}

void WMatchPlayerList::onCbxOrdListClicked(VControl*, platform::Point) {
  // A tab cannot be unchecked by tapping it again.
  showRankingTab();
  // This asks for fresh rows, but visit still waits for the redraw interval before it builds them.
  m_bPlayersChanged = true;
}

void WMatchPlayerList::onCbxTableListClicked(VControl*, platform::Point) { showTablesTab(); }

// Focus arriving on an unchecked tab selects it, as a tap would. A tab already checked only takes
// the focus, so its rows are not marked for a rebuild. Any check box other than m_pCbxOrd counts
// as the tables tab.
void WMatchPlayerList::onCbFocusOnEvent(VControl* box) {
  auto* tab = dynamic_cast<VCheckBox*>(box);
  if (tab == nullptr) {
    return;
  }
  if (!tab->isChecked()) {
    tab->setChecked(true);
    if (tab == m_pCbxOrd.get()) {
      onCbxOrdListClicked(tab, {});
    } else {
      onCbxTableListClicked(tab, {});
    }
  }
  tab->setFocus();
}

// The window's own close request hides it at the table and is ignored in the room, where it stays
// part of the panel. Requests from other controls go to the base class.
void WMatchPlayerList::onControlNeedClose(VControl* control) {
  if (control == this) {
    if (!inRoomScene()) {
      setVisible(false);
    }
    return;
  }
  VWindow::onControlNeedClose(control);
}

// --- drawing -------------------------------------------------------------------------------------

void WMatchPlayerList::visit() {
  // A hidden window rebuilds nothing. Its change flags stay set and are served once it is visible
  // again.
  if (!isVisible()) {
    return;
  }
  // However often the data changes, the rows are rebuilt at most once per interval; until then the
  // flag just stays set. Both rebuilds run before the base visit, so the new rows belong to the
  // same frame.
  if (m_pLvPlayers->isVisible() && m_bPlayersChanged && now() - m_nPlayersDrawn > kRedrawMs) {
    showMatchPlayerToListview();
  }
  if (m_pLvTables->isVisible() && m_bTablesChanged && now() - m_nTablesDrawn > kRedrawMs) {
    showTables();
  }
  VWindow::visit();
}

// The rank from which a row counts as unranked. In a room below kFirstMatchRoomId, an own rank
// beyond the records lowers it to their number: 20 records and own rank 25 give 20, while own rank
// 20 leaves kRankLimit.
int WMatchPlayerList::rankLimit() const {
  SceneRoom* room = SceneRoom::singleton();
  Player* myself = PlayerManager::Singleton()->Myself();
  int myRank = myself != nullptr ? myself->m_nMatchOrd : Player::kNoMatchRank;
  int records = static_cast<int>(m_apPlayers.size());
  if (room->m_wMatchID < SceneRoom::kFirstMatchRoomId && myRank > records) {
    return records;
  }
  return kRankLimit;
}

void WMatchPlayerList::showMatchPlayerToListview() {
  m_pLvPlayers->clean();
  // Sorting comes before the rows are added, because a record's index becomes its row and index 0
  // gets the highlight colour. The seats at the table are also updated from the sorted records.
  sortMatchPlayer();
  int limit = rankLimit();
  m_pTableTitle->setVisible(false);
  if (inRoomScene()) {
    m_pOrdTitle->setVisible(true);
  }
  if (inTableScene()) {
    applyToSeats();
  }
  for (std::size_t i = 0; i < m_apPlayers.size(); ++i) {
    addPlayerRow(*m_apPlayers[i], static_cast<int>(i), limit, i == 0);
  }
  m_bPlayersChanged = false;
  m_nPlayersDrawn = now();
  m_pLvPlayers->resize();
}

void WMatchPlayerList::addPlayerRow(const MATCHPLAYERORD& record, int row, int limit, bool first) {
  platform::Dictionary* style = m_pSection ? m_pSection->dictionary(m_sRowStyle) : nullptr;
  VListItem* item = VListItem::create();
  item->setContentSize(platform::Size{m_pLvPlayers->getContentSize().width, m_pLvPlayers->getItemHeight()});
  m_pLvPlayers->addChild(item, 0, row);
  VImage* back = VImage::create();
  back->readFromPlist(style, "itemBg");
  back->setCanTouch(false);
  item->addSubitem(back, 0);
  // Sixteen bytes hold any 32-bit number with its sign and terminator, twelve at most.
  char rank[16];
  std::snprintf(rank, sizeof rank, "%d", record.m_wRank);
  bool unranked = record.m_wRank >= limit;
  std::string name = record.m_sNickName;
  if (record.m_sExtra[0] != '\0') {
    name += std::string("[") + record.m_sExtra + "]";
  }
  // This replaces the whole name, so it has to follow the step that appends the bracketed extra;
  // otherwise the extra would still show.
  if ((SceneRoom::singleton()->m_wRoomFlags & SceneRoom::kHideNicknames) != 0) {
    name = kHiddenName;
  }
  // Both tests must hold for 出局. A player who is out but ranked at or past the limit shows the
  // score, next to 无 as rank.
  std::string points = record.isOut() && record.m_wRank < limit ? "出局" : std::to_string(record.m_nScore);
  VLabelTTF* labels[] = {rowLabel(style, "txt1", unranked ? "无" : rank), rowLabel(style, "txt2", name),
                         rowLabel(style, "txt3", points)};
  for (VLabelTTF* label : labels) {
    // The colour is set after rowLabel has read the style, so it wins over the layout's colour.
    if (first) {
      label->setColor(m_firstColor);
    }
    back->addChild(label);
  }
  VImage* line = VImage::create();
  line->readFromPlist(style, "imgLine");
  line->setCanTouch(false);
  back->addChild(line);
}

void WMatchPlayerList::showTables() {
  // The time and the flag are settled before the visibility test, so a call with the list hidden
  // empties it and leaves no rebuild pending. showTablesTab sets the flag again.
  m_nTablesDrawn = now();
  m_bTablesChanged = false;
  m_pLvTables->clean();
  if (!m_pLvTables->isVisible()) {
    return;
  }
  if (inRoomScene()) {
    m_pTableTitle->setVisible(true);
  }
  m_pOrdTitle->setVisible(false);
  const std::vector<std::uint8_t>& tables = SceneRoom::singleton()->m_abRoomData;
  int row = 0;
  // The index is the table and a nonzero byte lists it; row counts only listed tables, so no gaps
  // appear. Bytes 0, 1, 0, 2 give row 0 for table 1 and row 1 for table 3, captioned 2 and 4.
  for (std::size_t i = 0; i < tables.size(); ++i) {
    if (tables[i] != 0) {
      addTableRow(static_cast<int>(i), row++);
    }
  }
  m_pLvTables->resize();
}

void WMatchPlayerList::addTableRow(int table, int row) {
  platform::Dictionary* style = m_pSection ? m_pSection->dictionary(m_sRowStyle) : nullptr;
  VListItem* item = VListItem::create();
  item->setContentSize(platform::Size{m_pLvTables->getContentSize().width, m_pLvTables->getItemHeight()});
  m_pLvTables->addChild(item, 0, row);
  VImage* back = VImage::create();
  back->readFromPlist(style, "itemBg");
  back->setOnTouches<WMatchPlayerList>(this, nullptr, nullptr, &WMatchPlayerList::onTableClicked);
  item->addSubitem(back, 0);
  // Tagged after it joined the row, which tags it with its column.
  back->setTag(table + 1);
  VLabelTTF* number = VLabelTTF::create(std::to_string(table + 1).c_str(), kRowFont, kTableFontSize);
  number->readFromPlist(style, "txt1");
  // Set again after the style, so the fixed size holds over one from the layout. The state label
  // below repeats its caption for the same reason.
  number->setFontSize(kTableFontSize);
  number->setTag(table + 1);
  number->setCanTouch(false);
  back->addChild(number);
  VLabelTTF* state = VLabelTTF::create("   进行中", kRowFont, kTableFontSize);
  state->readFromPlist(style, "txt2");
  state->setCaption("   进行中");
  state->setFontSize(kTableFontSize);
  state->setTag(table + 1);
  state->setCanTouch(false);
  back->addChild(state);
  VButton* watch = VButton::create(this, &WMatchPlayerList::onTableClicked);
  watch->readFromPlist(style, "btnLookOn");
  // The button carries the same tag as the background, so tapping either asks for the same table.
  watch->setTag(table + 1);
  back->addChild(watch);
  VImage* line = VImage::create();
  line->readFromPlist(style, "imgLine");
  line->setCanTouch(false);
  back->addChild(line);
  if (VControl::AllowNavigate) {
    // With navigation on, the watch button is the row's one stop.
    m_pLvTables->addNavigateItem({watch});
  }
}

void WMatchPlayerList::onTableClicked(VControl* sender, platform::Point) {
  if (sender == nullptr) {
    return;
  }
  platform::Log::write("%d", sender->getTag());
  Packets::CSEnterTable request;
  // Tags count from 1 and tables from 0, so tag 4 asks for table 3. Nothing changes locally; the
  // request is only sent, with kWatchSeat in place of a seat number.
  request.m_nTable = static_cast<std::int16_t>(sender->getTag() - 1);
  request.m_btSeat = kWatchSeat;
  NetManager::SendPacket(&request);
}

// --- nickname labels -----------------------------------------------------------------------------

VLabelTTF* WMatchPlayerList::getNikeNameLabel(const char* nickname) {
  // Each nickname has one label, made on first use and then shared by all callers with that name;
  // null and the empty string share one too. The cache holds the label until clearNikenameCache,
  // so callers should not keep the bare pointer past that.
  std::string key = nickname != nullptr ? nickname : "";
  auto found = m_nameLabels.find(key);
  if (found != m_nameLabels.end()) {
    return found->second.get();
  }
  VLabelTTF* label = VLabelTTF::create(key.c_str(), kRowFont, kNameFontSize);
  m_nameLabels.emplace(key, label);
  return label;
}

// The ranking rows go along with the labels. They return with the next rebuild, which this call
// does not itself request.
void WMatchPlayerList::clearNikenameCache() {
  m_pLvPlayers->clean();
  m_nameLabels.clear();
}
