// The leaderboard's data: the ranking requests, their replies, the day
// caches, the prize states and the weekly-gold decorations.
#include "Lobby/leaderboard/WLeaderboard.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/text/CheckedFormat.h"
#include "ClientCore/text/FileAPI.h"
#include "ClientCore/text/SignedRequest.h"
#include "ClientCore/text/SplitReply.h"
#include "ClientCore/time/TimeManager.h"
#include "Platform/core/Log.h"
#include "Platform/core/Random.h"
#include "Platform/http/HttpClient.h"
#include "Platform/storage/Deployment.h"
#include "Platform/storage/FileUtils.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"

namespace {

constexpr int kGameId = UIConfig::kGameId;
constexpr int kRandomBound = 1000000;
constexpr const char* kWaitText = "请稍等。。。。。";
constexpr const char* kPersonalPrefix = "riPersonal";
constexpr const char* kFailed = "-1";
constexpr const char* kPicked = "1";
constexpr std::size_t kRecordFields = 6;
// Counted from 0, so this is the seventh field, right after the six of a record.
constexpr std::size_t kPickStateField = 6;
constexpr int kTopThree = 3;
constexpr int kDecoratedUpTo = 50;
constexpr int kDecorationOthers = 4;

bool isPickOp(const std::string& op) { return op == "gwkgold" || op == "gwingold" || op == "gwkcharm"; }

bool isListOp(const std::string& op) {
  return op == "tdgold" || op == "wkgold" || op == "wingold" || op == "tdcharm" || op == "wkcharm";
}

// Compares the beginning only, so "-1" followed by anything counts as a failure too.
bool beginsWithFailure(const char* body) { return std::strncmp(body, kFailed, std::strlen(kFailed)) == 0; }

// "riPersonal" and the op with a capital first letter.
std::string personalTag(const std::string& op) {
  // The result must match the names handleDataReply tests for and loadForLocal is called with:
  // "tdgold" becomes "riPersonalTdgold".
  std::string tag = op;
  if (!tag.empty() && tag[0] >= 'a' && tag[0] <= 'z') {
    tag[0] = static_cast<char>(tag[0] - 'a' + 'A');
  }
  return kPersonalPrefix + tag;
}

int myChrId() { return PlayerManager::Singleton()->m_nChrDBID; }

// Pads month, day and time to two digits, so that month 3 and day 5 give "0305" and the text has a
// fixed width.
std::string timeText() {
  const TimeManager::LocalTime& time = TimeManager::singleton()->localTime();
  char text[32];
  std::snprintf(text, sizeof text, "%4d%02d%02d%02d%02d%02d", time.year, time.month, time.day, time.hour, time.minute,
                time.second);
  return text;
}

// There is one file per tag, shared by all accounts on the device; accountKey records whose it is.
std::string cacheFile(const std::string& tag) {
  std::string folder = platform::FileUtils::shared().getWritablePath();
  if (!folder.empty() && folder.back() != '/') {
    folder += '/';
  }
  return folder + tag + ".dat";
}

std::string dayKey(const std::string& tag) { return tag + "_time" + std::to_string(kGameId); }

std::string accountKey(const std::string& tag) { return tag + "_leaderboardMyAcc" + std::to_string(kGameId); }

// Field order: rank, number, nickname, value, rank change, sex. "3,1001,nick,5000,-2,1" gives rank
// 3, a fall of two places and a boy picture. The value stays text, so its size is not bound by an
// int.
void fillEntry(RankInfo& entry, const SplitReply& fields) {
  entry.m_nRank = std::atoi(fields.field(0).c_str());
  entry.m_nNumber = std::atoi(fields.field(1).c_str());
  entry.setNickName(fields.field(2));
  entry.m_sValue = fields.field(3);
  entry.m_nRankChange = std::atoi(fields.field(4).c_str());
  entry.m_nSex = std::atoi(fields.field(5).c_str());
}

}  // namespace

