#include <gtest/gtest.h>

#include <SDL_mixer.h>
#include <unistd.h>

#include <cstdint>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Writes a mono 8-bit WAV of `samples` samples at 8 kHz.
void WriteWav(const std::filesystem::path& file, uint32_t samples) {
  auto u32 = [](uint32_t v) { return std::vector<char>{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](uint16_t v) { return std::vector<char>{char(v), char(v >> 8)}; };
  std::vector<char> bytes;
  auto put = [&](const std::vector<char>& part) { bytes.insert(bytes.end(), part.begin(), part.end()); };
  auto text = [&](const char* four) { bytes.insert(bytes.end(), four, four + 4); };
  text("RIFF"), put(u32(36 + samples)), text("WAVE");
  text("fmt "), put(u32(16)), put(u16(1)), put(u16(1)), put(u32(8000)), put(u32(8000)), put(u16(1)), put(u16(8));
  text("data"), put(u32(samples));
  for (uint32_t i = 0; i < samples; ++i) bytes.push_back(char(128 + (i % 16 < 8 ? 40 : -40)));
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Sounds in a scratch asset folder, and a source to play them.
class AudioSourceTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    previousRoot = Resources::Root();
    folder = std::filesystem::temp_directory_path() / ("storypick-audio-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Audio");
    WriteWav(folder / "Audio" / "Beep.wav", 4000);
    std::ofstream(folder / "Audio" / "Text.wav") << "this is not a sound at all";
    const std::string broken("RIFF\x10\0\0\0WAVEjunkjunkjunk", 24);
    std::ofstream(folder / "Audio" / "Broken.wav", std::ios::binary) << broken;
    Resources::SetRoot(folder);
    Resources::ClearCache();
    source = GameObject::Create("Music")->AddComponent<AudioSource>();
    source->playOnAwake = false;
  }
  void TearDown() override {
    DestroyImmediate(source->gameObject());
    Resources::ClearCache();
    AudioSystem::Close();
    AudioSystem::headless = false;
    Resources::SetRoot(previousRoot);
    std::filesystem::remove_all(folder);
    EngineFixture::TearDown();
  }

  // The device opens on a thread of its own: starts opening it and waits until it is open, or
  // has failed to.
  static void WaitForDevice() {
    while (AudioSystem::IsOpening()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  std::filesystem::path previousRoot;
  std::filesystem::path folder;
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, HeadlessSourceKeepsItsFlagsWithoutOpeningADevice) {
  AudioSystem::headless = true;
  source->clip = Resources::Load<AudioClip>("Audio/Beep");
  ASSERT_NE(source->clip, nullptr);
  source->loop = true;
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  source->mute = true;
  Frames(3);
  EXPECT_TRUE(source->mute);
  EXPECT_TRUE(source->isPlaying()) << "a muted source plays on";
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FALSE(AudioSystem::isOpen());
  EXPECT_EQ(source->channel(), -1);
  EXPECT_TRUE(log.empty()) << "silence is not an error";
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenShownAndHidingStops) {
  AudioSystem::headless = true;
  source->clip = Resources::Load<AudioClip>("Audio/Beep");
  source->playOnAwake = true;
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  source->gameObject()->SetActive(true);
  EXPECT_TRUE(source->isPlaying());
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayWithoutAClipDoesNothing) {
  AudioSystem::headless = true;
  source->Play();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, FilesThatAreNotSoundsAreRefusedWhereTheyAreLoaded) {
  EXPECT_EQ(Resources::Load<AudioClip>("Audio/Text"), nullptr);
  EXPECT_TRUE(Logged("Audio/Text.wav: not a WAV or OGG sound"));
  EXPECT_EQ(Resources::Load<AudioClip>("Audio/Missing"), nullptr);
  EXPECT_TRUE(Logged("Audio/Missing"));
}

// With a device (the dummy driver the tests run with), the source is heard on a channel.
TEST_F(AudioSourceTest, WithADeviceTheSourcePlaysOnAChannelAndMuteSilencesIt) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  WaitForDevice();
  source->clip = Resources::Load<AudioClip>("Audio/Beep");
  source->loop = true;
  source->Play();
  ASSERT_TRUE(AudioSystem::isOpen());
  ASSERT_GE(source->channel(), 0);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(Mix_Volume(source->channel(), -1), MIX_MAX_VOLUME);
  source->mute = true;
  Frame();
  EXPECT_EQ(Mix_Volume(source->channel(), -1), 0);
  EXPECT_TRUE(source->isPlaying());
  source->mute = false;
  source->volume = 0.5f;
  Frame();
  EXPECT_EQ(Mix_Volume(source->channel(), -1), MIX_MAX_VOLUME / 2);
  const int channel = source->channel();
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FALSE(Mix_Playing(channel));
}

// The game's music is Ogg Vorbis: the mixer the game links decodes it, and the whole loop.
TEST_F(AudioSourceTest, TheGamesMusicDecodesToItsWholeLoop) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  WaitForDevice();
  const AudioClip music("Music", STORYPICK_SOURCE_DIR "/assets/Audio/Music.ogg");
  const Mix_Chunk* samples = music.Samples();
  ASSERT_NE(samples, nullptr);
  int rate = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_TRUE(Mix_QuerySpec(&rate, &format, &channels));
  const double seconds = samples->alen / (double(rate) * channels * SDL_AUDIO_BITSIZE(format) / 8);
  EXPECT_NEAR(seconds, 8 * 4 * 60.0 / 108, 0.01) << "eight bars of four beats at 108 a minute";
}

