#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "../PracticeService.h"
#include "../login/Accounts.h"
#include "../web/Secrets.h"

namespace practice {

class GoodsService;

// The rewards of the practice service: relief gold on the game servers
// (332/333, with 370 before a connection's first relief answer to open the
// relief's share bonus), and on the web the gift centre's bags, the
// seven-day login gift, the card lottery and the luck bonus. Every grant
// changes the store first and then reaches the player's connections as 80
// (currency), 59 or 61 (bag items). Daily state is kept per service day in
// the store, so it outlasts a restart.
class RewardsService : public ServiceModule {
 public:
  static constexpr const char* kGiftListPath = "/rewards/giftbag/list";
  static constexpr const char* kGiftPickPath = "/rewards/giftbag/pick";
  static constexpr const char* kSignPath = "/rewards/login/sign";
  static constexpr const char* kSignPickPath = "/rewards/login/pick";
  static constexpr const char* kSignXmlPath = "/rewards/login/gifts.xml";
  static constexpr const char* kLotteryPath = "/rewards/lottery";
  static constexpr const char* kBonusPath = "/rewards/bonus";
  static constexpr std::uint16_t kRelief = 332;
  static constexpr std::uint16_t kReliefAnswer = 333;
  static constexpr std::uint16_t kFastPlay = 312;
  // A seated player's "ready for the next hand".
  static constexpr std::uint16_t kPlayerReady = 16;
  static constexpr std::uint16_t kDropItem = 96;
  static constexpr std::uint16_t kGoldChanged = 80;
  static constexpr std::uint16_t kSharePrize = 370;
  // What sharing from the relief box adds: the share service's text for
  // that place pays this much gold.
  static constexpr const char* kReliefShareUnit = "手气";
  static constexpr std::int32_t kReliefShareBonus = 1000;
  // Service days begin at midnight in UTC+8.
  static constexpr std::int64_t kDayOffsetSeconds = 28800;
  static constexpr const char* kLotteryCard = "vad抽奖卡";

  struct ReliefRules {
    std::int32_t threshold = 2000;
    std::int32_t amount = 2000;
    std::uint8_t perDay = 3;
  };

  void install(PracticeService& service) override;

  // Switches for tests.
  void setReliefRules(const ReliefRules& rules) { rules_ = rules; }
  // How the web services answer from now on: normally, with 500, with an
  // empty body or with garbage.
  enum class Failure { none, status500, empty, garbage };
  void setFailure(Failure failure) { failure_ = failure; }
  // The next draws' prizes (1 to 5, 0 none), in order, before the random
  // ones.
  void stackDraws(std::deque<int> prizes) { stacked_ = std::move(prizes); }

  // Read back by tests.
  int reliefClaimsToday(std::int64_t accountId);
  int loginDay(std::int64_t accountId);
  std::int64_t day() const;

 private:
  struct Draw {
    int prize = 0;
    std::string cards;
  };

  void createTables();
  void installOn(GameServer& server);
  std::int64_t accountOf(const GameSession& session) const;
  void grantGold(std::int64_t accountId, std::int64_t amount);
  void grantItem(std::int64_t accountId, const std::string& name, std::uint8_t type, std::uint16_t icon,
                 std::int32_t count);
  std::optional<WebReply> failing();

  // relief
  void onRelief(GameSession& session, const ReceivedFrame& frame);
  void onFastPlay(GameSession& session, const ReceivedFrame& frame, const GameServer::Handler& rooms);
  void onReady(GameSession& session, const ReceivedFrame& frame, const GameServer::Handler& tables);
  bool tooPoorToPlay(std::int64_t accountId);
  void sendTooPoor(GameSession& session, std::int64_t accountId);
  void sendReliefState(GameSession& session, std::int64_t accountId);
  void sendReliefText(GameSession& session, const std::string& text);
  void setReliefClaims(std::int64_t accountId, int claims);
  void offerReliefShare(GameSession& session);

  // gift bags
  WebReply giftList(const WebRequest& request);
  WebReply giftPick(const WebRequest& request);
  bool bagPickedToday(std::int64_t accountId, int bag);
  bool bagPickedEver(std::int64_t accountId, int bag);
  void markBag(std::int64_t accountId, int bag);

  // login gift
  WebReply sign(const WebRequest& request);
  WebReply signPick(const WebRequest& request);
  WebReply signXml(const WebRequest& request);
  struct SignState {
    int lastDay = 0;             // the cycle day last picked, 0 before any
    std::int64_t pickedOn = -1;  // the service day it was picked on
  };
  SignState signState(std::int64_t accountId);

  // lottery
  WebReply lottery(const WebRequest& request);
  void onDropItem(GameSession& session, const ReceivedFrame& frame);
  Draw newDraw();
  std::optional<Draw> heldDraw(std::int64_t accountId);
  void holdDraw(std::int64_t accountId, const Draw& draw);
  void forgetDraw(std::int64_t accountId);
  void grantPrize(std::int64_t accountId, int prize);
  WebReply winners();

  WebReply bonus(const WebRequest& request);

  PracticeService* service_ = nullptr;
  std::unique_ptr<Accounts> accounts_;
  ServiceSecrets secrets_;
  GoodsService* goods_ = nullptr;
  ReliefRules rules_;
  Failure failure_ = Failure::none;
  std::deque<int> stacked_;
  std::deque<std::string> winners_;
  // Connections told of the relief's share bonus.
  std::set<SessionId> shareOffered_;
};

}  // namespace practice
