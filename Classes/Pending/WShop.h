#pragma once

#include <string>

#include "Platform/core/Object.h"

// Stands in for the money shop until it is built: it holds what the host's
// payment entries store and counts the calls that follow.
class WShop : public platform::Object {
 public:
  void onPayResponse();
  void setCMCCAuthCode();
  void onCreateOrderCompleted(int status, const char* tag, const char* body);
  void doQuickPayFinish();
  void clearPayItems() { ++payItemReloads; }
  void loadPayItems() {}

  int m_nPayResult = 0;
  std::string m_sCMCCAuthCode;

  int payResponses = 0;
  int payItemReloads = 0;
  int authCodesShown = 0;
  int quickPayFinishes = 0;
  int lastOrderStatus = 0;
  std::string lastOrderTag;
};