TEST_F(AudioSourceTest, ASoundThatDoesNotDecodeIsReportedOnceAndPlaysSilently) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  WaitForDevice();
  source->clip = Resources::Load<AudioClip>("Audio/Broken");
  ASSERT_NE(source->clip, nullptr) << "its header looks like a sound";
  source->Play();
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->channel(), -1);
  EXPECT_EQ(std::count(levels.begin(), levels.end(), LogLevel::Error), 1);
}

TEST_F(AudioSourceTest, AMachineWithoutSoundIsToldOnceAndPlaysSilently) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  const std::string kept = before ? before : "";
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  WaitForDevice();
  source->clip = Resources::Load<AudioClip>("Audio/Beep");
  source->Play();
  source->Stop();
  source->Play();
  if (before)
    ::setenv("SDL_AUDIODRIVER", kept.c_str(), 1);
  else
    ::unsetenv("SDL_AUDIODRIVER");
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(AudioSystem::isOpen());
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0], LogLevel::Warning);
  EXPECT_TRUE(Logged("no sound device")) << log[0];
}

// The music streams: decoded from its file as it plays, on the mixer's music stream, never held
// whole on a channel.
TEST_F(AudioSourceTest, AStreamedSourcePlaysOnTheMusicStream) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  WaitForDevice();
  const auto music = std::make_shared<const AudioClip>("Music", STORYPICK_SOURCE_DIR "/assets/Audio/Music.ogg");
  source->clip = music;
  source->streamed = true;
  source->loop = true;
  source->volume = 0.5f;
  source->Play();
  ASSERT_TRUE(AudioSystem::isOpen());
  EXPECT_EQ(source->channel(), AudioSystem::kStream);
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_EQ(Mix_Playing(-1), 0) << "no channel holds it";
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  source->mute = true;
  Frame();
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  EXPECT_TRUE(source->isPlaying());
  source->OnApplicationPause(true);
  EXPECT_TRUE(Mix_PausedMusic());
  Frame();
  EXPECT_TRUE(source->isPlaying()) << "a paused stream still plays";
  source->OnApplicationPause(false);
  EXPECT_FALSE(Mix_PausedMusic());

  // A second streamed source takes the stream over; the first is then silent.
  auto* other = GameObject::Create("Other")->AddComponent<AudioSource>();
  other->playOnAwake = false;
  other->clip = music;
  other->streamed = true;
  other->Play();
  Frame();
  EXPECT_EQ(other->channel(), AudioSystem::kStream);
  EXPECT_FALSE(source->isPlaying());
  source->Stop();
  EXPECT_TRUE(Mix_PlayingMusic()) << "stopping the first leaves the other's stream alone";
  other->Stop();
  EXPECT_FALSE(Mix_PlayingMusic());
  DestroyImmediate(other->gameObject());
  EXPECT_TRUE(log.empty());
}

