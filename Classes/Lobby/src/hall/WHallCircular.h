#pragma once

#include <array>

#include "Platform/core/Geometry.h"
#include "Platform/core/Ref.h"
#include "VKControls/windows/VWindow.h"

class VButton;
class VImage;

// The lobby panel the carousel brings into view.
enum HallCotentIndex : int {
  kHallContent = 0,
  kHallMatchList = 1,
  kHallRoomList = 2,
  kHallMoreGames = 3,
  kHallCasinoList = 4,
};

// The lobby's carousel: a disc that turns by half a turn to bring one of the
// lobby's five panels into view while the panel slides in from above, with a
// title button for the panel shown and a small jump list to the others.
class WHallCircular : public VWindow {
 public:
  static constexpr int kPanelCount = 5;
  static constexpr float kTurnSeconds = 1.0f;
  static constexpr int kHalfTurn = 180;
  static constexpr float kPanelDrop = 75.0f;
  // The game-name picture sits a little left of the others on the disc.
  static constexpr float kHomePictureShift = 13.0f;

  static WHallCircular* create();
  ~WHallCircular() override;
  bool init() override;
  void visit() override;
  void readFromPlist(platform::Dictionary* dict, const char* key) override;

  void setRotationIndex(HallCotentIndex index, bool back);
  void rotationComplete();
  void showBtnList();
  void hideBtnList();
  void onbtnTitlteClick(VControl* sender, platform::Point at);
  void onbtnListClick(VControl* sender, platform::Point at);
  void updateForTheCasino();

  int currentIndex() const { return m_nCurIndex; }
  int angle() const { return m_nAngle; }
  bool isTurning() const { return m_bTurning; }
  VWindow* jumpList() const { return m_pBtnList.get(); }
  VButton* titleButton(int index) const;
  VButton* listButton(int number) const;
  VImage* discPicture(int index) const;
  VImage* upPicture() const { return m_pImgUp.get(); }
  VImage* downPicture() const { return m_pImgDown.get(); }
  VWindow* disc() const { return m_pCircular.get(); }

  // Shown only when the lobby does not use the carousel as its way into the lists.
  platform::Ref<VImage> m_pImgGameTitle;
  platform::Ref<VImage> m_pImgMatchName;
  platform::Ref<VImage> m_pImgOrdinaryName;
  platform::Ref<VImage> m_pImgMoreGameName;

 private:
  VImage* addDiscPicture(bool visible);
  VButton* addTitleButton();
  void placeListButtons();
  void createNamePictures(platform::Dictionary* circular);
  void startTurn(int index, platform::Point target);
  static VWindow* lobbyPanel(int index);

  platform::Ref<VWindow> m_pCircular;
  platform::Ref<VImage> m_pBtnMatchTitlePic;
  platform::Ref<VImage> m_pBtnOrdinaryTitlePic;
  platform::Ref<VImage> m_pBtnMoreGameTitlePic;
  platform::Ref<VImage> m_pImgGameName;
  platform::Ref<VImage> m_pImgCircular;
  platform::Ref<VImage> m_pImgUp;
  std::array<platform::Ref<VImage>, kPanelCount> m_apDiscPicture;
  platform::Ref<VButton> m_pBtnOrdinaryTitle;
  platform::Ref<VButton> m_pBtnMoreGameTitle;
  platform::Ref<VButton> m_pBtnMatchTitle;
  platform::Ref<VButton> m_pBtnEntertainmentTitle;
  std::array<platform::Ref<VButton>, kPanelCount> m_apTitleButton;
  platform::Point m_ptTop;
  platform::Point m_ptDown;
  platform::Ref<VWindow> m_pBtnList;
  platform::Ref<VButton> m_pBtn1;
  platform::Ref<VButton> m_pBtn2;
  platform::Ref<VButton> m_pBtn3;
  platform::Point m_ptPos1;
  platform::Point m_ptPos2;
  platform::Point m_ptPos3;
  platform::Point m_ptBtnPos;
  int m_nAngle = 0;
  int m_nTargetIndex = kHallContent;
  bool m_bTurning = false;
  platform::Ref<VImage> m_pImgDown;
  int m_nCurIndex = kHallContent;
};
