#pragma once

#include "AppFrame/scene/GameScene.h"
#include "Platform/core/Ref.h"
#include "Platform/http/HttpResponse.h"

class WLogin;

// Stands in for the login scene until it is built: it holds the login
// window stand-in, takes the launch arguments on opening (they are used
// once) and logs the web answers it is given.
class SceneLogin : public GameScene {
 public:
  static SceneLogin* singleton();
  bool init() override;
  void initialize() override;
  void openScene() override;
  void visit() override;
  void onHttpRequestCompleted(const platform::HttpResponse& response);

  platform::Ref<WLogin> m_pLogin;
  bool m_bNoticeChanged = false;
  int versionReplies = 0;
};
