#pragma once

#include <string>

// One way of paying that this installation offers, as configured in the
// "goods" section under the channel's key.
struct PAYCHANNEL {
  std::string m_sName;  // the channel key, e.g. "CMCC", "zimon", "38zeb"
  std::string m_sDisplayName;
  std::string m_sSoftcode;
  std::string m_sKeys;
  std::string m_sJniClassName;
  // The host's static pay method; without a host class, the web-pay
  // address format.
  std::string m_sPayMethod;
  std::string m_sInitMethod;
  std::string m_sUpFile;  // the chooser's icon
  std::string m_sQuickPayButtonFile;
  std::string m_sCreateOrderUrl;
  bool m_bNewSdk = false;
  bool m_bNewCreateOrder = false;
};
