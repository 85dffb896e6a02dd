#pragma once

#include <string>
#include <vector>

#include "Platform/core/Object.h"
#include "Platform/http/HttpResponse.h"
#include "ShopRewards/payment/PAYSHOPITEM.h"
#include "ShopRewards/payment/qpPayPointStruct.h"

// The place of a top-up offer; it indexes the configured points.
using QuickPayPoint = int;

// Turns a moment of shortage into a one-tap offer: for a quick-pay point and
// a need it picks one pay channel and one goods entry from the server's
// configuration, and buys them through the money shop when the player
// accepts. Created on first use and kept for the run.
class QuickPayment : public platform::Object {
 public:
  enum Point : int {
    kPromotion = 0,
    kMiniGameBet = 1,
    kRelief = 2,
    kRoomTooPoor = 3,
    kMatchRelive = 4,
    kMatchSignUp = 5,
    kNoRoomAffordable = 6,
    kInGame = 7,
    kTableGift = 8,
    kCardCounter = 9,
    kTableSlot = 13,
    kRoomTooPoorTwoPlayer = 14,
    kInGameTwoPlayer = 15,
    kReliefTwoPlayer = 16,
  };
  static constexpr int kFirstPoints = 17;
  // A configured actid above this is refused: the points are a small table.
  static constexpr int kLargestActid = 1000;
  enum Carrier : int { kChinaMobile = 0, kChinaUnicom = 1, kChinaTelecom = 2, kAnyCarrier = 3 };

  // What selQuickPayGoods chose, kept with an offer so that the answer to
  // an offer buys what that offer showed.
  struct Selection {
    std::string channel;
    int goodsId = 0;
    QuickPayPoint point = -1;
    bool canPay = false;
  };

  static QuickPayment* singleton();

  // Asks for the configuration unless it is loaded.
  void loadQuickPayConfig();
  void onLoadConfigCompleted(const platform::HttpResponse& response);
  // Reads a configuration document into the points (public for the
  // configuration's own checks).
  void readConfig(const std::string& xml);

  bool isReady();
  bool selQuickPayGoods(QuickPayPoint point, int need, PAYSHOPITEM** out = nullptr, bool unused = false);
  bool doQuickPay();
  void setPayingUser(int value);
  int getPayGtimesFromQuickPayPoint(QuickPayPoint point) const;

  bool isConfigLoaded() const { return m_bConfigLoaded; }
  bool isRequestPending() const { return m_bRequestPending; }
  bool isPayingUser() const { return m_bPayingUser; }
  int carrier() const { return m_nCarrier; }
  const std::vector<qpPayPointStruct>& points() const { return m_points; }
  const std::string& chosenChannel() const { return m_sChosenChannel; }
  int chosenGoodsId() const { return m_nChosenGoodsId; }
  int lastPoint() const { return m_nLastPoint; }
  Selection selection() const;
  void restoreSelection(const Selection& selection);

  // The carrier index of a carrier name, as the pay channels read it.
  static int carrierOf(const std::string& providerName);
  // Back to the state of a fresh run (tests and a new login service).
  void reset();

  bool m_bCanDoPay = false;

 private:
  QuickPayment() = default;
  bool chooseGoods(const qpPayPointStruct& point, const std::string& key, const qpPayPointStruct::GoodsIds& goods,
                   const qpPayPointStruct::GoodsIds& payingGoods, int need);
  bool hasChannel(const std::string& key);

  bool m_bConfigLoaded = false;
  bool m_bRequestPending = false;
  bool m_bShopReady = false;
  bool m_bPayingUser = false;
  int m_nCarrier = kAnyCarrier;
  std::vector<qpPayPointStruct> m_points;
  std::string m_sChosenChannel;
  int m_nChosenGoodsId = 0;
  int m_nLastPoint = -1;
};
