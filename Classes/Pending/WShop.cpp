/*
 * Counts the payment calls that reach the shop and logs two of them.
 */
#include "Pending/WShop.h"

#include "Platform/core/Log.h"

// Logs m_nPayResult as it stands, so store the result before calling.
void WShop::onPayResponse() {
  ++payResponses;
  platform::Log::write("pay result %d reached the shop (not built yet)", m_nPayResult);
}

void WShop::setCMCCAuthCode() { ++authCodesShown; }

void WShop::onCreateOrderCompleted(int status, const char* tag, const char* body) {
  lastOrderStatus = status;
  lastOrderTag = tag != nullptr ? tag : "";
  platform::Log::write("order answer %d reached the shop (not built yet)", status);
}

void WShop::doQuickPayFinish() { ++quickPayFinishes; }
