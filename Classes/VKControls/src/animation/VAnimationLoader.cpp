// Reading animation scripts into a VAnimation's sprites and time points.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "ClientCore/text/NumberFormat.h"
#include "ClientCore/text/StringUtils.h"
#include "Platform/actions/Repeat.h"
#include "Platform/core/Log.h"
#include "Platform/render/SpriteFrame.h"
#include "Platform/render/TextureCache.h"
#include "VKControls/animation/VAnimation.h"

using platform::Ref;

namespace {

// Section names are cut to this many bytes, time texts to this many.
constexpr std::size_t kMostNameBytes = 39;
constexpr std::size_t kMostTimeChars = 9;
constexpr std::size_t kMostArgs = 6;
// Passes of a frame animation beyond this are a typo, not a wish.
constexpr long kMostLoops = 10000;
// The tag of a frame animation's endless repeat.
constexpr int kRepeatTag = 0;

struct CommandName {
  const char* word;
  int type;
};

constexpr CommandName kCommands[] = {
    {"Show", ANICMD_SHOW},           {"Hide", ANICMD_HIDE},
    {"ZOrder", ANICMD_ZORDER},       {"Pos", ANICMD_POS},
    {"PosX", ANICMD_POSX},           {"PosY", ANICMD_POSY},
    {"MoveTo", ANICMD_MOVETO},       {"MoveBy", ANICMD_MOVEBY},
    {"Scale", ANICMD_SCALE},         {"ScaleBy", ANICMD_SCALEBY},
    {"ScaleX", ANICMD_SCALEX},       {"ScaleY", ANICMD_SCALEY},
    {"Rotation", ANICMD_ROTATION},   {"RotationBy", ANICMD_ROTATIONBY},
    {"RotationX", ANICMD_ROTATIONX}, {"RotationXBy", ANICMD_ROTATIONXBY},
    {"RotationY", ANICMD_ROTATIONY}, {"RotationYBy", ANICMD_ROTATIONYBY},
    {"Skew", ANICMD_SKEW},           {"SkewBy", ANICMD_SKEWBY},
    {"FadeIn", ANICMD_FADEIN},       {"FadeOut", ANICMD_FADEOUT},
    {"Size", ANICMD_SIZE},           {"Clip", ANICMD_CLIP},
    {"Blink", ANICMD_BLINK},         {"JumpTo", ANICMD_JUMPTO},
    {"JumpBy", ANICMD_JUMPBY},       {"TintTo", ANICMD_TINTTO},
    {"TintBy", ANICMD_TINTBY},       {"ProgressH", ANICMD_PROGRESSH},
    {"ProgressV", ANICMD_PROGRESSV}, {"SeqAction", ANICMD_SEQACTION},
    {"EndSeq", ANICMD_ENDSEQ},       {"EndCombine", ANICMD_ENDCOMBINE},
    {"Delay", ANICMD_DELAY},         {"Alpha", ANICMD_ALPHA},
    {"RepeatAni", ANICMD_REPEATANI},
};

int commandType(const std::string& word) {
  for (const CommandName& command : kCommands) {
    if (word == command.word) {
      return command.type;
    }
  }
  return ANICMD_NONE;
}

// A decimal argument; anything that is not a finite number reads as 0, so
// that no duration or count can be endless.
float readArgument(const std::string& word) {
  float value = std::strtof(word.c_str(), nullptr);
  return std::isfinite(value) ? value : 0.0f;
}

}  // namespace

class VAnimation::Loader {
 public:
  explicit Loader(VAnimation& owner) : owner_(owner) {}

  void readLine(std::string_view line) {
    if (line.empty() || line.front() == ';') {
      return;
    }
    if (line == "[Tex]") {
      section_ = Section::Textures;
    } else if (line == "[Spr]") {
      section_ = Section::Sprites;
    } else if (line.find("[Ani:") != std::string_view::npos) {
      beginAnimation(line);
    } else if (line.find("[Time:") != std::string_view::npos) {
      beginTime(line);
    } else {
      readWords(line);
    }
  }

 private:
  enum class Section { None, Textures, Sprites, Animation, Time };

  void beginAnimation(std::string_view line) {
    section_ = Section::Animation;
    animationName_ = line.size() > 6 ? std::string(line.substr(5, std::min(line.size() - 6, kMostNameBytes))) : "";
    animation_ = platform::Animation::create();
  }

  void beginTime(std::string_view line) {
    section_ = Section::Time;
    std::string time = line.size() > 7 ? std::string(line.substr(6, std::min(line.size() - 7, kMostTimeChars))) : "";
    owner_.m_timeLines.push_back(TimeLine{strToInt(time.c_str()), {}});
  }

