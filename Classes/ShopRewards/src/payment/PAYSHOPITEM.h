#pragma once

#include <string>

// One goods entry: a goods group's offer on one pay channel. A purchase
// names it by channel key and goods id; prices are in fen.
struct PAYSHOPITEM {
  std::string m_sPay;  // the channel key
  int m_nId = 0;
  int m_nPrice = 0;
  std::string m_sDesc;  // rich-text markup
  std::string m_sPic;   // always its group's picture
  int m_nGold = 0;
  int m_nSilver = 0;
  bool m_bShow = true;
  std::string m_sName;  // its group's name: the goods name of orders and offers
};
