/*
 * Reads the login family's requests into structs and lays out the server's replies as WireWriter
 * bodies. Each reader takes the fields in wire order and then tests the reader's state, which for
 * mobile data happens before the payload is copied. A reader that returns false may already have
 * filled part of its output, so callers must look at the result first. The writers share no state
 * and return a fresh body.
 */
#include "LoginMessages.h"

namespace practice {
namespace {

constexpr std::size_t kGreetingHostField = 16;
constexpr std::size_t kRedirectHostField = 34;
constexpr std::size_t kReasonField = 256;
constexpr std::size_t kGoldNameField = 16;
constexpr std::size_t kMobileDataLimit = 1024;

void readLoginFields(WireReader& in, LoginFields& out) {
  out.kind = in.u8();
  out.account = in.str();
  out.password = in.str();
  out.word = in.u32();
  out.device = in.str();
}

}  // namespace

bool readLogin(const std::vector<std::uint8_t>& body, LoginFields& out) {
  WireReader in(body.data(), body.size());
  readLoginFields(in, out);
  return in.ok() && in.atEnd();
}

bool readRedirectLogin(const std::vector<std::uint8_t>& body, LoginFields& out, RedirectTicket& ticket) {
  WireReader in(body.data(), body.size());
  readLoginFields(in, out);
  ticket.a = in.u16();
  ticket.b = in.i16();
  ticket.c = in.u8();
  return in.ok() && in.atEnd();
}

bool readMobileData(const std::vector<std::uint8_t>& body, MobileData& out) {
  WireReader in(body.data(), body.size());
  out.kind = in.u8();
  std::uint16_t length = in.u16();
  // The length must equal what is left: a 10-byte body has 3 header bytes, so 7 passes while 6 or
  // 8 fails. This also keeps the copy below inside the body.
  if (!in.ok() || length > kMobileDataLimit || length != in.remaining()) {
    return false;
  }
  out.data.assign(reinterpret_cast<const char*>(body.data() + 3), length);
  return true;
}

WireWriter greetingMessage(const std::string& host, std::uint16_t port) {
  WireWriter out;
  out.str(host, kGreetingHostField).u16(port).u32(0);
  return out;
}

WireWriter loginResultMessage(std::int32_t result) {
  WireWriter out;
  out.i32(result);
  return out;
}

WireWriter loginSuccessMessage(const ClientUser& user) {
  WireWriter out;
  out.i32(kLoginOk);
  writeClientUser(out, user);
  return out;
}

WireWriter loginReasonMessage(std::int32_t result, const std::string& reason) {
  WireWriter out;
  out.i32(result).str(reason, kReasonField);
  return out;
}

WireWriter redirectMessage(const std::string& host, std::uint16_t port, const RedirectTicket& ticket) {
  WireWriter out;
  out.str(host, kRedirectHostField).u16(port).u16(ticket.a).i16(ticket.b).u8(ticket.c);
  return out;
}

WireWriter chrDbIdMessage(std::uint32_t chrId) {
  WireWriter out;
  out.u32(chrId);
  return out;
}

WireWriter goldNameMessage(const std::array<std::string, 4>& names) {
  WireWriter out;
  for (const std::string& name : names) {
    out.str(name, kGoldNameField);
  }
  return out;
}

WireWriter loveMessage(std::int32_t chrId, std::uint32_t lovePoints) {
  WireWriter out;
  out.i32(chrId).u16(0).u32(0).u32(0).u32(0).u32(lovePoints);
  return out;
}

WireWriter mobileDataMessage(std::uint8_t kind, const std::string& data) {
  // Cutting first keeps the size within the 16-bit length field, and the length written is that of
  // the cut data: 3000 bytes go out as 1024.
  std::string bounded = data.substr(0, kMobileDataLimit);
  WireWriter out;
  out.u8(kind).u16(static_cast<std::uint16_t>(bounded.size())).bytes(bounded.data(), bounded.size());
  return out;
}

}  // namespace practice
