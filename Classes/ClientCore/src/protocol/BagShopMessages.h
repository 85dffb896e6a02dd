#pragma once

// Bag, shop and reward messages: the bag kept in step with the server, the
// game-currency shop and its prize exchange, relief currency, the treasure
// box, share prizes and the paying-user mark.

#include <cstdint>
#include <vector>

#include "ClientCore/protocol/CLIENTITEM.h"
#include "ClientCore/protocol/ClientRequest.h"
#include "ClientCore/protocol/SHOPITEM.h"
#include "ClientCore/protocol/ServerMessage.h"

namespace Packets {

class SCBagItems;
class SCUseItem;
class SCUseItemEffect;
class SCAddItem;
class SCDelItem;
class SCUpdateItem;
class SCShopItem;
class SCBBox;
class SCRelief;
class SCGiveSharePrize;
class SCMoneyBill;

struct SCBagItemsHandle {
  static int Execute(SCBagItems* message, Player* myself);
};
struct SCUseItemHandle {
  static int Execute(SCUseItem* message, Player* myself);
};
struct SCUseItemEffectHandle {
  static int Execute(SCUseItemEffect* message, Player* myself);
};
struct SCAddItemHandle {
  static int Execute(SCAddItem* message, Player* myself);
};
struct SCDelItemHandle {
  static int Execute(SCDelItem* message, Player* myself);
};
struct SCUpdateItemHandle {
  static int Execute(SCUpdateItem* message, Player* myself);
};
struct SCShopItemHandle {
  static int Execute(SCShopItem* message, Player* myself);
};
struct SCBBoxHandle {
  static int Execute(SCBBox* message, Player* myself);
};
struct SCReliefHandle {
  static int Execute(SCRelief* message, Player* myself);
};
struct SCGiveSharePrizeHandle {
  static int Execute(SCGiveSharePrize* message, Player* myself);
};
struct SCMoneyBillHandle {
  static int Execute(SCMoneyBill* message, Player* myself);
};

// The whole bag.
class SCBagItems : public ServerMessage<SCBagItems, SCBagItemsHandle, 55, 5463> {
 public:
  static constexpr int kMaxItems = 84;

  bool Read(SocketInputStream& in) override;

  std::uint8_t m_btReserve1 = 0;
  std::uint8_t m_btReserve2 = 0;
  int m_nCount = 0;  // items kept, at most kMaxItems
  CLIENTITEM m_aItems[kMaxItems] = {};
};

class SCUseItem : public ServerMessage<SCUseItem, SCUseItemHandle, 57, 9> {
 public:
  bool Read(SocketInputStream& in) override;

  std::uint8_t m_btValue = 0;
  std::int64_t m_nValue = 0;
};

class SCUseItemEffect : public ServerMessage<SCUseItemEffect, SCUseItemEffectHandle, 58, 10> {
 public:
  bool Read(SocketInputStream& in) override;

  std::uint16_t m_wValue = 0;
  std::int32_t m_nValue1 = 0;
  std::int32_t m_nValue2 = 0;
};

class SCAddItem : public ServerMessage<SCAddItem, SCAddItemHandle, 59, 65> {
 public:
  bool Read(SocketInputStream& in) override;

  CLIENTITEM m_Item = {};
};

class SCDelItem : public ServerMessage<SCDelItem, SCDelItemHandle, 60, 8> {
 public:
  bool Read(SocketInputStream& in) override;

  std::int64_t m_nItemId = 0;
};

// Replaces the bag item with the same id.
class SCUpdateItem : public ServerMessage<SCUpdateItem, SCUpdateItemHandle, 61, 65> {
 public:
  bool Read(SocketInputStream& in) override;

  CLIENTITEM m_Item = {};
};

// The goods of one shop column.
class SCShopItem : public ServerMessage<SCShopItem, SCShopItemHandle, 94, 30722> {
 public:
  static constexpr std::uint8_t kColumnExchange = 2;

  bool Read(SocketInputStream& in) override;

  std::uint8_t m_btColumn = 0;
  std::vector<SHOPITEM> m_Items;
};

// The treasure box's state. No factory is registered for it.
class SCBBox : public ServerMessage<SCBBox, SCBBoxHandle, 331, 4> {
 public:
  static constexpr std::uint8_t kStateWithPrize = 1;

  bool Read(SocketInputStream& in) override;

