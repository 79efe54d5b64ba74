/*
 * Plays tap sounds through one player per pan position, and a shared loop for holds. A note's
 * sound may be scheduled before its judgement by `PlayAhead`, which records it in `_ahead`. `Play`
 * later settles that record against the real judgement, by keeping the sound or replacing it.
 * `TakeBackAhead` and `Reset` clear the records in bulk.
 */
#include "game/live/sound/live_se_player.h"

#include "engine/audio/audio_player.h"
#include "game/app/settings/option.h"
#include "game/live/notes/lane.h"
#include "game/live/notes/note.h"
#include "shared/objects/note_data.h"

namespace Game {

namespace {

constexpr int PositionCount = 7;
constexpr int CenterPosition = 3;
constexpr float DegreesPerPosition = 15;
constexpr int LongEndCueId = 0;
constexpr int LoopCueId = 6;

/// Whether any of the sound may have been heard.
bool HasBegun(const Playback& sound) {
  // Without a sample count, a sound that is gone counts as heard, and one that still exists counts
  // as pending.
  const auto played = sound.PlayedSamples();
  return played ? *played > 0 : sound.IsRemoved();
}

}  // namespace

LiveSEPlayer::LiveSEPlayer() : _loopSePlayer(New<AudioPlayer>()) {
  for (int position = 0; position < PositionCount; ++position) {
    _sePlayers.Add(New<AudioPlayer>());
    // Positions 0 to 6 become angles from -45 to 45 degrees, with 3 at the centre.
    _sePlayers[position]->SetPanAngle(static_cast<float>(position - CenterPosition) * DegreesPerPosition);
  }
  const auto& holdSheet = _seAcb[LiveSECategory::LongLoop];
  _hasLongEnd = holdSheet && holdSheet->FindCue(LongEndCueId);
  _loopSePlayer->SetCue(holdSheet, LoopCueId);
}

void LiveSEPlayer::Play(const Note& note, Evaluation evaluation) {
  if (const int index = AheadIndexOf(note); index >= 0) {
    // The record goes whatever the outcome, so it settles one judgement only.
    const Ahead ahead = _ahead.RemoveAt(index);
    // Once heard, the sound stands: a second one would only blur the beat.
    if (HasBegun(ahead.Sound) || (evaluation < Evaluation::Miss && ahead.CueId == CueOf(evaluation))) return;
    // Reached when the sound is still pending and the note was missed or needs another cue.
    ahead.Sound.Stop();
  }
  if (evaluation < Evaluation::Miss) Play(note.Lane->SoundIndex, CategoryOf(*note.Data), evaluation);
}

void LiveSEPlayer::Play(int position, LiveSECategory category, Evaluation evaluation) {
  AudioPlayer& player = PlayerAt(position);
  player.SetCue(_seAcb[category], CueOf(evaluation));
  player.Start();
}

void LiveSEPlayer::PlayAhead(const Note& note, Evaluation expected, float delay) {
  if (const int index = AheadIndexOf(note); index >= 0) {
    // A sound that has begun keeps its record even when a miss is now expected, so that `Play`
    // finds it and adds no second sound.
    if (expected >= Evaluation::Miss && !HasBegun(_ahead[index].Sound)) _ahead.RemoveAt(index).Sound.Stop();
    return;
  }
  if (expected >= Evaluation::Miss) return;
  AudioPlayer& player = PlayerAt(note.Lane->SoundIndex);
  player.SetCue(_seAcb[CategoryOf(*note.Data)], CueOf(expected));
  // The address serves only to recognise the note again in `AheadIndexOf`.
  _ahead.Add({&note, CueOf(expected), player.StartIn(delay)});
}

void LiveSEPlayer::TakeBackAhead() {
  for (const Ahead& ahead : std::exchange(_ahead, {})) {
    // Sounds already begun are left to ring out, whereas `Reset` stops them too.
    if (!HasBegun(ahead.Sound)) ahead.Sound.Stop();
  }
}

int LiveSEPlayer::AheadIndexOf(const Note& note) const {
  return _ahead.FindIndex([&](const Ahead& ahead) { return ahead.Target == &note; });
}

AudioPlayer& LiveSEPlayer::PlayerAt(int position) const {
  return *_sePlayers[Option::Current()->IsStereo ? position : CenterPosition];
}

int LiveSEPlayer::CueOf(Evaluation evaluation) {
  // Evaluations that the player's option maps to one cue count as the same sound when `Play`
  // compares them.
  return ToInt(Option::Current()->ModifyEvaluation(evaluation, JustPerfectViewType::SEOff));
}

LiveSECategory LiveSEPlayer::CategoryOf(const NoteData& note) const {
  if (note.Type == NoteType::Tap1) return LiveSECategory::Tap1;
  if (note.GetGroup() == NoteGroup::Disc) return LiveSECategory::Scratch;
  // Without an end cue in the chosen sheet, the end of a hold falls through to `Tap2`.
  if (note.Type == NoteType::LongEnd && _hasLongEnd) return LiveSECategory::LongLoop;
  if (note.Type == NoteType::Slide && note.Direction != 0) return LiveSECategory::SliderFlick;
  return LiveSECategory::Tap2;
}

void LiveSEPlayer::PlayLoop() {
  // Only the first of overlapping holds starts the hum. With two holds the count goes 1, 2, and
  // the hum lasts until both are released.
  if (_loopSeCount++ == 0) _loopSe = _loopSePlayer->Start();
}

void LiveSEPlayer::StopLoop() {
  // A surplus call also ends in `Reset`, which puts the count back to 0; a negative count would
  // keep the next hold silent.
  if (--_loopSeCount <= 0) Reset();
}

void LiveSEPlayer::Reset() {
  _loopSeCount = 0;
  _loopSe.Stop();
  for (const Ahead& ahead : std::exchange(_ahead, {})) ahead.Sound.Stop();
}

}  // namespace Game
