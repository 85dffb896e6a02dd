#pragma once

#include "AppFrame/scene/GameScene.h"
#include "Platform/core/Ref.h"
#include "Platform/storage/Value.h"

namespace platform {
class LabelTTF;
}

// The first scene: the splash picture; after a second the device layout is
// loaded, after two the version file is asked for and the login scene shown.
class SceneSplash : public GameScene {
 public:
  enum Phase { kWaitingForLayout = 0, kWaitingForVersion = 1, kDone = 2 };
  static constexpr unsigned kLayoutAfterMs = 1000;
  static constexpr unsigned kVersionAfterMs = 2000;
  static constexpr float kFadeInSeconds = 0.8f;
  static constexpr float kStatusLabelY = 100;
  static constexpr float kStatusFontSize = 24;

  static SceneSplash* singleton();
  bool init() override;
  void visit() override;

  void readConfig();
  // The version file's address for this minute.
  static std::string versionRequestUrl();

  int phase() const { return m_nPhase; }
  platform::Dictionary* deviceLayout() const { return m_pDeviceLayout.get(); }

 private:
  void addSplashPicture();
  void stepPhase();
  void requestVersionAndLeave();

  platform::LabelTTF* m_pStatus = nullptr;
  int m_nPhase = kWaitingForLayout;
  platform::Ref<platform::Dictionary> m_pDeviceLayout;
};
