/*
 * Reads task, event and match messages from the stream in wire order and writes the small
 * fixed-size requests. Failures collect in the stream, so a Read can run through its fields and
 * report ok() once at the end. The lists take their record count from the wire and are filled
 * record by record, either through readRecordList or in a loop of their own.
 */
#include "ClientCore/protocol/TaskEventMessages.h"

#include "ClientCore/net/SocketInputStream.h"
#include "ClientCore/net/SocketOutputStream.h"
#include "ClientCore/protocol/RecordList.h"

namespace Packets {

void SCTaskList::Task::Read(SocketInputStream& in) {
  in.ReadDWord(m_dwTaskId);
  in.ReadStr(m_sName);
  in.ReadLongStr(m_sText);
  in.ReadByte(m_btValue1);
  in.ReadByte(m_btValue2);
  in.ReadDWord(m_dwValue3);
  in.ReadWord(m_wValue4);
  in.ReadDWord(m_dwValue5);
}

bool SCTaskList::Read(SocketInputStream& in) {
  std::int16_t count = 0;
  in.ReadSmallInt(count);
  return readRecordList(in, count, m_Tasks);
}

bool SCTaskInfo::Read(SocketInputStream& in) {
  in.ReadByte(m_btKind);
  in.ReadDWord(m_dwTaskId);
  in.ReadLongStr(m_sText);
  return in.ok();
}

bool SCDelTask::Read(SocketInputStream& in) {
  in.ReadDWord(m_dwTaskId);
  return in.ok();
}

bool SCEventShow::Read(SocketInputStream& in) {
  in.ReadInt(m_nValue1);
  in.ReadInt(m_nValue2);
  in.ReadByte(m_btValue3);
  in.ReadInt(m_nValue4);
  return in.ok();
}

bool SCEventHide::Read(SocketInputStream& in) {
  in.ReadInt(m_nValue1);
  in.ReadInt(m_nValue2);
  return in.ok();
}

bool SCMatchResultPointList::Read(SocketInputStream& in) {
  in.ReadStr(m_sTitle);
  std::int16_t count = 0;
  in.ReadSmallInt(count);
  m_Players.clear();
  // A count of 1000 with 530 bytes left reserves room for 10 entries. A count of 0 or less
  // reserves nothing and skips the loop, which leaves an empty list and no failure.
  m_Players.reserve(recordsThatFit(in, count, kEntryWireSize));
  for (int i = 0; i < count && in.ok(); ++i) {
    MATCHPLAYERORD entry{};
    entry.ReadPadded(in);
    // Keeps a half-read entry out of the list when the message ends early.
    if (in.ok()) {
      m_Players.push_back(entry);
    }
  }
  return in.ok();
}

bool SCMatchTypes::Read(SocketInputStream& in) {
  // The message carries no count: it is always kTypes texts. The reference matters, as a plain
  // auto would decay to a pointer and lose the array size.
  for (auto& type : m_asType) {
    in.ReadStr(type);
  }
  return in.ok();
}

bool CSQueryTaskList::Write(SocketOutputStream& out) const {
  out.WriteByte(m_btKind);
  return true;
}

bool CSContribute::Write(SocketOutputStream& out) const {
  out.WriteInt(m_nAmount);
  return true;
}

// The word goes before the byte, three bytes in all, as GetPacketSize states.
bool CSActivity::Write(SocketOutputStream& out) const {
  out.WriteWord(m_wActivity);
  out.WriteByte(m_btValue);
  return true;
}

// No part of the client acts on these.
int SCTaskListHandle::Execute(SCTaskList*, Player*) { return EXECUTE_DONE; }
int SCTaskInfoHandle::Execute(SCTaskInfo*, Player*) { return EXECUTE_DONE; }
int SCDelTaskHandle::Execute(SCDelTask*, Player*) { return EXECUTE_DONE; }
int SCEventShowHandle::Execute(SCEventShow*, Player*) { return EXECUTE_DONE; }
int SCEventHideHandle::Execute(SCEventHide*, Player*) { return EXECUTE_DONE; }
int SCMatchResultPointListHandle::Execute(SCMatchResultPointList*, Player*) { return EXECUTE_DONE; }
int SCMatchTypesHandle::Execute(SCMatchTypes*, Player*) { return EXECUTE_DONE; }

}  // namespace Packets
