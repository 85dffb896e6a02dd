/*
 * Answers what the client asks for at launch and stores its usage records. The constructor fills
 * the version, notices and item descriptions, so they can be changed before install(), which loads
 * the secrets, creates the table and registers the routes. The three GET handlers turn the current
 * members into XML at request time. The POST handler takes a record through parsing, signature and
 * action checks, in that order, before it writes a row to usage_events.
 */
#include "LaunchWeb.h"

#include <json/json.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "Signature.h"
#include "WebReplies.h"

namespace practice {
namespace {

// The "Action" values that are stored; statistics() turns away a record with another value.
enum StatisticsAction { kDeviceStart = 10002, kViewChange = 10006 };

constexpr const char* kXmlContent = "text/xml; charset=utf-8";

// Appends to out and escapes the value but not the name, so callers pass fixed tag names.
void element(std::string& out, const char* name, const std::string& value) {
  out += "<";
  out += name;
  out += ">";
  out += xmlEscaped(value);
  out += "</";
  out += name;
  out += ">";
}

void element(std::string& out, const char* name, int value) { element(out, name, std::to_string(value)); }

std::string flag(bool value) { return value ? "1" : "0"; }

// The signature input of a usage record: the names of "Domain" sorted
// byte-wise, each integer or text value followed by "|", then the secret.
std::string statisticsSigningInput(const Json::Value& domain) {
  // Sorting makes the input independent of the order in which the client wrote the fields.
  // {"UserId":7,"Chann":"a","SceneId":3} gives "a|3|7|": the names decide the order but are not
  // part of the text.
  std::vector<std::string> names = domain.getMemberNames();
  std::sort(names.begin(), names.end());
  std::string input;
  for (const std::string& name : names) {
    const Json::Value& value = domain[name];
    if (value.isString()) {
      input += value.asString();
    } else if (value.type() == Json::intValue) {
      // jsoncpp keeps signed and unsigned integers as separate types, and large values may arrive
      // as the unsigned one, so both are written out in decimal.
      input += std::to_string(value.asInt64());
    } else if (value.type() == Json::uintValue) {
      input += std::to_string(value.asUInt64());
    } else {
      // Skips the separator too: a boolean, null, fraction or nested value leaves no trace in the
      // input, whereas an empty string still adds its "|".
      continue;
    }
    input += '|';
  }
  return input;
}

bool parseJson(const std::string& text, Json::Value& out) {
  Json::CharReaderBuilder builder;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  std::string errors;
  // A valid document that is an array or a plain value is refused as well, because looking up a
  // member by name in such a value is an error in jsoncpp.
  return reader->parse(text.data(), text.data() + text.size(), &out, &errors) && out.isObject();
}

}  // namespace

LaunchWeb::LaunchWeb() {
  // Announces the same version number that the header gives for the served list. Whoever changes
  // the descriptions for clients that already fetched them has to raise it.
  version_.itemDesc = kServedItemDescVersion;
  notices_.push_back(Notice{1, 2, "", "欢迎来到墨竹湾练习场", "", 0,
                            "练习场的{C=$00FCFF}手气{/}都是练习用的，输赢不会带走。祝您游戏愉快！", 0});
  itemDescriptions_ = {
      {"小喇叭", "在大厅向所有玩家发送一条消息。"},
      {"记牌器", "在牌桌上显示已经打出的牌。"},
      {"改名卡", "修改一次昵称。"},
  };
}

void LaunchWeb::install(PracticeService& service) {
  service_ = &service;
  secrets_ = secretsFrom(service.options());
  // An address set through version() before install() is kept; only an empty one gets the default.
  if (version_.url.empty()) {
    version_.url = service.web().baseUrl() + "download";
  }
  service.store().execute(
      "CREATE TABLE IF NOT EXISTS usage_events ("
      " id INTEGER PRIMARY KEY AUTOINCREMENT, action INTEGER NOT NULL, user_id INTEGER NOT NULL,"
      " scene_id INTEGER, device TEXT, channel TEXT, build INTEGER, stamp INTEGER)");
  WebServer& web = service.web();
  // The handlers hold a pointer to this object, so it has to outlive their use by the server.
  web.get(kVersionPath, [this](const WebRequest&) { return versionFile(); });
  web.get(kNoticePath, [this](const WebRequest&) { return noticeList(); });
  web.get(kItemDescPath, [this](const WebRequest&) { return itemDescList(); });
  web.post(kStatisticsPath, [this](const WebRequest& request) { return statistics(request); });
}

WebReply LaunchWeb::versionFile() const {
  std::string body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><root><version>";
  element(body, "lowcode", version_.lowCode);
  element(body, "curcode", version_.curCode);
  element(body, "name", version_.name);
  element(body, "url", version_.url);
  element(body, "pay", version_.pay);
  // The switches go out as "1" or "0", not as words.
  element(body, "closeTheCasino", flag(version_.closeTheCasino));
  element(body, "closeRecommend", flag(version_.closeRecommend));
  element(body, "closeShareActivity", flag(version_.closeShareActivity));
  element(body, "closeLoginByRegion", flag(version_.closeLoginByRegion));
  element(body, "size", version_.size);
  element(body, "itemdesc", version_.itemDesc);
  element(body, "msg", version_.msg);
  body += "</version></root>";
  return WebReply{200, body, kXmlContent};
}

WebReply LaunchWeb::noticeList() const {
  std::string body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><root>";
  for (const Notice& notice : notices_) {
    body += "<notice>";
    element(body, "id", notice.id);
    element(body, "type", notice.type);
    element(body, "time", notice.time);
    element(body, "title", notice.title);
    element(body, "url", notice.url);
    element(body, "view", notice.view);
    element(body, "text", notice.text);
    element(body, "op", notice.op);
    body += "</notice>";
  }
  body += "</root>";
  return WebReply{200, body, kXmlContent};
}

WebReply LaunchWeb::itemDescList() const {
  std::string body =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      "<plist version=\"1.0\"><dict>";
  // A plist dict is a flat run of key and string pairs, so each name must be followed directly by
  // its text. The vector keeps the order in which the items were listed.
  for (const auto& [name, text] : itemDescriptions_) {
    element(body, "key", name);
    element(body, "string", text);
  }
  body += "</dict></plist>\n";
  return WebReply{200, body, kXmlContent};
}

WebReply LaunchWeb::statistics(const WebRequest& request) {
  Json::Value record;
  // The order matters: the members are looked up only once parsing has produced an object. Both
  // parts must be objects themselves, since the code below looks up names in them.
  if (!parseJson(request.body, record) || !record["Basic"].isObject() || !record["Domain"].isObject()) {
    std::fprintf(stderr, "web services: a usage record that is not one was dropped\n");
    return failureReply("数据格式错误");
  }
  // Through these const references a missing member reads as null and is not added, so the type
  // tests below also cover absent fields.
  const Json::Value& basic = record["Basic"];
  const Json::Value& domain = record["Domain"];
  // A missing or non-text "Sign" is answered like a wrong one. The signature covers "Domain"
  // alone; "Action" lies in "Basic", outside the signed text.
  if (!basic["Sign"].isString() ||
      !signatureMatches(statisticsSigningInput(domain), secrets_.statistics, basic["Sign"].asString())) {
    return badSignatureReply(request);
  }
  // An absent or non-integer action becomes 0, which matches neither known action and is dropped
  // below.
  int action = basic["Action"].isInt() ? basic["Action"].asInt() : 0;
  if (action != kDeviceStart && action != kViewChange) {
    std::fprintf(stderr, "web services: usage record of unknown action %d dropped\n", action);
    return failureReply("未知的统计类型");
  }
  Statement insert = service_->store().prepare(
      "INSERT INTO usage_events (action, user_id, scene_id, device, channel, build, stamp) "
      "VALUES (?, ?, ?, ?, ?, ?, ?)");
  insert.bind(1, static_cast<std::int64_t>(action));
  // Absent fields or ones of the wrong type get a default instead of failing the record. The scene
  // falls back to -1, so that it stays distinct from a reported scene 0, while the other numbers
  // fall back to 0 and texts to "".
  insert.bind(2, domain["UserId"].isIntegral() ? domain["UserId"].asInt64() : 0);
  insert.bind(3, domain["SceneId"].isIntegral() ? domain["SceneId"].asInt64() : -1);
  insert.bind(4, domain["Mac"].isString() ? domain["Mac"].asString() : "");
  insert.bind(5, domain["Chann"].isString() ? domain["Chann"].asString() : "");
  insert.bind(6, domain["Version"].isIntegral() ? domain["Version"].asInt64() : 0);
  insert.bind(7, domain["TimeStamp"].isIntegral() ? domain["TimeStamp"].asInt64() : 0);
  insert.run();
  return successReply("ok");
}

}  // namespace practice