void RankInfo::setNickName(const std::string& name) {
  // One byte is kept for the terminator, so at most 43 bytes of the name are stored.
  std::size_t length = std::min(name.size(), kNickNameSize - 1);
  std::memcpy(m_szNickName, name.data(), length);
  m_szNickName[length] = '\0';
}

// Gives the lists the tabs display. The two weekly lists are not among them: they are loaded
// beside these and reached by their own fields.
const RankList& WLeaderboard::shownList(RankType type) const {
  switch (type) {
    case RANKTYPE_EARNINGS:
      return m_vWinGold;
    case RANKTYPE_CHARM:
      return m_vTdCharm;
    case RANKTYPE_GOLD:
      break;
  }
  return m_vTdGold;
}

// Null until the own-entry reply or its cache has been read, which buildRows uses to tell that a
// tab is incomplete.
const RankInfo* WLeaderboard::personalOf(RankType type) const {
  switch (type) {
    case RANKTYPE_EARNINGS:
      return m_pRiPersonalWingold.get();
    case RANKTYPE_CHARM:
      return m_pRiPersonalTdcharm.get();
    case RANKTYPE_GOLD:
      break;
  }
  return m_pRiPersonalTdgold.get();
}

int WLeaderboard::requestState(RankType type) const {
  switch (type) {
    case RANKTYPE_EARNINGS:
      return m_nWinGoldState;
    case RANKTYPE_CHARM:
      return m_nTdCharmState;
    case RANKTYPE_GOLD:
      break;
  }
  return m_nTdGoldState;
}

// Builds the address for one operation and sends it without waiting for the reply. For list
// operations chrid picks the kind: 0 asks for the top entries, any other value for that player's
// own entry. With "tdgold", top 50 and chrid 0 the address carries top=50 and the tag is "tdgold";
// with chrid 77 it carries chrid=77 and the tag is "riPersonalTdgold". The tag comes back with the
// response and is all that httpResponse has to tell replies apart.
bool WLeaderboard::httpRequest(const char* op, int top, int chrid, bool wait) {
  if (op == nullptr || top > kLargestTop) {
    return false;
  }
  platform::Dictionary* own = section();
  if (own == nullptr) {
    return false;
  }
  std::string name = op;
  int random = static_cast<int>(platform::Random::next() % kRandomBound);
  std::string url;
  std::string tag = name;
  if (isPickOp(name)) {
    std::string time = timeText();
    SignedRequest signing;
    // The stamp of time and random number is signed here and sent as rnd below. Both must come
    // from the same two values, or the digest would not belong to the address.
    signing.add(name).add(kGameId).add(chrid).add(time + "_" + std::to_string(random));
    std::string digest = signing.sign("", platform::Deployment::shared().getOr("signingSecret", ""));
    url = own->string("pickAddr") + "?op=" + name + "&gameid=" + std::to_string(kGameId) +
          "&chrid=" + std::to_string(chrid) + "&rnd=" + time + "_" + std::to_string(random) + "&auth=" + digest;
  } else if (isListOp(name)) {
    url = own->string("queryAddr") + "?op=" + name + "&gameid=" + std::to_string(kGameId);
    if (chrid != 0) {
      url += "&chrid=" + std::to_string(chrid);
      // The own entry needs its own tag, because the operation name alone would send the reply
      // into the list.
      tag = personalTag(name);
    } else {
      url += "&top=" + std::to_string(top);
    }
    url += "&rnd=" + std::to_string(random);
  } else {
    platform::Log::write("WLeaderboard: no such ranking operation");
    return false;
  }
  // The box is taken down below if nothing was queued, and otherwise by the reply. Only the
  // replies of pick operations do that, so wait is for those.
  if (wait) {
    CommonLayout::singleton()->showWaiting(kWaitText, true);
  }
  bool queued = platform::HttpClient::shared().get(url, tag, platform::HttpCallback(this, &WLeaderboard::httpResponse));
  if (!queued) {
    platform::Log::write("WLeaderboard: the %s request could not be sent", tag.c_str());
    if (wait) {
      CommonLayout::singleton()->hideWaiting();
    }
  }
  return queued;
}

