#include "content/music/charts/chart_composer.h"

#include <algorithm>
#include <bit>

#include "content/music/charts/chart_draft.h"
#include "content/music/score/arrangement.h"

namespace Content {
namespace {

using Shared::ChartDifficulty;
using Shared::NoteType;

/// What a difficulty asks of the player. Times are seconds.
struct Demands {
  /// The least time between two notes, and between two moves of one hand.
  double NoteGap;
  double HandGap;
  /// Notes fall on multiples of this many steps.
  int Grid;
  /// The drums that fill the melody's gaps, outside and inside choruses.
  std::vector<const char*> LightDrums;
  std::vector<const char*> FullDrums;
  /// A chorus's drums may join a melody note on multiples of this many steps.
  int PairGrid;
};

const std::array<Demands, 4> DemandsByDifficulty{{
    {0.64, 0.6, 4, {}, {}, 4 * StepsPerBar},
    {0.33, 0.34, 2, {}, {"kick"}, StepsPerBar},
    {0.165, 0.26, 1, {"kick"}, {"snare", "kick"}, 2 * StepsPerBeat},
    {0.095, 0.165, 1, {"snare", "kick", "toms", "bass"}, {"snare", "kick", "toms", "bass", "hat"}, StepsPerBeat},
}};

// Entries of the live's table of song effects.
constexpr int LowPassEffect = 1;
constexpr int HighPassEffect = 2;
constexpr int GateEffect = 11;

/// The player gets this long to settle before the first note.
constexpr int LeadInSteps = 2 * StepsPerBar;
constexpr double ShortestHoldSeconds = 0.55;
/// Melody notes closer than this go to alternate hands.
constexpr double AlternationSeconds = 0.3;

int LaneOf(Hand hand, int lanesFromCenter) { return CenterLane + (hand == Hand::Left ? -1 : 1) * lanesFromCenter; }
int DiscOf(Hand hand) { return hand == Hand::Left ? LeftDiscLane : RightDiscLane; }
Hand HandOfTurn(int turn) { return turn % 2 == 0 ? Hand::Right : Hand::Left; }

/// Lays the set pieces first, then the melody, then drums where a hand is still free.
class Composer {
 public:
  Composer(const Score& score, ChartDifficulty difficulty, bool scrollTricks)
      : _score(score),
        _difficulty(difficulty),
        _demands(DemandsByDifficulty.at(static_cast<size_t>(difficulty) - 1)),
        _scrollTricks(scrollTricks),
        _parts(Arrange(score)),
        _draft(score, _demands.HandGap) {}

  Engine::Ref<Shared::ChartData> Run() {
    _draft.Reserve(0, LeadInSteps - 1);
    for (const Section& section : _score.Sections) {
      if (section.Role == Role::Build) AddBuild(section);
      if (section.Role == Role::Break) AddBreak(section);
      if (section.Role == Role::Outro) ScratchBoth(section.LastBar());
    }
    AddCymbals();
    for (const Section& section : _score.Sections) {
      if (section.Role == Role::Chorus && IsAtLeast(ChartDifficulty::Hard)) AddFlicks(section);
    }
    for (const Section& section : _score.Sections) AddMelody(section);
    for (const Section& section : _score.Sections) AddDrums(section);
    return _draft.Finish();
  }

 private:
  bool IsAtLeast(ChartDifficulty difficulty) const { return _difficulty >= difficulty; }
  double SecondsBetween(int first, int second) const { return std::abs(_score.TimeOf(second) - _score.TimeOf(first)); }

  /// An easy chart opens with plain taps, and brings in the other notes one kind at a time.
  bool IsWarmUp(int step) const {
    return _difficulty == ChartDifficulty::Easy && step < _score.First(Role::Verse).Start + 3 * StepsPerBar;
  }

  bool Scratch(Hand hand, int step) {
    const NoteType type = hand == Hand::Left ? NoteType::ScratchLeft : NoteType::ScratchRight;
    return _draft.TryAdd(hand, {{step, DiscOf(hand), type}});
  }

  void ScratchBoth(int step) {
    for (const Hand hand : {Hand::Left, Hand::Right}) Scratch(hand, step);
  }

