#include <iostream>

#include "engine/async/frame_loop.h"
#include "engine/audio/audio_format.h"
#include "engine/audio/output_analyzer.h"
#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "game/live/notes/note_manager.h"
#include "game/live/sound/sound_manager.h"
#include "tools/drive/driver.h"
#include "tools/drive/running_live.h"
#include "tools/drive/steps.h"

namespace Tools {
namespace {

using namespace Game;

constexpr int SamplesPerMillisecond = AudioSampleRate / 1000;

/// How much louder each millisecond of the output is than those before it, with the live's clock beside it.
class OnsetRecorder {
 public:
  /// Call after each frame.
  void Record(float clock) {
    _analyzer->CapturePcm(SamplesPerMillisecond, [this](auto left, auto) {
      float energy = 0;
      for (size_t i = 1; i < left.size(); ++i) energy += std::abs(left[i] - left[i - 1]);
      _energies.Add(energy);
    });
    _marks.Add({clock, _energies.Count()});
  }

  /// The rise of the sound `lag` milliseconds after the clock showed `time`; 0 outside the recording.
  float OnsetAt(float time, int lag) const {
    constexpr int Width = 4;
    const int mark = _marks.FindIndex([time](const auto& entry) { return entry.first >= time; });
    if (mark <= 0) return 0;
    const int at = _marks[mark].second - RoundToInt((_marks[mark].first - time) * 1000) + lag;
    return _energies.Slice(at, Width).Sum() - _energies.Slice(at - Width, Width).Sum();
  }

 private:
  Ref<OutputAnalyzer> _analyzer = New<OutputAnalyzer>();
  Array<float> _energies;
  /// The clock, and the milliseconds that had been heard by then.
  Array<std::pair<float, int>> _marks;
};

/// Notes stand on the music's attacks, so the lag at which the attacks add up best is how far the two are apart.
void ExpectInSync(Driver& driver, const Step& step) {
  constexpr int WidestLag = 90;
  const auto live = RunningLive(driver);
  const auto sound = live->GetSoundManager();
  if (const double stall = step.NumberOption("stall", 0); stall > 0) FrameLoop::Step(static_cast<float>(stall / 1000));

  Array<float> arrivals;
  OnsetRecorder recorder;
  for (const double end = sound->Time() + step.Number(0); sound->Time() < end && !sound->IsFinished();) {
    driver.RunFrame();
    recorder.Record(sound->Time());
    for (const auto& note : live->GetNoteManager()->DisplayNotes()) {
      if (note->IsPassedJustTime() && !arrivals.Contains(note->Time())) arrivals.Add(note->Time());
    }
  }
  if (arrivals.IsEmpty()) throw StepFailure("no note arrived");
  const int lag = Range(-WidestLag, 2 * WidestLag + 1).MaxBy([&](int candidate) {
    return arrivals.Sum([&](float time) { return recorder.OnsetAt(time, candidate); });
  });
  const std::string finding = Format("the sound comes {0} ms after the notes", lag);
  if (std::abs(lag) > step.NumberOption("within", 10)) throw StepFailure(finding);
  std::cout << finding << std::endl;
}

const StepDefinition inSync("in-sync SECONDS [stall=MS] [within=MS]",
                            "after a stalled frame, if any, the live's notes arrive as its sound is heard",
                            &ExpectInSync);

}  // namespace
}  // namespace Tools
