#include "VKControls/animation/VAnimation.h"

#include <algorithm>
#include <cstdint>

#include "ClientCore/time/TimeManager.h"
#include "Platform/actions/ActionInterval.h"
#include "Platform/actions/CallFunc.h"
#include "Platform/actions/ColorActions.h"
#include "Platform/actions/PositionActions.h"
#include "Platform/actions/Repeat.h"
#include "Platform/actions/Sequence.h"
#include "Platform/actions/TransformActions.h"
#include "Platform/actions/VisibilityActions.h"
#include "Platform/core/Log.h"
#include "Platform/render/ProgressTimer.h"
#include "Platform/storage/FileUtils.h"
#include "VKControls/animation/ProgressFromTo.h"

using platform::FiniteTimeAction;
using platform::Point;
using platform::Ref;
using platform::Sprite;

namespace {

constexpr int kRepeatTag = 0;
// Counts beyond these are typos in a script, not wishes.
constexpr float kMostBlinks = 10000;
constexpr float kMostJumps = 1000;

std::uint32_t now() { return TimeManager::singleton()->CurrentTime(); }

float duration(float seconds) { return std::max(seconds, 0.0f); }

std::uint8_t asByte(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f)); }

std::int16_t asShort(float value) { return static_cast<std::int16_t>(std::clamp(value, -32768.0f, 32767.0f)); }

int asCount(float value, float most) { return static_cast<int>(std::clamp(value, 0.0f, most)); }

}  // namespace

// What one time point's run carries from command to command.
struct VAnimation::RunState {
  Point world;
  bool collecting = false;
  std::vector<Ref<FiniteTimeAction>> collected;
};

VAnimation* VAnimation::create(VControl* parent) {
  VAnimation* animation = platform::createAutoreleased<VAnimation>();
  if (animation != nullptr && parent != nullptr) {
    parent->addChild(animation);
  }
  return animation;
}

VAnimation::~VAnimation() { clean(); }

void VAnimation::loadFromFile(const char* file) {
  clean();
  if (file == nullptr || *file == '\0') {
    return;
  }
  std::optional<std::string> script = platform::FileUtils::shared().readFile(file);
  if (!script) {
    platform::Log::write("animation script %s cannot be read", file);
    return;
  }
  loadFromText(*script);
}

void VAnimation::readFromPlist(platform::Dictionary* dict, const char* key) {
  VControl::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  std::string file = section->string("filename");
  if (!file.empty()) {
    loadFromFile(file.c_str());
  }
}

void VAnimation::play() {
  m_nStartTime = now();
  m_shownSprites.clear();
  m_pLastTimeLine = nullptr;
  m_bPlaying = true;
}

void VAnimation::clean() {
  m_bPlaying = false;
  m_shownSprites.clear();
  for (AniSprite& sprite : m_aniSprites) {
    // Running actions would keep the sprite alive past its script.
    sprite.sprite->stopAllActions();
    sprite.sprite->removeAllChildren();
  }
  m_aniSprites.clear();
  m_timeLines.clear();
  m_pLastTimeLine = nullptr;
}

