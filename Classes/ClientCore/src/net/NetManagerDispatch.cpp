// Dispatch of received messages, the block that paces them, and the heartbeat.
#include "ClientCore/net/DispatchMyself.h"
#include "ClientCore/net/HeartBeat.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/net/Packet.h"
#include "ClientCore/net/PacketFactoryManager.h"
#include "ClientCore/time/TimeManager.h"
#include "Platform/core/Log.h"

namespace {

// Heartbeat reply delays (ms, inclusive) and their grades.
struct QualityStep {
  int maxDelay;
  int grade;
};
// Ascending order matters, because ServerHeartBeat takes the first step whose limit is not
// exceeded: 50 ms grades 5, 51 ms grades 4, and 1500 ms matches no step and keeps kWorstQuality.
constexpr QualityStep kQualitySteps[] = {{50, 5}, {149, 4}, {499, 3}, {1499, 2}};
constexpr int kWorstQuality = 1;

unsigned now() { return TimeManager::singleton()->CurrentTime(); }

}  // namespace

void NetManager::ProcessCommands() {
  // One clock reading serves the whole pass, so a block opened during it, ending 3000 ms after a
  // reading at least as late, still holds back the blocking messages further on.
  unsigned passNow = now();
  std::size_t i = 0;
  // The index moves only past messages left waiting; after an erase it already points at the next
  // one. The size is read again each round because a handler may change the queue.
  while (i < m_PacketQueue.size()) {
    Packet* message = m_PacketQueue[i];
    std::uint16_t id = message->GetPacketID();
    bool blocking = m_pPacketFactoryManager->isBlockPacketID(id) && !message->PassesBlock();
    bool blockActive = m_nBlockUntil != 0 && passNow < m_nBlockUntil;
    if (blockActive && blocking) {
      ++i;
      continue;
    }
    if (blocking) {
      m_nBlockUntil = 0;
      m_wBlockPacketId = id;
    }
    // Taken out before it runs, so a handler that empties the queue cannot release the message
    // being executed.
    m_PacketQueue.erase(m_PacketQueue.begin() + static_cast<std::ptrdiff_t>(i));
    // The block opens before the handler runs, so the handler can end it or set another length.
    // Opened at 10000, it ends at 13000: a pass at 12999 still defers, one at 13000 does not.
    if (blocking) {
      BlockProcess(static_cast<int>(kBlockMs));
    }
    if (!executeOne(message)) {
      m_pPacketFactoryManager->RemovePacket(message);
    }
  }
}

bool NetManager::executeOne(Packet* message) {
  m_wExecutingPacketId = message->GetPacketID();
  int result = EXECUTE_DONE;
  try {
    result = message->Execute(myselfForDispatch());
  } catch (...) {
    // The message is destroyed like a finished one.
    platform::Log::write("NetManager::ProcessCommands packet execute except! %d", m_wExecutingPacketId);
  }
  m_wExecutingPacketId = 0;
  return result == EXECUTE_KEEP;
}

void NetManager::BlockProcess(int ms) {
  if (ms != 0) {
    m_nBlockUntil = now() + static_cast<unsigned>(ms);
    return;
  }
  // Unlike UnblockProcess, this only warns and then ends the block anyway.
  if (m_wExecutingPacketId != 0 && !m_pPacketFactoryManager->isBlockPacketID(m_wExecutingPacketId)) {
    platform::Log::write("警告：当前正在处理的封包ID不在阻塞列表中，可能为非正常解除阻塞，ID=%d", m_wExecutingPacketId);
  }
  m_nBlockUntil = 0;
}

void NetManager::UnblockProcess(std::uint16_t id) {
  if (id != getBlockPacketId()) {
    platform::Log::write("警告：当前要解除阻塞的封包(%d)和正在阻塞的封包(%d)不一致!", id, getBlockPacketId());
    return;
  }
  if (m_wExecutingPacketId != 0 && !m_pPacketFactoryManager->isBlockPacketID(m_wExecutingPacketId)) {
    platform::Log::write("警告：当前正在处理的封包ID不在阻塞列表中，可能为非正常解除阻塞，ID=%d", m_wExecutingPacketId);
    return;
  }
  m_nBlockUntil = 0;
}

// m_wBlockPacketId keeps its old value when a block ends, so m_nBlockUntil decides whether it
// counts.
std::uint16_t NetManager::getBlockPacketId() const { return m_nBlockUntil != 0 ? m_wBlockPacketId : 0; }

void NetManager::SendHeartBeat() {
  // The comparison is strict: exactly 30000 ms after the last send nothing goes out, at 30001 ms a
  // beat does.
  if (!hasSocket() || now() - m_nLastHeartBeatSend <= kHeartBeatMs) {
    return;
  }
  Packets::HeartBeat beat;
  doSendPacket(&beat);
  m_nLastHeartBeatSend = now();
}

void NetManager::forgetHeartBeats() {
  m_nLastHeartBeatSend = 0;
  m_nLastHeartBeatReply = 0;
  m_nNetQuality = 0;
}

void NetManager::ServerHeartBeat() {
  m_nLastHeartBeatReply = now();
  int delay = static_cast<int>(m_nLastHeartBeatReply - m_nLastHeartBeatSend);
  m_nNetQuality = kWorstQuality;
  for (const QualityStep& step : kQualitySteps) {
    if (delay <= step.maxDelay) {
      m_nNetQuality = step.grade;
      break;
    }
  }
}