// Sorts replies by tag. Pick replies change a prize state and are not cached, while data replies
// are parsed and, if accepted, saved for the day. A failed request leaves the data already held as
// it was.
void WLeaderboard::httpResponse(const platform::HttpResponse& response) {
  bool pick = isPickOp(response.tag);
  if (!response.succeeded() || response.body.empty()) {
    if (pick) {
      // A failed pick must not leave the player behind the waiting box.
      CommonLayout::singleton()->hideWaiting();
    }
    platform::Log::write("WLeaderboard: the %s request failed (%d)", response.tag.c_str(), response.status);
    return;
  }
  // The body as a terminated text: it ends at its first zero byte.
  std::string body(response.body.c_str());
  if (pick) {
    handlePickReply(response.tag, body.c_str());
  } else if (handleDataReply(response.tag, body.c_str())) {
    // A reply that was refused is not saved, so it cannot stand in for the ranking for the rest of
    // the day.
    saveForLocal(response.tag.c_str(), body.c_str(), body.size());
  }
  // A list and the own entry arrive as separate replies in either order. Trying after each one
  // lets whichever comes second complete the pair and build the rows.
  buildRows(true);
}

// Null means the tag is no list tag; handleDataReply then goes on to the own-entry tags.
RankList* WLeaderboard::listForTag(const std::string& tag) {
  if (tag == "tdgold") {
    return &m_vTdGold;
  }
  if (tag == "wkgold") {
    return &m_vWkGold;
  }
  if (tag == "wingold") {
    return &m_vWinGold;
  }
  if (tag == "tdcharm") {
    return &m_vTdCharm;
  }
  if (tag == "wkcharm") {
    return &m_vWkCharm;
  }
  return nullptr;
}

// Parses a list or own-entry reply; true when it was one and was taken.
bool WLeaderboard::handleDataReply(const std::string& tag, const char* body) {
  // Tested before anything is replaced, so a failure reply keeps the previous list or entry.
  if (beginsWithFailure(body)) {
    return false;
  }
  if (RankList* list = listForTag(tag)) {
    loadLeaderboard(body, *list);
    return true;
  }
  // Starts from a fresh entry, so nothing of the previous one remains in it.
  auto replaced = [body](std::unique_ptr<RankInfo>& entry) {
    entry = std::make_unique<RankInfo>();
    loadPersonnalRankInfo(body, entry.get());
  };
  if (tag == "riPersonalTdgold") {
    replaced(m_pRiPersonalTdgold);
  } else if (tag == "riPersonalTdcharm") {
    replaced(m_pRiPersonalTdcharm);
  } else if (tag == "riPersonalWingold") {
    replaced(m_pRiPersonalWingold);
    // One reply serves twice here: the earnings entry for the tab and, in its seventh field, the
    // state of the earnings prize.
    loadCanPickPrize(body, m_nWinGoldPickState, m_nWinGoldPickValue);
  } else if (tag == "riPersonalWkgold") {
    // For the weekly rankings only the prize state and rank are kept. The entry itself is not
    // stored, since the tab shows the one from "riPersonalTdgold".
    loadCanPickPrize(body, m_nWkGoldPickState, m_nWkGoldPickValue);
  } else if (tag == "riPersonalWkcharm") {
    loadCanPickPrize(body, m_nWkCharmPickState, m_nWkCharmPickValue);
  } else {
    return false;
  }
  return true;
}

