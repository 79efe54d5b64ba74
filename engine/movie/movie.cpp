/*
 * Loads a movie on a worker and then plays it into a texture. LoadAsync builds the decoder, Begin
 * resets the time and starts the sound, and Advance moves the time, refills the sound and requests
 * the matching frame. Unload raises `_sourceVersion`, so a load still under way for the old source
 * gives up when its worker returns. Stop keeps the decoder and the picture, so that Play can begin
 * again without loading.
 */
#include "engine/movie/movie.h"

#include "engine/async/main_thread.h"
#include "engine/audio/audio_player.h"
#include "engine/audio/audio_stream.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/device/folders.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

/// Each stretch of sound starts a decoder of its own, so stretches are long.
constexpr size_t SoundChunkFrames = AudioSampleRate / 4;

}  // namespace

Movie::~Movie() = default;

void Movie::SetFile(std::string path) {
  // Comes before the assignment because it clears `_path`.
  Unload();
  _path = path.empty() || path.starts_with('/') ? std::move(path) : Folders::StreamingAssets() + "/" + path;
}

void Movie::SetData(std::vector<uint8_t> bytes) {
  Unload();
  _data = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
}

void Movie::Unload() {
  ++_sourceVersion;
  _path.clear();
  _data.reset();
  _loading.reset();
  _decoder.reset();
  _picture = nullptr;
  Stop();
}

Task<> Movie::PrepareAsync() {
  // A finished load without a decoder has failed, and so has a decoder that met a damaged frame.
  // Either is loaded again; otherwise callers share the one task.
  const bool hasFailed = _loading && _loading->IsCompleted() && (!_decoder || _decoder->HasFailed());
  if (!_loading || hasFailed) _loading = LoadAsync();
  return *_loading;
}

Task<> Movie::LoadAsync() {
  const int version = ++_sourceVersion;
  _decoder.reset();
  SetStatus(MovieStatus::Preparing);
  try {
    // The worker gets its own copies of the path and the pointer, because the members may be
    // replaced meanwhile.
    auto decoder = co_await RunOnWorker([path = _path, data = _data] {
      return std::make_shared<MovieDecoder>(data ? MovieFile::Read(*data) : MovieFile::Read(ReadFile(path)));
    });
    if (version != _sourceVersion) throw OperationCanceled();
    _decoder = std::move(decoder);
  } catch (const Error&) {
    // A failed load of a replaced source must not put the new one in the Error state.
    if (version != _sourceVersion) throw OperationCanceled();
    SetStatus(MovieStatus::Error);
    throw;
  }

  _picture = New<Texture>(Info()->Width, Info()->Height, PixelFormat::PremultipliedRgba);
  // -1 matches no frame, so frame 0 is painted into the new texture even if the last one also
  // showed frame 0.
  _shownFrame = -1;
  ShowFrameAt(0);
  if (_playsWhenReady) {
    Begin();
  } else {
    SetStatus(MovieStatus::Ready);
  }
}

void Movie::Play() {
  if (_status == MovieStatus::Playing) return;
  if (_decoder && !_decoder->HasFailed()) return Begin();
  _playsWhenReady = true;
  PrepareAsync().Forget();
}

void Movie::Begin() {
  _playsWhenReady = false;
  _time = 0;
  ShowFrameAt(0);
  StopSound();
  if (_decoder->File().Sound && _speed == 1) {
    _soundStream = New<AudioStream>();
    _fedFrames = 0;
    FeedSound();
    _soundPlayer = New<AudioPlayer>();
    _soundPlayer->SetStream(_soundStream);
    _soundPlayer->SetVolume(_volume);
    _soundPlayer->Pause(_isPaused);
    _soundPlayback = _soundPlayer->Start();
  }
  SetStatus(MovieStatus::Playing);
}

void Movie::Stop() {
  _playsWhenReady = false;
  _isPaused = false;
  _time = 0;
  StopSound();
  SetStatus(MovieStatus::Stopped);
}

void Movie::Pause(bool pause) {
  _isPaused = pause;
  if (_soundPlayer) _soundPlayer->Pause(pause);
}

void Movie::SetSpeed(float speed) {
  _speed = speed > 0 ? std::min(speed, MaxSpeed) : 0;
  if (_speed != 1) StopSound();
}

void Movie::SetVolume(float volume) {
  _volume = volume;
  if (!_soundPlayer) return;
  _soundPlayer->SetVolume(volume);
  _soundPlayer->UpdateAll();
}

std::optional<MovieInfo> Movie::Info() const { return _decoder ? std::optional(_decoder->File().Info) : std::nullopt; }

int64_t Movie::TimeMicroseconds() const { return std::llround(_time * 1e6); }

void Movie::Advance(float seconds) {
  if (_status != MovieStatus::Playing || _isPaused) return;
  if (_decoder->HasFailed()) {
    Log::Error("A frame of the movie " + _path + " is damaged.");
    StopSound();
    return SetStatus(MovieStatus::Error);
  }

  // While the movie's own sound plays, the picture follows it.
  FeedSound();
  // Taking the larger time keeps the picture from stepping back. Without playback, 0.02 seconds at
  // speed 2 add 0.04.
  _time = _soundPlayback.IsRemoved() ? _time + seconds * _speed : std::max(_time, _soundPlayback.Time());
  const double duration = Info()->Duration();
  if (_time >= duration && _loops) return Begin();

  _time = std::min(_time, duration);
  ShowFrameAt(_time);
  if (_time < duration) return;
  StopSound();
  SetStatus(MovieStatus::PlayEnded);
}

void Movie::SetStatus(MovieStatus status) {
  if (std::exchange(_status, status) != status) _statusChanged.OnNext(status);
}

void Movie::ShowFrameAt(double time) {
  const MovieInfo& info = _decoder->File().Info;
  // 90 frames at 30 per second last 3 seconds; at time 3 the product is 90, which is cut to 89,
  // the last frame.
  const int frame = std::min(static_cast<int>(time * info.FramesPerSecond), info.FrameCount - 1);
  if (std::exchange(_shownFrame, frame) == frame) return;
  // The callback shares the decoder, so it can still run after Unload has dropped `_decoder`.
  _picture->Repaint([decoder = _decoder, frame](Bitmap& pixels) { decoder->Decode(frame, pixels); });
}

void Movie::FeedSound() {
  // Silence follows a sound that is shorter than the picture, so that its clock keeps running.
  while (_soundStream && _soundStream->FreeFrames() >= SoundChunkFrames) {
    const EncodedAudio& sound = *_decoder->File().Sound;
    const auto channels = static_cast<size_t>(sound.Channels);
    const auto available = static_cast<size_t>(Clamp<int64_t>(sound.Frames - _fedFrames, 0, SoundChunkFrames));
    std::vector<int16_t> samples(available * channels);
    if (available > 0) sound.Decode(_fedFrames, samples);

    std::vector<AudioFrame> frames(SoundChunkFrames);
    for (size_t index = 0; index < available; ++index) {
      // Left takes the first channel and right the last: in stereo, index 3 reads samples 6 and 7;
      // in mono, both read sample 3.
      frames[index] = {samples[index * channels] / 32768.0f, samples[(index + 1) * channels - 1] / 32768.0f};
    }
    // Silence counts too, so this may pass the sound's length; the clamp above then gives 0.
    _fedFrames += static_cast<int64_t>(_soundStream->Write(frames));
  }
}

void Movie::StopSound() {
  _soundPlayer = nullptr;
  _soundStream = nullptr;
  _soundPlayback = {};
}

}  // namespace Engine
