#pragma once

#include <string>

#include "Platform/core/Ref.h"
#include "VKControls/windows/VWindow.h"

class VImage;
class VLabelTTF;

// The panel a match room shows while a running match waits for its next
// round: the match, its time, the rule line, my points and rank, and a
// small waiting animation.
class WMatchWaiting : public VWindow {
 public:
  static constexpr const char* kSection = "wMatchWaiting";
  static constexpr unsigned kFrameMs = 500;
  static constexpr int kFrames = 3;

  static WMatchWaiting* create();
  WMatchWaiting();
  ~WMatchWaiting() override;
  bool init() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void visit() override;
  // Shown over the match panel; the message boxes stay on top.
  void setVisible(bool visible) override;

  void setMacthName(const std::string& text);
  void setMacthTime(const std::string& text);
  void setMacthRule(const std::string& text);
  void setMacthIntegral(const std::string& text);
  void setMacthRank(const std::string& text);

  VLabelTTF* nameLabel() const { return m_pLtMacthName.get(); }
  VLabelTTF* timeLabel() const { return m_pLtMacthTime.get(); }
  VLabelTTF* ruleLabel() const { return m_pLtMacthRule.get(); }
  VLabelTTF* pointsLabel() const { return m_pLtMacthIntegral.get(); }
  VLabelTTF* rankLabel() const { return m_pLtMacthRank.get(); }
  static int currentFrame();

 private:
  VLabelTTF* addLabel(VWindow* parent, const char* text, int alignment);

  platform::Ref<VWindow> m_pWBack0;
  platform::Ref<VWindow> m_pWBack1;
  platform::Ref<VImage> m_pImgTitle;
  platform::Ref<VLabelTTF> m_pLtMacthName;
  platform::Ref<VLabelTTF> m_pLtConstMacthTime;
  platform::Ref<VLabelTTF> m_pLtMacthTime;
  platform::Ref<VLabelTTF> m_pLtConstMacthRule;
  platform::Ref<VLabelTTF> m_pLtMacthRule;
  platform::Ref<VLabelTTF> m_pLtConstMacthIntegral;
  platform::Ref<VLabelTTF> m_pLtMacthIntegral;
  platform::Ref<VLabelTTF> m_pLtConstMacthRank;
  platform::Ref<VLabelTTF> m_pLtMacthRank;
  platform::Ref<VImage> m_pImgWaiting;
  platform::Ref<VImage> m_pImgAniWaiting;
  platform::Ref<VLabelTTF> m_pLtTip;
  std::string m_asFrames[kFrames];
};
