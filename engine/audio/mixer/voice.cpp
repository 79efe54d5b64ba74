/*
 * Plays one sound, from a clip or a stream, into the buses. `Start` sets up the voice and
 * publishes it; from then on `Mix` runs once per block, reads the latest control from the mailbox,
 * advances the fade, pulls and filters samples, and sends them on with gliding gains. After each
 * block it records the position reached, from which `PositionAt` tells another thread where the
 * sound was at a given output frame. `Mix` also ends the voice, when its clip or its fade-out is
 * over.
 */
#include "engine/audio/mixer/voice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_stream.h"

namespace Engine {
namespace {

// The share of each block in the level, which then follows a voice's syllables rather than its waveform.
constexpr float RmsResponse = 0.3f;

float BlendedRms(float previous, const AudioBlock& block) {
  float energy = 0;
  for (const AudioFrame& frame : block) energy += frame.Left * frame.Left;
  return std::sqrt(std::lerp(previous * previous, energy / AudioBlockFrames, RmsResponse) + SubnormalGuard);
}

// Counts from `index + 1`, so the last frame lands exactly on `to` and the next block goes on from
// there without a step.
float Glide(float from, float to, int index) {
  return from + (to - from) * (static_cast<float>(index + 1) / AudioBlockFrames);
}

}  // namespace

void Voice::Start(const VoiceSource& source, const VoiceControl& control) {
  _source = source;
  // A delay is a position ahead of the start, which the voice then plays its way through.
  _stretcher.Seek(static_cast<double>(source.Timeline.Start - source.DelayFrames));
  _lowCut = _highCut = _filter = {};
  // A sound played from its top keeps its attack; one entered in the middle rises from silence once it is reached,
  // which after a delay is blocks after the voice began.
  const bool isEnteredMidway = source.Timeline.Start > 0;
  _fade = source.FadeInFrames > 0 || isEnteredMidway ? 0 : 1;
  _isPaused = control.IsPaused;
  // With no previous gain the first block starts at full level; a gain of zero makes it glide up
  // instead.
  _gain = isEnteredMidway ? std::optional(AudioFrame{}) : std::nullopt;
  _sends = control.Settings.Sends;
  _rms = 0;
  _firstBoundary = _lastBoundary = -1;
  _control.Post(control);
  // Must stay last: the release makes all that was set above visible to a thread that sees the
  // flag with an acquire.
  _isRunning.store(true, std::memory_order_release);
}

std::optional<int64_t> Voice::MixedUntil() const {
  const int64_t boundary = _lastBoundary.load(std::memory_order_acquire);
  return boundary < 0 ? std::nullopt : std::optional(boundary * AudioBlockFrames);
}

// Interpolates between the positions noted at block boundaries: output frame 2.25 blocks lies a
// quarter of the way from entry 2 to entry 3. Frames outside the history are held at its ends.
double Voice::PositionAt(double outputFrame) const {
  const int64_t last = _lastBoundary.load(std::memory_order_acquire);
  if (last < 0) return static_cast<double>(_source.Timeline.Start - _source.DelayFrames);

  // The older half of the history may be overwritten while it is being read.
  const int64_t first = std::max(_firstBoundary.load(), last - HistoryBlocks / 2);
  const double at = std::clamp<double>(outputFrame / AudioBlockFrames, first, last);
  // At the newest boundary this picks the pair before it with a weight of 1, so no entry is read
  // that is yet to be written.
  const int64_t block = std::min(static_cast<int64_t>(at), last - 1);
  return std::lerp(_history[block % HistoryBlocks].load(), _history[(block + 1) % HistoryBlocks].load(),
                   at - static_cast<double>(block));
}

float Voice::Mix(int64_t block, float categoryVolume, BusInputs* buses, AudioBlock* own) {
  const VoiceControl& control = _control.Latest();
  const VoiceSettings& settings = control.Settings;
  if (_firstBoundary.load(std::memory_order_relaxed) < 0) {
    if (_source.OutputStartFrame && !_source.Stream) {
      // A start 200 frames into the future moves the position back by 200; one already past starts
      // now, from the top.
      const int64_t wait = std::max<int64_t>(*_source.OutputStartFrame - block * AudioBlockFrames, 0);
      _stretcher.Seek(_stretcher.Position() - static_cast<double>(wait));
    }
    _firstBoundary = block;
    _history[block % HistoryBlocks] = _stretcher.Position();
  }

  // A pause takes one more block, over which the sound falls to silence.
  const bool isStanding = std::exchange(_isPaused, control.IsPaused) && control.IsPaused;
  float peak = 0;
  if (isStanding) {
    _rms = 0;
  } else {
    AdvanceFade(control);
    // A metered voice is pulled even when nobody hears it, so that its level stays true.
    if (buses || settings.IsMetered) {
      AudioBlock samples;
      Pull(settings, samples);
      // In the first block of a pause the target is zero and `Send` glides down to it. The gain
      // then rests at zero, so the sound also glides up on resuming.
      const float ownLevel = _isPaused ? 0 : settings.Volume * _fade;
      // Taken before `Send`, which scales the samples in place, and without the category's volume.
      if (own && buses) {
        for (int index = 0; index < AudioBlockFrames; ++index) {
          (*own)[index].Left += samples[index].Left * ownLevel;
          (*own)[index].Right += samples[index].Right * ownLevel;
        }
      }
      const float level = ownLevel * categoryVolume;
      if (buses)
        peak = Send(samples, {level * settings.Balance.Left, level * settings.Balance.Right}, settings, *buses);
    } else {
      Skip(settings);
    }
  }

  _history[(block + 1) % HistoryBlocks].store(_stretcher.Position(), std::memory_order_relaxed);
  // Stored after the position, so whoever sees the new boundary also finds its entry in the
  // history.
  _lastBoundary.store(block + 1, std::memory_order_release);

  // The fade does not advance while the voice stands, so a paused voice told to fade out ends at
  // once. Otherwise the block in which the fade reaches zero has already glided to silence.
  const bool hasStopped = control.FadeOutFrames && (isStanding || _fade == 0);
  if (hasStopped || (!_source.Stream && _source.Timeline.HasEnded(_stretcher.Position()))) {
    _isRunning.store(false, std::memory_order_release);
  }
  return peak;
}

void Voice::AdvanceFade(const VoiceControl& control) {
  // The floor of 1 avoids dividing by zero and lets a fade of no length finish within one block.
  const auto step = [](int64_t frames) { return AudioBlockFrames / std::max(static_cast<float>(frames), 1.0f); };
  if (control.FadeOutFrames) {
    // Falls from wherever the fade is: a voice only half faded in is gone in half the time.
    _fade = std::max(_fade - step(*control.FadeOutFrames), 0.0f);
  } else if (_stretcher.Position() >= static_cast<double>(_source.Timeline.Start)) {
    _fade = std::min(_fade + step(_source.FadeInFrames), 1.0f);
  }
}

void Voice::Pull(const VoiceSettings& settings, AudioBlock& block) {
  if (_source.Stream) {
    // For a stream the stretcher merely counts the position.
    _stretcher.Seek(_stretcher.Position() + static_cast<double>(_source.Stream->Read(block)));
  } else {
    _stretcher.Render(_source.Timeline, settings.Speed, block);
  }
  // Metered ahead of the filters and the volume, so neither changes the level.
  if (settings.IsMetered) _rms = BlendedRms(Rms(), block);
  _lowCut.Process(settings.LowCut, block);
  _highCut.Process(settings.HighCut, block);
  _filter.Process(settings.Filter, block);
}

void Voice::Skip(const VoiceSettings& settings) {
  // A stream has to be read to move on, while a clip only needs its position moved.
  if (_source.Stream) {
    AudioBlock unheard;
    Pull(settings, unheard);
  } else {
    _stretcher.Seek(_stretcher.Position() + settings.Speed * AudioBlockFrames);
  }
}

float Voice::Send(AudioBlock& block, AudioFrame gain, const VoiceSettings& settings, BusInputs& buses) {
  const AudioFrame previousGain = std::exchange(_gain, gain).value_or(gain);
  float peak = 0;
  for (int index = 0; index < AudioBlockFrames; ++index) {
    block[index].Left *= Glide(previousGain.Left, gain.Left, index);
    block[index].Right *= Glide(previousGain.Right, gain.Right, index);
    peak = std::max({peak, std::abs(block[index].Left), std::abs(block[index].Right)});
  }

  for (int bus = 0; bus < AudioBusCount; ++bus) {
    const float send = settings.Sends[bus];
    const float previousSend = std::exchange(_sends[bus], send);
    // A send that has just dropped to zero is mixed for one more block, to glide out rather than
    // click.
    if (send == 0 && previousSend == 0) continue;
    buses.IsFed[bus] = true;
    AudioBlock& input = buses.Blocks[bus];
    for (int index = 0; index < AudioBlockFrames; ++index) {
      const float level = Glide(previousSend, send, index);
      input[index].Left += block[index].Left * level;
      input[index].Right += block[index].Right * level;
    }
  }
  return peak;
}

}  // namespace Engine
