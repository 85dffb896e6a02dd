/*
 * Pairs each task, event or match message with its handle struct and factory, and defines the
 * requests together with their body sizes. The message classes are plain holders that Read fills
 * and Execute is given. The requests here have bodies of constant length, so GetPacketSize returns
 * a number that has to be changed along with Write. Those that name one task share a template and
 * differ in their id.
 */
#pragma once

// Tasks, events, match types and a match's result list. The client keeps
// these only as message classes: the server messages are read in step with
// the stream and their handlers do nothing; the requests are never sent.

#include <cstdint>
#include <string>
#include <vector>

#include "ClientCore/net/SocketOutputStream.h"
#include "ClientCore/protocol/ClientRequest.h"
#include "ClientCore/protocol/MATCHPLAYERORD.h"
#include "ClientCore/protocol/ServerMessage.h"

namespace Packets {

// Named ahead because the handles below take pointers to these classes, while the classes need the
// handles as template arguments.
class SCTaskList;
class SCTaskInfo;
class SCDelTask;
class SCEventShow;
class SCEventHide;
class SCMatchResultPointList;
class SCMatchTypes;

struct SCTaskListHandle {
  static int Execute(SCTaskList* message, Player* myself);
};
struct SCTaskInfoHandle {
  static int Execute(SCTaskInfo* message, Player* myself);
};
struct SCDelTaskHandle {
  static int Execute(SCDelTask* message, Player* myself);
};
struct SCEventShowHandle {
  static int Execute(SCEventShow* message, Player* myself);
};
struct SCEventHideHandle {
  static int Execute(SCEventHide* message, Player* myself);
};
struct SCMatchResultPointListHandle {
  static int Execute(SCMatchResultPointList* message, Player* myself);
};
struct SCMatchTypesHandle {
  static int Execute(SCMatchTypes* message, Player* myself);
};

class SCTaskList : public ServerMessage<SCTaskList, SCTaskListHandle, 63, 65535> {
 public:
  // Holds its texts in place, so a record takes over 1150 bytes of memory even when it was 19 on
  // the wire. A large list is costly to copy.
  struct Task {
    // 4 + 1 + 2 + 1 + 1 + 4 + 2 + 4 = 19, where the name adds its one length byte and the long
    // text its two.
    static constexpr unsigned kMinWireSize = 19;  // both texts empty

    std::uint32_t m_dwTaskId;
    char m_sName[128];
    char m_sText[1024];
    std::uint8_t m_btValue1;
    std::uint8_t m_btValue2;
    std::uint32_t m_dwValue3;
    std::uint16_t m_wValue4;
    std::uint32_t m_dwValue5;

    void Read(SocketInputStream& in);
  };

  bool Read(SocketInputStream& in) override;

  std::vector<Task> m_Tasks;
};

// A single task's text, kept in a string that grows, unlike the fixed array of a list record.
class SCTaskInfo : public ServerMessage<SCTaskInfo, SCTaskInfoHandle, 65, 65540> {
 public:
  bool Read(SocketInputStream& in) override;

  std::uint8_t m_btKind = 0;
  std::uint32_t m_dwTaskId = 0;
  std::string m_sText;
};

class SCDelTask : public ServerMessage<SCDelTask, SCDelTaskHandle, 67, 4> {
 public:
  bool Read(SocketInputStream& in) override;

  std::uint32_t m_dwTaskId = 0;
};

// Four fixed fields, 4 + 4 + 1 + 4 = 13 bytes.
class SCEventShow : public ServerMessage<SCEventShow, SCEventShowHandle, 75, 13> {
 public:
  bool Read(SocketInputStream& in) override;

  std::int32_t m_nValue1 = 0;
  std::int32_t m_nValue2 = 0;
  std::uint8_t m_btValue3 = 0;
  std::int32_t m_nValue4 = 0;
};

// Starts with the same two 32-bit values as the show message and has nothing after them.
class SCEventHide : public ServerMessage<SCEventHide, SCEventHideHandle, 76, 8> {
 public:
  bool Read(SocketInputStream& in) override;

  std::int32_t m_nValue1 = 0;
  std::int32_t m_nValue2 = 0;
};

// A match's final points, in the padded ranking-entry form.
class SCMatchResultPointList : public ServerMessage<SCMatchResultPointList, SCMatchResultPointListHandle, 193, 194131> {
 public:
  // Wire bytes of one padded entry, used to cap the reservation by the rest of the frame: 106
  // bytes left make room for two. It has to match what MATCHPLAYERORD::ReadPadded consumes.
  static constexpr unsigned kEntryWireSize = 53;

  bool Read(SocketInputStream& in) override;

  char m_sTitle[258] = {};
  std::vector<MATCHPLAYERORD> m_Players;
};

class SCMatchTypes : public ServerMessage<SCMatchTypes, SCMatchTypesHandle, 282, 260> {
 public:
  // Also part of the wire format, since Read takes exactly this many texts; changing it puts the
  // reader out of step with the sender.
  static constexpr int kTypes = 4;

  bool Read(SocketInputStream& in) override;

  char m_asType[kTypes][65] = {};
};

// A request whose body is one task id.
template <std::uint16_t Id>
class TaskRequest : public ClientRequest<Id> {
 public:
  bool Write(SocketOutputStream& out) const override {
    out.WriteDWord(m_dwTaskId);
    return true;
  }
  // The size of the one 32-bit id that Write puts out.
  unsigned GetPacketSize() const override { return 4; }

  std::uint32_t m_dwTaskId = 0;
};

// These three have identical bodies; the id in the template argument alone says what is done with
// the task.
class CSTaskInfo : public TaskRequest<64> {};
class CSDelTask : public TaskRequest<66> {};
class CSAddTask : public TaskRequest<68> {};

class CSQueryTaskList : public ClientRequest<92> {
 public:
  bool Write(SocketOutputStream& out) const override;
  unsigned GetPacketSize() const override { return 1; }

  std::uint8_t m_btKind = 0;
};

class CSContribute : public ClientRequest<122> {
 public:
  bool Write(SocketOutputStream& out) const override;
  unsigned GetPacketSize() const override { return 4; }

  std::int32_t m_nAmount = 0;
};

class CSActivity : public ClientRequest<136> {
 public:
  bool Write(SocketOutputStream& out) const override;
  // Two bytes for m_wActivity and one for m_btValue.
  unsigned GetPacketSize() const override { return 3; }

  std::uint16_t m_wActivity = 0;
  std::uint8_t m_btValue = 0;
};

using SCTaskListFactory = PacketFactoryOf<SCTaskList>;
using SCTaskInfoFactory = PacketFactoryOf<SCTaskInfo>;
using SCDelTaskFactory = PacketFactoryOf<SCDelTask>;
using SCEventShowFactory = PacketFactoryOf<SCEventShow>;
using SCEventHideFactory = PacketFactoryOf<SCEventHide>;
using SCMatchResultPointListFactory = PacketFactoryOf<SCMatchResultPointList>;
using SCMatchTypesFactory = PacketFactoryOf<SCMatchTypes>;

}  // namespace Packets
