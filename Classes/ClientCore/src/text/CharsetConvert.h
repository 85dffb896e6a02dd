#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Conversion between the interface's UTF-8 and the GBK of the wire and of a
// few web fields. Failures never raise: the output keeps, terminated, what
// was converted before the bad or unconvertible byte, and the result is -1.
// Converters are opened once per thread and kept.

// Converts inLength bytes between the named sets into out (outSize bytes,
// terminator included). 0 on success, -1 when the converter cannot be opened
// (out is then empty), the input holds an invalid or incomplete sequence, or
// out is full.
int code_convert(const char* from, const char* to, const char* in, std::size_t inLength, char* out,
                 std::size_t outSize);

int u2g(const char* in, std::size_t inLength, char* out, std::size_t outSize);
int g2u(const char* in, std::size_t inLength, char* out, std::size_t outSize);

// In place: the GBK form is never longer than the UTF-8 one. Gives the new
// length; length 0 leaves the text alone.
unsigned u2g(char* text, unsigned length);
// In place, into a buffer of capacity bytes (terminator included). The UTF-8
// form can be half as long again; it is cut at the last whole character that
// fits. Gives the new length.
unsigned g2u(char* text, unsigned length, unsigned capacity);

// The same conversions into strings; on failure the string holds what was
// converted before the bad byte.
std::string u2g(std::string_view utf8);
std::string g2u(std::string_view gbk);

// Converts GBK bytes to UTF-8 into a field of fieldSize bytes (terminator
// included), cut at the last whole character that fits. Gives the stored
// length. The receive stream stores every text field through this.
std::size_t g2uField(const char* gbk, std::size_t length, char* field, std::size_t fieldSize);

// The length of a UTF-8 text's GBK form, as edit-box limits count it: one
// byte for ASCII, two for every other character, including characters that
// have no GBK form and stray bytes of malformed input.
std::size_t gbkByteCount(std::string_view utf8);

// The length of the longest prefix of text, at most limit bytes, that ends
// on a whole UTF-8 character.
std::size_t utf8PrefixLength(std::string_view text, std::size_t limit);
