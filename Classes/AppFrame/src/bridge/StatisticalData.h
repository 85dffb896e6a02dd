#pragma once

#include <json/json.h>

#include <string>

#include "Platform/core/Object.h"
#include "Platform/http/HttpResponse.h"

// Reports the start of the program on a device and each change of view to
// the operator's statistics service: a signed JSON record sent by POST,
// whose reply is not read. Nothing of a record is logged.
class StatisticalData : public platform::Object {
 public:
  enum Action { kDevStart = 10002, kViewChange = 10006 };
  static constexpr int kGameId = 4;
  static constexpr int kDevType = 1;

  static StatisticalData* singeton();

  void recordDevStart();
  void changeToView(int sceneId);

  Json::Value CreatBasicDate();
  std::string getSignStr(const Json::Value& domain);
  void sendData(const Json::Value& record, const char* tag);
  void httpResponse(const platform::HttpResponse& response);

  const std::string& url() const { return m_sUrl; }
  const std::string& lastSignatureInput() const { return m_sSignStr; }

 private:
  StatisticalData();
  void record(int action, Json::Value domain);

  std::string m_sUrl;
  std::string m_sSecurity;
  std::string m_sSignStr;
};