// The device opens off the frame, so the music asked for as the game starts (the loading
// scene's, before its first frame) is silent at first, and starts on its own once the device
// is open.
TEST_F(AudioSourceTest, AStreamPlayedWhileTheDeviceOpensStartsOnceItIsOpen) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  source->clip = std::make_shared<const AudioClip>("Music", STORYPICK_SOURCE_DIR "/assets/Audio/Music.ogg");
  source->streamed = true;
  source->loop = true;
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  WaitForDevice();
  Frame();
  EXPECT_EQ(source->channel(), AudioSystem::kStream);
  EXPECT_TRUE(Mix_PlayingMusic());
  source->Stop();
  Frame();
  EXPECT_FALSE(Mix_PlayingMusic()) << "a stopped source does not start again";
}

// One-shots are what the game's effects are: counted as heard whether or not a device plays
// them, unless the source is muted or silent.
TEST_F(AudioSourceTest, OneShotsAreHeardUnlessTheSourceIsMuted) {
  AudioSystem::headless = true;
  const auto beep = Resources::Load<AudioClip>("Audio/Beep");
  source->PlayOneShot(beep);
  source->PlayOneShot(beep, 0.5f);
  EXPECT_EQ(AudioSystem::TimesHeard("Beep"), 2);
  source->mute = true;
  source->PlayOneShot(beep);
  source->mute = false;
  source->volume = 0;
  source->PlayOneShot(beep);
  source->volume = 1;
  source->PlayOneShot(beep, 0);
  source->PlayOneShot(nullptr);
  EXPECT_EQ(AudioSystem::TimesHeard("Beep"), 2);
  EXPECT_EQ(AudioSystem::heard().size(), 1u);
  EXPECT_FALSE(source->isPlaying()) << "a one-shot is not the source's own clip";
  AudioSystem::Close();
  EXPECT_EQ(AudioSystem::TimesHeard("Beep"), 0);
}

TEST_F(AudioSourceTest, WithADeviceAOneShotPlaysOverTheClipAndStopsWithTheSource) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  WaitForDevice();
  source->clip = Resources::Load<AudioClip>("Audio/Beep");
  source->loop = true;
  source->volume = 0.5f;
  source->Play();
  source->PlayOneShot(Resources::Load<AudioClip>("Audio/Beep"), 0.5f);
  ASSERT_TRUE(AudioSystem::isOpen());
  EXPECT_EQ(Mix_Playing(-1), 2) << "the clip and the shot";
  int shot = -1;
  for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
    if (Mix_Playing(channel) && channel != source->channel()) shot = channel;
  ASSERT_GE(shot, 0);
  EXPECT_EQ(Mix_Volume(shot, -1), MIX_MAX_VOLUME / 4);
  source->mute = true;
  Frame();
  EXPECT_FALSE(Mix_Playing(shot)) << "muting silences the shot";
  source->mute = false;
  source->PlayOneShot(Resources::Load<AudioClip>("Audio/Beep"));
  EXPECT_EQ(Mix_Playing(-1), 2);
  source->Stop();
  EXPECT_EQ(Mix_Playing(-1), 0);
}

// The effects are short and light: each decodes with the mixer the game links, lasts under a
// second and a half, and its file stays small for the browser's download.
TEST_F(AudioSourceTest, TheGamesEffectsDecodeShortAndSmall) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  WaitForDevice();
  int effects = 0;
  for (const auto& entry : std::filesystem::directory_iterator(STORYPICK_SOURCE_DIR "/assets/Audio")) {
    if (entry.path().stem() == "Music") continue;
    SCOPED_TRACE(entry.path().filename().string());
    const AudioClip effect(entry.path().stem().string(), entry.path());
    const Mix_Chunk* samples = effect.Samples();
    ASSERT_NE(samples, nullptr);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_TRUE(Mix_QuerySpec(&rate, &format, &channels));
    const double seconds = samples->alen / (double(rate) * channels * SDL_AUDIO_BITSIZE(format) / 8);
    EXPECT_GT(seconds, 0.05);
    EXPECT_LT(seconds, 1.5);
    EXPECT_LT(entry.file_size(), 10000u);
    ++effects;
  }
  EXPECT_EQ(effects, 8);
}

}  // namespace