  /// The melody between two steps, thinned so that notes on strong beats and long notes survive.
  std::vector<Tone> PickMelody(int first, int end, double gap) const {
    std::vector<Tone> candidates;
    std::ranges::copy_if(_score.Melody, std::back_inserter(candidates), [&](const Tone& tone) {
      return tone.Step >= first && tone.Step < end && tone.Step % _demands.Grid == 0;
    });
    std::ranges::sort(candidates, {}, [](const Tone& tone) {
      return std::pair(-2 * std::countr_zero(static_cast<unsigned>(tone.Step | StepsPerBar)) - tone.Length, tone.Step);
    });
    std::vector<Tone> picked;
    for (const Tone& tone : candidates) {
      const auto crowds = [&](const Tone& other) { return SecondsBetween(tone.Step, other.Step) < gap; };
      if (std::ranges::none_of(picked, crowds)) picked.push_back(tone);
    }
    std::ranges::sort(picked, {}, &Tone::Step);
    return picked;
  }

  /// The lane of a key among a section's keys: low notes lie left, and repeats of a section are mirrored.
  int LaneOfKey(int key, const Section& section) const {
    int lower = 0, others = 0;
    for (const Tone& tone : _score.Melody) {
      if (tone.Step < section.Start || tone.Step >= section.End) continue;
      lower += tone.Key < key ? 2 : tone.Key == key;
      others += 2;
    }
    const int lane = 1 + lower * 5 / others;
    return section.Repeat % 2 == 0 ? lane : RightDiscLane - lane;
  }

  /// A riser swept with the slider, then a disc held through the band's silence.
  void AddBuild(const Section& section) {
    const Hand hand = HandOfTurn(section.Repeat);
    const int stop = section.LastBar();
    if (IsAtLeast(ChartDifficulty::Normal)) {
      const int stride = IsAtLeast(ChartDifficulty::Hard) ? StepsPerBeat : 2 * StepsPerBeat;
      Move sweep;
      for (int step = 0; step < StepsPerBar; step += stride) {
        sweep.push_back({stop - StepsPerBar + step, LaneOf(hand, step / stride % 2 * 2), NoteType::Slide, 0,
                         HighPassEffect, 0.6f * step / StepsPerBar});
      }
      _draft.TryAdd(hand, sweep);
    }
    const int release = stop + (IsAtLeast(ChartDifficulty::Hard) ? 3 * StepsPerBeat : BuildResumeStep);
    for (const Hand holder : {Other(hand), hand}) {
      _draft.TryAdd(holder,
                    {{stop, DiscOf(holder), NoteType::StopStart}, {release, DiscOf(holder), NoteType::StopEnd}});
      if (!IsAtLeast(ChartDifficulty::Hard)) break;
    }
    _draft.Reserve(stop, section.End - 1);
    if (_scrollTricks && IsAtLeast(ChartDifficulty::Hard)) {
      _draft.SetScrollSpeed(stop, 0);
      _draft.SetScrollSpeed(stop + BuildResumeStep, 1);
    }
  }

  /// The slider traces the riff, and the break ends on the DJ's scratches.
  void AddBreak(const Section& section) {
    const Hand hand = HandOfTurn(section.Repeat + 1);
    const int effect = IsAtLeast(ChartDifficulty::Expert) ? GateEffect : LowPassEffect;
    Move slide;
    for (const Tone& tone : PickMelody(section.Start, section.LastBar() + 1, std::max(0.3, _demands.NoteGap))) {
      const int lane = LaneOfKey(tone.Key, section);
      const int from = slide.empty() ? lane : slide.back().Lane;
      const int reach = IsAtLeast(ChartDifficulty::Hard) ? 3 : 2;
      slide.push_back({tone.Step, std::clamp(lane, from - reach, from + reach), NoteType::Slide, 0, effect,
                       effect == GateEffect ? 0.5f : 0.5f + 0.1f * lane});
    }
    if (slide.size() > 1) _draft.TryAdd(hand, slide);
    for (const Tone& snare : _parts["snare"]) {
      const int grid = IsAtLeast(ChartDifficulty::Expert) ? StepsPerBeat : 3 * StepsPerBeat;
      const bool isInBreak = snare.Step >= section.Start && snare.Step < section.LastBar();
      if (IsAtLeast(ChartDifficulty::Hard) && isInBreak && snare.Step % StepsPerBar % grid == 0) {
        Scratch(Other(hand), snare.Step);
      }
    }

    const int first = section.LastBar() + BreakScratchSteps[0];
    const int second = section.LastBar() + BreakScratchSteps[1];
    Scratch(Other(hand), first);
    if (IsAtLeast(ChartDifficulty::Normal)) Scratch(hand, second);
    _draft.Reserve(section.LastBar() + 1, section.End - 1);
    if (_scrollTricks && IsAtLeast(ChartDifficulty::Expert)) {
      // One step back and three forward at five thirds: the lanes are where they belong for the second scratch.
      _draft.SetScrollSpeed(first, -1);
      _draft.SetScrollSpeed(first + 1, 5.0f / 3);
      _draft.SetScrollSpeed(second, 1);
    }
  }

