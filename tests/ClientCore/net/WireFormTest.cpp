// Every field form against bytes written by hand from the wire layouts.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "StreamPair.h"

namespace {

using Bytes = std::vector<unsigned char>;

// One row of the read table, shared by the two read tests. consumed counts what the field takes
// from the stream, not the length of its text: the PasStr row yields "hi" but takes 5 bytes, a
// length byte and a width of 4. Each row's wire holds exactly its one field, so consumed equals
// wire.size().
struct ReadCase {
  const char* form;
  Bytes wire;
  std::function<std::string(SocketInputStream&)> read;
  std::string expected;
  unsigned consumed;
};

// Fills a field with '?' so that a read that stores nothing shows.
void untouched(char* field, std::size_t size) {
  std::memset(field, '?', size - 1);
  field[size - 1] = '\0';
}

// Recognises the value each reader starts from: "0" for the integers, "0,0,0" for the three bytes,
// "untouched" for the allocated string and a run of '?' for the char arrays. An empty string does
// not count, so a failed read that stores just a terminator is caught. A row that expects one of
// these values could not tell a read from a failure.
bool isUntouched(const std::string& value) {
  return value == "0" || value == "0,0,0" || value == "untouched" ||
         (!value.empty() && value.find_first_not_of('?') == std::string::npos);
}

std::string readUint8(SocketInputStream& in) {
  std::uint8_t value = 0;
  in.ReadByte(value);
  return std::to_string(value);
}
// This form takes a single byte into a char, while WriteShort in the write table produces two. The
// row uses 0x7F, which is 127 whether char is signed or not.
std::string readShort(SocketInputStream& in) {
  char value = 0;
  in.ReadShort(value);
  return std::to_string(static_cast<int>(value));
}
std::string readUint16(SocketInputStream& in) {
  std::uint16_t value = 0;
  in.ReadWord(value);
  return std::to_string(value);
}
std::string readInt16(SocketInputStream& in) {
  std::int16_t value = 0;
  in.ReadSmallInt(value);
  return std::to_string(value);
}
std::string readInt32(SocketInputStream& in) {
  std::int32_t value = 0;
  in.ReadInt(value);
  return std::to_string(value);
}
std::string readUint32(SocketInputStream& in) {
  std::uint32_t value = 0;
  in.ReadDWord(value);
  return std::to_string(value);
}
std::string readInt64(SocketInputStream& in) {
  std::int64_t value = 0;
  in.ReadInt64(value);
  return std::to_string(value);
}
// The array is passed without a separate size, and N bounds what is stored: readStr<4> turns
// "abcde" into "abc", yet all 6 bytes leave the stream.
template <std::size_t N>
std::string readStr(SocketInputStream& in) {
  char field[N];
  untouched(field, N);
  in.ReadStr(field);
  return field;
}
// W is the fixed width on the wire, apart from the field size N. A length below W leaves padding
// that is still consumed ('x' and 'y' after "hi"), and a length above it is held to W: 9 with a
// width of 2 gives "ab".
template <std::size_t N, unsigned W>
std::string readPasStr(SocketInputStream& in) {
  char field[N];
  untouched(field, N);
  in.ReadPasStr(field, W);
  return field;
}
// Here the length takes two bytes, low byte first, so {0x02, 0x00} announces two bytes of text.
template <std::size_t N>
std::string readLongStr(SocketInputStream& in) {
  char field[N];
  untouched(field, N);
  in.ReadLongStr(field);
  return field;
}
std::string readLongStrAllocated(SocketInputStream& in) {
  std::string text = "untouched";
  in.ReadLongStr(text);
  return text;
}
std::string readBytes3(SocketInputStream& in) {
  char bytes[3] = {};
  in.Read(bytes, 3);
  // Each char is printed as a number; with a signed char 0x80 gives -128 and 0xFF gives -1, as the
  // row expects.
  return std::to_string(bytes[0]) + "," + std::to_string(bytes[1]) + "," + std::to_string(bytes[2]);
}

const std::vector<ReadCase>& readCases() {
  // Numbers stand low byte first: {0x34, 0x12} is 0x1234, or 4660. Text arrives as GBK and is
  // compared as UTF-8, so it can grow: two GBK bytes become three.
  static const std::vector<ReadCase> cases = {
      {"uint8", {0xFE}, readUint8, "254", 1},
      {"uint8 read as a char", {0x7F}, readShort, "127", 1},
      {"uint16", {0x34, 0x12}, readUint16, "4660", 2},
      {"int16", {0xFE, 0xFF}, readInt16, "-2", 2},
      {"int32", {0xFE, 0xFF, 0xFF, 0xFF}, readInt32, "-2", 4},
      {"uint32", {0x78, 0x56, 0x34, 0x12}, readUint32, "305419896", 4},
      {"uint32 top bit", {0x00, 0x00, 0x00, 0x80}, readUint32, "2147483648", 4},
      {"int64", {0x01, 0, 0, 0, 0, 0, 0, 0x80}, readInt64, "-9223372036854775807", 8},
      {"Str", {0x03, 'A', 'B', 'C'}, readStr<41>, "ABC", 4},
      {"Str empty", {0x00}, readStr<41>, "", 1},
      {"Str GBK", {0x04, 0xD6, 0xD0, 0xCE, 0xC4}, readStr<41>, "中文", 5},
      // 中文 is six UTF-8 bytes; a field of 5 keeps the whole first character.
      {"Str cut to its field", {0x04, 0xD6, 0xD0, 0xCE, 0xC4}, readStr<5>, "中", 5},
      {"Str ASCII cut to its field", {0x05, 'a', 'b', 'c', 'd', 'e'}, readStr<4>, "abc", 6},
      {"PasStr", {0x02, 'h', 'i', 'x', 'y'}, readPasStr<33, 4>, "hi", 5},
      {"PasStr length above its width", {0x09, 'a', 'b'}, readPasStr<33, 2>, "ab", 3},
      {"LongStr", {0x02, 0x00, 'o', 'k'}, readLongStr<16>, "ok", 4},
      {"LongStr GBK", {0x02, 0x00, 0xD6, 0xD0}, readLongStr<16>, "中", 4},
      {"LongStr allocated", {0x03, 0x00, 'a', 0xD6, 0xD0}, readLongStrAllocated, "a中", 5},
      {"bytes", {0x01, 0x80, 0xFF}, readBytes3, "1,-128,-1", 3},
  };
  return cases;
}

TEST(WireForm, EachFieldFormReadsFromHandWrittenBytes) {
  for (const ReadCase& row : readCases()) {
    SCOPED_TRACE(row.form);
    StreamPair pair;
    pair.feed(row.wire);
    pair.feed({0xAA});  // a byte of the next field, which must stay
    // The gate covers the field alone, so a reader that runs past its field meets the end of the
    // frame instead of the 0xAA byte.
    pair.in.BeginFrame(static_cast<unsigned>(row.wire.size()));
    EXPECT_EQ(row.read(pair.in), row.expected);
    EXPECT_TRUE(pair.in.ok());
    EXPECT_EQ(pair.in.FrameRemaining(), row.wire.size() - row.consumed);
    EXPECT_TRUE(pair.in.EndFrame());
    EXPECT_EQ(pair.in.Length(), 1u);
  }
}

// Gives each form one byte less than it needs: the int32 row gets a frame of 3 bytes, the one-byte
// forms a frame of 0. The missing byte is in the buffer, so only the frame gate can stop the read.
TEST(WireForm, AFieldCutShortByItsFrameReadsNothingAndFails) {
  for (const ReadCase& row : readCases()) {
    SCOPED_TRACE(row.form);
    StreamPair pair;
    pair.feed(row.wire);
    // The frame ends one byte before the field does; the rest of the
    // buffer belongs to the next frame.
    pair.in.BeginFrame(row.consumed - 1);
    std::string value = row.read(pair.in);
    EXPECT_FALSE(pair.in.ok());
    EXPECT_TRUE(isUntouched(value)) << value;
    EXPECT_FALSE(pair.in.EndFrame());
    // EndFrame skips what is left of the failed frame, so only the bytes beyond it remain. For the
    // int32 row that is 4 - 4 + 1 = 1.
    EXPECT_EQ(pair.in.Length(), row.wire.size() - row.consumed + 1);
  }
}

struct WriteCase {
  const char* form;
  std::function<void(SocketOutputStream&)> write;
  Bytes expected;
};

TEST(WireForm, EachFieldFormWritesHandWrittenBytes) {
  const std::vector<WriteCase> cases = {
      {"uint8", [](SocketOutputStream& out) { out.WriteByte(0xFE); }, {0xFE}},
      {"uint16", [](SocketOutputStream& out) { out.WriteWord(0x1234); }, {0x34, 0x12}},
      {"int16", [](SocketOutputStream& out) { out.WriteSmallInt(-2); }, {0xFE, 0xFF}},
      {"two-byte short", [](SocketOutputStream& out) { out.WriteShort(0x0102); }, {0x02, 0x01}},
      {"int32", [](SocketOutputStream& out) { out.WriteInt(-2); }, {0xFE, 0xFF, 0xFF, 0xFF}},
      {"uint32", [](SocketOutputStream& out) { out.WriteDWord(0x12345678); }, {0x78, 0x56, 0x34, 0x12}},
      {"int64",
       [](SocketOutputStream& out) { out.WriteInt64(-9223372036854775807LL); },
       {0x01, 0, 0, 0, 0, 0, 0, 0x80}},
      {"Str", [](SocketOutputStream& out) { out.WriteStr("ABC"); }, {0x03, 'A', 'B', 'C'}},
      {"Str empty", [](SocketOutputStream& out) { out.WriteStr(""); }, {0x00}},
      {"bytes", [](SocketOutputStream& out) { out.Write("\x01\x80\xFF", 3); }, {0x01, 0x80, 0xFF}},
  };
  for (const WriteCase& row : cases) {
    SCOPED_TRACE(row.form);
    StreamPair pair;
    row.write(pair.out);
    // Flush reports the bytes sent, which must match the row before the receiving end is compared
    // byte by byte.
    EXPECT_EQ(pair.out.Flush(), static_cast<int>(row.expected.size()));
    EXPECT_EQ(pair.receiveAll(), row.expected);
  }
}

TEST(WireForm, StrOfMoreThan255BytesSendsItsLengthModulo256) {
  StreamPair pair;
  std::string text(300, 'x');
  // 300 modulo 256 is 44, and only that many characters follow the length byte: 1 + 44 = 45. The
  // length and the text sent therefore still agree.
  EXPECT_EQ(pair.out.WriteStr(text.c_str()), 45);
  pair.out.Flush();
  Bytes sent = pair.receiveAll();
  ASSERT_EQ(sent.size(), 45u);
  EXPECT_EQ(sent[0], 44);
}

}  // namespace
