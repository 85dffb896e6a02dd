#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/actions/Animate.h"
#include "Platform/core/Ref.h"
#include "Platform/render/Sprite.h"
#include "VKControls/base/VControl.h"

// The commands of an animation script's time points.
enum ANICMD : int {
  ANICMD_NONE = 0,
  ANICMD_SHOW = 1,
  ANICMD_HIDE,
  ANICMD_ZORDER,
  ANICMD_POS,
  ANICMD_POSX,
  ANICMD_POSY,
  ANICMD_MOVETO,
  ANICMD_MOVEBY,
  ANICMD_SCALE,
  ANICMD_SCALEBY,
  ANICMD_SCALEX,
  ANICMD_SCALEY,
  ANICMD_ROTATION,
  ANICMD_ROTATIONBY,
  ANICMD_ROTATIONX,
  ANICMD_ROTATIONXBY,
  ANICMD_ROTATIONY,
  ANICMD_ROTATIONYBY,
  ANICMD_SKEW,
  ANICMD_SKEWBY,
  ANICMD_FADEIN,
  ANICMD_FADEOUT,
  ANICMD_SIZE,
  ANICMD_CLIP,
  ANICMD_BLINK,
  ANICMD_JUMPTO,
  ANICMD_JUMPBY,
  ANICMD_TINTTO,
  ANICMD_TINTBY,
  ANICMD_PROGRESSH,
  ANICMD_PROGRESSV,
  ANICMD_SEQACTION,
  ANICMD_ENDSEQ,
  ANICMD_ENDCOMBINE,
  ANICMD_DELAY,
  ANICMD_ALPHA,
  ANICMD_SOUND,
  ANICMD_STOP,
  ANICMD_REPEAT,
  ANICMD_REPEATANI,
};

// A control that plays an animation script: textures, sprites cut from
// them, looping frame animations, and time points whose commands show, move,
// scale, turn, fade, tint and jump the sprites, play sounds, or stop or
// restart the script. At most one time point runs a frame; the shown sprites
// are drawn after the control, in its parent's coordinates.
class VAnimation : public VControl {
 public:
  struct AniSprite {
    std::string name;
    platform::Ref<platform::Sprite> sprite;
    // The looping frame animation of an animation section, if any.
    platform::Ref<platform::Animation> animation;
  };
  struct ActionCommand {
    int type = ANICMD_NONE;
    platform::Sprite* sprite = nullptr;  // held by its AniSprite
    std::string sound;
    std::array<float, 6> args{};
  };
  struct TimeLine {
    int time = 0;
    std::vector<ActionCommand> commands;
  };

  static VAnimation* create(VControl* parent);
  ~VAnimation() override;

  // Drops the current script and reads the file; does not start playing.
  virtual void loadFromFile(const char* file);
  // The same from the script's text.
  void loadFromText(std::string_view script);
  void play();
  void clean();
  int getSpriteIndex(std::string_view name) const;
  bool isPlaying() const { return m_bPlaying; }
  const std::vector<AniSprite>& sprites() const { return m_aniSprites; }
  const std::vector<TimeLine>& timeLines() const { return m_timeLines; }
  const std::vector<platform::Sprite*>& shownSprites() const { return m_shownSprites; }
  void setClickSoundEnabled(bool enabled) { m_bClickSound = enabled; }

  // "filename" names the script.
  void readFromPlist(platform::Dictionary* dict, const char* key) override;
  void select() override {}
  void unselect() override;
  void visit() override;

 private:
  class Loader;
  struct RunState;

  const TimeLine* dueTimeLine() const;
  // False when the point stopped or restarted the script.
  bool runTimeLine(const TimeLine& line);
  bool runCommand(const ActionCommand& command, RunState& run);
  void drawShownSprites();

  std::vector<AniSprite> m_aniSprites;
  std::vector<TimeLine> m_timeLines;
  bool m_bPlaying = false;
  std::uint32_t m_nStartTime = 0;
  bool m_bClickSound = true;
  const TimeLine* m_pLastTimeLine = nullptr;
  std::vector<platform::Sprite*> m_shownSprites;
};
