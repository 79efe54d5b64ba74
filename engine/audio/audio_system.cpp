/*
 * Keeps a table of playbacks in which slot n owns what voice n of the mixer reads. `Play` fills a
 * slot, and `Advance`, run at the start of a frame, empties it once the end of the sound has been
 * heard. Without an output `Advance` also does the mixing, and a virtual clock stands in for the
 * device's. Opening and closing the output both retire all playbacks at a moment when no other
 * thread mixes.
 */
#include "engine/audio/audio_system.h"

#include <cstdlib>

#include "engine/async/frame_loop.h"
#include "engine/audio/mixer/audio_output.h"
#include "engine/audio/mixer/clip_decoder.h"

namespace Engine {
namespace {

// Ahead of all game code, so that everything in a frame sees the same playbacks.
const FrameLoop::System audioSystem(Phase::Input,
                                    [] { AudioSystem::Instance().Advance(Time::UnscaledDeltaTime(), nullptr); });

}  // namespace

void PlaybackState::SendControl() {
  if (AssignedVoice) AssignedVoice->Control(Control);
}

void PlaybackState::Stop(int64_t fadeFrames) {
  if (IsRemoved) return;
  // A later stop can shorten a fade but not lengthen it: 4800 after 9600 gives 4800, and 9600
  // after 4800 leaves 4800.
  Control.FadeOutFrames = std::min(fadeFrames, Control.FadeOutFrames.value_or(fadeFrames));
  SendControl();
  // Must come before the flag is set, because a removed playback no longer updates its position.
  HeardPosition();
  IsRemoved = fadeFrames == 0 || Control.IsPaused;
}

double PlaybackState::PositionAt(double outputFrame) const {
  // The maximum keeps the reported time from running backwards. It needs an assigned voice.
  return std::max(LastPosition, AssignedVoice->PositionAt(outputFrame) + static_cast<double>(LeadFrames));
}

double PlaybackState::HeardPosition() {
  if (!IsRemoved) LastPosition = PositionAt(AudioSystem::Instance().HeardFrame());
  return LastPosition;
}

AudioSystem::AudioSystem() = default;
AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Instance() {
  static auto* const system = new AudioSystem;
  return *system;
}

void AudioSystem::OpenDevice() {
  if (_output) return;
  [[maybe_unused]] static const int closedAtExit = std::atexit([] { Instance().CloseDevice(); });
  // Comes before the output exists, since `RetireAll` mixes a block on this thread and the output
  // mixes on another.
  RetireAll();
  _decoder = std::make_unique<ClipDecoder>();
  _output = std::make_unique<AudioOutput>(*Mixing);
}

void AudioSystem::CloseDevice() {
  // Goes first, which ends the mixing on the other thread before `RetireAll` mixes here.
  _output.reset();
  _decoder.reset();
  RetireAll();
}

bool AudioSystem::HasDevice() const { return _output && _output->HasDevice(); }

double AudioSystem::HeardFrame() { return _output ? _output->HeardFrame() : _virtualFrame; }

void AudioSystem::Advance(double seconds, std::vector<AudioFrame>* output) {
  if (!_output) {
    _virtualFrame += seconds * AudioSampleRate;
    AudioBlock block;
    // Mixes whole blocks, so the mix may end up less than a block ahead; the next call then has
    // less to do.
    while (static_cast<double>(Mixing->MixedFrames()) < _virtualFrame) {
      Mixing->Mix(output ? &block : nullptr);
      if (output) output->insert(output->end(), block.begin(), block.end());
    }
  }

  const double heard = HeardFrame();
  for (Ref<PlaybackState>& playback : _playbacks) {
    if (!playback || !playback->AssignedVoice->IsFinished()) continue;
    // A finished voice is mixed to its end but perhaps not heard to it. Retiring it sooner would
    // freeze the reported position short of the end.
    if (heard >= static_cast<double>(*playback->AssignedVoice->MixedUntil())) Retire(playback);
  }
}

bool AudioSystem::Play(const Ref<PlaybackState>& playback, VoiceSource source) {
  const auto slot = std::ranges::find_if(_playbacks, [](const auto& taken) { return !taken; });
  if (slot == _playbacks.end()) return false;

  source.Timeline.DecodesOnRead = !_decoder;
  if (_decoder && playback->Clip) _decoder->Prepare(playback->Clip, source.Timeline.Wrap(source.Timeline.Start));
  *slot = playback;
  // Until the voice's own position passes the start, the playback reports the start.
  playback->LastPosition = static_cast<double>(source.Timeline.Start);
  playback->AssignedVoice = &Mixing->Voices()[slot - _playbacks.begin()];
  playback->AssignedVoice->Start(source, playback->Control);
  return true;
}

void AudioSystem::StopPlaybacksOf(const CueSheet& sheet) {
  for (const Ref<PlaybackState>& playback : _playbacks) {
    if (playback && playback->Sheet.Get() == &sheet) playback->Stop(0);
  }
}

void AudioSystem::Reset() {
  CloseDevice();
  for (const auto& [name, sheet] : std::exchange(Sheets, {})) sheet->Release();
  // Only after `CloseDevice`, as the output refers to the old mixer and the playbacks point at its
  // voices.
  Mixing = std::make_unique<Mixer>();
  _virtualFrame = 0;
}

void AudioSystem::Retire(Ref<PlaybackState>& playback) {
  // Takes the last position while the voice is still attached; whoever still holds the playback
  // goes on reading that value.
  playback->HeardPosition();
  playback->IsRemoved = true;
  playback->AssignedVoice = nullptr;
  playback->Sheet = nullptr;
  playback->Clip = nullptr;
  playback->Stream = nullptr;
  playback = nullptr;
}

// Only while no other thread is mixing.
void AudioSystem::RetireAll() {
  for (const Ref<PlaybackState>& playback : _playbacks) {
    if (!playback) continue;
    playback->Stop(0);
    // `Stop` returns early for a removed playback, such as one stopped with a fade while paused,
    // so the zero fade is sent here for those too.
    playback->Control.FadeOutFrames = 0;
    playback->SendControl();
  }
  Mixing->Mix(nullptr);
  // The virtual clock stands still while a device mixes. Left behind, it would keep `Advance` from
  // mixing until it had caught up.
  _virtualFrame = static_cast<double>(Mixing->MixedFrames());
  for (Ref<PlaybackState>& playback : _playbacks) {
    if (playback) Retire(playback);
  }
}

}  // namespace Engine
