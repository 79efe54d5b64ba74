/*
 * Reads back what the mixer has put out, as a spectrum of what is heard now or as consecutive runs
 * of samples. The mixer counts the object as a listener from constructor to destructor. Both
 * readers address the output by absolute frame number: the spectrum ends at the frame being heard,
 * while the capture keeps its own place in `_capturedUntil`.
 */
#include "engine/audio/output_analyzer.h"

#include <cmath>
#include <numbers>

#include "engine/audio/audio_system.h"

extern "C" {
#include <libavutil/tx.h>
}

namespace Engine {
namespace {

Mixer& TheMixer() { return *AudioSystem::Instance().Mixing; }

}  // namespace

/// A windowed Fourier transform.
class OutputAnalyzer::Spectrum {
 public:
  static constexpr int Size = 2 * SpectrumBands;

  Spectrum() {
    const float scale = 1;
    // The buffers in `Measure` are plain arrays on the stack, so the transform must not assume a
    // stricter alignment.
    if (av_tx_init(&_context, &_transform, AV_TX_FLOAT_FFT, false, Size, &scale, AV_TX_UNALIGNED) < 0) {
      throw std::bad_alloc();
    }
    for (int index = 0; index < Size; ++index) {
      _window[index] = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * static_cast<float>(index) / Size);
    }
  }
  ~Spectrum() { av_tx_uninit(&_context); }

  void Measure(const std::array<AudioFrame, Size>& frames, std::span<float> levels) {
    // The window halves the amplitude, and the mirrored band takes half of the rest.
    constexpr float Scale = 4.0f * INT16_MAX / Size;
    std::array<AVComplexFloat, Size> input, output;
    for (int index = 0; index < Size; ++index) {
      input[index] = {(frames[index].Left + frames[index].Right) / 2 * _window[index], 0};
    }
    // A full-scale sine centred on a band comes out as 1024 / 2 / 2 = 256, which `Scale`, about
    // 128, turns into 32767.
    _transform(_context, output.data(), input.data(), sizeof(AVComplexFloat));
    for (size_t band = 0; band < std::min<size_t>(levels.size(), SpectrumBands); ++band) {
      levels[band] = std::max(std::hypot(output[band].re, output[band].im) * Scale, 1.0f);
    }
  }

 private:
  AVTXContext* _context = nullptr;
  av_tx_fn _transform = nullptr;
  std::array<float, Size> _window;
};

OutputAnalyzer::OutputAnalyzer() {
  TheMixer().AddListeners(1);
  _capturedUntil = TheMixer().MixedFrames();
}

OutputAnalyzer::~OutputAnalyzer() { TheMixer().AddListeners(-1); }

void OutputAnalyzer::GetSpectrumLevels(std::span<float> levels) {
  if (!_spectrum) _spectrum = std::make_unique<Spectrum>();
  std::array<AudioFrame, Spectrum::Size> frames;
  TheMixer().ReadOutput(static_cast<int64_t>(AudioSystem::Instance().HeardFrame()) - Spectrum::Size, frames);
  _spectrum->Measure(frames, levels);
}

void OutputAnalyzer::CapturePcm(int frames, const PcmCallback& callback) {
  if (frames <= 0) throw ArgumentError("A capture takes at least one frame at a time.");
  const int64_t mixed = TheMixer().MixedFrames();
  // A caller that has fallen more than half the record behind skips the older frames.
  _capturedUntil = std::max(_capturedUntil, mixed - Mixer::RecordedFrames / 2);

  std::vector<AudioFrame> run(frames);
  std::vector<float> left(frames), right(frames);
  // With 600 frames waiting and `frames` at 256, the callback runs twice and 88 frames stay for
  // the next call. The next run overwrites both spans.
  for (; _capturedUntil + frames <= mixed; _capturedUntil += frames) {
    TheMixer().ReadOutput(_capturedUntil, run);
    std::ranges::transform(run, left.begin(), &AudioFrame::Left);
    std::ranges::transform(run, right.begin(), &AudioFrame::Right);
    callback(left, right);
  }
}

}  // namespace Engine
