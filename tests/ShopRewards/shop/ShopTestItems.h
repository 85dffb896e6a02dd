/*
 * Builds shop items and delivers them as a column message straight to its handler, without a
 * connection.
 */
#pragma once

#include <cstring>
#include <initializer_list>

#include "ClientCore/protocol/BagShopMessages.h"

namespace goodstest {

inline SHOPITEM goods(std::uint16_t id, const char* name, std::uint8_t currency, int price, std::uint16_t icon = 1) {
  SHOPITEM item = {};
  item.m_wId = id;
  // The item starts zeroed and the last byte is left alone, so a longer name is cut and stays
  // terminated.
  std::strncpy(item.m_sName, name, sizeof item.m_sName - 1);
  item.m_btCurrency = currency;
  item.m_nPrice = price;
  item.m_wIconId = icon;
  std::strncpy(item.m_sDesc, "好东西", sizeof item.m_sDesc - 1);
  return item;
}

inline void deliverColumn(std::uint8_t column, std::initializer_list<SHOPITEM> items) {
  Packets::SCShopItem message;
  message.m_btColumn = column;
  message.m_Items = items;
  Packets::SCShopItemHandle::Execute(&message, nullptr);
}

}  // namespace goodstest
