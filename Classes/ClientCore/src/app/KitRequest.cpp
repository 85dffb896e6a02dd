/*
 * Copies a JSON request into plain members, then turns its command number into calls on the shop,
 * the login window or the hall. parse touches no window, and run works only from the copied
 * members, so no JSON value outlives the parsing. A missing or mistyped member becomes empty text
 * or 0 instead of failing the parse; only errorCode also records whether it was there at all.
 */
#include "ClientCore/app/KitRequest.h"

#include <json/json.h>

#include <cstdlib>
#include <memory>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "Lobby/hall/SceneHall.h"
#include "ShopRewards/payment/WShop.h"

namespace {

// Numbers and booleans are turned into text, so an errorCode of 404 and one of "404" both read as
// "404". Null, arrays, objects and absent members give the empty text; asString would throw on an
// array or object.
std::string textMember(const Json::Value& object, const char* name) {
  const Json::Value& value = object[name];
  if (value.isString()) {
    return value.asString();
  }
  if (value.isNumeric() || value.isBool()) {
    return value.asString();
  }
  return "";
}

// A member of another type counts as absent: the text "1" is not a result.
int intMember(const Json::Value& object, const char* name) {
  const Json::Value& value = object[name];
  // A number with a fraction or outside the range of int fails this test too and gives 0, so asInt
  // is not reached with a value it would throw on.
  if (value.isInt()) {
    return value.asInt();
  }
  return 0;
}

WLogin* loginWindow() { return SceneLogin::singleton()->m_pLogin.get(); }

}  // namespace

std::optional<KitRequest> KitRequest::parse(const std::string& json) {
  Json::CharReaderBuilder builder;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value root;
  std::string errors;
  // Valid JSON such as [1] or 5 is refused as well: looking up a member by name is an error on
  // anything but an object or null.
  if (!reader->parse(json.data(), json.data() + json.size(), &root, &errors) || !root.isObject()) {
    return std::nullopt;
  }
  KitRequest request;
  request.m_sSdkName = textMember(root, "sdkName");
  request.m_nComndType = intMember(root, "comndType");
  request.m_nResultCode = intMember(root, "resultCode");
  // Kept apart from the text because an empty m_sErrorCode alone cannot tell an absent code from
  // an empty one. An explicit null counts as absent.
  request.m_bHasErrorCode = root.isMember("errorCode") && !root["errorCode"].isNull();
  request.m_sErrorCode = textMember(root, "errorCode");
  request.m_sUserName = textMember(root, "userName");
  request.m_sUserPw = textMember(root, "userPw");
  const Json::Value& param = root["param"];
  // When param is missing or of another type, the four texts below stay empty and the request is
  // still accepted.
  if (param.isObject()) {
    request.m_sReqTage = textMember(param, "reqTage");
    request.m_sReqData = textMember(param, "reqData");
    request.m_sRegId = textMember(param, "regId");
    request.m_sChannelName = textMember(param, "channelName");
  }
  return request;
}

void KitRequest::run() const {
  switch (m_nComndType) {
    case kPay:
      // The result has to be stored first: onPayResponse takes no argument.
      CommonLayout::singleton()->m_pShop->m_nPayResult = m_nResultCode;
      CommonLayout::singleton()->m_pShop->onPayResponse();
      break;
    case kShare:
      if (m_nResultCode == kSucceeded) {
        loginWindow()->onGetShareAward();
      }
      break;
    case kPushRegistration:
      // sendPushBind takes no argument either, so both members are set before it is called.
      loginWindow()->m_sPushRegId = m_sRegId;
      loginWindow()->m_sPushChannel = m_sChannelName;
      loginWindow()->sendPushBind();
      break;
    case kLogin:
      login();
      break;
    case kCreateOrder:
      createOrderFinished();
      break;
    case kSwitchAccount:
      // The hall is left before the result code is looked at; login then handles success and
      // failure as for kLogin.
      SceneHall::singleton()->leaveHall();
      login();
      break;
    default:
      break;
  }
}

void KitRequest::login() const {
  WLogin* window = loginWindow();
  if (m_nResultCode == kSucceeded) {
    window->setAccountText(m_sUserName);
    // Name and token must be in the window before the click is simulated, since the call passes
    // only the button and an empty second argument.
    window->m_sToken = m_sUserPw;
    window->onLoginClick(window->loginButton(), {});
    return;
  }
  CommonLayout::singleton()->hideWaiting();
  std::string error = m_bHasErrorCode ? m_sErrorCode : "0";
  CommonLayout::singleton()->m_pMsgBox->showMsg(error.c_str(), true, false);
}

void KitRequest::createOrderFinished() const {
  int status = kOrderStatusOk;
  if (m_nResultCode != kSucceeded && m_bHasErrorCode) {
    // With a failed result and errorCode "404" the shop gets 404. Text that does not start with a
    // number gives 0.
    status = std::atoi(m_sErrorCode.c_str());
  }
  CommonLayout::singleton()->m_pShop->onCreateOrderCompleted(status, m_sReqTage.c_str(), m_sReqData.c_str());
}
