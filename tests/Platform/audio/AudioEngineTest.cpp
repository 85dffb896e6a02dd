/*
 * Plays short silent files through an AudioEngine and checks music state, effect ids, volumes, the
 * record of played sounds and the reporting of missing files. The parameterised tests run once
 * with the constructor flag false and once with it true, and expect the same answers from both
 * apart from the undecodable file. Before each test the fixture points the shared file lookup at
 * its own directory, writes two sounds there and empties the shared registry of missing names.
 * That order matters, because both the lookup and the registry outlive a single test.
 */
#include "Platform/audio/AudioEngine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "Platform/core/MissingResources.h"
#include "Platform/storage/FileUtils.h"
#include "Platform/support/TempDir.h"

namespace platform {
namespace {

// Writes the lowest byte first by shifting, so the result is the same on any host byte order. The
// rate 22050 is 0x5622 and goes out in four bytes as 22 56 00 00; bits above the requested bytes
// are dropped.
void putLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    out += static_cast<char>((value >> (8 * i)) & 0xFF);
  }
}

// A tenth of a second of silence as 16-bit mono PCM. The mixer reads it
// like the shipped Ogg files; music is typed by its file name, so these
// carry the ending of what they are.
std::string silentWave() {
  const std::uint32_t rate = 22050;
  const std::uint32_t samples = rate / 10;
  std::string wave = "RIFF";
  // The RIFF size leaves out its own eight leading bytes: 2205 samples make 4410 data bytes, so
  // 4446 is written for a file of 4454.
  putLittleEndian(wave, 36 + samples * 2, 4);
  wave += "WAVEfmt ";
  putLittleEndian(wave, 16, 4);
  putLittleEndian(wave, 1, 2);  // PCM
  putLittleEndian(wave, 1, 2);  // mono
  putLittleEndian(wave, rate, 4);
  // Bytes per second, 44100 here, then bytes per sample frame, then bits per sample. The three
  // must agree with the rate and the single channel.
  putLittleEndian(wave, rate * 2, 4);
  putLittleEndian(wave, 2, 2);
  putLittleEndian(wave, 16, 2);
  wave += "data";
  putLittleEndian(wave, samples * 2, 4);
  wave += std::string(samples * 2, '\0');
  return wave;
}

class AudioEngineTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Saved before it is overwritten, so that TearDown can put it back; otherwise later tests in
    // the process would go on looking in this test's directory.
    previousRoot_ = FileUtils::shared().resourceRoot();
    FileUtils::shared().setResourceRoot(dir_.path());
    std::filesystem::create_directories(dir_.file("sound"));
    dir_.write("sound/click.wav", silentWave());
    dir_.write("sound/bgm.wav", silentWave());
    // Drops names left by earlier tests, so that a later take sees only what this test asked for.
    MissingResources::takeAll();
  }
  void TearDown() override { FileUtils::shared().setResourceRoot(previousRoot_); }

  testing::TempDir dir_;
  std::string previousRoot_;
};

TEST_P(AudioEngineTest, MusicFollowsPlayPauseResumeAndStop) {
  AudioEngine audio(GetParam());
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  audio.playBackgroundMusic("sound/bgm.wav", true);
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  audio.pauseBackgroundMusic();
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  audio.resumeBackgroundMusic();
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  audio.stopBackgroundMusic();
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  audio.resumeBackgroundMusic();
  EXPECT_FALSE(audio.isBackgroundMusicPlaying()) << "resume does not restart stopped music";
  // Volumes are clamped to the range 0 to 1 rather than refused: 1.5 reads back as 1 and -1 as 0.
  audio.setBackgroundMusicVolume(1.5f);
  EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 1);
  audio.setBackgroundMusicVolume(-1);
  EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0);
}

