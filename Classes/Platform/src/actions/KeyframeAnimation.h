#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/actions/KeyframeData.h"
#include "Platform/core/Callback.h"
#include "Platform/render/Sprite.h"
#include "Platform/scene/Node.h"

namespace platform {

class KeyframeAnimation;

enum class KeyframeEventKind {
  Start,         // a movement began
  Complete,      // a movement without loop reached its end
  LoopComplete,  // a looping movement finished a pass and starts the next
  Event,         // a named event of the movement was passed
};

// (animation, kind, movement name, event name: empty but for Event)
using KeyframeListener = Callback<void(KeyframeAnimation* animation, KeyframeEventKind kind,
                                       const std::string& movement, const std::string& event)>;

// Plays the movements of a keyframe animation on sprites of its parts. The
// node's content is the animation's size and it is anchored at its centre,
// so its position is where the animation's centre stands. Time comes from
// the frame's dt (update), so the manual clock drives it in tests.
class KeyframeAnimation : public Node {
 public:
  // By the name an animation file was registered under; null when unknown.
  static KeyframeAnimation* create(std::string_view name);
  static KeyframeAnimation* createWithData(KeyframeData* data);
  explicit KeyframeAnimation(KeyframeData* data);
  bool init() override;
  void onEnter() override;

  // Starts the movement with that index from its beginning; an index out of
  // range is logged and changes nothing.
  void play(int index);
  void stop();
  bool isPlaying() const { return playing_; }
  int currentMovement() const { return current_; }
  std::size_t movementCount() const;
  void setListener(KeyframeListener listener) { listener_ = std::move(listener); }

  // Moves the current movement on by dt seconds, reporting what it passed.
  void update(float dt) override;

  KeyframeData* data() const { return data_.get(); }
  // The sprite drawing a part; null for an unknown part.
  Sprite* partSprite(std::string_view part) const;

 private:
  const KeyframeMovement* movement() const;
  // The current movement's track of a part; null when it has none.
  const KeyframeTrack* trackOf(const std::string& part) const;
  void showPose();
  // False when the listener started another movement or stopped this one.
  bool report(KeyframeEventKind kind, const std::string& event);
  bool firePassedEvents(float untilMs);
  bool endPass();

  Ref<KeyframeData> data_;
  std::vector<Ref<Sprite>> parts_;
  KeyframeListener listener_;
  int current_ = -1;
  bool playing_ = false;
  float timeMs_ = 0;
  float firedUntilMs_ = -1;  // events up to this time have been reported
  unsigned generation_ = 0;  // bumped on every play and stop
};

}  // namespace platform
