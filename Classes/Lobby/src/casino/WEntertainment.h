#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "Platform/http/HttpResponse.h"
#include "VKControls/windows/VWindow.h"

class TiXmlDocument;
class VListView;

namespace platform {
class KeyframeAnimation;
}

// One entry of the casino list.
struct CASINOINFO {
  // Kinds of entry.
  enum ClassId : int { CLASS_MATCH = 0, CLASS_MINIGAME = 1, CLASS_ROOM = 2, CLASS_WEBPAGE = 3 };
  // Badges.
  enum Status : int { STATUS_HOT = 1, STATUS_RECOMMEND = 2 };

  int posid = 0;
  std::string sname;
  int classid = 0;
  // The match id, mini-game number, room id or page address, by kind.
  std::string detail;
  int status = 0;
  std::string pic;
};

// The casino list under the chooser's casino tab: a grid of the service's
// entries (matches, the two mini-games, rooms and web pages) from an XML
// list that is cached for half an hour.
class WEntertainment : public VWindow {
 public:
  static constexpr const char* kSection = "entertainmentlist";
  static constexpr const char* kRequestTag = "entertainmentlist";
  // A cached list is used while it is younger than this.
  static constexpr long long kCacheSeconds = 1800;
  // Mini-game numbers.
  enum MiniGame : int { MINIGAME_ANY = -1, MINIGAME_TIGER = 0, MINIGAME_BLACKJACK = 1 };

  // The look of one label on an entry.
  struct BTNCASINOITEMSETUP {
    platform::Point pos;
    platform::Size size;
    int fontSize = 0;
    platform::Color3B color;
    int align = 0;
    bool present = false;
  };
  struct BTNCASINOSETUP {
    BTNCASINOITEMSETUP name;
    BTNCASINOITEMSETUP rate;
    BTNCASINOITEMSETUP limit;
    std::string hotback;
    std::string hotRecommend;
    platform::Point ccpHot;
  };

  static WEntertainment* create();
  WEntertainment();
  ~WEntertainment() override;
  bool init() override;
  void setVisible(bool visible) override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;

  void loadCasinosInfo();
  void onHttpGetCasinoCompleted(const platform::HttpResponse& response);
  bool loadCasinosInfoFromXML(TiXmlDocument* document);
  void onBtnCasinoClicked(VControl* sender, platform::Point at);
  bool haveMiniGame(int number) const;
  void playMiniGame(int number);
  VListView* getThisLListView() const { return m_pListView.get(); }
  void setRoomFocusWithAniOn(VControl* control);
  void setRoomFocusWithAniOff(VControl* control);
  static bool casinoPosSort(const std::unique_ptr<CASINOINFO>& a, const std::unique_ptr<CASINOINFO>& b);
  static void loadBtnCasinoItemSetup(platform::Dictionary* dict, const char* name, BTNCASINOITEMSETUP* setup);

  bool isLoaded() const { return m_bLoaded; }
  const std::vector<std::unique_ptr<CASINOINFO>>& entries() const { return m_vCasinos; }
  const std::string& listUrl() const { return m_sXmlUrl; }
  // The cache file of the list.
  static std::string cachePath();

 private:
  void addCasinoItem();
  VControl* makeItem(const CASINOINFO& entry);
  void dressItem(VControl* item, const CASINOINFO& entry);
  void fetchPicture(const CASINOINFO& entry);
  bool loadCache();
  bool miniGamesOff() const;
  void openMiniGame(int number);

  platform::Ref<VListView> m_pListView;
  BTNCASINOSETUP m_btnSetup;
  std::vector<std::unique_ptr<CASINOINFO>> m_vCasinos;
  std::string m_sXmlUrl;
  platform::Ref<platform::KeyframeAnimation> m_pAniRoom;
  bool m_bLoaded = false;
};
