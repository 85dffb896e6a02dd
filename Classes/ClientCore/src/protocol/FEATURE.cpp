/*
 * Decodes the two words of a look in array order.
 */
#include "ClientCore/protocol/FEATURE.h"

#include "ClientCore/net/SocketInputStream.h"

void FEATURE::Read(SocketInputStream& in) {
  for (std::int32_t& value : m_anValue) {
    in.ReadInt(value);
  }
}