// A pick reply is a code followed by a text for the player. Code "-1" shows the text and changes
// nothing else; code "1" shows it, turns the pick button off and marks the prize as picked. Other
// codes and replies with fewer than two fields pass without a message.
void WLeaderboard::handlePickReply(const std::string& tag, const char* body) {
  // Comes before any check, so that even a malformed reply takes the waiting box down.
  CommonLayout::singleton()->hideWaiting();
  SplitReply reply(body);
  if (reply.count() < 2) {
    return;
  }
  const std::string& code = reply.field(0);
  if (code == kFailed) {
    CommonLayout::singleton()->m_pMsgBox->showMsg(reply.field(1).c_str(), true, false);
    return;
  }
  if (code != kPicked) {
    return;
  }
  CommonLayout::singleton()->m_pMsgBox->showMsg(reply.field(1).c_str(), true, false);
  m_pBtnReceiveAwards->setEnabled(false);
  if (tag == "gwkgold") {
    m_nWkGoldPickState = PICK_PICKED;
  } else if (tag == "gwingold") {
    m_nWinGoldPickState = PICK_PICKED;
  } else {
    // Only the three pick tags reach this method, so what is left here is "gwkcharm".
    m_nWkCharmPickState = PICK_PICKED;
  }
}

// Replaces the whole list, also when the body is null, which leaves it empty. Entries keep the
// order of the reply and are not sorted by rank.
void WLeaderboard::loadLeaderboard(const char* body, RankList& list) {
  list.clear();
  if (body == nullptr) {
    return;
  }
  SplitReply records(body);
  for (const std::string& record : records.fields()) {
    SplitReply fields(record, ",");
    // A record with fewer than six fields, such as an empty piece, is skipped without ending the
    // list.
    if (fields.count() < kRecordFields) {
      continue;
    }
    auto entry = std::make_unique<RankInfo>();
    fillEntry(*entry, fields);
    list.push_back(std::move(entry));
  }
}

void WLeaderboard::loadPersonnalRankInfo(const char* body, RankInfo* entry) {
  if (body == nullptr || entry == nullptr) {
    return;
  }
  SplitReply fields(body, ",");
  fillEntry(*entry, fields);
}

// Reads the prize part of an own-entry reply. "12,1001,nick,9000,0,1,1" has seven fields, so value
// becomes the rank 12 and state PICK_CAN; a final 0 would give PICK_CANNOT. With six fields or
// fewer both stay as they were, and an unknown flag changes value but not state.
void WLeaderboard::loadCanPickPrize(const char* body, int& state, int& value) {
  if (body == nullptr) {
    return;
  }
  SplitReply fields(body, ",");
  if (fields.count() <= kPickStateField) {
    return;
  }
  value = std::atoi(fields.field(0).c_str());
  const std::string& flag = fields.field(kPickStateField);
  if (flag == "1") {
    state = PICK_CAN;
  } else if (flag == "0") {
    state = PICK_CANNOT;
  }
}

// Writes the body to the tag's file and then records the day and the account it belongs to.
// loadForLocal accepts the file only while both still match.
void WLeaderboard::saveForLocal(const char* tag, const char* body, unsigned long length) {
  if (tag == nullptr || body == nullptr) {
    return;
  }
  std::string data(body, length);
  // The zero byte ends the text in the file; loadForLocal reads up to it.
  data.push_back('\0');
  std::string path = cacheFile(tag);
  if (FileAPI::writeStrToFile(path.c_str(), data.data(), static_cast<unsigned>(data.size())) < 0) {
    platform::Log::write("WLeaderboard: the %s cache could not be written", tag);
    return;
  }
  // Stamped only after the file was written, so a failed write is not recorded as today's data.
  UIConfig::writeInt(dayKey(tag).c_str(), TimeManager::singleton()->GetDayTime());
  UIConfig::writeInt(accountKey(tag).c_str(), myChrId());
  UIConfig::flush();
}

// Takes the cached reply through the same parsing as a fresh one. True means the file was current
// and was read, and the tab loaders then go on to their next tag.
bool WLeaderboard::loadForLocal(const char* tag) {
  if (tag == nullptr) {
    return false;
  }
  constexpr int kNever = -1;
  // A tag that was never saved reads as -1 for both stamps. The account is compared as well as the
  // day, because the file name does not carry the player.
  if (UIConfig::readInt(accountKey(tag).c_str(), kNever) != myChrId() ||
      UIConfig::readInt(dayKey(tag).c_str(), kNever) != TimeManager::singleton()->GetDayTime()) {
    return false;
  }
  std::optional<std::string> file = platform::FileUtils::shared().readFile(cacheFile(tag));
  if (!file) {
    return false;
  }
  std::string body(file->c_str());
  handleDataReply(tag, body.c_str());
  buildRows(false);
  return true;
}

