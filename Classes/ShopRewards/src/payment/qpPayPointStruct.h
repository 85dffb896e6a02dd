#pragma once

#include <array>
#include <string>

// One quick-pay point's configuration: the channel and goods of this
// phone's carrier block and of the any-carrier block. All zero or empty
// until configured.
struct qpPayPointStruct {
  static constexpr int kGoodsSlots = 16;
  using GoodsIds = std::array<int, kGoodsSlots>;

  enum GoodsMode : int { kCheapestSufficient = 0, kFixedGoods = 1, kGoodsByNeedIndex = 2 };

  int actid = 0;
  std::string ownChannel;
  std::string anyChannel;
  bool payjudge = false;
  int goodsmode = kCheapestSufficient;
  GoodsIds ownGoods = {};
  GoodsIds ownPayingGoods = {};
  GoodsIds anyGoods = {};
  GoodsIds anyPayingGoods = {};
  // Poor games before the table offers by itself; 0 or less never.
  int gtimes = 0;
};
