/*
 * Seals short texts with AES-256-GCM and opens them again, using one key file. seal() and open()
 * both start with loadKey(), which uses the key in memory, else reads the file, else makes a new
 * one. Sealed bytes are laid out as nonce, ciphertext, tag and then written as base64; both
 * methods depend on the same order and sizes. Failures come back as an empty string from seal()
 * and as nothing from open().
 */
#include "Platform/storage/KeyStore.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "Platform/core/Log.h"
#include "Platform/storage/FileUtils.h"

namespace platform {
namespace {

// Sizes of an AES-256 key, the usual GCM nonce and a full GCM tag. Files already written depend on
// all three.
constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kNonceBytes = 12;
constexpr std::size_t kTagBytes = 16;
// Sealed values are passwords and the like; anything longer is not ours.
constexpr std::size_t kLongestSealed = 4096;
constexpr mode_t kOwnerOnly = 0600;

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs three bytes into 24 bits and cuts them into four 6-bit digits. The single byte 0x4D gives
// digits 19 and 16, then padding: "TQ==".
std::string encodeBase64(const std::vector<unsigned char>& bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16;
    std::size_t left = bytes.size() - i;
    if (left > 1) {
      group |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
    }
    if (left > 2) {
      group |= bytes[i + 2];
    }
    text += kBase64[(group >> 18) & 63];
    text += kBase64[(group >> 12) & 63];
    text += left > 1 ? kBase64[(group >> 6) & 63] : '=';
    text += left > 2 ? kBase64[group & 63] : '=';
  }
  return text;
}

int base64Digit(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Strict: whole groups of four, padding only at the end.
std::optional<std::vector<unsigned char>> decodeBase64(std::string_view text) {
  if (text.empty() || text.size() % 4 != 0) {
    return std::nullopt;
  }
  std::vector<unsigned char> bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    // Padding is accepted only in the last group, in its third or fourth place, because the first
    // two digits are needed for even one byte.
    bool last = i + 4 == text.size();
    int padding = 0;
    std::uint32_t group = 0;
    for (std::size_t j = 0; j < 4; ++j) {
      char c = text[i + j];
      if (c == '=' && last && j >= 2) {
        ++padding;
        group <<= 6;
        continue;
      }
      int digit = base64Digit(c);
      // A digit after padding is refused, so "TQ=A" does not decode.
      if (digit < 0 || padding > 0) {
        return std::nullopt;
      }
      group = (group << 6) | static_cast<std::uint32_t>(digit);
    }
    // Two padding signs leave one byte and one leaves two: "TQ==" gives the group 0x4D0000, of
    // which only 0x4D is kept.
    bytes.push_back(static_cast<unsigned char>(group >> 16));
    if (padding < 2) bytes.push_back(static_cast<unsigned char>(group >> 8));
    if (padding < 1) bytes.push_back(static_cast<unsigned char>(group));
  }
  return bytes;
}

// Lets the context be freed on every return path of seal() and open().
struct CipherFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, CipherFree>;

const unsigned char* asBytes(const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); }

}  // namespace

KeyStore& KeyStore::shared() {
  static KeyStore store;
  return store;
}

void KeyStore::setKeyPath(std::string path) {
  path_ = std::move(path);
  // An emptied key makes loadKey() read from the new path on next use.
  key_.clear();
}

std::string KeyStore::keyPath() const {
  return path_.empty() ? FileUtils::shared().getWritablePath() + kKeyFileName : path_;
}

// Sets key_ only when it returns Read. The other two results tell loadKey() whether to create a
// file or replace one.
KeyStore::KeyFile KeyStore::readKey(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    return KeyFile::Absent;
  }
  std::optional<std::string> bytes = FileUtils::shared().readFile(path);
  if (!bytes || bytes->size() != kKeyBytes) {
    Log::write("key file %s is damaged; a new key is made and older sealed values are lost", path.c_str());
    return KeyFile::Damaged;
  }
  // The mask covers the group and other bits: 0644 leaves 044 and is narrowed, 0600 leaves
  // nothing. The key is used either way.
  if ((info.st_mode & 077) != 0) {
    Log::write("key file %s was readable by others; access narrowed to its owner", path.c_str());
    ::chmod(path.c_str(), kOwnerOnly);
  }
  key_ = std::move(*bytes);
  return KeyFile::Read;
}

