/*
 * Plays one piece of music and many overlapping effects through SDL_mixer, and keeps the same
 * bookkeeping when there is no device. A play call records the name, loads the file if needed and
 * then starts it. Loaded effects stay in a map until they are unloaded, and a table of channel
 * owners ties the ids given to callers to mixer channels. Mixer calls depend on device_, which is
 * set once in the constructor.
 */
#include "Platform/audio/AudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "Platform/core/Log.h"
#include "Platform/core/MissingResources.h"
#include "Platform/storage/FileUtils.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkBytes = 2048;
constexpr int kEffectChannels = 32;
constexpr int kPlayForever = -1;
constexpr int kPlayOnce = 0;
constexpr int kAnyChannel = -1;

// Maps 0..1 to the mixer's whole-number range, where MIX_MAX_VOLUME is 128, so 0.5 becomes 64.
int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

// Defined here so that the header needs no SDL types. The std::less<> comparator lets effects be
// looked up by string_view without building a string.
struct AudioEngine::Sounds {
  std::string musicFile;
  Mix_Music* music = nullptr;
  std::map<std::string, Mix_Chunk*, std::less<>> effects;
  // Which effect id each mixer channel is playing; 0 for none.
  std::vector<EffectId> channelOwners = std::vector<EffectId>(kEffectChannels, 0);
};

AudioEngine& AudioEngine::shared() {
  static AudioEngine engine;
  return engine;
}

AudioEngine::AudioEngine(bool useDevice) : sounds_(std::make_unique<Sounds>()) {
  if (useDevice) {
    device_ = openDevice();
  }
}

AudioEngine::~AudioEngine() {
  // At exit SDL may already have been shut down by the window; the mixer
  // must not be called then.
  if (!device_ || SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    return;
  }
  // Playback is halted before the music and chunks are freed, and they are freed before the mixer
  // that uses them closes.
  Mix_HaltChannel(kAnyChannel);
  Mix_HaltMusic();
  Mix_FreeMusic(sounds_->music);
  for (auto& [file, chunk] : sounds_->effects) {
    Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
    // Nothing else of SDL is in use: let it free what it keeps globally.
    SDL_Quit();
  }
}

bool AudioEngine::openDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::write("no audio device (%s); sounds are silent", SDL_GetError());
    return false;
  }
  // Failing to get Ogg support is only logged; the device is still opened.
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
    Log::write("Ogg sounds cannot be decoded: %s", Mix_GetError());
  }
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkBytes) != 0) {
    Log::write("no audio device (%s); sounds are silent", Mix_GetError());
    // device_ stays false on this path and the destructor then does nothing, so the audio
    // subsystem is given back here.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kEffectChannels);
  return true;
}

std::string AudioEngine::resolve(std::string_view file) const {
  std::string path;
  // An absolute path is only checked for existence; other names go through the FileUtils search.
  // An empty result means missing, which has then been reported.
  if (!file.empty() && file.front() == '/') {
    path = FileUtils::shared().isFileExist(file) ? std::string(file) : std::string();
  } else {
    path = FileUtils::shared().fullPathForFilename(file);
  }
  if (path.empty()) {
    MissingResources::report(file);
  }
  return path;
}

void AudioEngine::recordPlayed(std::string_view file) { played_.add(std::string(file)); }

std::vector<std::string> AudioEngine::takePlayedSounds() { return played_.takeAll(); }

void AudioEngine::preloadBackgroundMusic(std::string_view file) {
  // Music that is already current is left alone, so preloading it again does not interrupt it.
  // Without a device nothing is loaded, and the name alone decides.
  if (sounds_->musicFile == file && (sounds_->music != nullptr || !device_)) {
    return;
  }
  std::string path = resolve(file);
  if (path.empty()) {
    return;
  }
  if (device_) {
    // The new music is loaded before the old is dropped. If loading fails, the old piece plays on
    // and musicFile still names it, which is how playBackgroundMusic notices the failure.
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (music == nullptr) {
      MissingResources::report(file);
      return;
    }
    Mix_HaltMusic();
    Mix_FreeMusic(sounds_->music);
    sounds_->music = music;
  }
  sounds_->musicFile = std::string(file);
  musicState_ = MusicState::Stopped;
}

void AudioEngine::playBackgroundMusic(std::string_view file, bool loop) {
  recordPlayed(file);
  preloadBackgroundMusic(file);
  if (sounds_->musicFile != file) {
    return;  // missing: reported by the preload
  }
  // Mix_PlayMusic counts plays, so once is 1, whereas Mix_PlayChannel counts the repeats after the
  // first play, so there once is 0.
  if (device_ && Mix_PlayMusic(sounds_->music, loop ? kPlayForever : 1) != 0) {
    Log::write("music %s cannot play: %s", sounds_->musicFile.c_str(), Mix_GetError());
    return;
  }
  musicState_ = MusicState::Playing;
}

void AudioEngine::stopBackgroundMusic() {
  if (device_) {
    Mix_HaltMusic();
  }
  musicState_ = MusicState::Stopped;
}

