#pragma once

#include "Platform/core/Ref.h"
#include "VKControls/windows/VWindow.h"

class VImage;
class VLabelTTF;

enum MATCHTIME_BACK : int {
  MATCHTIME_REST = 0,
  MATCHTIME_RUN = 1,
  MATCHTIME_ENTERFOR = 2,
};

// A small match clock: the time run, the rest left or the sign-up left,
// over one of three backgrounds. Offered for layouts that want it; the
// room scene draws its clock itself.
class WMatchTime : public VWindow {
 public:
  static constexpr unsigned kStepMs = 1000;
  static constexpr int kRestSeconds = 600;

  static WMatchTime* create();
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void setBack(MATCHTIME_BACK back);
  void visit() override;
  VLabelTTF* timeLabel() const { return m_pLbTime.get(); }

 private:
  void step();

  platform::Ref<VLabelTTF> m_pLbTime;
  platform::Ref<VImage> m_pRestBack;
  platform::Ref<VImage> m_pRunBack;
  platform::Ref<VImage> m_pEnterforBack;
  unsigned m_nLastStep = 0;
};
