#include "ClientCore/net/NetManager.h"

#include <poll.h>

#include <cerrno>
#include <cstring>

#include "ClientCore/net/ConnectAttempt.h"
#include "ClientCore/net/Packet.h"
#include "ClientCore/net/PacketFactoryManager.h"
#include "ClientCore/net/SocketEventList.h"
#include "Platform/core/Log.h"

namespace {

// The sequence byte of the first message sent; it then counts up by one a
// message for the life of the process, across connections.
constexpr std::uint8_t kFirstSequence = 0x37;
constexpr unsigned kLengthLimit = 0x00FFFFFF;
constexpr unsigned kKeyShift = 24;
// The login reply ends a tick's parsing: what follows it waits a frame.
constexpr std::uint16_t kLoginReplyId = 3;

}  // namespace

// An attempt and what the frame thread knows of it.
struct NetManager::Attempt {
  std::unique_ptr<ConnectAttempt> worker;
  bool cancelled = false;
  bool finished = false;  // its last event has been handled
};

NetManager* NetManager::Singleton() {
  static NetManager* manager = [] {
    auto* made = new NetManager();
    made->Initial(nullptr);
    return made;
  }();
  return manager;
}

NetManager::NetManager()
    : m_SocketEvents(std::make_shared<SocketEventList>()),
      m_btSequence(kFirstSequence),
      m_SocketInputStream(&m_Socket, kInputSize, kInputMax),
      m_SocketOutputStream(&m_Socket, kOutputSize, kOutputMax),
      m_pPacketFactoryManager(PacketFactoryManager::singleton()),
      m_FrameReader(m_pPacketFactoryManager) {}

NetManager::~NetManager() {
  // Each attempt is cancelled and its thread joined.
  m_Attempts.clear();
  clearQueue();
}

void NetManager::Initial(PacketFactoryManager* registry) {
  m_pPacketFactoryManager = registry != nullptr ? registry : PacketFactoryManager::singleton();
  m_FrameReader.setRegistry(m_pPacketFactoryManager);
}

void NetManager::Release() { m_Socket.close(); }

bool NetManager::isIPString(const char* text) { return ConnectAttempt::isIPString(text); }

void NetManager::ConnectToServer(const char* host, int port) {
  if (m_pRunningAttempt != nullptr) {
    return;
  }
  if (m_nLastEvent == SOCKETEVENT_RESOLVING || m_nLastEvent == SOCKETEVENT_CONNECTING ||
      m_nLastEvent == SOCKETEVENT_CONNECTED || m_Socket.isValid()) {
    platform::Log::write("关闭网络");
    Close();
  }
  m_strHost = host != nullptr ? host : "";
  m_nPort = port;
  m_nConnectErrCode = 0;
  auto attempt = std::make_unique<Attempt>();
  attempt->worker = std::make_unique<ConnectAttempt>(m_nNextAttemptId++, m_strHost, port, m_SocketEvents);
  if (!attempt->worker->start()) {
    platform::Log::write("NetManager::ConnectToServer error.");
    return;
  }
  m_pRunningAttempt = attempt.get();
  m_Attempts.push_back(std::move(attempt));
}

void NetManager::Close() {
  // One close event per connection, however often Close runs before the
  // frame thread sees it.
  bool open = m_nLastEvent == SOCKETEVENT_RESOLVING || m_nLastEvent == SOCKETEVENT_CONNECTING ||
              m_nLastEvent == SOCKETEVENT_CONNECTED;
  if (open && !m_bClosePosted) {
    m_SocketEvents->add({SOCKETEVENT_CLOSED, 0});
    m_bClosePosted = true;
  }
  if (m_pRunningAttempt != nullptr) {
    m_pRunningAttempt->cancelled = true;
    m_pRunningAttempt->worker->cancel();
    m_pRunningAttempt = nullptr;
  }
  m_Socket.close();
  m_SocketInputStream.CleanUp();
  m_SocketOutputStream.CleanUp();
  m_FrameReader.reset();
  m_bReadable = false;
  m_bWritable = false;
  clearQueue();
}

bool NetManager::hasSocket() const { return m_Socket.isValid() || m_pRunningAttempt != nullptr; }

