#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Platform/core/Ref.h"
#include "Platform/render/Sprite.h"
#include "Platform/storage/Value.h"
#include "VKControls/lists/VLabelBMFont.h"
#include "VKControls/windows/VWindow.h"

// The turn clock in the middle of the table: two digits count down and an
// arrow points at the seat whose turn it is, blinking in the last seconds.
class VTimer : public VWindow {
 public:
  static constexpr int kDirections = 4;
  static constexpr int kNeutralPicture = 4;
  static constexpr int kBlinkFromMs = 4000;
  static constexpr int kBlinkPeriodMs = 600;

  static VTimer* create();
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void visit() override;

  void show(int seconds);
  void hide();
  void setDir(int direction);
  void setBankerDir(int direction) { m_nBankerDir = direction; }
  void setAutoHide(bool autoHide) { m_bAutoHide = autoHide; }
  void setTimeFont(const char* font);
  void setArrowFile(const char* file);

  int getDir() const { return m_nDir; }
  bool isArrowShown() const { return m_bArrowShown; }
  const std::string& getBackgroundName() const { return m_sBackground; }
  VLabelBMFont* getLabel() const { return m_pLabel.get(); }
  platform::Sprite* getArrow() const { return m_pArrow.get(); }
  // Whether the last visit drew the arrow.
  bool drewArrow() const { return m_bDrewArrow; }

 private:
  void setBackground(int index);
  int remainingMs() const;

  std::uint32_t m_nStartTime = 0;
  int m_nDurationMs = 0;
  int m_nDir = 0;
  int m_nBankerDir = 0;
  platform::Ref<platform::Sprite> m_pArrow;
  int m_nArrowRadius = 0;
  platform::Ref<VLabelBMFont> m_pLabel;
  std::array<std::string, kDirections + 1> m_asTimerFiles;
  std::string m_sBackground;
  bool m_bArrowShown = false;
  bool m_bAutoHide = false;
  bool m_bDrewArrow = false;
};
