#pragma once

#include <string>

#include "Platform/core/Ref.h"
#include "Platform/render/OffscreenTarget.h"
#include "Platform/scene/Scene.h"

class VUIManager;

// Base of every scene. It owns the scene's control layer, which is not a
// child: the per-frame step draws it by hand between the network tick and
// the scene's own children. The step is the client's main loop.
class GameScene : public platform::Scene {
 public:
  // Frames the network tick and the control layer rest after the program
  // goes to the background or comes back.
  static constexpr int kPauseFrames = 10;
  static constexpr const char* kNavigateLayoutMain = "Main";

  GameScene();
  ~GameScene() override;
  bool init() override;

  virtual void initialize();
  virtual void finalize();
  virtual void openScene();
  virtual void closeScene();
  virtual void playEffect(const char* name);
  virtual void pauseSound();
  virtual void resumeSound();
  virtual bool isLoaded(const char* name);
  virtual void load(const char* name);
  virtual void setSectionName(const char* name);
  // Renders the running scene off screen and saves it in the writable
  // directory as name + ".png" (PNG) or name + ".jpg"; returns that file
  // name, without the directory.
  virtual std::string screenShoot(const char* name, platform::OffscreenTarget::Format format);
  virtual void useNavigateLayout();

  void onEnter() override;
  void onExit() override;
  // The base per-frame step; scenes that add to it call it first.
  void visit() override;
  // Draws the control layer and the children as a frame does, without the
  // frame's network, player and counter steps; the screenshot uses it.
  void drawOnly();

  // Share commands for the kit's command bus.
  void shareToQQ(const char* title, const char* contents, const char* picKind, const char* picPath, const char* link);
  void shareToWeiChat(const char* title, const char* contents, const char* picKind, int type, const char* picPath,
                      const char* link);

  VUIManager* controlLayer() const { return m_pUIManager.get(); }
  const std::string& sectionName() const { return m_sSectionName; }
  bool isInitialized() const { return m_bInitialized; }
  int pauseCount() const { return m_nPauseCount; }
  const std::string& backgroundMusic() const { return m_sBgm; }

 protected:
  void setLoaded(bool loaded) { m_bLoaded = loaded; }
  void setBackgroundMusic(std::string file) { m_sBgm = std::move(file); }
  // The network tick and the control layer's drawing, steps skipped while
  // the pause counter is above 1.
  void tickAndDrawControls();

  std::string m_sSectionName;
  bool m_bInitialized = false;
  bool m_bLoaded = false;
  int m_nPauseCount = 0;
  std::string m_sBgm;
  platform::Ref<VUIManager> m_pUIManager;
};
