#pragma once

#include <string>
#include <vector>

#include "Platform/core/Ref.h"
#include "Platform/http/HttpResponse.h"
#include "VKControls/windows/VPopupWnd.h"

class VButton;
class VEditBox;
class VListView;

// One recent winner of a welfare code.
struct ShareAwardWinner {
  std::string name;
  int gold = 0;
};

// The welfare-code window: the player fetches a code of their own and shares
// it, or types someone else's code to claim its reward, and sees who won
// lately. Its answers come from a signed JSON service.
class WShareActivity : public VPopupWnd {
 public:
  static constexpr const char* kSection = "WShareActivity";
  static constexpr const char* kNavigateLayout = "WShareActivity";
  static constexpr const char* kWaitText = "正在连接。。。。。";
  static constexpr std::size_t kLongestCode = 31;
  static constexpr std::size_t kShortestTypedCode = 6;
  static constexpr std::size_t kLongestWinnerName = 43;
  static constexpr std::size_t kLongestUrl = 2048;
  static constexpr int kNoRequest = -1;

  enum RequestType : int {
    kListWinners = 0,
    kGetOwnCode = 1,
    kClaimByCode = 2,
    kClaimShareReward = 3,
  };

  static WShareActivity* create();
  // The one window, kept by the shared layout; null before it exists.
  static WShareActivity* shared();
  WShareActivity();
  ~WShareActivity() override;
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;

  void show();
  void onBtnCloseClicked(VControl* sender, platform::Point at);
  void onBtnShareClicked(VControl* sender, platform::Point at);
  void onBtnReceiveAwardsClicked(VControl* sender, platform::Point at);
  const std::string& getAwardsCode() const { return m_sAwardsCode; }
  void httpRequest(int type, bool showWaiting);
  void httpResponse(const platform::HttpResponse& response);
  void createReceiveAwardsInfo();

  // The address of a request, signed; nothing when the format does not fit.
  std::string requestAddress(int type, long long chrId, const std::string& imei, const std::string& code,
                             const std::string& nonce) const;
  static const char* tagOf(int type);
  // The message shown for a claim's answer, or null for none.
  static const char* claimMessage(const std::string& tag, const std::string& result);

  bool isConfigured() const { return m_bConfigured; }
  int pendingType() const { return m_nPendingType; }
  const std::vector<ShareAwardWinner>& winners() const { return m_winners; }
  VEditBox* codeBox() const { return m_pEdCode.get(); }
  VListView* winnersList() const { return m_pListWinners.get(); }

 private:
  void buildControls();
  void readWinners(const void* result);

  std::string m_sUrlFormat;
  std::string m_sAwardsCode;
  std::vector<ShareAwardWinner> m_winners;
  int m_nPendingType = kNoRequest;
  bool m_bWaitingShown = false;
  bool m_bConfigured = false;
  platform::Ref<VWindow> m_pBack;
  platform::Ref<VButton> m_pBtnClose;
  platform::Ref<VButton> m_pBtnShare;
  platform::Ref<VButton> m_pBtnReceive;
  platform::Ref<VEditBox> m_pEdCode;
  platform::Ref<VListView> m_pListWinners;
};
