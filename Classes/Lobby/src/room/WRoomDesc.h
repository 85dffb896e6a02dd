#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Platform/core/Ref.h"
#include "VKControls/windows/VWindow.h"

class VImage;
class VListView;

// One line of a match's prizes: a rank range and what it wins.
struct RoomPrizeLine {
  int fromRank = 0;
  int toRank = 0;
  std::vector<std::pair<std::string, int>> items;  // name and count
};

// The room scene's framed side panel: a backdrop, a right-hand box with the
// prize list, and the match-state caption with its clock.
class WRoomDesc : public VWindow {
 public:
  static constexpr const char* kSection = "imgDesc";
  static constexpr int kPrizeFontSize = 16;

  static WRoomDesc* create();
  WRoomDesc();
  ~WRoomDesc() override;
  bool init() override;
  void visit() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;

  void showMatchPrize(const std::vector<RoomPrizeLine>& lines);
  static std::string prizeText(const RoomPrizeLine& line);

  VListView* prizeList() const { return m_pListJL.get(); }

 private:
  platform::Ref<VWindow> m_pBox9Right;
  platform::Ref<VImage> m_pImgMatchZL;
  platform::Ref<VImage> m_pImgArticle;
  platform::Ref<VImage> m_pBg;
  platform::Ref<VWindow> m_pBox9JL;
  platform::Ref<VWindow> m_pBox9Bg;
  platform::Ref<VListView> m_pListJL;
  platform::Ref<platform::Dictionary> m_pListSection;
};
