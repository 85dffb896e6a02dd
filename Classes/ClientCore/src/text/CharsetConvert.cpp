/*
 * Converts text between UTF-8 and GBK through iconv, into strings, caller buffers or in place, and
 * measures and cuts text by encoded length. The conversions run through runConverter with a handle
 * from a cache kept per thread. The string and field forms copy pure ASCII without iconv, because
 * it has the same bytes in both encodings. At a bad sequence a conversion stops and what came
 * before it is kept.
 */
#include "ClientCore/text/CharsetConvert.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "Platform/core/Log.h"

namespace {

constexpr const char* kUtf8 = "UTF-8";
constexpr const char* kGbk = "GBK";
// iconv_open reports failure with this value and not with null.
const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

// Opening a converter costs far more than converting a short text, so each
// thread keeps the ones it has opened.
class ConverterCache {
 public:
  // Runs when its thread ends, as the cache is thread_local.
  ~ConverterCache() {
    for (Entry& entry : entries_) {
      iconv_close(entry.handle);
    }
  }

  iconv_t get(const char* from, const char* to) {
    for (Entry& entry : entries_) {
      if (entry.from == from && entry.to == to) {
        iconv(entry.handle, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
        return entry.handle;
      }
    }
    iconv_t handle = iconv_open(to, from);
    // A failed open is not cached, so the next call tries again.
    if (handle == kNoConverter) {
      return handle;
    }
    entries_.push_back({from, to, handle});
    return handle;
  }

 private:
  struct Entry {
    std::string from;
    std::string to;
    iconv_t handle;
  };
  std::vector<Entry> entries_;
};

iconv_t converter(const char* from, const char* to) {
  // One cache per thread, because an iconv handle carries conversion state and must not be used by
  // two threads at once.
  thread_local ConverterCache cache;
  return cache.get(from, to);
}

struct Converted {
  std::size_t length = 0;  // bytes written to the output
  bool complete = false;
};

// Converts as much as fits into out[0, capacity); stops at a bad sequence.
Converted runConverter(iconv_t handle, const char* in, std::size_t inLength, char* out, std::size_t capacity) {
  char* source = const_cast<char*>(in);  // iconv's interface is not const-correct
  std::size_t sourceLeft = inLength;
  char* target = out;
  std::size_t targetLeft = capacity;
  std::size_t result = iconv(handle, &source, &sourceLeft, &target, &targetLeft);
  Converted converted;
  converted.length = capacity - targetLeft;
  // Any result but -1 means that the whole input was consumed.
  converted.complete = result != static_cast<std::size_t>(-1);
  // E2BIG only says that the output is full, which is how a text gets cut to its buffer, so it is
  // not logged.
  if (!converted.complete && errno != E2BIG) {
    // The text may be typed by the player: only the place is logged.
    platform::Log::write("文本转换失败: 第 %zu 字节无法转换", inLength - sourceLeft);
  }
  return converted;
}

bool isAscii(const char* text, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) {
    if (static_cast<unsigned char>(text[i]) >= 0x80) {
      return false;
    }
  }
  return true;
}

std::size_t utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) {
    return 1;
  }
  // C0 and C1 could only start overlong forms, and leads above F4 would go past the last Unicode
  // code point; both give 0.
  if (lead >= 0xC2 && lead <= 0xDF) {
    return 2;
  }
  if (lead >= 0xE0 && lead <= 0xEF) {
    return 3;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    return 4;
  }
  return 0;  // not a lead byte
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

std::string convertToString(const char* from, const char* to, std::string_view text) {
  if (text.empty()) {
    return {};
  }
  if (isAscii(text.data(), text.size())) {
    return std::string(text);
  }
  iconv_t handle = converter(from, to);
  if (handle == kNoConverter) {
    return {};
  }
  // Room for the growth from GBK to UTF-8: three double-byte characters are 6 bytes in GBK and at
  // most 9 in UTF-8, and the buffer gets 16.
  std::string out(text.size() * 2 + 4, '\0');
  Converted converted = runConverter(handle, text.data(), text.size(), out.data(), out.size());
  out.resize(converted.length);
  return out;
}

}  // namespace

// Returns 0 only when the whole input was converted. On -1 from a cut or a bad sequence, out still
// holds the terminated part that was done.
int code_convert(const char* from, const char* to, const char* in, std::size_t inLength, char* out,
                 std::size_t outSize) {
  if (out == nullptr || outSize == 0) {
    return -1;
  }
  iconv_t handle = converter(from, to);
  if (handle == kNoConverter) {
    out[0] = '\0';
    return -1;
  }
  // Clears the output before the input is read, so in and out must not overlap.
  std::memset(out, 0, outSize);
  Converted converted = runConverter(handle, in, inLength, out, outSize - 1);
  out[converted.length] = '\0';
  return converted.complete ? 0 : -1;
}

