/*
 * Makes mono test signals, packs them into one-cue sheets, and advances the engine by hand to
 * collect the stereo frames it puts out.
 */
#pragma once

#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/cue_sheet_writer.h"

namespace Engine::Testing {

// Rounds to the nearest frame, so a product that falls just short of a whole number does not lose
// one.
inline size_t FramesIn(double seconds) { return std::llround(seconds * AudioSampleRate); }

/// One channel of a sine wave.
inline std::vector<float> Tone(double hertz, double seconds, float amplitude = 0.5f) {
  std::vector<float> samples(FramesIn(seconds));
  for (size_t index = 0; index < samples.size(); ++index) {
    samples[index] = amplitude * std::sin(2 * std::numbers::pi * hertz * index / AudioSampleRate);
  }
  return samples;
}

/// A file whose one cue, number 0, holds these mono samples without loss.
inline std::vector<uint8_t> SheetFile(std::span<const float> samples, CueDefinition cue = {}, uint64_t key = 0) {
  // These two override whatever the caller's cue says, since the samples are mono and must survive
  // unchanged.
  cue.Channels = 1;
  cue.Encoding = AudioEncoding::Pcm;
  CueSheetWriter writer;
  writer.Add(cue, samples);
  return writer.Finish(key);
}

// The result may be longer than asked, because mixing can run ahead.
inline std::vector<AudioFrame> Listen(double seconds) {
  std::vector<AudioFrame> output;
  Audio::Advance(seconds, &output);
  return output;
}

inline float Peak(std::span<const AudioFrame> frames, float AudioFrame::* side = &AudioFrame::Left) {
  float peak = 0;
  for (const AudioFrame& frame : frames) peak = std::max(peak, std::abs(frame.*side));
  return peak;
}

}  // namespace Engine::Testing