// Fills the tabs that have become complete: the view is still empty, the list has entries and the
// own entry is there. A view that already has rows is left alone, so calling this after each reply
// is harmless; clearData empties the views to let them be built again.
void WLeaderboard::buildRows(bool afterReply) {
  for (RankType type : {RANKTYPE_GOLD, RANKTYPE_EARNINGS, RANKTYPE_CHARM}) {
    VListView* view = listOf(type);
    const RankInfo* personal = personalOf(type);
    if (view->getCount() != 0 || shownList(type).empty() || personal == nullptr) {
      continue;
    }
    createLeaderboard(view, shownList(type), personal, type);
    // The pay button is a single control that can sit in one row only, so it is placed just for
    // the tab now checked. Rows built from the cache leave it alone.
    if (afterReply && tabOf(type)->isChecked()) {
      createPersonalRankInfo(personal, type);
    }
    // A reference, so that the assignment below reaches the member that belongs to this tab.
    int& state = type == RANKTYPE_GOLD ? m_nTdGoldState : type == RANKTYPE_EARNINGS ? m_nWinGoldState : m_nTdCharmState;
    state = REQUEST_BUILT;
  }
}

void WLeaderboard::loadTab(RankType type) {
  switch (type) {
    case RANKTYPE_GOLD:
      loadGoldData();
      break;
    case RANKTYPE_EARNINGS:
      loadEarningsData();
      break;
    case RANKTYPE_CHARM:
      loadCharmData();
      break;
  }
}

// Uses the caches only if all four are current. The chain stops at the first one missing and then
// all four are requested, including those already read, whose data the replies replace.
void WLeaderboard::loadGoldData() {
  if (loadForLocal("tdgold") && loadForLocal("riPersonalTdgold") && loadForLocal("wkgold") &&
      loadForLocal("riPersonalWkgold")) {
    return;
  }
  int chrid = myChrId();
  httpRequest("tdgold", kListTop, 0, false);
  httpRequest("tdgold", kListTop, chrid, false);
  httpRequest("wkgold", kListTop, 0, false);
  httpRequest("wkgold", kListTop, chrid, false);
  // Not set blindly: if the daily list and the own entry were cached and only a weekly file was
  // missing, buildRows has already set REQUEST_BUILT, which must not fall back to REQUEST_ASKED.
  if (m_nTdGoldState == REQUEST_NONE) {
    m_nTdGoldState = REQUEST_ASKED;
  }
}

// Two requests are enough here, since the own-entry reply also brings the prize state; gold and
// charm need their weekly rankings for that.
void WLeaderboard::loadEarningsData() {
  if (loadForLocal("wingold") && loadForLocal("riPersonalWingold")) {
    return;
  }
  httpRequest("wingold", kListTop, 0, false);
  httpRequest("wingold", kListTop, myChrId(), false);
  if (m_nWinGoldState == REQUEST_NONE) {
    m_nWinGoldState = REQUEST_ASKED;
  }
}

void WLeaderboard::loadCharmData() {
  if (loadForLocal("tdcharm") && loadForLocal("riPersonalTdcharm") && loadForLocal("wkcharm") &&
      loadForLocal("riPersonalWkcharm")) {
    return;
  }
  int chrid = myChrId();
  httpRequest("tdcharm", kListTop, 0, false);
  httpRequest("tdcharm", kListTop, chrid, false);
  httpRequest("wkcharm", kListTop, 0, false);
  httpRequest("wkcharm", kListTop, chrid, false);
  // As with gold, a tab already built from the cache keeps its state.
  if (m_nTdCharmState == REQUEST_NONE) {
    m_nTdCharmState = REQUEST_ASKED;
  }
}

