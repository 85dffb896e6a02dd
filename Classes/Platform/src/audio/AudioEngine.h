#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/core/RecentRecords.h"

namespace platform {

// Background music and sound effects (Ogg files, played by SDL_mixer).
// Without an audio device everything still answers as if it played, in
// silence (logged once). A sound file that is missing is logged once and
// reported to MissingResources. The sounds asked to play lately (the
// latest kKeptSounds) are recorded for the driver's "events". Frame thread
// only.
class AudioEngine {
 public:
  // Effect ids are never 0; 0 means nothing was played.
  using EffectId = unsigned;
  // The sounds recorded between two takes; older ones are dropped.
  static constexpr std::size_t kKeptSounds = 1024;

  static AudioEngine& shared();
  // With openDevice false the engine stays silent (for tests and tools).
  explicit AudioEngine(bool openDevice = true);
  ~AudioEngine();
  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;

  void preloadBackgroundMusic(std::string_view file);
  void playBackgroundMusic(std::string_view file, bool loop);
  void stopBackgroundMusic();
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  bool isBackgroundMusicPlaying() const;
  // 0 to 1.
  float getBackgroundMusicVolume() const { return musicVolume_; }
  void setBackgroundMusicVolume(float volume);

  void preloadEffect(std::string_view file);
  EffectId playEffect(std::string_view file, bool loop = false);
  void pauseEffect(EffectId id);
  void pauseAllEffects();
  void resumeEffect(EffectId id);
  void resumeAllEffects();
  void stopEffect(EffectId id);
  void stopAllEffects();
  void unloadEffect(std::string_view file);
  float getEffectsVolume() const { return effectsVolume_; }
  void setEffectsVolume(float volume);

  // A desktop has nothing to vibrate.
  void vibrate(int milliseconds) {}

  bool hasDevice() const { return device_; }
  // The sounds asked to play since the previous call, in order (at most
  // the latest kKeptSounds).
  std::vector<std::string> takePlayedSounds();

 private:
  struct Sounds;
  enum class MusicState { Stopped, Playing, Paused };

  bool openDevice();
  std::string resolve(std::string_view file) const;
  void recordPlayed(std::string_view file);
  int channelOf(EffectId id) const;

  std::unique_ptr<Sounds> sounds_;
  bool device_ = false;
  MusicState musicState_ = MusicState::Stopped;
  float musicVolume_ = 1;
  float effectsVolume_ = 1;
  EffectId lastId_ = 0;
  RecentRecords<std::string> played_{kKeptSounds};
};

}  // namespace platform
