#pragma once

#include <string>
#include <vector>

#include "Platform/core/Ref.h"
#include "Platform/http/HttpResponse.h"
#include "ShopRewards/notice/ACTINFO.h"
#include "VKControls/windows/VPopupWnd.h"

class TiXmlDocument;
class VButton;
class VImage;
class VLabelTTF;
class VListView;
class VUIManager;

// The activity centre: the service's current and past activities as a list,
// each open one a signed web page in the host's browser. The list also feeds
// the notice window's featured activity and the share notice.
class WActivity : public VPopupWnd {
 public:
  static constexpr const char* kSection = "wActivity";
  static constexpr const char* kNavigateLayout = "WActivity";
  static constexpr const char* kPicturePrefix = "actpic";
  static constexpr const char* kListTag = "xml";
  static constexpr const char* kWaitText = "正在连接。。。。。";
  static constexpr const char* kLoadingText = "正在获取活动列表...";
  static constexpr const char* kPageTitle = "活动中心";
  static constexpr int kListKind = 3;
  static constexpr int kNeverAnswered = 0;
  static constexpr int kAnswered = 2;

  static WActivity* create();
  static WActivity* shared();
  WActivity();
  ~WActivity() override;
  bool init() override;
  void setVisible(bool visible) override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;

  void httpRequest(int kind, bool showWaiting);
  void httpResponse(const platform::HttpResponse& response);
  bool loadGoodsListFromXML(TiXmlDocument* document);
  void showList();
  void onBtnClick(VControl* sender, platform::Point at);
  void onBtnActivityClick(VControl* sender, platform::Point at);
  void registeControls(VUIManager* layer);
  void eventOnTv(VControl* sender);
  void eventOffTV(VControl* sender);

  // The carrier index the list address takes: 0 mobile, 1 unicom,
  // 2 telecom, 3 anything else.
  static int carrierIndex(const std::string& providerName);
  // Whether review mode leaves the activity out.
  static bool isFiltered(const ACTINFO& activity);
  // The signed page of an activity for this account and login credential.
  std::string activityLink(const ACTINFO& activity, long long chrId, const std::string& account,
                           const std::string& credential) const;
  // The signed page of an activity for the player logged in now; empty
  // before a login.
  std::string linkForMyself(const ACTINFO& activity) const;
  // The first featured activity's index, or -1.
  int bestIndex() const;

  const std::vector<ACTINFO>& activities() const { return m_activities; }
  int requestState() const { return m_nRequestState; }
  int hasActivities() const { return m_nHasActivities; }
  int openHint() const { return m_nOpenHint; }
  void clearOpenHint() { m_nOpenHint = 0; }
  VListView* list() const { return m_pList.get(); }
  VImage* stayTunedImage() const { return m_pImgStayTuned.get(); }
  VLabelTTF* hintLabel() const { return m_pLbHint.get(); }

 private:
  void buildControls();
  void addCell(int index, VWindow* cell, std::vector<VControl*>& navigation);
  void addCellButton(int index, VWindow* cell, std::vector<VControl*>& navigation);
  platform::Dictionary* rowSection() const;

  std::vector<ACTINFO> m_activities;
  std::string m_sListFormat;
  std::string m_sLoginFormat;
  int m_nRequestState = kNeverAnswered;
  int m_nHasActivities = 0;
  int m_nOpenHint = 0;
  std::vector<platform::Ref<VWindow>> m_cells;
  platform::Ref<VWindow> m_pBack;
  platform::Ref<VWindow> m_pWinTop;
  platform::Ref<VImage> m_pWindowName;
  platform::Ref<VWindow> m_pMidBack;
  platform::Ref<VButton> m_pBtnClose;
  platform::Ref<VListView> m_pList;
  platform::Ref<VLabelTTF> m_pLbHint;
  platform::Ref<VImage> m_pImgStayTuned;
};