  void readWords(std::string_view line) {
    std::vector<std::string> words;
    split(std::string(line), " ", words);
    switch (section_) {
      case Section::Textures:
        readTexture(words);
        break;
      case Section::Sprites:
        readSprite(words);
        break;
      case Section::Animation:
        readAnimationLine(words);
        break;
      case Section::Time:
        readCommand(words, line);
        break;
      case Section::None:
        break;
    }
  }

  void readTexture(const std::vector<std::string>& words) {
    if (words.size() < 2 || textures_.count(words[0]) != 0) {
      return;
    }
    if (platform::Texture* texture = platform::TextureCache::shared().addImage(words[1])) {
      textures_[words[0]] = texture;
    }
  }

  void readSprite(const std::vector<std::string>& words) {
    if (words.size() < 2) {
      return;
    }
    auto found = textures_.find(words[1]);
    if (found == textures_.end()) {
      platform::Log::write("纹理 %s 未定义", words[1].c_str());
      return;
    }
    platform::Texture* texture = found->second;
    platform::Size size = texture->size();
    float rect[4] = {0, 0, size.width, size.height};
    for (std::size_t i = 2; i < words.size() && i < 6; ++i) {
      rect[i - 2] = static_cast<float>(strToInt(words[i].c_str()));
    }
    platform::Rect cut{{rect[0], rect[1]}, {rect[2], rect[3]}};
    owner_.m_aniSprites.push_back(AniSprite{words[0], platform::Sprite::createWithTexture(texture, cut), nullptr});
  }

  void readAnimationLine(const std::vector<std::string>& words) {
    if (words.size() == 1) {
      addFrame(words[0]);
    } else if (words.size() >= 2 && words[0] == "Interval") {
      makeAnimatedSprite(words);
    }
  }

  void addFrame(const std::string& file) {
    platform::Texture* texture = platform::TextureCache::shared().addImage(file);
    if (texture == nullptr || animation_ == nullptr) {
      return;
    }
    animation_->addFrame(platform::SpriteFrame::create(texture, platform::Rect{{0, 0}, texture->size()}));
  }

  void makeAnimatedSprite(const std::vector<std::string>& words) {
    if (animation_ == nullptr) {
      return;
    }
    animation_->setDelayPerUnit(readArgument(words[1]));
    animation_->setRestoreOriginalFrame(true);
    if (words.size() >= 4 && words[2] == "Loops") {
      long loops = std::strtol(words[3].c_str(), nullptr, 10);
      animation_->setLoops(static_cast<unsigned>(std::clamp(loops, 1L, kMostLoops)));
    }
    platform::Sprite* sprite = platform::Sprite::create();
    platform::Action* repeat = platform::RepeatForever::create(platform::Animate::create(animation_));
    repeat->setTag(kRepeatTag);
    sprite->runAction(repeat);
    owner_.m_aniSprites.push_back(AniSprite{animationName_, sprite, animation_});
  }

  void readCommand(const std::vector<std::string>& words, std::string_view line) {
    if (owner_.m_timeLines.empty()) {
      return;
    }
    std::vector<ActionCommand>& commands = owner_.m_timeLines.back().commands;
    if (words.size() == 1) {
      if (words[0] == "Stop") {
        commands.push_back(ActionCommand{ANICMD_STOP, nullptr, {}, {}});
      } else if (words[0] == "Repeat") {
        commands.push_back(ActionCommand{ANICMD_REPEAT, nullptr, {}, {}});
      }
      return;
    }
    if (words[0] == "Sound") {
      commands.push_back(ActionCommand{ANICMD_SOUND, nullptr, words[1] + ".ogg", {}});
      return;
    }
    int index = owner_.getSpriteIndex(words[1]);
    if (index < 0) {
      platform::Log::write("精灵 %s 未定义。", words[1].c_str());
      return;
    }
    ActionCommand command;
    command.sprite = owner_.m_aniSprites[static_cast<std::size_t>(index)].sprite.get();
    for (std::size_t i = 2; i < words.size() && i - 2 < kMostArgs; ++i) {
      command.args[i - 2] = readArgument(words[i]);
    }
    command.type = commandType(words[0]);
    if (command.type == ANICMD_NONE) {
      std::string whole(line);
      platform::Log::write("命令 %s 在命令行%s 未定义", words[0].c_str(), whole.c_str());
      return;
    }
    commands.push_back(std::move(command));
  }

  VAnimation& owner_;
  Section section_ = Section::None;
  // Loading's own map: the first definition of a name wins.
  std::map<std::string, Ref<platform::Texture>> textures_;
  std::string animationName_;
  Ref<platform::Animation> animation_;
};

void VAnimation::loadFromText(std::string_view script) {
  clean();
  Loader loader(*this);
  std::size_t start = 0;
  while (start < script.size()) {
    std::size_t end = script.find('\n', start);
    if (end == std::string_view::npos) {
      end = script.size();
    }
    loader.readLine(script.substr(start, end - start));
    start = end + 1;
  }
}