int VAnimation::getSpriteIndex(std::string_view name) const {
  for (std::size_t i = 0; i < m_aniSprites.size(); ++i) {
    if (m_aniSprites[i].name == name) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

void VAnimation::unselect() {
  VControl::unselect();
  if (m_bClickSound) {
    playClickSound();
  }
}

// --- the timeline -------------------------------------------------------------

const VAnimation::TimeLine* VAnimation::dueTimeLine() const {
  int elapsed = static_cast<int>(now() - m_nStartTime);
  const TimeLine* candidate = nullptr;
  bool passed = m_pLastTimeLine == nullptr;
  for (const TimeLine& line : m_timeLines) {
    if (line.time <= elapsed) {
      candidate = &line;
      if (passed) {
        break;
      }
    }
    if (&line == m_pLastTimeLine) {
      passed = true;
    }
  }
  return candidate;
}

bool VAnimation::runTimeLine(const TimeLine& line) {
  RunState run;
  run.world = getWorldPosition();
  for (const ActionCommand& command : line.commands) {
    if (!runCommand(command, run)) {
      return false;
    }
  }
  return true;
}

void VAnimation::visit() {
  VControl::visit();
  if (!m_bPlaying) {
    return;
  }
  const TimeLine* due = dueTimeLine();
  if (due != nullptr && due != m_pLastTimeLine) {
    runTimeLine(*due);
    m_pLastTimeLine = due;
  }
  if (m_bPlaying && isVisible()) {
    drawShownSprites();
  }
}

void VAnimation::drawShownSprites() {
  // A copy: drawing runs no script, but the list must not move under it.
  std::vector<Sprite*> shown = m_shownSprites;
  for (Sprite* sprite : shown) {
    sprite->visit();
  }
}

// --- commands -------------------------------------------------------------------

namespace {

FiniteTimeAction* makeAction(const VAnimation::ActionCommand& command, Point world) {
  const auto& a = command.args;
  switch (command.type) {
    case ANICMD_MOVETO:
      return platform::MoveTo::create(duration(a[2]), world + Point{a[0], a[1]});
    case ANICMD_MOVEBY:
      return platform::MoveBy::create(duration(a[2]), world + Point{a[0], a[1]});
    case ANICMD_SCALE:
      return platform::ScaleTo::create(duration(a[1]), a[0]);
    case ANICMD_SCALEBY:
      return platform::ScaleBy::create(duration(a[0]), a[1], a[2]);
    case ANICMD_ROTATION:
      return platform::RotateTo::create(duration(a[1]), a[0]);
    case ANICMD_ROTATIONBY:
      return platform::RotateBy::create(duration(a[1]), a[0]);
    case ANICMD_SKEW:
      return platform::SkewTo::create(duration(a[0]), a[1], a[2]);
    case ANICMD_SKEWBY:
      return platform::SkewBy::create(duration(a[0]), a[1], a[2]);
    case ANICMD_FADEIN:
      return platform::FadeIn::create(duration(a[0]));
    case ANICMD_FADEOUT:
      return platform::FadeOut::create(duration(a[0]));
    case ANICMD_BLINK:
      return platform::Blink::create(duration(a[0]), asCount(a[1], kMostBlinks));
    case ANICMD_JUMPTO:
      return platform::JumpTo::create(duration(a[0]), Point{a[1], a[2]}, a[3], asCount(a[4], kMostJumps));
    case ANICMD_JUMPBY:
      return platform::JumpBy::create(duration(a[0]), Point{a[1], a[2]}, a[3], asCount(a[4], kMostJumps));
    case ANICMD_TINTTO:
      return platform::TintTo::create(duration(a[0]), asByte(a[1]), asByte(a[2]), asByte(a[3]));
    case ANICMD_TINTBY:
      return platform::TintBy::create(duration(a[0]), asShort(a[1]), asShort(a[2]), asShort(a[3]));
    case ANICMD_DELAY:
      return platform::DelayTime::create(duration(a[0]));
    default:
      return nullptr;
  }
}

// The commands that act on the sprite at once, even while collecting.
bool applyAtOnce(const VAnimation::ActionCommand& command, Point world) {
  Sprite* sprite = command.sprite;
  const auto& a = command.args;
  switch (command.type) {
    case ANICMD_POS:
      sprite->setPosition(world + Point{a[0], a[1]});
      return true;
    case ANICMD_POSX:
      sprite->setPosition(world.x + a[0], sprite->getPositionY());
      return true;
    case ANICMD_POSY:
      sprite->setPosition(sprite->getPositionX(), world.y + a[0]);
      return true;
    case ANICMD_SCALEX:
      sprite->setScaleX(a[0]);
      return true;
    case ANICMD_SCALEY:
      sprite->setScaleY(a[0]);
      return true;
    case ANICMD_ALPHA:
      sprite->setOpacity(asByte(a[0]));
      return true;
    default:
      return false;
  }
}

void runProgressBar(const VAnimation::ActionCommand& command) {
  Sprite* sprite = command.sprite;
  const auto& a = command.args;
  // The bar draws a copy of the sprite's picture, so that the sprite and its
  // timer do not hold each other.
  Sprite* picture = Sprite::createWithTexture(sprite->getTexture(), sprite->getTextureRect());
  platform::ProgressTimer* timer = platform::ProgressTimer::create(picture);
  timer->setType(platform::ProgressTimer::Type::Bar);
  timer->setMidpoint(Point{a[3], 0});
  timer->setBarChangeRate(Point{1, 0});
  timer->setPercentage(a[1]);
  sprite->addChild(timer);
  timer->runAction(ProgressFromTo::create(duration(a[0]), a[1], a[2]));
}

void restartFrameAnimation(Sprite* sprite) {
  auto* repeat = dynamic_cast<platform::RepeatForever*>(sprite->getActionByTag(kRepeatTag));
  if (repeat == nullptr) {
    platform::Log::write("未找到 RepeatAni RepeatForever action");
    return;
  }
  repeat->restart();
}

}  // namespace

bool VAnimation::runCommand(const ActionCommand& command, RunState& run) {
  switch (command.type) {
    case ANICMD_STOP:
      m_bPlaying = false;
      return false;
    case ANICMD_REPEAT:
      play();
      return false;
    case ANICMD_SOUND:
      if (isEnableClickSound()) {
        playEffect(command.sound);
      }
      return true;
    case ANICMD_SHOW:
      m_shownSprites.push_back(command.sprite);
      command.sprite->onEnter();
      return true;
    case ANICMD_HIDE:
      std::erase(m_shownSprites, command.sprite);
      return true;
    case ANICMD_SEQACTION:
      run.collected.clear();
      run.collecting = true;
      return true;
    case ANICMD_ENDSEQ:
    case ANICMD_ENDCOMBINE:
      if (run.collecting && !run.collected.empty()) {
        std::vector<FiniteTimeAction*> actions;
        for (const Ref<FiniteTimeAction>& action : run.collected) {
          actions.push_back(action.get());
        }
        platform::Action* group = command.type == ANICMD_ENDSEQ
                                      ? static_cast<platform::Action*>(platform::Sequence::create(actions))
                                      : static_cast<platform::Action*>(platform::Spawn::create(actions));
        command.sprite->runAction(group);
      }
      run.collected.clear();
      run.collecting = false;
      return true;
    case ANICMD_PROGRESSH:
      runProgressBar(command);
      return true;
    case ANICMD_REPEATANI:
      restartFrameAnimation(command.sprite);
      return true;
    default:
      break;
  }
  if (applyAtOnce(command, run.world)) {
    return true;
  }
  if (FiniteTimeAction* action = makeAction(command, run.world)) {
    if (run.collecting) {
      run.collected.emplace_back(action);
    } else {
      command.sprite->runAction(action);
    }
  }
  // ZOrder, the X and Y rotations, Size, Clip and ProgressV are accepted and
  // do nothing.
  return true;
}
