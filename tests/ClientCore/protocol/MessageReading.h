#pragma once

#include <cstdint>

#include "ClientCore/net/StreamPair.h"
#include "WireBytes.h"

// What reading one body into a message gave.
struct ReadOutcome {
  bool read;        // Read's result
  bool exact;       // the body was consumed exactly, without error
  bool nextIntact;  // the byte after the body was still there to read
};

// Reads body into message inside a frame gate of the body's length, with one
// byte of a following frame behind it.
template <class Message>
ReadOutcome readMessage(Message& message, const wire::Bytes& body) {
  constexpr std::uint8_t kNextFrame = 0xA5;
  StreamPair pair(static_cast<unsigned>(body.size()) + 64);
  wire::Bytes bytes = body;
  bytes.push_back(kNextFrame);
  pair.send(bytes);
  while (pair.in.Length() < bytes.size() && pair.in.Fill() > 0) {
  }
  pair.in.BeginFrame(static_cast<unsigned>(body.size()));
  ReadOutcome outcome{};
  outcome.read = message.Read(pair.in);
  outcome.exact = pair.in.EndFrame();
  std::uint8_t next = 0;
  pair.in.ReadByte(next);
  outcome.nextIntact = next == kNextFrame;
  return outcome;
}