bool KeyStore::createKey(const std::string& path, bool replace) {
  std::string key(kKeyBytes, '\0');
  // OpenSSL returns 1 only on success; any other result must not lead to a key, since the buffer
  // would still hold zeros.
  if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), static_cast<int>(key.size())) != 1) {
    Log::write("no random source for a new key");
    return false;
  }
  // The key is written whole to a temporary file (made with mode 0600) and
  // then put in place. A new key is linked, which fails when another process
  // made one first: then that one is used, so that no sealed value is lost.
  std::string temporary = path + ".new-XXXXXX";
  int descriptor = ::mkstemp(temporary.data());
  if (descriptor < 0) {
    Log::write("key file %s cannot be made: %s", path.c_str(), std::strerror(errno));
    return false;
  }
  bool written =
      ::write(descriptor, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && ::fsync(descriptor) == 0;
  // close() stands first so that it runs even when the write failed.
  written = ::close(descriptor) == 0 && written;
  bool placed = written && (replace ? ::rename(temporary.c_str(), path.c_str()) == 0
                                    : ::link(temporary.c_str(), path.c_str()) == 0);
  // Saved at once, because unlink() below may overwrite errno and the EEXIST test needs the value
  // from link(). After a link the temporary name is a second name for the key file; after a rename
  // it no longer exists.
  int reason = errno;
  ::unlink(temporary.c_str());
  if (placed) {
    key_ = std::move(key);
    return true;
  }
  if (!replace && reason == EEXIST) {
    // The other process's file is read once; if that does not give a key, the call fails rather
    // than trying again.
    return readKey(path) == KeyFile::Read;
  }
  Log::write("key file %s cannot be made: %s", path.c_str(), std::strerror(reason));
  return false;
}

bool KeyStore::loadKey() {
  // The length doubles as the loaded flag: key_ is either empty or a full key.
  if (key_.size() == kKeyBytes) {
    return true;
  }
  std::string path = keyPath();
  switch (readKey(path)) {
    case KeyFile::Read:
      return true;
    case KeyFile::Absent:
      return createKey(path, false);
    case KeyFile::Damaged:
      return createKey(path, true);
  }
  return false;
}

std::string KeyStore::seal(std::string_view plaintext) {
  if (!loadKey() || plaintext.size() > kLongestSealed) {
    Log::write("a secret could not be sealed");
    return {};
  }
  // Five characters of plaintext need 12 + 5 + 16 = 33 bytes, which become 44 characters of
  // base64. Even an empty plaintext gives 28 bytes, so an empty result can only mean failure.
  std::vector<unsigned char> out(kNonceBytes + plaintext.size() + kTagBytes);
  unsigned char* nonce = out.data();
  unsigned char* body = out.data() + kNonceBytes;
  unsigned char* tag = body + plaintext.size();
  Cipher cipher(EVP_CIPHER_CTX_new());
  int written = 0;
  // The order matters: a fresh random nonce comes first, since GCM must not use one twice under
  // the same key, and the tag can be fetched only after the final step. Sealing the same text
  // again therefore gives a different result.
  bool sealed =
      cipher && RAND_bytes(nonce, kNonceBytes) == 1 &&
      EVP_EncryptInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, asBytes(key_), nonce) == 1 &&
      EVP_EncryptUpdate(cipher.get(), body, &written, reinterpret_cast<const unsigned char*>(plaintext.data()),
                        static_cast<int>(plaintext.size())) == 1 &&
      EVP_EncryptFinal_ex(cipher.get(), body + written, &written) == 1 &&
      EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, tag) == 1;
  if (!sealed) {
    Log::write("a secret could not be sealed");
    return {};
  }
  return encodeBase64(out);
}

std::optional<std::string> KeyStore::open(std::string_view sealedText) {
  // The longest plaintext seals to 4124 bytes, or 5500 characters, well under this limit of 8192.
  // Longer input is turned away before any decoding.
  if (sealedText.size() > kLongestSealed * 2 || !loadKey()) {
    return std::nullopt;
  }
  std::optional<std::vector<unsigned char>> bytes = decodeBase64(sealedText);
  // Anything shorter cannot hold a nonce and a tag, and the subtraction below would wrap around.
  if (!bytes || bytes->size() < kNonceBytes + kTagBytes) {
    return std::nullopt;
  }
  std::size_t length = bytes->size() - kNonceBytes - kTagBytes;
  unsigned char* nonce = bytes->data();
  unsigned char* body = nonce + kNonceBytes;
  unsigned char* tag = body + length;
  std::string plain(length, '\0');
  auto* out = reinterpret_cast<unsigned char*>(plain.data());
  Cipher cipher(EVP_CIPHER_CTX_new());
  int written = 0;
  int finalWritten = 0;
  // The tag has to be set before the final step, which compares it. Decryption fills plain before
  // that check, so plain may be returned only once the whole chain has succeeded.
  bool opened = cipher && EVP_DecryptInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, asBytes(key_), nonce) == 1 &&
                EVP_DecryptUpdate(cipher.get(), out, &written, body, static_cast<int>(length)) == 1 &&
                EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, tag) == 1 &&
                EVP_DecryptFinal_ex(cipher.get(), out + written, &finalWritten) == 1;
  if (!opened) {
    return std::nullopt;
  }
  return plain;
}

}  // namespace platform