  void AddCymbals() {
    int turn = 0;
    for (const Tone& cymbal : _parts["cymbal"]) {
      const Section& section = _score.SectionAt(cymbal.Step);
      if (IsWarmUp(cymbal.Step) || _draft.GapAround(cymbal.Step) < _demands.NoteGap) continue;
      if (section.Role == Role::Chorus && cymbal.Step == section.Start && IsAtLeast(ChartDifficulty::Normal)) {
        ScratchBoth(cymbal.Step);
      } else if (_draft.CountAt(cymbal.Step) == 0 || IsAtLeast(ChartDifficulty::Hard)) {
        const Hand hand = HandOfTurn(turn++);
        if (!Scratch(hand, cymbal.Step)) Scratch(Other(hand), cymbal.Step);
      }
    }
  }

  /// The long note that ends a chorus is held on the slider and thrown off with a flick.
  void AddFlicks(const Section& section) {
    const Hand hand = HandOfTurn(section.Repeat);
    const int outwards = LaneOf(hand, 2) - CenterLane;
    const int bar = section.LastBar();
    Move slide{{bar, CenterLane, NoteType::Slide}};
    if (IsAtLeast(ChartDifficulty::Expert)) {
      slide.push_back({bar + StepsPerBeat, CenterLane, NoteType::Slide, outwards});
      slide.push_back({bar + 2 * StepsPerBeat, LaneOf(hand, 2), NoteType::Slide, -outwards});
    } else {
      slide.push_back({bar + 2 * StepsPerBeat, CenterLane, NoteType::Slide, outwards});
    }
    _draft.TryAdd(hand, slide);
  }

  /// A hold where the note is long enough, else a tap.
  Move MoveFor(const Tone& tone, int lane, bool mayHold) const {
    const int end = tone.Step + (tone.Length - 1) / 2 * 2 / _demands.Grid * _demands.Grid;
    if (!mayHold || SecondsBetween(tone.Step, tone.Step + tone.Length) < ShortestHoldSeconds ||
        end < tone.Step + StepsPerBeat) {
      return {{tone.Step, lane, tone.Step % StepsPerBeat == 0 ? NoteType::Tap1 : NoteType::Tap2}};
    }
    Move hold{{tone.Step, lane, NoteType::LongStart}};
    for (int step = tone.Step + StepsPerBeat; step < end && IsAtLeast(ChartDifficulty::Hard); step += StepsPerBeat) {
      hold.push_back({step, lane, NoteType::LongMiddle});
    }
    hold.push_back({end, lane, NoteType::LongEnd});
    return hold;
  }

  /// Tries the lane nearest to the wanted one on the hand's own side, then those further out.
  bool Play(Hand hand, const Tone& tone, int wantedLane) {
    const int wantedDistance = std::max(0, (wantedLane - CenterLane) * (hand == Hand::Left ? -1 : 1));
    for (const bool mayHold : {!IsWarmUp(tone.Step), false}) {
      for (int distance = wantedDistance; distance <= 2; ++distance) {
        if (_draft.TryAdd(hand, MoveFor(tone, LaneOf(hand, distance), mayHold))) return true;
      }
    }
    return false;
  }

