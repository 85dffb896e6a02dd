// What a tapped command in a rich text does: open a page, dial, send an SMS
// or answer the open server dialog.
#include <cstdint>
#include <string>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "ClientCore/app/AppDelegate.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/protocol/LoginMessages.h"
#include "ClientCore/text/CharsetConvert.h"
#include "Platform/core/Log.h"
#include "VKControls/richtext/COMMANDITEM.h"

namespace {

// The build whose platform opens no pages of ours.
constexpr int kVerTypeWithoutLinks = 7;

enum CommandKind : std::uint8_t {
  kCommandWebLink = 2,
  kCommandTelephone = 3,
  kCommandSms = 4,
  kCommandAnswer = 5,
  kCommandAnswerToo = 7,
};

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The longest run of whole GBK characters that fits in `limit` bytes: a
// byte from 0x81 leads a two-byte character.
std::size_t wholeGbkLength(const std::string& gbk, std::size_t limit) {
  constexpr unsigned char kFirstLeadByte = 0x81;
  std::size_t length = 0;
  while (length < gbk.size()) {
    std::size_t step = static_cast<unsigned char>(gbk[length]) >= kFirstLeadByte ? 2 : 1;
    if (length + step > limit || length + step > gbk.size()) {
      break;
    }
    length += step;
  }
  return length;
}

}  // namespace

void CommonLayout::onRichTextItemClicked(VControl*, COMMANDITEM* command) {
  if (command == nullptr) {
    return;
  }
  switch (command->kind) {
    case kCommandWebLink:
      openWebLink(command->text);
      break;
    case kCommandTelephone:
      AppDelegate::callTel(command->text);
      break;
    case kCommandSms:
      sendSms(command->text);
      break;
    case kCommandAnswer:
    case kCommandAnswerToo:
      answerMerchant(command->text);
      break;
    default:
      break;
  }
}

void CommonLayout::openWebLink(const std::string& text) {
  if (UIConfig::verType == kVerTypeWithoutLinks) {
    return;
  }
  bool hasScheme = startsWith(text, "http://") || startsWith(text, "https://");
  AppDelegate::openUrl(hasScheme ? text : "http://" + text);
}

void CommonLayout::sendSms(const std::string& text) {
  std::size_t split = text.find('&');
  std::string to = text.substr(0, split);
  std::string body = split == std::string::npos ? std::string() : text.substr(split + 1);
  AppDelegate::sendSMS(to, body);
}

void CommonLayout::answerMerchant(const std::string& text) {
  if (text.empty()) {
    return;
  }
  Packets::CSMerchantDlgSelect answer;
  answer.m_nDialog = m_nMerchantId;
  std::string gbk = u2g(text);
  std::size_t length = wholeGbkLength(gbk, sizeof(answer.m_sCommand) - 1);
  if (length < gbk.size()) {
    platform::Log::write("server dialog answer cut to %zu bytes", length);
  }
  gbk.copy(answer.m_sCommand, length);
  answer.m_sCommand[length] = '\0';
  NetManager::SendPacket(&answer);
}
