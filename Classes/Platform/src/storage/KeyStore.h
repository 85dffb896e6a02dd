#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Protects small secrets stored on disk, such as the remembered password of
// the account record: AES-256-GCM under a random key of this installation,
// kept in a file readable by its owner only (made on first use).
//
// A sealed value is base64 text of nonce, ciphertext and tag. A value that was
// tampered with, sealed under another installation's key, or never sealed at
// all opens as nothing, which is how a caller tells an old clear value.
class KeyStore {
 public:
  static KeyStore& shared();

  static constexpr const char* kKeyFileName = "device.key";

  // The key file; the writable directory's kKeyFileName unless set.
  void setKeyPath(std::string path);
  std::string keyPath() const;

  // The sealed text; empty (logged) when no key could be read or made.
  std::string seal(std::string_view plaintext);
  std::optional<std::string> open(std::string_view sealed);

 private:
  enum class KeyFile { Read, Absent, Damaged };

  bool loadKey();
  KeyFile readKey(const std::string& path);
  // Makes a new key; replace puts it over a damaged file.
  bool createKey(const std::string& path, bool replace);

  std::string path_;
  std::string key_;
};

}  // namespace platform
