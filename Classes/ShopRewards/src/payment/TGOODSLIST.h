#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ShopRewards/payment/PAYSHOPITEM.h"

// One goods group of the catalogue, shown as one card in the shop. It owns
// its goods entries, one per pay channel that sells the offer.
struct TGOODSLIST {
  bool m_bShow = false;  // at least one of its entries is shown
  std::string m_sName;
  int m_nPrice = 0;  // fen, shown on the card
  std::string m_sDesc;
  std::string m_sPic;
  std::vector<std::unique_ptr<PAYSHOPITEM>> m_goods;
};