TEST_P(AudioEngineTest, EffectsGetDistinctIdsAndEveryPlayIsRecorded) {
  AudioEngine audio(GetParam());
  audio.preloadEffect("sound/click.wav");
  AudioEngine::EffectId first = audio.playEffect("sound/click.wav");
  AudioEngine::EffectId second = audio.playEffect("sound/click.wav", true);
  EXPECT_NE(first, 0u);
  EXPECT_NE(second, 0u);
  EXPECT_NE(first, second);
  audio.pauseEffect(second);
  audio.resumeEffect(second);
  audio.stopEffect(second);
  audio.pauseAllEffects();
  audio.resumeAllEffects();
  audio.stopAllEffects();
  audio.unloadEffect("sound/click.wav");
  EXPECT_NE(audio.playEffect("sound/click.wav"), 0u) << "an unloaded effect loads again";
  audio.playBackgroundMusic("sound/bgm.wav", false);
  audio.setEffectsVolume(0.5f);
  EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.5f);
  // Three effect plays and one music play, oldest first. Preloading, pausing, resuming, stopping
  // and unloading leave no entry.
  EXPECT_EQ(audio.takePlayedSounds(),
            (std::vector<std::string>{"sound/click.wav", "sound/click.wav", "sound/click.wav", "sound/bgm.wav"}));
  EXPECT_TRUE(audio.takePlayedSounds().empty());
}

// Nobody takes the record in a game played for hours: it keeps only the
// latest sounds.
TEST_P(AudioEngineTest, TheRecordOfPlayedSoundsStaysBounded) {
  AudioEngine audio(GetParam());
  // With a limit of N this makes 3N effect plays and one music play; the N kept are the last N - 1
  // clicks and the music.
  const std::size_t plays = AudioEngine::kKeptSounds * 3;
  for (std::size_t i = 0; i < plays; ++i) {
    audio.playEffect("sound/click.wav");
  }
  audio.playBackgroundMusic("sound/bgm.wav", false);
  std::vector<std::string> played = audio.takePlayedSounds();
  ASSERT_EQ(played.size(), AudioEngine::kKeptSounds);
  EXPECT_EQ(played.front(), "sound/click.wav");
  EXPECT_EQ(played.back(), "sound/bgm.wav") << "the newest sound is the one kept last";
}

TEST_P(AudioEngineTest, AMissingSoundIsReportedOnceAndPlaysNothing) {
  AudioEngine audio(GetParam());
  // The registry remembers names for the whole run: each mode asks for its own.
  std::string mode = GetParam() ? "device" : "silent";
  std::string effect = "sound/absent-" + mode + ".ogg";
  std::string music = "sound/absentbgm-" + mode + ".ogg";
  EXPECT_EQ(audio.playEffect(effect), 0u);
  EXPECT_EQ(audio.playEffect(effect), 0u);
  audio.playBackgroundMusic(music, true);
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  // The effect was asked for twice and is listed once, ahead of the music that was asked for after
  // it.
  EXPECT_EQ(MissingResources::takeAll(), (std::vector<std::string>{effect, music}));
  // The file exists here but holds no sound. With a device open it fails with id 0 and is reported
  // just like an absent one.
  if (audio.hasDevice()) {
    dir_.write("sound/broken.ogg", "not a sound");
    EXPECT_EQ(audio.playEffect("sound/broken.ogg"), 0u);
    EXPECT_EQ(MissingResources::takeAll(), (std::vector<std::string>{"sound/broken.ogg"}));
  }
}

// Stands outside the fixture, so it has to choose the driver itself. It also guards the branch on
// hasDevice() above, which would otherwise be skipped unnoticed.
TEST(AudioEngineDeviceTest, TheDummyDriverCountsAsADevice) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  AudioEngine audio(true);
  EXPECT_TRUE(audio.hasDevice());
}

// Supplies false and true to GetParam(); without it the TEST_P bodies would not run.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutDevice, AudioEngineTest, ::testing::Bool());

}  // namespace
}  // namespace platform
