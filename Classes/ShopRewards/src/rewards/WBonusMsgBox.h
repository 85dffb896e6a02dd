#pragma once

#include <string>

#include "AppFrame/dialogs/WMsgBox.h"
#include "Platform/http/HttpResponse.h"

// A system gift of luck fetched from a web service: the query asks whether
// a gift waits, the box offers it, and OK picks it. The shared windows make
// it and the scenes hold it, but nothing in the client sends its first
// query.
class WBonusMsgBox : public WMsgBox {
 public:
  static constexpr const char* kSection = "wBonusMsgBox";
  static constexpr int kDefaultLimitGold = 10000;
  enum Op : int { kOpQuery = 0, kOpPick = 1 };
  enum FollowUp : int { kFollowNothing = 0, kFollowQuickSeat = 1, kFollowOfferShop = 2 };
  static constexpr int kQuickSeatDelayMs = 1000;
  static constexpr std::size_t kMaxUrlLength = 1024;

  static WBonusMsgBox* create();
  static WBonusMsgBox* shared();
  WBonusMsgBox();
  ~WBonusMsgBox() override;
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;

  // False when nothing was sent (a request is outstanding, no address, or
  // the client could not queue it).
  bool httpRequest(int op, bool showWait);
  void onHttpRequestCompleted(const platform::HttpResponse& response);
  void onBonusMsgClick(VControl* sender);
  void pickSuccess(VControl* sender);

  void setFollowUp(int code) { m_nFollowUp = code; }
  bool isRequesting() const { return m_bRequesting; }
  int limitGold() const { return m_nLimitGold; }
  const std::string& address() const { return m_sUrl; }

 private:
  void handleQuery(const std::string& body);
  void handlePick(const std::string& body);

  std::string m_sUrl;
  int m_nLimitGold = kDefaultLimitGold;
  int m_nFollowUp = kFollowNothing;
  bool m_bRequesting = false;
};