int u2g(const char* in, std::size_t inLength, char* out, std::size_t outSize) {
  // Empty input succeeds without a converter. An output that is null or has no room goes on to
  // code_convert, which returns -1.
  if (inLength == 0 && out != nullptr && outSize > 0) {
    out[0] = '\0';
    return 0;
  }
  return code_convert(kUtf8, kGbk, in, inLength, out, outSize);
}

int g2u(const char* in, std::size_t inLength, char* out, std::size_t outSize) {
  if (inLength == 0 && out != nullptr && outSize > 0) {
    out[0] = '\0';
    return 0;
  }
  return code_convert(kGbk, kUtf8, in, inLength, out, outSize);
}

// Converts in place and returns the new length. Nine UTF-8 bytes of three Chinese characters
// become 6, with a terminator at text[6]. If no converter opens, the text becomes empty and 0 is
// returned.
unsigned u2g(char* text, unsigned length) {
  if (length == 0) {
    return 0;
  }
  std::string converted = convertToString(kUtf8, kGbk, std::string_view(text, length));
  if (converted.size() > length) {
    converted.resize(length);
  }
  std::memcpy(text, converted.data(), converted.size());
  // The caller's buffer is only known to hold length bytes: a text that
  // kept its length is left unterminated, as it came.
  if (converted.size() < length) {
    text[converted.size()] = '\0';
  }
  return static_cast<unsigned>(converted.size());
}

unsigned g2u(char* text, unsigned length, unsigned capacity) {
  if (length == 0 || capacity == 0) {
    return 0;
  }
  // The input is copied first because the result is written over the same buffer. Unlike length,
  // capacity counts the terminator.
  std::string gbk(text, length);
  return static_cast<unsigned>(g2uField(gbk.data(), gbk.size(), text, capacity));
}

std::string u2g(std::string_view utf8) { return convertToString(kUtf8, kGbk, utf8); }

std::string g2u(std::string_view gbk) { return convertToString(kGbk, kUtf8, gbk); }

std::size_t g2uField(const char* gbk, std::size_t length, char* field, std::size_t fieldSize) {
  if (field == nullptr || fieldSize == 0) {
    return 0;
  }
  std::size_t room = fieldSize - 1;
  if (isAscii(gbk, length)) {
    std::size_t stored = length < room ? length : room;
    std::memcpy(field, gbk, stored);
    field[stored] = '\0';
    return stored;
  }
  // Two GBK bytes never take more than three UTF-8 bytes.
  thread_local std::string scratch;
  // Kept between calls to save allocations; 5 input bytes give 5 * 3 / 2 + 4 = 11.
  scratch.resize(length * 3 / 2 + 4);
  std::size_t converted = 0;
  iconv_t handle = converter(kGbk, kUtf8);
  if (handle != kNoConverter) {
    converted = runConverter(handle, gbk, length, scratch.data(), scratch.size()).length;
  }
  // The result may be longer than the field, so it is cut at a whole UTF-8 character. Without a
  // converter the count is 0 and the field becomes empty.
  std::size_t stored = utf8PrefixLength(std::string_view(scratch.data(), converted), room);
  std::memcpy(field, scratch.data(), stored);
  field[stored] = '\0';
  return stored;
}

// Works out the GBK length without converting: 1 for ASCII and 2 for anything else, so a letter
// and a three-byte character give 3.
std::size_t gbkByteCount(std::string_view utf8) {
  std::size_t count = 0;
  std::size_t i = 0;
  while (i < utf8.size()) {
    unsigned char lead = static_cast<unsigned char>(utf8[i]);
    std::size_t step = utf8SequenceLength(lead);
    if (step == 1) {
      count += 1;
      i += 1;
      continue;
    }
    count += 2;
    if (step == 0 || i + step > utf8.size()) {
      i += 1;  // a stray byte counts as one character
      continue;
    }
    i += step;
  }
  return count;
}

std::size_t utf8PrefixLength(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) {
    return text.size();
  }
  // text[end] is the first byte left out. With three 3-byte characters and limit 7 it is inside
  // the third one, so the loop steps back to 6 and two whole characters remain.
  std::size_t end = limit;
  // Step back over the continuation bytes of a character cut at the limit.
  while (end > 0 && isContinuation(static_cast<unsigned char>(text[end]))) {
    --end;
  }
  return end;
}
