#include "engine/audio/mixer/audio_output.h"

#include <SDL.h>
#include <dlfcn.h>

#include <chrono>

#include "engine/audio/mixer/mixer.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

double Now() { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }

/// The sound library of the system writes every step of a failed search for a device to the standard error stream.
/// Whether there is a device is ours to say, once, so its messages go nowhere. It is loaded only if the system has it.
void IgnoreSoundLibraryError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                             const char* /*format*/, ...) {}

void QuietenSoundLibrary() {
  using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
  void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (!library) return;
  if (const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler"))) {
    setHandler(&IgnoreSoundLibraryError);
  }
  // Kept loaded: the handler must outlive every later use of the library.
}

}  // namespace

AudioOutput::AudioOutput(Mixer& mixer)
    : _mixer(mixer), _hasSubsystem((QuietenSoundLibrary(), SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)) {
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
    Log::Warning("No sound device could be opened, so the game plays without sound.");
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
