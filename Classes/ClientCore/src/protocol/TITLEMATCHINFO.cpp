#include "ClientCore/protocol/TITLEMATCHINFO.h"

#include "ClientCore/net/SocketInputStream.h"

void TITLEMATCHINFO::Read(SocketInputStream& in) {
  in.ReadInt(m_nMatchId);
  in.ReadByte(m_btKind);
  in.ReadStr(m_sTitle);
  in.ReadDWord(m_dwStartTime);
  in.ReadByte(m_btState);
  in.ReadInt(m_nReserve);
  in.ReadSmallInt(m_nSignUpFlag);
  in.ReadSmallInt(m_nNeeded);
  in.ReadSmallInt(m_nSigned);
  in.ReadByte(m_btReserve);
  std::uint8_t count = 0;
  in.ReadByte(count);
  // Options past the fifth are read and dropped so the rest of the body stays in step.
  for (int i = 0; i < count && in.ok(); ++i) {
    std::int32_t scratchAmount = 0;
    char scratchName[sizeof m_asFeeName[0]] = {};
    bool kept = i < kFeeOptions;
    in.ReadInt(kept ? m_anFeeAmount[i] : scratchAmount);
    in.ReadStr(kept ? m_asFeeName[i] : scratchName);
  }
  m_btFeeCount = count < kFeeOptions ? count : kFeeOptions;
}
