#include "engine/audio/mixer/audio_output.h"

#include <SDL.h>

#include <chrono>

#include "engine/audio/mixer/mixer.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

double Now() { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }

}  // namespace

AudioOutput::AudioOutput(Mixer& mixer) : _mixer(mixer), _hasSubsystem(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
  const SDL_AudioSpec format{
      .freq = AudioSampleRate,
      .format = AUDIO_F32SYS,
      .channels = 2,
      .samples = AudioBlockFrames,
      .callback =
          [](void* self, Uint8* bytes, int size) {
            static_cast<AudioOutput*>(self)->Fill({reinterpret_cast<AudioFrame*>(bytes), size / sizeof(AudioFrame)});
          },
      .userdata = this,
  };
  if (_hasSubsystem) _device = SDL_OpenAudioDevice(nullptr, false, &format, nullptr, 0);

  if (HasDevice()) {
    SDL_PauseAudioDevice(_device, false);
  } else {
    _silentThread = std::jthread([this](std::stop_token stop) { RunSilently(stop); });
  }
}

AudioOutput::~AudioOutput() {
  if (HasDevice()) SDL_CloseAudioDevice(_device);
  if (_hasSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double AudioOutput::HeardFrame() { return _clock.HeardFrame(Now(), _mixer.MixedFrames()); }

void AudioOutput::Fill(std::span<AudioFrame> buffer) {
  _clock.OnRequest(Now(), _mixer.MixedFrames() - static_cast<int64_t>(_framesLeftInBlock));
  for (AudioFrame& frame : buffer) {
    if (_framesLeftInBlock == 0) {
      _mixer.Mix(&_block);
      _framesLeftInBlock = AudioBlockFrames;
    }
    frame = _block[AudioBlockFrames - _framesLeftInBlock--];
  }
}

void AudioOutput::RunSilently(std::stop_token stop) {
  using Blocks = std::chrono::duration<int64_t, std::ratio<AudioBlockFrames, AudioSampleRate>>;
  const auto start = Clock::now();
  for (Blocks elapsed{1}; !stop.stop_requested(); ++elapsed) {
    _clock.OnRequest(Now(), _mixer.MixedFrames());
    _mixer.Mix(nullptr);
    std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(elapsed));
  }
}

}  // namespace Engine
