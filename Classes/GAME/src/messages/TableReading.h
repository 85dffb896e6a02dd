#pragma once

#include <cstdint>

#include "GAME/rules/EatCard.h"

class SocketInputStream;

// Field helpers shared by the table readers. A count that sizes an array is
// checked against the array before anything is stored: a larger one fails the
// stream (and so drops the message) with a log line naming the message.
namespace tableread {

// Reads a count byte; fails when it exceeds `capacity`. The count reads as 0
// after a failure.
bool readCount(SocketInputStream& in, std::uint8_t& count, unsigned capacity, std::uint16_t messageId,
               const char* what);
// Fails when a count taken from a flag exceeds `capacity`.
bool checkCount(SocketInputStream& in, std::uint8_t& count, unsigned capacity, std::uint16_t messageId,
                const char* what);
// n raw bytes (tiles, codes), copied as sent.
bool readBytes(SocketInputStream& in, std::uint8_t* bytes, unsigned n);
// n three-byte melds, copied as sent.
bool readMelds(SocketInputStream& in, EATCARD* melds, unsigned n);

}  // namespace tableread