  std::uint8_t m_btState = 0;
  std::uint8_t m_btPlayed = 0;
  std::uint8_t m_btNeeded = 0;
  std::uint8_t m_btPrize = 0;
};

// Relief currency: an offer, a text, or the relief state.
class SCRelief : public ServerMessage<SCRelief, SCReliefHandle, 333, 111> {
 public:
  enum : std::uint8_t {
    kKindShort = 0,  // currency 0 is short and relief is offered
    kKindText = 1,
    kKindState = 2,
  };

  bool Read(SocketInputStream& in) override;

  std::uint8_t m_btKind = 0;
  std::int32_t m_nValue = 0;
  char m_sText[101] = {};
  std::int32_t m_nThreshold = 0;  // relief is given below this
  std::int32_t m_nAmount = 0;
  std::uint8_t m_btPerDay = 0;
  std::uint8_t m_btLeft = 0;  // claims left today
};

class SCGiveSharePrize : public ServerMessage<SCGiveSharePrize, SCGiveSharePrizeHandle, 370, 21> {
 public:
  static constexpr std::uint8_t kKindRelief = 0;  // other kinds: the award certificate's prize

  bool Read(SocketInputStream& in) override;

  std::uint8_t m_btKind = 0;
  char m_sPrize[17] = {};
  std::int32_t m_nAmount = 0;
};

class SCMoneyBill : public ServerMessage<SCMoneyBill, SCMoneyBillHandle, 371, 4> {
 public:
  bool Read(SocketInputStream& in) override;

  std::int32_t m_nPaid = 0;  // non-zero: the player has paid before
};

class CSUseItem : public ClientRequest<56> {
 public:
  bool Write(SocketOutputStream& out) const override;
  unsigned GetPacketSize() const override { return 12; }

  std::int64_t m_nItemId = 0;
};

class CSQueryShopItem : public ClientRequest<93> {
 public:
  bool Write(SocketOutputStream& out) const override;
  unsigned GetPacketSize() const override { return 1; }

  std::uint8_t m_btColumn = 0;
};

// Buys one of a goods.
class CSShopBuy : public ClientRequest<95> {
 public:
  bool Write(SocketOutputStream& out) const override;
  unsigned GetPacketSize() const override { return 4; }

  std::uint16_t m_wGoodsId = 0;
};

// Spends one of a bag item (a lottery card).
class CSDropItem : public ClientRequest<96> {
 public:
  bool Write(SocketOutputStream& out) const override;
  unsigned GetPacketSize() const override { return 10; }

  std::int64_t m_nItemId = 0;
};

class CSItemOrd : public ClientRequest<110> {
 public:
  bool Write(SocketOutputStream& out) const override;
  unsigned GetPacketSize() const override { return 9; }

  std::int64_t m_nItemId = 0;
  std::uint8_t m_btValue = 0;
};

// Opens the treasure box.
class CSBBox : public EmptyRequest<330> {};

class CSRelief : public ClientRequest<332> {
 public:
  enum : std::uint8_t {
    kAskState = 0,
    kClaim = 1,
  };

  bool Write(SocketOutputStream& out) const override;
  unsigned GetPacketSize() const override { return 1; }

  std::uint8_t m_btRequest = kAskState;
};

// Registered as receivable: such a body is read and nothing is done with it.
class CSGiveSharePrize : public ClientRequest<369> {
 public:
  static constexpr unsigned kMaxSize = 51;

  bool Read(SocketInputStream& in) override;
  bool Write(SocketOutputStream& out) const override;
  unsigned GetPacketSize() const override;

  std::uint8_t m_btKind = 0;
  char m_sText[53] = {};
};

using SCBagItemsFactory = PacketFactoryOf<SCBagItems>;
using SCUseItemFactory = PacketFactoryOf<SCUseItem>;
using SCUseItemEffectFactory = PacketFactoryOf<SCUseItemEffect>;
using SCAddItemFactory = PacketFactoryOf<SCAddItem>;
using SCDelItemFactory = PacketFactoryOf<SCDelItem>;
using SCUpdateItemFactory = PacketFactoryOf<SCUpdateItem>;
using SCShopItemFactory = PacketFactoryOf<SCShopItem>;
using SCReliefFactory = PacketFactoryOf<SCRelief>;
using SCGiveSharePrizeFactory = PacketFactoryOf<SCGiveSharePrize>;
using SCMoneyBillFactory = PacketFactoryOf<SCMoneyBill>;
using CSGiveSharePrizeFactory = PacketFactoryOf<CSGiveSharePrize>;

}  // namespace Packets
