/*
 * Turns server messages and client requests to and from their wire form, field by field. The order
 * and width of the calls are the format itself, so swapping two lines changes what the bytes mean.
 * A Read checks the stream once at its end, by ok() or through the list helper, so fields may be
 * partly filled when it returns false. What a Write puts out has to agree with the request's
 * GetPacketSize.
 */
#include "ClientCore/protocol/BagShopMessages.h"

#include "ClientCore/net/SocketInputStream.h"
#include "ClientCore/net/SocketOutputStream.h"
#include "ClientCore/protocol/RecordList.h"
#include "ClientCore/protocol/WireText.h"

namespace Packets {
namespace {

// Fixed values of requests whose senders never vary them.
constexpr std::int32_t kUseItemValue = 0;
// The quantity sent as two bytes by both CSShopBuy and CSDropItem.
constexpr std::uint16_t kOneOf = 1;

}  // namespace

bool SCBagItems::Read(SocketInputStream& in) {
  std::uint8_t count = 0;
  in.ReadByte(count);
  in.ReadByte(m_btReserve1);
  in.ReadByte(m_btReserve2);
  // Keeps the helper's result rather than the sent count: a byte can announce 255 items, while the
  // array has room for 84.
  m_nCount = readRecordArray(in, count, m_aItems, kMaxItems);
  return in.ok();
}

bool SCUseItem::Read(SocketInputStream& in) {
  in.ReadByte(m_btValue);
  in.ReadInt64(m_nValue);
  return in.ok();
}

bool SCUseItemEffect::Read(SocketInputStream& in) {
  in.ReadWord(m_wValue);
  in.ReadInt(m_nValue1);
  in.ReadInt(m_nValue2);
  return in.ok();
}

bool SCAddItem::Read(SocketInputStream& in) {
  m_Item.Read(in);
  return in.ok();
}

bool SCDelItem::Read(SocketInputStream& in) {
  in.ReadInt64(m_nItemId);
  return in.ok();
}

bool SCUpdateItem::Read(SocketInputStream& in) {
  m_Item.Read(in);
  return in.ok();
}

bool SCShopItem::Read(SocketInputStream& in) {
  in.ReadByte(m_btColumn);
  std::uint8_t count = 0;
  in.ReadByte(count);
  // The goods go into a vector, so the only limit here is the one-byte count, at most 255.
  return readRecordList(in, count, m_Items);
}

bool SCBBox::Read(SocketInputStream& in) {
  in.ReadByte(m_btState);
  in.ReadByte(m_btPlayed);
  in.ReadByte(m_btNeeded);
  // The prize byte follows only in this state, making the body 4 bytes instead of 3. Reading it in
  // other states would ask for a byte that was not sent; the field then keeps its 0.
  if (m_btState == kStateWithPrize) {
    in.ReadByte(m_btPrize);
  }
  return in.ok();
}

bool SCRelief::Read(SocketInputStream& in) {
  in.ReadByte(m_btKind);
  // The kind decides which fields follow: 4 more bytes for a shortage, 10 for the state. An
  // unknown kind reads nothing further, and the unread fields keep their defaults.
  switch (m_btKind) {
    case kKindShort:
      in.ReadInt(m_nValue);
      break;
    case kKindText:
      in.ReadStr(m_sText);
      break;
    case kKindState:
      in.ReadInt(m_nThreshold);
      in.ReadInt(m_nAmount);
      in.ReadByte(m_btPerDay);
      in.ReadByte(m_btLeft);
      break;
    default:
      break;
  }
  return in.ok();
}

bool SCGiveSharePrize::Read(SocketInputStream& in) {
  in.ReadByte(m_btKind);
  in.ReadStr(m_sPrize);
  in.ReadInt(m_nAmount);
  return in.ok();
}

bool SCMoneyBill::Read(SocketInputStream& in) {
  in.ReadInt(m_nPaid);
  return in.ok();
}

bool CSUseItem::Write(SocketOutputStream& out) const {
  out.WriteInt64(m_nItemId);
  out.WriteInt(kUseItemValue);
  return true;
}

bool CSQueryShopItem::Write(SocketOutputStream& out) const {
  out.WriteByte(m_btColumn);
  return true;
}

bool CSShopBuy::Write(SocketOutputStream& out) const {
  out.WriteWord(m_wGoodsId);
  out.WriteWord(kOneOf);
  return true;
}

bool CSDropItem::Write(SocketOutputStream& out) const {
  out.WriteInt64(m_nItemId);
  out.WriteWord(kOneOf);
  return true;
}

bool CSItemOrd::Write(SocketOutputStream& out) const {
  out.WriteInt64(m_nItemId);
  out.WriteByte(m_btValue);
  return true;
}

bool CSRelief::Write(SocketOutputStream& out) const {
  out.WriteByte(m_btRequest);
  return true;
}

bool CSGiveSharePrize::Read(SocketInputStream& in) {
  in.ReadByte(m_btKind);
  in.ReadStr(m_sText);
  return in.ok();
}

bool CSGiveSharePrize::Write(SocketOutputStream& out) const {
  out.WriteByte(m_btKind);
  writeStr(out, m_sText);
  return true;
}

// One byte for the kind plus the text as writeStr sends it, so this sum must change along with
// Write.
unsigned CSGiveSharePrize::GetPacketSize() const { return 1 + strSize(m_sText); }

// No part of the client acts on these two.
int SCUseItemHandle::Execute(SCUseItem*, Player*) { return EXECUTE_DONE; }

int SCUseItemEffectHandle::Execute(SCUseItemEffect*, Player*) { return EXECUTE_DONE; }

}  // namespace Packets