  void AddMelody(const Section& section) {
    if (section.Role == Role::Break) return;
    Hand lastHand = Hand::Left;
    int lastStep = -StepsPerBar;
    for (const Tone& tone : PickMelody(section.Start, section.End, _demands.NoteGap)) {
      if (_draft.CountAt(tone.Step) > (IsAtLeast(ChartDifficulty::Hard) ? 1 : 0)) continue;
      if (_draft.GapAround(tone.Step) < std::min(_demands.NoteGap, AlternationSeconds)) continue;
      const int lane = LaneOfKey(tone.Key, section);
      const bool alternates = lane == CenterLane || SecondsBetween(lastStep, tone.Step) < AlternationSeconds;
      const Hand hand = alternates ? Other(lastHand) : lane < CenterLane ? Hand::Left : Hand::Right;
      for (const Hand player : {hand, Other(hand)}) {
        if (!Play(player, tone, lane)) continue;
        lastHand = player;
        lastStep = tone.Step;
        break;
      }
    }
  }

  void AddDrums(const Section& section) {
    if (section.Role == Role::Break) return;
    const bool isFull = section.Role == Role::Chorus || section.Role == Role::Outro;
    const int pairGrid = _demands.PairGrid * (isFull ? 1 : 4);
    for (const std::string_view part : isFull ? _demands.FullDrums : _demands.LightDrums) {
      const bool mayRunFast = part == "toms" || part == "snare";
      int turn = 0;
      for (const Tone& hit : _parts[std::string(part)]) {
        if (hit.Step < section.Start || hit.Step >= section.End) continue;
        if (hit.Step % std::max(_demands.Grid, mayRunFast ? 1 : 2) != 0) continue;
        if (_draft.GapAround(hit.Step) < _demands.NoteGap) continue;
        if (_draft.CountAt(hit.Step) > (hit.Step % pairGrid == 0 ? 1 : 0)) continue;
        const Hand hand = HandOfTurn(turn++);
        const int distance = part == "kick" ? 2 : 1;
        const Tone tap{hit.Step};
        if (!Play(hand, tap, LaneOf(hand, distance))) Play(Other(hand), tap, LaneOf(Other(hand), distance));
      }
    }
  }

  const Score& _score;
  ChartDifficulty _difficulty;
  const Demands& _demands;
  bool _scrollTricks;
  Arrangement _parts;
  ChartDraft _draft;
};

/// The crowd's animation times ten, plus one for bright lights.
int AudienceOf(Role role) {
  switch (role) {
    case Role::Intro: return 0;
    case Role::Verse:
    case Role::Break: return 10;
    case Role::Build: return 11;
    default: return 21;
  }
}

}  // namespace

Engine::Ref<Shared::ChartData> ComposeChart(const Score& score, ChartDifficulty difficulty, bool scrollTricks) {
  return Composer(score, difficulty, scrollTricks).Run();
}

Engine::Ref<Shared::ChartCommonData> ComposeCommonData(const Score& score) {
  constexpr int SkillCount = 5;
  constexpr float FeverPreparationSeconds = 10;
  const auto timeOf = [&](int step) { return static_cast<float>(score.TimeOf(step)); };
  const auto common = Engine::New<Shared::ChartCommonData>();

  // The last skill fires with the fever, at the start of the last chorus; the others divide the way there.
  const int firstBar = score.First(Role::Verse).Start / StepsPerBar;
  const int feverBar = score.Last(Role::Chorus).Start / StepsPerBar;
  for (int skill = 0; skill < SkillCount; ++skill) {
    common->SkillTimes.Add(timeOf((firstBar + (feverBar - firstBar) * skill / (SkillCount - 1)) * StepsPerBar));
  }
  common->FeverTime = timeOf(feverBar * StepsPerBar);
  common->FeverPrepareTime = common->FeverTime - FeverPreparationSeconds;

  for (const Section& section : score.Sections) {
    common->AudienceData.Add({timeOf(section.Start), AudienceOf(section.Role)});
    // Each trigger switches the effects on or off.
    if (section.Role == Role::Chorus) common->ClubItemTriggers.AddRange({timeOf(section.Start), timeOf(section.End)});
    const int stride = section.Role == Role::Chorus ? StepsPerBeat : 2 * StepsPerBeat;
    for (int step = section.Start; step < section.End; step += stride) common->SDRhythmTimes.Add(timeOf(step));
  }
  return common;
}

}  // namespace Content
