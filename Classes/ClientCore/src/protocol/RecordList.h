#pragma once

#include <cstddef>
#include <vector>

#include "ClientCore/net/SocketInputStream.h"
#include "ClientCore/protocol/WireText.h"

namespace Packets {

// Reads `count` records into storage made for the message. The storage grows
// only by records actually read: a count larger than the frame can hold stops
// at the first record that runs short, which fails the stream.
template <class Record>
bool readRecordList(SocketInputStream& in, int count, std::vector<Record>& records) {
  records.clear();
  records.reserve(recordsThatFit(in, count, Record::kMinWireSize));
  for (int i = 0; i < count && in.ok(); ++i) {
    Record record{};
    record.Read(in);
    if (in.ok()) {
      records.push_back(record);
    }
  }
  return in.ok();
}

// Reads `count` records into a fixed array of `capacity`: records past the
// capacity are read and dropped so that the body is still consumed. Gives the
// number kept.
template <class Record>
int readRecordArray(SocketInputStream& in, int count, Record* records, int capacity) {
  int kept = 0;
  for (int i = 0; i < count && in.ok(); ++i) {
    Record scratch{};
    Record& target = i < capacity ? records[i] : scratch;
    target.Read(in);
    if (in.ok() && i < capacity) {
      ++kept;
    }
  }
  return kept;
}

}  // namespace Packets