void NetManager::Tick() {
  processSocketEvent();
  if (m_nConnState == kConnected) {
    Select();
  } else {
    m_bReadable = false;
    m_bWritable = false;
  }
  ProcessInputStream();
  WaitPacket();
  ProcessCommands();
  SendHeartBeat();
  ProcessOutput();
}

bool NetManager::waitSocketEvent(unsigned maxMs) { return m_SocketEvents->waitForEvent(maxMs); }

NetManager::Attempt* NetManager::findAttempt(int id) {
  for (auto& attempt : m_Attempts) {
    if (attempt->worker->id() == id) {
      return attempt.get();
    }
  }
  return nullptr;
}

void NetManager::processSocketEvent() {
  SocketEventRecord record;
  while (m_SocketEvents->take(record)) {
    Attempt* attempt = findAttempt(record.attempt);
    if (attempt != nullptr && (record.event == SOCKETEVENT_CONNECTED || record.event == SOCKETEVENT_CLOSED)) {
      attempt->finished = true;
    }
    if (attempt != nullptr && attempt->cancelled) {
      // Close ran while it was under way: what it made is not wanted.
      if (record.fd >= 0) {
        Socket discarded;
        discarded.adopt(record.fd, "", 0);
      }
      continue;
    }
    handleSocketEvent(record);
  }
  reapAttempts();
}

void NetManager::handleSocketEvent(const SocketEventRecord& record) {
  int previous = m_nLastEvent;
  m_nLastEvent = record.event == SOCKETEVENT_CONNECT_FAILED ? SOCKETEVENT_CLOSED : record.event;
  switch (record.event) {
    case SOCKETEVENT_RESOLVING:
      m_bClosePosted = false;
      m_nConnState = kResolving;
      break;
    case SOCKETEVENT_CONNECTING:
      m_bClosePosted = false;
      m_nConnState = kConnecting;
      break;
    case SOCKETEVENT_CONNECTED:
      m_bClosePosted = false;
      m_pRunningAttempt = nullptr;
      m_Socket.adopt(record.fd, record.host.c_str(), static_cast<unsigned>(m_nPort));
      m_strHost = record.host;
      m_nConnState = kConnected;
      m_onConnect(nullptr);
      break;
    case SOCKETEVENT_CLOSED:
      m_nConnState = kClosed;
      m_onDisconnect(nullptr);
      break;
    case SOCKETEVENT_CONNECT_FAILED:
      // Messages written for the failed connection must not lead the next.
      m_pRunningAttempt = nullptr;
      // A name that was looked up is replaced by its address even when the
      // connect then failed.
      if (!record.host.empty()) {
        m_strHost = record.host;
      }
      m_nConnectErrCode = record.errorCode;
      m_nConnState = kFailed;
      m_SocketOutputStream.CleanUp();
      m_onSocketError(nullptr, static_cast<SOCKETEVENT>(previous));
      break;
    default:
      m_nLastEvent = previous;
      break;
  }
}

void NetManager::reapAttempts() {
  // A finished attempt's thread has posted its last event: joining it
  // takes no time.
  std::erase_if(m_Attempts, [](const std::unique_ptr<Attempt>& attempt) { return attempt->finished; });
}