void AudioEngine::pauseBackgroundMusic() {
  // Only playing music can become paused, so a later resume cannot mark stopped music as playing.
  if (musicState_ != MusicState::Playing) {
    return;
  }
  if (device_) {
    Mix_PauseMusic();
  }
  musicState_ = MusicState::Paused;
}

void AudioEngine::resumeBackgroundMusic() {
  if (musicState_ != MusicState::Paused) {
    return;
  }
  if (device_) {
    Mix_ResumeMusic();
  }
  musicState_ = MusicState::Playing;
}

bool AudioEngine::isBackgroundMusicPlaying() const {
  if (musicState_ != MusicState::Playing) {
    return false;
  }
  // Music played once ends by itself.
  return !device_ || Mix_PlayingMusic() != 0;
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (device_) {
    Mix_VolumeMusic(mixerVolume(musicVolume_));
  }
}

void AudioEngine::preloadEffect(std::string_view file) {
  if (sounds_->effects.contains(file)) {
    return;
  }
  // The file is looked up even without a device, so that a missing sound is still reported.
  std::string path = resolve(file);
  if (path.empty() || !device_) {
    return;
  }
  // The file is opened and closed here: the mixer's own opening leaks the
  // file handle of a sound it cannot decode.
  SDL_RWops* source = SDL_RWFromFile(path.c_str(), "rb");
  // The 0 tells the mixer to leave the source open for the caller to close. The chunk holds the
  // decoded samples in memory and no longer needs the file.
  Mix_Chunk* chunk = source != nullptr ? Mix_LoadWAV_RW(source, 0) : nullptr;
  if (source != nullptr) {
    SDL_RWclose(source);
  }
  if (chunk == nullptr) {
    MissingResources::report(file);
    return;
  }
  sounds_->effects.emplace(std::string(file), chunk);
}

AudioEngine::EffectId AudioEngine::playEffect(std::string_view file, bool loop) {
  recordPlayed(file);
  preloadEffect(file);
  if (device_) {
    auto found = sounds_->effects.find(file);
    if (found == sounds_->effects.end()) {
      return 0;
    }
    int channel = Mix_PlayChannel(kAnyChannel, found->second, loop ? kPlayForever : kPlayOnce);
    if (channel < 0 || channel >= kEffectChannels) {
      return 0;  // every channel is busy
    }
    // Volume belongs to the channel, so it is set on each play. The new id then replaces that of
    // the channel's previous effect.
    Mix_Volume(channel, mixerVolume(effectsVolume_));
    sounds_->channelOwners[static_cast<std::size_t>(channel)] = ++lastId_;
    return lastId_;
  }
  // Silent: an effect that exists "plays" and gets an id.
  return resolve(file).empty() ? 0 : ++lastId_;
}

int AudioEngine::channelOf(EffectId id) const {
  // Id 0 must be turned away, as it would match the first channel without an owner. An old id
  // whose channel was reused is not found: if effect 9 took over the channel of effect 5, asking
  // for 5 gives -1 and effect 9 is left alone.
  if (id == 0 || !device_) {
    return -1;
  }
  for (std::size_t channel = 0; channel < sounds_->channelOwners.size(); ++channel) {
    // A channel that finished may have been reused by a later effect.
    if (sounds_->channelOwners[channel] == id) {
      return static_cast<int>(channel);
    }
  }
  return -1;
}

void AudioEngine::pauseEffect(EffectId id) {
  if (int channel = channelOf(id); channel >= 0) {
    Mix_Pause(channel);
  }
}

void AudioEngine::pauseAllEffects() {
  if (device_) {
    Mix_Pause(kAnyChannel);
  }
}

void AudioEngine::resumeEffect(EffectId id) {
  if (int channel = channelOf(id); channel >= 0) {
    Mix_Resume(channel);
  }
}

void AudioEngine::resumeAllEffects() {
  if (device_) {
    Mix_Resume(kAnyChannel);
  }
}

void AudioEngine::stopEffect(EffectId id) {
  if (int channel = channelOf(id); channel >= 0) {
    Mix_HaltChannel(channel);
    sounds_->channelOwners[static_cast<std::size_t>(channel)] = 0;
  }
}

void AudioEngine::stopAllEffects() {
  if (device_) {
    Mix_HaltChannel(kAnyChannel);
  }
  std::fill(sounds_->channelOwners.begin(), sounds_->channelOwners.end(), 0);
}

void AudioEngine::unloadEffect(std::string_view file) {
  // Without a device the map stays empty, so this returns before any mixer call.
  auto found = sounds_->effects.find(file);
  if (found == sounds_->effects.end()) {
    return;
  }
  // A chunk must not be freed while a channel still plays it.
  for (int channel = 0; channel < kEffectChannels; ++channel) {
    if (Mix_GetChunk(channel) == found->second) {
      Mix_HaltChannel(channel);
      sounds_->channelOwners[static_cast<std::size_t>(channel)] = 0;
    }
  }
  Mix_FreeChunk(found->second);
  sounds_->effects.erase(found);
}

void AudioEngine::setEffectsVolume(float volume) {
  // The value is kept for effects started later and, with a device, also applied to all channels
  // now.
  effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (device_) {
    Mix_Volume(kAnyChannel, mixerVolume(effectsVolume_));
  }
}

}  // namespace platform
