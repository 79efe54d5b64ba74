#include "shared/logic/tap_judgement.h"

#include <algorithm>
#include <cmath>

#include "shared/logic/evaluation.h"
#include "shared/services/tap_log.h"

namespace Shared {
namespace {

// The lanes' centres and touch ranges around them at the normal setting, which the live's lane layout also gives; the
// discs at either side take everything out to the edge.
struct LaneRange {
  float CenterX, MinX, MaxX;
};
constexpr LaneRange Lanes[TapJudgement::LaneCount] = {
    {0.1484f, -1, 0.075f},  {0.2656f, -0.075f, 0.1f}, {0.3828f, -0.1f, 0.1f}, {0.5f, -0.1f, 0.1f},
    {0.6172f, -0.1f, 0.1f}, {0.7344f, -0.1f, 0.075f}, {0.8516f, -0.075f, 1},
};

// A log's time is cut down to 4 ms, and a float's sum may round either way.
constexpr float TimeSlack = 0.0045f;
constexpr float ColumnWidth = 1.0f / 64;

/// The best that a touch so far from the note's time can have been judged: a scratch counts as just perfect wherever it
/// keeps the combo, a release as just perfect in place of perfect, and simple mode forgives a bad as a good.
int BestEvaluationAt(float gap, const TouchableNote& note, bool isSimple) {
  const auto& windows = TapJudgement::EvaluationTimes;
  int evaluation = 0;
  while (evaluation < 4 && gap > windows[evaluation] + TimeSlack) ++evaluation;
  const bool isScratch = note.Type == NoteType::ScratchLeft || note.Type == NoteType::ScratchRight;
  const bool isRelease = note.Type == NoteType::LongEnd || note.Type == NoteType::StopEnd;
  const auto perfect = ToInt(Evaluation::Perfect);
  const auto good = ToInt(Evaluation::Good);
  const auto bad = ToInt(Evaluation::Bad);
  if ((isScratch && evaluation <= good) || (isRelease && evaluation == perfect)) return ToInt(Evaluation::JustPerfect);
  return isSimple && evaluation == bad ? good : evaluation;
}

struct Entry {
  float Time;
  float Left;  // The touch lay between these.
  float Right;
};

Array<Entry> EntriesOf(const Bytes& log) {
  Array<Entry> entries;
  const Array<float> times = TapLog::Times(log);
  for (int i = 0; i < times.Count(); ++i) {
    const int at = i * TapLog::EntrySize;
    const int column = (log[at] & 3) << 4 | (log[at + 1] & 3) << 2 | (log[at + 2] & 3);
    entries.Add({times[i], column * ColumnWidth, (column + 1) * ColumnWidth});
  }
  return entries;
}

bool Reaches(const Entry& entry, int laneId) {
  if (laneId < 0 || laneId >= TapJudgement::LaneCount) return false;
  const TapJudgement::Reach reach = TapJudgement::ReachOf(laneId);
  return entry.Left <= reach.Right && reach.Left <= entry.Right;
}

/// Gives each entry a note of its own where it can, moving earlier choices aside when a later entry needs theirs.
class Matching {
 public:
  Matching(const Array<Entry>& entries, const Array<TouchableNote>& notes, bool isMirrored, bool isSimple) {
    _candidates.Resize(entries.Count());
    _bestEvaluations = Array<int>::Repeat(ToInt(Evaluation::Miss), entries.Count());
    // Both lists run in time order, so each entry looks only at the notes within the widest window around it.
    Array<int> byTime;
    for (int i = 0; i < notes.Count(); ++i) byTime.Add(i);
    byTime = byTime.OrderBy([&](int i) { return notes[i].Time; });
    const float window = TapJudgement::EvaluationTimes.back() + TimeSlack;
    int first = 0;
    for (int e = 0; e < entries.Count(); ++e) {
      while (first < byTime.Count() && notes[byTime[first]].Time < entries[e].Time - window) ++first;
      for (int i = first; i < byTime.Count() && notes[byTime[i]].Time <= entries[e].Time + window; ++i) {
        const TouchableNote& note = notes[byTime[i]];
        const int lane = isMirrored ? TapJudgement::LaneCount - 1 - note.LaneId : note.LaneId;
        if (!Reaches(entries[e], lane)) continue;
        _candidates[e].Add(byTime[i]);
        const int best = BestEvaluationAt(std::abs(note.Time - entries[e].Time), note, isSimple);
        _bestEvaluations[e] = std::min(_bestEvaluations[e], best);
      }
    }
    _owner = Array<int>::Repeat(-1, notes.Count());
  }

  bool MatchesEvery() {
    for (int e = 0; e < _candidates.Count(); ++e) {
      _seen = Array<bool>::Repeat(false, _owner.Count());
      if (!Augment(e)) return false;
    }
    return true;
  }

  /// The best that each entry can have been judged, by the notes that it reached.
  const Array<int>& BestEvaluations() const { return _bestEvaluations; }

 private:
  bool Augment(int entry) {
    for (const int note : _candidates[entry]) {
      if (std::exchange(_seen[note], true)) continue;
      if (_owner[note] < 0 || Augment(_owner[note])) {
        _owner[note] = entry;
        return true;
      }
    }
    return false;
  }

  Array<Array<int>> _candidates;
  Array<int> _bestEvaluations;
  Array<int> _owner;
  Array<bool> _seen;
};

/// No entry can have been judged better than the notes that it reached allow, so at least as many notes must be
/// counted at each evaluation or worse as there are entries that could be judged no better.
bool FitsTheCounts(const Array<int>& bestEvaluations, const Array<int>& counts) {
  std::array<int, 5> atLeast{};
  for (const int evaluation : bestEvaluations) {
    for (int k = 0; k <= std::min(evaluation, 4); ++k) ++atLeast[k];
  }
  for (int k = 0; k < 5; ++k) {
    int counted = 0;
    for (int worse = k; worse < 5 && worse < counts.Count(); ++worse) counted += counts[worse];
    if (atLeast[k] > counted) return false;
  }
  return true;
}

}  // namespace

TapJudgement::Reach TapJudgement::ReachOf(int laneId) {
  const LaneRange& lane = Lanes[laneId];
  return {lane.CenterX + lane.MinX * WidestEvaluationRange, lane.CenterX + lane.MaxX * WidestEvaluationRange};
}

bool TapJudgement::Supports(const Bytes& log, const Array<TouchableNote>& notes, const Array<int>& counts,
                            bool isSimple) {
  if (log.Count() % TapLog::EntrySize != 0) return false;
  const Array<Entry> entries = EntriesOf(log);
  for (const bool isMirrored : {false, true}) {
    Matching matching(entries, notes, isMirrored, isSimple);
    if (matching.MatchesEvery() && FitsTheCounts(matching.BestEvaluations(), counts)) return true;
  }
  return false;
}

}  // namespace Shared
