#pragma once

#include <array>
#include <string>
#include <vector>

#include "GAME/seat/WPlayerFace.h"
#include "Platform/render/Sprite.h"
#include "VKControls/lists/VLabelBMFont.h"

// The mahjong table's seat face: the generic face with a row of small icons
// (banker, bird, start hands, discard win), a leaderboard crown, the
// two-player total fan and the ting flag.
class WMJPlayerFace : public WPlayerFace {
 public:
  static constexpr int kMaxIcons = 7;

  static WMJPlayerFace* create();
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void setPlayer(Player* player) override;
  void setVisible(bool visible) override;
  void addIcon(const char* name);
  void clearIcon();
  void setTotalFan(int fan);
  void setTingFlag(bool ting);
  void setMatchOrd(int rank) override;
  void visit() override;

  int getIconCount() const { return static_cast<int>(m_vecIcons.size()); }
  platform::Sprite* getIcon(int index) const;
  VImage* getCrown() const { return m_pCrown.get(); }
  VWindow* getTotalFanWindow() const { return m_pTotalFan.get(); }
  VLabelBMFont* getTotalFanLabel() const { return m_pTotalFanLabel.get(); }
  VImage* getTingFlag() const { return m_pTingFlag.get(); }

 private:
  void showCrown();

  std::array<platform::Point, kMaxIcons> m_iconPos{};
  std::vector<platform::Ref<platform::Sprite>> m_vecIcons;
  std::string m_sCrownFormat;
  platform::Ref<VImage> m_pCrown;
  platform::Ref<VWindow> m_pTotalFan;
  platform::Ref<VLabelBMFont> m_pTotalFanLabel;
  platform::Ref<VImage> m_pTingFlag;
};
