// The account record: the last account, its password sealed by the key
// store, and its id type, in the writable directory and the user defaults.
#include <tinyxml.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/login/WLogin.h"
#include "Platform/core/Log.h"
#include "Platform/storage/FileUtils.h"
#include "Platform/storage/KeyStore.h"

namespace {

constexpr const char* kRoot = "Root";
constexpr const char* kEntry = "acc";
constexpr const char* kAccount = "Account";
constexpr const char* kPassword = "Password";
constexpr const char* kIdCode = "IDCode";
// Marks a sealed password, so that a clear one from an earlier installation
// is told from one this installation can no longer open.
constexpr const char* kSealedPrefix = "sealed:";

std::string recordPath() { return platform::FileUtils::shared().getWritablePath() + WLogin::kRecordFile; }

std::string sealPassword(const std::string& password) {
  if (password.empty()) {
    return "";
  }
  std::string sealed = platform::KeyStore::shared().seal(password);
  if (sealed.empty()) {
    platform::Log::write("account record: the password could not be sealed and is not kept");
    return "";
  }
  return kSealedPrefix + sealed;
}

std::string openPassword(const std::string& stored) {
  std::string prefix = kSealedPrefix;
  if (stored.compare(0, prefix.size(), prefix) != 0) {
    return stored;  // written in clear by an earlier installation; sealed at the next save
  }
  std::optional<std::string> opened = platform::KeyStore::shared().open(stored.substr(prefix.size()));
  if (!opened) {
    platform::Log::write("account record: the stored password could not be opened");
    return "";
  }
  return *opened;
}

const char* attributeText(TiXmlElement* element, const char* name) {
  const char* value = element->Attribute(name);
  return value != nullptr ? value : "";
}

bool parseRecord(TiXmlDocument& document) {
  std::optional<std::string> contents = platform::FileUtils::shared().readFile(recordPath());
  if (!contents) {
    return false;
  }
  document.Parse(contents->c_str());
  // A cut declaration can swallow the whole file without an error: with no
  // element in it the file is as damaged as one that does not parse.
  if (document.Error() || document.RootElement() == nullptr) {
    platform::Log::write("account record: %s does not parse", WLogin::kRecordFile);
    return false;
  }
  return true;
}

bool saveDocument(TiXmlDocument& document) {
  TiXmlPrinter printer;
  document.Accept(&printer);
  return platform::FileUtils::writeFileAtomically(recordPath(), printer.CStr());
}

}  // namespace

void WLogin::readAccRecord() {
  TiXmlDocument document;
  bool loaded = parseRecord(document);
  TiXmlElement* root = loaded ? document.RootElement() : nullptr;
  TiXmlElement* entry = root != nullptr ? root->FirstChildElement(kEntry) : nullptr;
  if (entry != nullptr) {
    setAccountText(attributeText(entry, kAccount));
    setPasswordText(openPassword(attributeText(entry, kPassword)));
    selectIdType(std::atoi(attributeText(entry, kIdCode)));
    return;
  }
  setAccountText(UIConfig::readStr(kAccount, ""));
  setPasswordText(openPassword(UIConfig::readStr(kPassword, "")));
  selectIdType(UIConfig::readInt(kIdCode, 0));
}

void WLogin::saveAccRecord(const char* account, const char* password, int idCode) {
  std::string accountText = account != nullptr ? account : "";
  std::string sealed = sealPassword(password != nullptr ? password : "");
  TiXmlDocument document;
  if (!parseRecord(document)) {
    document.Clear();
    document.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    TiXmlElement* root = new TiXmlElement(kRoot);
    root->LinkEndChild(new TiXmlElement(kEntry));
    document.LinkEndChild(root);
  }
  TiXmlElement* root = document.RootElement();
  TiXmlElement* entry = root->FirstChildElement(kEntry);
  if (entry == nullptr) {
    entry = new TiXmlElement(kEntry);
    root->LinkEndChild(entry);
  }
  entry->SetAttribute(kAccount, accountText.c_str());
  entry->SetAttribute(kPassword, sealed.c_str());
  entry->SetAttribute(kIdCode, idCode);
  if (!saveDocument(document)) {
    platform::Log::write("account record: %s could not be written", kRecordFile);
  }
  UIConfig::writeStr(kAccount, accountText);
  UIConfig::writeStr(kPassword, sealed);
  UIConfig::writeInt(kIdCode, idCode);
  UIConfig::flush();
}