// Asks only for prizes that are switched on in the layout and whose state is still unknown, so
// repeated calls after an answer send nothing. The charm prize is not asked for here; its state
// comes with loadCharmData.
void WLeaderboard::queryCanPickGift() {
  // These own-entry requests ask only for the prize states: they leave the
  // tabs' request states alone, so that each tab still loads its list.
  if (m_bTdGold && m_nWkGoldPickState == PICK_UNKNOWN) {
    httpRequest("wkgold", kListTop, myChrId(), false);
  }
  if (m_bWinGold && m_nWinGoldPickState == PICK_UNKNOWN) {
    httpRequest("wingold", kListTop, myChrId(), false);
  }
}

// The top of 0 only passes the limit check, as pick addresses carry no top. The waiting box stays
// up until handlePickReply or a failed request removes it.
void WLeaderboard::pickGift(const char* op) { httpRequest(op, 0, myChrId(), true); }

// Looks the nickname up in the weekly gold list, so the answer is 0 until that list is loaded.
// Ranks 1 to 3 give their own level, ranks 4 to 50 all give 4, and anything else gives 0: rank 2
// gives 2, rank 17 gives 4, rank 51 gives 0.
int WLeaderboard::hasInLeaderboard(const char* nickname) const {
  if (nickname == nullptr) {
    return 0;
  }
  Player* myself = PlayerManager::Singleton()->Myself();
  // Once the weekly prize is picked, the player's own decoration goes away while those of others
  // stay.
  if (m_nWkGoldPickState == PICK_PICKED && myself != nullptr &&
      std::strcmp(myself->m_User.m_sNickName, nickname) == 0) {
    return 0;
  }
  int level = 0;
  for (const auto& entry : m_vWkGold) {
    if (std::strcmp(entry->m_szNickName, nickname) != 0) {
      continue;
    }
    if (entry->m_nRank >= 1 && entry->m_nRank <= kTopThree) {
      level = entry->m_nRank;
    } else if (entry->m_nRank > kTopThree && entry->m_nRank <= kDecoratedUpTo) {
      level = kDecorationOthers;
    }
  }
  return level;
}

std::string WLeaderboard::getDecorateFileByNikename(const char* nickname) const {
  int level = hasInLeaderboard(nickname);
  // Level 0 has no picture, so it must not reach the file name pattern.
  if (level == 0) {
    return "";
  }
  // A pattern from the layout that cannot take the level gives an empty name rather than a broken
  // one.
  return checkedFormatOf(m_sDecorateFilename, level).value_or("");
}

// Brings the window back to the state before the first loading, so that the next account starts
// with its own requests. The switches stay, since they come from the layout, and so do the cache
// files, which the account stamp keeps from being read for another player.
void WLeaderboard::clearData() {
  m_nTdGoldState = REQUEST_NONE;
  m_nWinGoldState = REQUEST_NONE;
  m_nTdCharmState = REQUEST_NONE;
  for (RankList* list : {&m_vTdGold, &m_vWkGold, &m_vWinGold, &m_vTdCharm, &m_vWkCharm}) {
    list->clear();
  }
  m_pRiPersonalTdgold.reset();
  m_pRiPersonalWingold.reset();
  m_pRiPersonalTdcharm.reset();
  // Prize states and ranks belong to the account that is leaving.
  m_nWkGoldPickState = PICK_UNKNOWN;
  m_nWinGoldPickState = PICK_UNKNOWN;
  m_nWkCharmPickState = PICK_UNKNOWN;
  m_nWkGoldPickValue = 0;
  m_nWinGoldPickValue = 0;
  m_nWkCharmPickValue = 0;
  // The button may sit in a row of the gold list, so it is taken out before the rows are cleaned.
  // m_pBtnPay still holds it for the next use.
  if (m_pBtnPay->getParent() != nullptr) {
    m_pBtnPay->removeFromParent(false);
  }
  m_pBtnPay->setVisible(false);
  for (VListView* view : {m_pLvTotalGold.get(), m_pLvYesterdayEarn.get(), m_pLvCharm.get()}) {
    // Also needed for the next loading: buildRows skips a view that still has rows.
    view->clean();
  }
}
