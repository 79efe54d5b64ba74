/*
 * Works out where two songs of a medley overlap, and shapes their volume, bass, echo and tempo
 * during the overlap. `DJTransitionBuilder::Create` picks the kind of transition from the two
 * sections' flags, tempos and keys. The times are counted back from the end of the previous
 * section and the start of the next one. `InvokeTransition` derives its settings afresh from the
 * next song's time, so nothing is carried from frame to frame.
 */
#include "game/live/sound/dj_transition.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_player.h"
#include "engine/core/errors.h"
#include "engine/math/scalar.h"
#include "game/live/sound/open_key_utility.h"
#include "game/live/sound/tempo_change.h"
#include "game/masters/music/music_master.h"

namespace Game {

namespace {

// In beats.
constexpr int ShortTransitionLength = 4;
constexpr int LongTransitionLength = 8;
constexpr float CutinBeats = 1;

constexpr char EchoBusName[] = "ECHO_MIX";
constexpr char EchoParamEffectName[] = "Echo";
constexpr int EchoDelayIndex = 0;
constexpr int EchoFeedbackIndex = 1;
constexpr float EchoFeedBackLevel = 0.5f;
/// The next song waits a tenth of a second before its cue point, so there has to be that much of it.
constexpr float EarliestCuePoint = 0.102f;

/// Two bass lines at once are mud.
void CutBass(AudioPlayer& player) { player.SetBiquadFilterParameters(FilterType::HighPass, 0.5f, 1, 1); }

float EaseOut(float progress) { return progress * (2 - progress); }

/// From 0 to 1 over the last beat before the section starts.
float CutinProgress(const MusicMixMaster& next, float time) {
  return InverseLerp(next.StartTime - next.StartDiffTimeByBeats(CutinBeats), next.StartTime, time);
}

}  // namespace

DJTransitionBase::DJTransitionBase(Ref<MusicMixMaster> previous, Ref<MusicMixMaster> next)
    : _prevMixData(std::move(previous)), _nextMixData(std::move(next)) {}

// Taking the same length off both sections makes the old song's end meet the new one's start. With
// an end at 90, a start at 12 and a length of 2, second 88 of the old song lines up with second 10
// of the next.
float DJTransitionBase::TransitionStartTime() const { return _prevMixData->EndTime - TransitionLength(); }
float DJTransitionBase::NextSongCuePoint() const { return _nextMixData->StartTime - TransitionLength(); }
float DJTransitionBase::NextSongEndTime() const { return _nextMixData->StartTime; }

float CutInDJTransition::TransitionLength() const { return _prevMixData->EndDiffTimeByBeats(ShortTransitionLength); }

void CutInDJTransition::InvokeTransition(AudioPlayer& main, AudioPlayer& mix, float time) const {
  const float progress = CutinProgress(*_nextMixData, time);
  CutBass(main);
  // The fifth power holds the old song near full volume until late: 0.98 at half way, then down to
  // 0.5 at the end.
  main.SetVolume(1 - 0.5f * std::pow(progress, 5.0f));
  mix.SetVolume(EaseOut(progress));
}

EchoCutInDJTransition::EchoCutInDJTransition(Ref<MusicMixMaster> previous, Ref<MusicMixMaster> next)
    : DJTransitionBase(std::move(previous), std::move(next)) {
  // The feedback is constant, so it is set once here; the delay depends on the song and is set in
  // `InvokeTransition`.
  Audio::SetBusEffectParameter(EchoBusName, EchoParamEffectName, EchoFeedbackIndex, EchoFeedBackLevel);
}

float EchoCutInDJTransition::TransitionLength() const {
  // The cap keeps the cue point from falling before `EarliestCuePoint`. With a start at 1.5 and
  // four beats lasting 2 seconds, the length is cut to 1.398 and the cue point lands on 0.102.
  return std::min(_nextMixData->StartTime - EarliestCuePoint, _prevMixData->EndDiffTimeByBeats(ShortTransitionLength));
}

void EchoCutInDJTransition::InvokeTransition(AudioPlayer& main, AudioPlayer& mix, float time) const {
  const float halfBeatMs = _prevMixData->StartDiffTimeByBeats(1) * 0.5f * 1000;
  Audio::SetBusEffectParameter(EchoBusName, EchoParamEffectName, EchoDelayIndex, halfBeatMs);

  const float progress = CutinProgress(*_nextMixData, time);
  // The dry song is heard for one beat after the cue point, and from then on only its echo is
  // left.
  const bool isFirstBeat = time < NextSongCuePoint() + _nextMixData->StartDiffTimeByBeats(1);
  CutBass(main);
  main.SetBusSendLevel(Audio::MasterBus, isFirstBeat ? 1 : 0);
  main.SetBusSendLevel(EchoBusName, 1 - progress * progress);
  mix.SetVolume(EaseOut(progress));
}

// `_prevTransitionBeats` reads `_transitionBeats`, so the fields must stay declared in this order.
// `_nextSongBpm` is counted in the playing song's beats: at a rate of 0.5, four beats at 240
// become two beats at 120, and both last one second.
LongMixDJTransition::LongMixDJTransition(Ref<MusicMixMaster> previous, Ref<MusicMixMaster> next, int beats, float rate)
    : DJTransitionBase(std::move(previous), std::move(next)),
      _transitionBeats(static_cast<float>(beats)),
      _prevTransitionBeats(std::trunc(_transitionBeats * rate)),
      _nextSongBpm(_nextMixData->StartTimeBpm * rate) {}

float LongMixDJTransition::TransitionLength() const {
  // The mean of what the beats last at the old tempo and at the new one. Eight beats take 4
  // seconds at 120 and 3.84 at 125, which gives 3.92.
  return _prevMixData->EndDiffTimeByBeats(_prevTransitionBeats) * (_prevMixData->EndTimeBpm / _nextSongBpm + 1) * 0.5f;
}

// Both songs are stretched during the mix, so `TransitionLength` is not the amount of audio that
// either uses up. The start and the cue point are therefore counted in each song's own beats.
float LongMixDJTransition::TransitionStartTime() const {
  return _prevMixData->EndTime - _prevMixData->EndDiffTimeByBeats(_prevTransitionBeats);
}

float LongMixDJTransition::NextSongCuePoint() const {
  return _nextMixData->StartTime - _nextMixData->StartDiffTimeByBeats(_transitionBeats);
}

void LongMixDJTransition::InvokeTransition(AudioPlayer& main, AudioPlayer& mix, float time) const {
  const float progress = InverseLerp(NextSongCuePoint(), NextSongEndTime(), time);
  const float bpm = Lerp(_prevMixData->EndTimeBpm, _nextSongBpm, progress);
  // Each ratio is the song's own tempo over the common one, and above 1 it slows the song. Going
  // from 120 to 125, the next song starts at 1.042 and ends at 1, while the old one goes from 1 to
  // 0.96.
  mix.SetTimeStretchRatio(_nextSongBpm / bpm);
  main.SetTimeStretchRatio(_prevMixData->EndTimeBpm / bpm);
  CutBass(main);
  main.SetVolume((1 - progress * progress) * 0.5f + 0.5f);
  mix.SetVolume(EaseOut(progress) * 0.5f + 0.5f);
}

Ref<DJTransitionBase> DJTransitionBuilder::Create(const Ref<MusicMixMaster>& previous,
                                                  const Ref<MusicMixMaster>& next) {
  if (!previous || !next) throw KeyNotFoundError("Type: MusicMixMaster. A song of the medley has no section to mix.");
  if (!previous->EnableLongMixEnd || !next->EnableLongMixStart) return New<EchoCutInDJTransition>(previous, next);

  const TempoChange tempo(*previous, *next);
  // Double and half tempo are tested first, because the limits below would take them for a clash.
  if (tempo.IsDouble()) return New<LongMixDJTransition>(previous, next, ShortTransitionLength, 0.5f);
  if (tempo.IsHalf()) return New<LongMixDJTransition>(previous, next, ShortTransitionLength, 2.0f);
  // The wider limits have to come before the narrower ones, which would catch the same songs and
  // leave them a plain cut-in.
  if (tempo.IsBeyond(-0.12, 0.2)) return New<EchoCutInDJTransition>(previous, next);
  if (tempo.IsBeyond(-0.06, 0.1)) return New<CutInDJTransition>(previous, next);

  const bool blends =
      !tempo.IsBeyond(-0.03, 0.05) && OpenKeyUtility::IsMatchKey(previous->Music()->OpenKey, next->Music()->OpenKey);
  return New<LongMixDJTransition>(previous, next, blends ? LongTransitionLength : ShortTransitionLength, 1.0f);
}

float DJTransitionBuilder::GetFastestMixBeginTime(const MusicMixMaster& section) {
  // Eight beats of the playing song is the most that `Create` can ask for: 8 at rate 1, or 4 at
  // rate 2. Longer mixes or higher rates there need a larger value here.
  return section.EndTime - section.EndDiffTimeByBeats(LongTransitionLength);
}

}  // namespace Game
