#include "AppFrame/bridge/StatisticalData.h"

#include <algorithm>

#include "AppFrame/config/UIConfig.h"
#include "ClientCore/app/AppDelegate.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/text/MD5.h"
#include "Platform/core/Clock.h"
#include "Platform/http/HttpClient.h"

StatisticalData* StatisticalData::singeton() {
  static StatisticalData* reporter = new StatisticalData();
  return reporter;
}

StatisticalData::StatisticalData() {
  platform::Dictionary* config = UIConfig::sharedConfig();
  platform::Dictionary* statistics = config != nullptr ? config->dictionary("Statistics") : nullptr;
  if (statistics != nullptr) {
    m_sUrl = statistics->string("url");
    m_sSecurity = statistics->string("security");
  }
}

Json::Value StatisticalData::CreatBasicDate() {
  // The build number and the channel come from the settings, which the
  // first record (at the splash) may be the first to ask for.
  UIConfig::singeton();
  Json::Value domain(Json::objectValue);
  Player* myself = PlayerManager::Singleton()->Myself();
  domain["Head"] = 0;
  domain["GameId"] = kGameId;
  domain["TimeStamp"] = static_cast<Json::UInt>(platform::Clock::current().epochSeconds());
  domain["Version"] = UIConfig::versionBuild;
  domain["UserId"] = myself != nullptr ? static_cast<Json::Int>(myself->m_dwChrDBID) : 0;
  return domain;
}

std::string StatisticalData::getSignStr(const Json::Value& domain) {
  std::vector<std::string> names = domain.getMemberNames();
  std::sort(names.begin(), names.end());
  std::string input;
  for (const std::string& name : names) {
    const Json::Value& value = domain[name];
    if (value.isString()) {
      input += value.asString() + "|";
    } else if (value.isInt64() || value.isUInt64()) {
      input += value.isInt64() ? std::to_string(value.asInt64()) : std::to_string(value.asUInt64());
      input += "|";
    }
  }
  return input + m_sSecurity;
}

void StatisticalData::record(int action, Json::Value domain) {
  m_sSignStr.clear();
  m_sSignStr = getSignStr(domain);
  Json::Value record;
  record["Basic"]["Action"] = action;
  record["Basic"]["Sign"] = MD5(m_sSignStr).toString();
  record["Domain"] = std::move(domain);
  sendData(record, std::to_string(action).c_str());
}

void StatisticalData::recordDevStart() {
  Json::Value domain = CreatBasicDate();
  domain["Mac"] = AppDelegate::getIMEI();
  domain["DevType"] = kDevType;
  domain["Chann"] = UIConfig::channelCode;
  record(kDevStart, std::move(domain));
}

void StatisticalData::changeToView(int sceneId) {
  Json::Value domain = CreatBasicDate();
  domain["SceneId"] = sceneId;
  record(kViewChange, std::move(domain));
}

void StatisticalData::sendData(const Json::Value& record, const char* tag) {
  Json::StreamWriterBuilder writer;
  writer["indentation"] = "";
  platform::HttpRequest request;
  request.method = platform::HttpRequest::Method::Post;
  request.url = m_sUrl;
  request.tag = tag != nullptr ? tag : "";
  request.body = Json::writeString(writer, record);
  request.contentType = "application/json;charset=utf-8";
  request.callback = platform::HttpCallback(this, &StatisticalData::httpResponse);
  platform::HttpClient::shared().send(std::move(request));
}

void StatisticalData::httpResponse(const platform::HttpResponse&) {}
