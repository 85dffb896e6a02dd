#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "Platform/http/HttpResponse.h"
#include "VKControls/windows/VWindow.h"

class TiXmlDocument;
class VButton;
class VImage;
class VListItem;
class VListView;
class VUIManager;
class WMsgBox;

// One of the service's other games.
struct OTHERGAMEINFO {
  int id = 0;
  std::string name;
  std::string downUrl;
  // The package that tells whether the game is installed.
  std::string package;
  std::string pic;
  std::string size;
  bool installed = false;
};

// One game's details: what the list shows beside it.
struct OTHERGAMECONFIG {
  int gameId = 0;
  std::string intro;
  // The reward shown for downloading.
  int gold = 0;
};

// The more-games window: the service's other games, each opened when
// installed or downloaded (with a download reward) when not. The game list
// starts from the configuration and is replaced by the service's list;
// both the list and the details are cached for the day.
class WOtherGame : public VWindow {
 public:
  static constexpr const char* kSection = "gamelist";
  static constexpr const char* kGameListTag = "gamelist";
  static constexpr const char* kGameConfigTag = "gameConfigList";
  // This game's own id, never listed.
  static constexpr int kOwnGameId = 4;
  // Kind of the download-reward request.
  static constexpr int kDownloadGiftKind = 1;

  static WOtherGame* create();
  WOtherGame();
  ~WOtherGame() override;
  bool init() override;
  void setVisible(bool visible) override;
  void visit() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;

  void registeControls(VUIManager* layer);
  void onBtnCloseClick(VControl* sender, platform::Point at);
  void onBtnGameClicked(VControl* sender, platform::Point at);
  void onMsgOpenApp(VControl* box);

  void loadGames();
  void onHttpRequestCompleted(const platform::HttpResponse& response);
  bool loadGameListFromXML(TiXmlDocument* document);
  bool loadGameConfigListFromXML(TiXmlDocument* document);
  void showGames();
  void addRecommendGame(int id);
  void onHttpLoadGift(int kind, int gameId);
  void onHttpLoadGiftCompleted(const platform::HttpResponse& response);

  const std::vector<std::unique_ptr<OTHERGAMEINFO>>& games() const { return m_vGames; }
  const std::vector<std::unique_ptr<OTHERGAMECONFIG>>& details() const { return m_vConfigs; }
  VListView* listView() const { return m_pList.get(); }
  bool needsShow() const { return m_bNeedShow; }
  bool isLoaded() const { return m_bLoaded; }
  static std::string gameListPath();
  static std::string gameConfigListPath();

 private:
  // The games of the configuration list; gives the service list's address.
  std::string readConfiguredGames();
  // A list from its day cache, else asked for; true when the cache served.
  void loadList(const std::string& url, const char* tag, bool games);
  bool readList(const std::string& text, bool games);
  const OTHERGAMECONFIG* detailsOf(int id) const;
  VButton* addGameCell(VListItem* row, platform::Dictionary* rowTemplate, int index, const OTHERGAMEINFO& game);
  void startInstalledGame(const OTHERGAMEINFO& game);
  void askDownload(int index, const OTHERGAMEINFO& game);
  std::string iconFile(const std::string& pic) const;

  platform::Ref<VWindow> m_pWBack;
  platform::Ref<VImage> m_pImgTitle;
  platform::Ref<VButton> m_pBtnClose;
  platform::Ref<VImage> m_pLeft;
  platform::Ref<VImage> m_pRight;
  platform::Ref<VImage> m_pDown;
  platform::Ref<VWindow> m_pTitleBar;
  platform::Ref<VWindow> m_pContent;
  platform::Ref<VListView> m_pList;
  std::string m_sGameConfigUrl;
  std::string m_sLoadGiftUrl;
  std::vector<std::unique_ptr<OTHERGAMEINFO>> m_vGames;
  std::vector<std::unique_ptr<OTHERGAMECONFIG>> m_vConfigs;
  std::string m_sIconPath;
  platform::Size m_iconSize;
  platform::Point m_iconPos;
  int m_nDownloadIndex = -1;
  bool m_bNeedShow = true;
  bool m_bLoaded = false;
};
