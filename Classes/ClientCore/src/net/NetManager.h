#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ClientCore/net/FrameReader.h"
#include "ClientCore/net/Socket.h"
#include "ClientCore/net/SocketEvent.h"
#include "ClientCore/net/SocketInputStream.h"
#include "ClientCore/net/SocketOutputStream.h"
#include "Platform/core/Callback.h"
#include "Platform/core/Object.h"

class ConnectAttempt;
class Packet;
class PacketFactoryManager;
class SocketEventList;

// The one connection to the game server. A connect attempt runs on a thread
// of its own and reports through the event list; everything else runs on the
// frame thread: Tick once per frame, ProcessOutput once more after drawing.
//
// Received messages are queued and run in arrival order by ProcessCommands.
// A message whose id is blocking opens a 3000 ms block when it runs: later
// blocking messages wait while the others still run. A handler that returns
// EXECUTE_KEEP takes over the dispatcher's reference to its message and
// releases it when done.
class NetManager {
 public:
  // Connection states.
  enum ConnState : int {
    kClosed = 0,
    kResolving = 1,
    kConnecting = 2,
    kConnected = 3,
    kFailed = 4,
  };

  static constexpr unsigned kInputSize = 65536;
  static constexpr unsigned kInputMax = 98304;  // kept, never consulted: the input ring has no limit
  static constexpr unsigned kOutputSize = 8192;
  static constexpr unsigned kOutputMax = 102400;
  static constexpr unsigned kBlockMs = 3000;
  static constexpr unsigned kHeartBeatMs = 30000;

  static NetManager* Singleton();

  NetManager();
  virtual ~NetManager();
  NetManager(const NetManager&) = delete;
  NetManager& operator=(const NetManager&) = delete;

  // Uses the given registry, or the process's one when null.
  virtual void Initial(PacketFactoryManager* registry = nullptr);
  // Socket events, reading and parsing, the queued handlers, the heartbeat
  // and writing, in this order.
  virtual void Tick();
  // Closes the socket only.
  virtual void Release();

  // Starts a connect attempt unless one is running. An open connection is
  // closed first, so its disconnected callback runs before the new events.
  void ConnectToServer(const char* host, int port);
  int getConnectErrCode() const { return m_nConnectErrCode; }
  static bool isIPString(const char* text);
  // Posts SOCKETEVENT_CLOSED when a connection was being made or was up,
  // cancels a running attempt (its events are not shown), closes the socket
  // and empties both rings and the queue.
  void Close();

  bool Select();
  bool ProcessInput();
  void ProcessInputStream();
  bool ProcessOutput();
  void WaitPacket() {}
  void WaitConnecting() {}

  // Frames, scrambles and buffers a message built by the caller, then
  // flushes. 0 when there is neither a socket nor an attempt in progress,
  // or when the message could not be framed whole (the connection is then
  // closed).
  static int SendPacket(Packet* message);
  int doSendPacket(Packet* message);

  void ProcessCommands();
  // ms != 0: the block ends at now + ms (the last call wins); 0 ends it.
  void BlockProcess(int ms);
  // Ends the block when id holds it, unless a non-blocking message's
  // handler is running; otherwise logs a warning.
  void UnblockProcess(std::uint16_t id);
  // The id holding the block, 0 when none; a block whose time ran out
  // reports its id until it is ended or replaced.
  std::uint16_t getBlockPacketId() const;

  void SendHeartBeat();
  // Called by the heartbeat reply's handler: grades its delay 5 (best) to 1.
  void ServerHeartBeat();
  unsigned getRecvBytes() const;
  unsigned getSendBytes() const;

  // Waits at most maxMs of real time for a connect attempt to post an
  // event; for headless runs on a manual clock. True when one is waiting.
  bool waitSocketEvent(unsigned maxMs);

  int connState() const { return m_nConnState; }
  // From ConnectToServer until the attempt's result is handled or Close
  // cancels it; also while its thread has not yet posted its first event.
  bool attemptRunning() const { return m_pRunningAttempt != nullptr; }
  // The host given to ConnectToServer; once connected, its dotted address.
  const std::string& getHost() const { return m_strHost; }
  int getPort() const { return m_nPort; }
  int netQuality() const { return m_nNetQuality; }
  std::size_t queuedCount() const { return m_PacketQueue.size(); }
  const Socket& socket() const { return m_Socket; }

  // Back to no heartbeat sent or answered, as at start. For a program that
  // runs the client on a clock it sets back, as the client's tests do.
  void forgetHeartBeats();

  // Called on the frame thread with a null sender: connected, closed, and a
  // failed attempt with the event before it (1 after a name lookup, else 2).
  platform::Callback<void(platform::Object*)> m_onConnect;
  platform::Callback<void(platform::Object*)> m_onDisconnect;
  platform::Callback<void(platform::Object*, SOCKETEVENT)> m_onSocketError;

 private:
  struct Attempt;

  bool hasSocket() const;
  void processSocketEvent();
  void handleSocketEvent(const SocketEventRecord& record);
  Attempt* findAttempt(int id);
  void reapAttempts();
  void clearQueue();
  // Stamps the next sequence byte, writes the frame and scrambles its body;
  // false (the connection closed) when the frame could not be made whole.
  bool frameMessage(Packet* message);
  void scrambleLastBody(unsigned length, std::uint8_t key);
  bool executeOne(Packet* message);

  std::string m_strHost;
  int m_nPort = 0;
  int m_nConnectErrCode = 0;
  std::shared_ptr<SocketEventList> m_SocketEvents;
  int m_nLastEvent = SOCKETEVENT_NONE;
  bool m_bClosePosted = false;         // a close event waits for the frame thread
  std::vector<Packet*> m_PacketQueue;  // owns one reference to each
  bool m_bReadable = false;
  bool m_bWritable = false;
  Socket m_Socket;
  std::uint8_t m_btSequence;
  SocketInputStream m_SocketInputStream;
  SocketOutputStream m_SocketOutputStream;
  PacketFactoryManager* m_pPacketFactoryManager;
  FrameReader m_FrameReader;
  unsigned m_nLastHeartBeatReply = 0;
  unsigned m_nLastHeartBeatSend = 0;
  int m_nNetQuality = 0;
  int m_nConnState = kClosed;
  unsigned m_nBlockUntil = 0;
  std::uint16_t m_wBlockPacketId = 0;
  std::uint16_t m_wExecutingPacketId = 0;
  std::vector<std::unique_ptr<Attempt>> m_Attempts;
  Attempt* m_pRunningAttempt = nullptr;  // not cancelled, its result not yet handled
  int m_nNextAttemptId = 1;
};
