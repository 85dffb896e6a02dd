// The handlers of the messages that change player data.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/login/WLogin.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/protocol/LoginMessages.h"
#include "ClientCore/protocol/SocialMessages.h"
#include "Platform/core/Log.h"
#include "ShopRewards/rewards/LoginRewards.h"

namespace Packets {
namespace {

// The message id whose network block SCGoldChangedHandle ends once the change is handled.
constexpr std::uint16_t kGoldChangedMessage = 80;
constexpr std::uint16_t kWinExpMessage = 124;
// A change with this reason builds no text line and opens no box, yet the balance and the gold
// display are still updated.
constexpr std::uint8_t kReasonSilent = 30;
// Index in m_adwLove of the value kept as love points; SCLoveHandle takes entries 0 and 1 for the
// other two counters and does not read entry 2.
constexpr int kLovePointsValue = 3;

const char* reasonName(std::uint8_t reason) {
  // Built once, on the first call. The values are string literals, so a returned pointer stays
  // valid for the whole run.
  static const std::map<std::uint8_t, const char*> names = {
      {1, "购买商品花费"},
      {2, "爱心捐献"},
      {3, "GM调整"},
      {4, "赠送礼物花费"},
      {5, "充值或数据延迟变化"},
      {6, "购买、任务、活动、使用道具等，"},
      {7, "比赛相关"},
      {8, "聊天频道费用"},
      {9, "每人爱心奉献"},
      {10, "投注"},
      {11, "充值到账"},
      {14, "保险箱"},
      {20, "游戏结算"},
      {21, "游戏"},
      {22, "游戏"},
      {23, "游戏"},
      {26, "购买会员"},
      {27, "转移到手机单机版"},
      {28, "救济金"},
  };
  auto found = names.find(reason);
  // A reason without an entry, such as 12, gives an empty text rather than null, because
  // goldChangeLine builds a std::string straight from the result.
  return found != names.end() ? found->second : "";
}

// The currency name of a change's kind; kinds without a currency have none.
const char* currencyNameOf(std::uint8_t kind) {
  // The names belong to CommonLayout and are filled by SCGoldNameHandle. The returned pointer
  // looks into one of those strings and dies when that name is assigned again, so copy the text at
  // once, as goldChangeLine does.
  const std::string* names = CommonLayout::singleton()->m_asGoldName;
  switch (kind) {
    case SCGoldChanged::kCurrency0:
      return names[0].c_str();
    case SCGoldChanged::kCurrency1:
      return names[1].c_str();
    case SCGoldChanged::kCurrency2:
      return names[2].c_str();
    default:
      return "";
  }
}

// Adds a change the server sent; a sum beyond the 32-bit range stops at its
// end instead of turning a fortune into a debt.
void addBounded(std::int32_t& value, std::int32_t amount) {
  // Widened before the addition, since overflow of a signed 32-bit sum is undefined. With value
  // 2147483000 and amount 1000 the sum is 2147484000, which the clamp brings down to 2147483647.
  std::int64_t sum = static_cast<std::int64_t>(value) + amount;
  sum =
      std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
  value = static_cast<std::int32_t>(sum);
}

// Applies a signed amount, negative for spending, to one of three balances. Two have their own
// fields and the third sits in the stats array, so a new currency needs a case here as well as in
// currencyNameOf. An unknown kind changes nothing.
void addToBalance(Player* player, std::uint8_t kind, std::int32_t amount) {
  CLIENTUSER& user = player->m_User;
  switch (kind) {
    case SCGoldChanged::kCurrency0:
      addBounded(user.m_nGold, amount);
      break;
    case SCGoldChanged::kCurrency1:
      addBounded(user.m_nSilver, amount);
      break;
    case SCGoldChanged::kCurrency2:
      addBounded(user.m_anStats[CLIENTUSER::kStatCurrency2], amount);
      break;
    default:
      break;
  }
}

// Joins reason, currency name and amount. Reason 11 with a change of 500 gives "充值到账", the
// currency's name, then "增加：500". A change of zero leaves the amount part empty.
std::string goldChangeLine(const SCGoldChanged& message) {
  std::string line = std::string(reasonName(message.m_btReason)) + currencyNameOf(message.m_btKind);
  char amount[48] = "";
  if (message.m_nChange > 0) {
    std::snprintf(amount, sizeof amount, "增加：%d", message.m_nChange);
  } else if (message.m_nChange < 0) {
    // The word already says that the amount went down, so the number is printed positive. It is
    // widened before the sign is turned because -2147483648 has no positive counterpart in 32
    // bits.
    std::snprintf(amount, sizeof amount, "减少：%lld", -static_cast<long long>(message.m_nChange));
  }
  return line + amount;
}

// Copies a terminated text, cut to fit the target with its terminator.
template <std::size_t N>
void copyBounded(char (&target)[N], const char* source) {
  // N is deduced from the target array, and one byte is kept for the terminator: a 17-byte field
  // takes at most 16 bytes of text. The source must be terminated, because strlen walks it to its
  // end.
  std::size_t length = std::min(std::strlen(source), N - 1);
  std::memcpy(target, source, length);
  target[length] = '\0';
}

}  // namespace

int SCChrDBIDHandle::Execute(SCChrDBID* message, Player* myself) {
  PlayerManager* players = PlayerManager::Singleton();
  // The manager keeps the id whether or not my record exists; the record gets its own copy only if
  // it is already there, and otherwise the gap is logged.
  players->m_nChrDBID = static_cast<std::int32_t>(message->m_dwChrId);
  if (myself != nullptr) {
    myself->m_dwChrDBID = message->m_dwChrId;
  } else {
    platform::Log::write("character id arrived before my player record");
  }
  if (CommonLayout* common = CommonLayout::singleton()) {
    common->refreshLeaderboardAtLogin();
  }
  LoginRewards::afterCharacterId();
  CommonLayout::singleton()->requestActivitiesAtLogin();
  WLogin::shared()->sendPushBind();
  return EXECUTE_DONE;
}

int SCCreditChangedHandle::Execute(SCCreditChanged* message, Player*) {
  // The message names its player by id and may concern someone other than me, so the handler looks
  // the record up and ignores the one passed in. An id that is not in the list is skipped.
  Player* player = PlayerManager::Singleton()->getPlayer(message->m_nChrId);
  if (player != nullptr) {
    player->creditChanged(message->m_nCredit1, message->m_nCredit2);
  }
  return EXECUTE_DONE;
}

int SCFeatureChangedHandle::Execute(SCFeatureChanged* message, Player*) {
  Player* player = PlayerManager::Singleton()->getPlayer(message->m_nChrId);
  if (player != nullptr) {
    player->setFeature(message->m_Feature);
    // Asked after the new feature is stored, so that the default look replaces it when the
    // player's info may not be shown. In the other order the sent feature would overwrite the
    // default.
    if (!player->canShowInfo()) {
      player->setDefaultFeature();
    }
  }
  return EXECUTE_DONE;
}

int SCGoldChangedHandle::Execute(SCGoldChanged* message, Player*) {
  // Ends the fixed-size field by force, which keeps the strcmp in the nickname lookup inside the
  // array even if the sender filled every byte.
  message->m_sNickName[sizeof message->m_sNickName - 1] = '\0';
  PlayerManager* players = PlayerManager::Singleton();
  Player* player = players->getPlayer(message->m_sNickName);
  if (player != nullptr) {
    addToBalance(player, message->m_btKind, message->m_nChange);
  }
  // Any listed player's balance is changed above, but the text and the gold display are for me
  // alone. The null test is needed because Myself() can be null too, and two nulls would compare
  // equal.
  if (player != nullptr && player == players->Myself()) {
    if (message->m_btReason != kReasonSilent) {
      std::string line = goldChangeLine(*message);
      if (message->m_btReason == SCGoldChanged::kReasonTopUp) {
        CommonLayout::singleton()->m_pMsgBox->showMsg(line.c_str(), true, false);
      }
    }
    CommonLayout::singleton()->updateGoldShow();
  }
  // A top-up ran beside another message's block, which is not its to end.
  if (!message->PassesBlock()) {
    // Reached for an unknown nickname as well, so the block ends even when no balance was changed.
    NetManager::Singleton()->UnblockProcess(kGoldChangedMessage);
  }
  return EXECUTE_DONE;
}

int SCGoldNameHandle::Execute(SCGoldName* message, Player*) {
  CommonLayout* layout = CommonLayout::singleton();
  for (int i = 0; i < SCGoldName::kCurrencies; ++i) {
    // Each name is terminated in its last byte before the assignment, which reads up to the
    // terminator. These are the names that currencyNameOf later hands out.
    message->m_asGoldName[i][sizeof message->m_asGoldName[i] - 1] = '\0';
    layout->m_asGoldName[i] = message->m_asGoldName[i];
  }
  return EXECUTE_DONE;
}

int SCGuildNameChangedHandle::Execute(SCGuildNameChanged* message, Player*) {
  message->m_sNickName[sizeof message->m_sNickName - 1] = '\0';
  message->m_sGuild[sizeof message->m_sGuild - 1] = '\0';
  message->m_sGuildPosition[sizeof message->m_sGuildPosition - 1] = '\0';
  Player* player = PlayerManager::Singleton()->getPlayer(message->m_sNickName);
  if (player != nullptr) {
    // The player's field is sized separately from the message's, so the text is cut to the
    // target's own length.
    copyBounded(player->m_User.m_sGuild, message->m_sGuild);
    copyBounded(player->m_User.m_sGuildPosition, message->m_sGuildPosition);
  }
  return EXECUTE_DONE;
}

int SCLevelUpHandle::Execute(SCLevelUp* message, Player*) {
  Player* player = PlayerManager::Singleton()->getPlayer(message->m_nChrId);
  if (player != nullptr) {
    std::int32_t* stats = player->m_User.m_anStats;
    // The three values replace the old ones, unlike SCWinExpHandle, which adds to the experience.
    // They are stored before levelUp() runs so that it finds the new level in place.
    stats[CLIENTUSER::kStatLevel] = static_cast<std::int32_t>(message->m_dwLevel);
    stats[CLIENTUSER::kStatExperience] = static_cast<std::int32_t>(message->m_dwExp);
    stats[CLIENTUSER::kStatNextLevel] = static_cast<std::int32_t>(message->m_dwNextExp);
    player->levelUp();
  }
  return EXECUTE_DONE;
}

int SCLoveHandle::Execute(SCLove* message, Player*) {
  PlayerManager* players = PlayerManager::Singleton();
  Player* player = players->getPlayer(message->m_nChrId);
  if (player == nullptr) {
    return EXECUTE_DONE;
  }
  player->m_wLove1 = message->m_wFirstLove;
  player->m_nLove2 = static_cast<std::int32_t>(message->m_adwLove[0]);
  player->m_nLove3 = static_cast<std::int32_t>(message->m_adwLove[1]);
  player->m_nLovePoints = static_cast<std::int32_t>(message->m_adwLove[kLovePointsValue]);
  // Called after all four values are set, so the refresh does not mix old and new ones. The shared
  // love display below follows only when the player is me.
  player->refreshLove();
  if (player == players->Myself()) {
    CommonLayout::singleton()->updateLoveShow();
  }
  return EXECUTE_DONE;
}

int SCRankInfoHandle::Execute(SCRankInfo* message, Player*) {
  Player* player = PlayerManager::Singleton()->getPlayer(message->m_nChrId);
  if (player != nullptr) {
    // Both texts are terminated before the player's fields take them over.
    message->m_sRankName[sizeof message->m_sRankName - 1] = '\0';
    message->m_sHonour[sizeof message->m_sHonour - 1] = '\0';
    player->m_nRank = message->m_wRank;
    player->m_sRankName = message->m_sRankName;
    player->m_sHonour = message->m_sHonour;
  }
  return EXECUTE_DONE;
}

int SCWinExpHandle::Execute(SCWinExp* message, Player* myself) {
  if (myself != nullptr) {
    addBounded(myself->m_User.m_anStats[CLIENTUSER::kStatExperience], message->m_nExp);
  }
  // Outside the null test on purpose of order: the block on this message ends even when there is
  // no record of mine to credit.
  NetManager::Singleton()->UnblockProcess(kWinExpMessage);
  return EXECUTE_DONE;
}

int SCAddGroupMemberHandle::Execute(SCAddGroupMember* message, Player*) {
  static const std::map<int, const char*> reasons = {
      {-1, "你不是队长，不能添加队伍成员。"},
      {-2, "队伍成员数量已经达到上限。"},
      {-3, "对方已经在队伍中。"},
      {-4, "对方不在线，或者和你不在同一个游戏服务器。"},
      {-5, "对方已经加入了队伍。"},
      {-6, "对方不允许组队。"},
  };
  auto found = reasons.find(message->m_cResult);
  // Only the listed codes, -1 to -6, open a box: -2, for instance, reports that the team is full.
  // Any other result passes without a message.
  if (found != reasons.end()) {
    std::string text = std::string("添加队伍成员失败：") + found->second;
    CommonLayout::singleton()->m_pMsgBox->showMsg(text.c_str(), true, false);
  }
  return EXECUTE_DONE;
}

}  // namespace Packets