bool NetManager::Select() {
  m_bReadable = false;
  m_bWritable = false;
  if (!m_Socket.isValid()) {
    return false;
  }
  // poll, not select: a descriptor above FD_SETSIZE cannot enter an fd_set.
  pollfd watched{m_Socket.getSOCKET(), POLLIN | POLLOUT, 0};
  int ready = ::poll(&watched, 1, 0);
  if (ready <= 0) {
    return false;
  }
  // A hang-up or error shows as readable, so that the failing read reports it.
  m_bReadable = (watched.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
  m_bWritable = (watched.revents & POLLOUT) != 0;
  return true;
}

bool NetManager::ProcessInput() {
  if (m_nConnState != kConnected || !m_bReadable) {
    return true;
  }
  int result = m_SocketInputStream.Fill();
  if (result < 0) {
    platform::Log::write("m_SocketInputStream.Fill ret %d %s,%s", result, "", std::strerror(errno));
    Close();
    return false;
  }
  return true;
}

void NetManager::ProcessInputStream() {
  if (!ProcessInput()) {
    return;
  }
  try {
    for (;;) {
      Packet* message = nullptr;
      FrameReader::Outcome outcome = m_FrameReader.next(m_SocketInputStream, message);
      if (outcome == FrameReader::Outcome::kWaiting) {
        return;
      }
      // A bad frame has been logged and passed over; parsing goes on, so
      // that a stream of them cannot pile up in the ring.
      if (outcome != FrameReader::Outcome::kMessage) {
        continue;
      }
      m_PacketQueue.push_back(message);
      if (message->GetPacketID() == kLoginReplyId) {
        return;
      }
    }
  } catch (...) {
    platform::Log::write("NetManager::ProcessInputStream except!");
  }
}

bool NetManager::ProcessOutput() {
  if (m_nConnState != kConnected || !m_Socket.isValid() || m_SocketOutputStream.Length() == 0 || !m_bWritable) {
    return true;
  }
  int result = m_SocketOutputStream.Flush();
  if (result < 0) {
    platform::Log::write("m_SocketOutputStream.Flush ret %d %s", result, std::strerror(errno));
    Close();
    return false;
  }
  return true;
}

int NetManager::SendPacket(Packet* message) { return Singleton()->doSendPacket(message); }

int NetManager::doSendPacket(Packet* message) {
  if (message == nullptr || !hasSocket()) {
    return 0;
  }
  bool framed = false;
  try {
    framed = frameMessage(message);
  } catch (...) {
    // A writer that threw has left part of a frame in the ring: the stream
    // is out of step, so the connection goes.
    platform::Log::write("NetManager::SendPacket error.");
    Close();
  }
  // A message that was not framed is not reported as sent.
  bool flushed = ProcessOutput();
  return framed && flushed ? 1 : 0;
}

bool NetManager::frameMessage(Packet* message) {
  std::uint8_t key = m_btSequence;
  m_btSequence = static_cast<std::uint8_t>(key + 1);
  message->setSequence(key);
  unsigned size = message->GetPacketSize();
  std::uint16_t id = message->GetPacketID();
  // Room for the whole frame first: nothing may go out half-made or
  // unscrambled.
  if (size > kLengthLimit || !m_SocketOutputStream.Reserve(size + FrameReader::kHeaderLength)) {
    platform::Log::write("写封包错误，包号：%d，应写长度=%u，实写长度=%u", id, size + FrameReader::kHeaderLength, 0u);
    Close();
    return false;
  }
  unsigned before = m_SocketOutputStream.Length();
  m_SocketOutputStream.WriteWord(id);
  m_SocketOutputStream.WriteDWord(size | static_cast<std::uint32_t>(key) << kKeyShift);
  message->Write(m_SocketOutputStream);
  unsigned grown = m_SocketOutputStream.Length() - before;
  if (grown != size + FrameReader::kHeaderLength) {
    platform::Log::write("写封包错误，包号：%d，应写长度=%u，实写长度=%u", id, size + FrameReader::kHeaderLength,
                         grown);
    Close();
    return false;
  }
  scrambleLastBody(size, key);
  return true;
}

void NetManager::scrambleLastBody(unsigned length, std::uint8_t key) {
  char* ring = m_SocketOutputStream.buffer();
  unsigned capacity = m_SocketOutputStream.capacity();
  unsigned at = (m_SocketOutputStream.writePosition() + capacity - length % capacity) % capacity;
  for (unsigned i = 0; i < length; ++i) {
    ring[at] = static_cast<char>(ring[at] ^ key);
    at = at + 1 == capacity ? 0 : at + 1;
  }
}

void NetManager::clearQueue() {
  std::vector<Packet*> queued;
  queued.swap(m_PacketQueue);
  for (Packet* message : queued) {
    m_pPacketFactoryManager->RemovePacket(message);
  }
}

unsigned NetManager::getRecvBytes() const { return static_cast<unsigned>(m_SocketInputStream.totalReceived()); }

unsigned NetManager::getSendBytes() const { return static_cast<unsigned>(m_SocketOutputStream.totalSent()); }
