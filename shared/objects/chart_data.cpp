/*
 * Checks and links a loaded chart's notes, fills in absent timing, and can turn the chart into one
 * without normal slides. OnAfterDeserialize has to come first: it gives each note its list index
 * as Id and joins the notes into the chains that the later steps follow. ToNormalChart then
 * changes the same note objects in place, pairing scratches into stops and keeping as taps just
 * the slides that KeepsSlide accepts. FillEmptyCommonData writes only to CommonData.
 */
#include "shared/objects/chart_data.h"

#include <cmath>

#include "engine/core/format.h"

namespace Shared {
namespace {

using Notes = Array<Ref<NoteData>>;

constexpr float DefaultFeverShare = 0.7f;
constexpr float FeverPrepareSeconds = 10;
constexpr float ClubItemTriggerSeconds = 20;
/// How far from the grid, in beats, a note still counts as on it.
constexpr float BeatTolerance = 0.02f;

void RefuseCycles(const Notes& notes) {
  // Each walk marks the notes that it passes; meeting its own mark again closes a cycle.
  auto marks = Array<int>::Repeat(-1, notes.Count());
  for (int start = 0; start < notes.Count(); ++start) {
    Ref<NoteData> note = notes[start];
    // A walk also stops at a note that an earlier walk marked, so no note is marked twice. For 3
    // to 5 to 3, the walk from 3 marks both and comes back to its own mark.
    for (; note && marks[note->Id] < 0; note = note->Next()) marks[note->Id] = start;
    if (note && marks[note->Id] == start) throw FormatError(Format("The chain of note {0} never ends.", note->Id));
  }
}

/// Turns a scratch and a like one right behind it into a stop.
void PairScratches(const Notes& notes, int position) {
  const Ref<NoteData>& first = notes[position];
  for (int i = position + 1; i < notes.Count() && notes[i]->Time - first->Time <= ChartData::SimpleModeTapInterval;
       ++i) {
    if (notes[i]->Type != first->Type) continue;
    // The new types keep the later note from being paired again and let ToNormalChart count the
    // pair as a hold.
    first->Type = NoteType::StopStart;
    notes[i]->Type = NoteType::StopEnd;
    first->SetNext(notes[i]);
    return;
  }
}

int HoldChange(NoteType type) {
  if (type == NoteType::StopStart || type == NoteType::LongStart) return 1;
  return type == NoteType::StopEnd || type == NoteType::LongEnd ? -1 : 0;
}

/// Whether the hand that would tap the slide is needed for another note just before (`step` -1) or after (1) it.
bool IsCrowded(const Notes& notes, int position, int step) {
  const NoteData& slide = *notes[position];
  for (int i = position + step; notes.HasIndex(i); i += step) {
    const NoteData& other = *notes[i];
    // Stopping here relies on the notes being in time order.
    if (std::abs(other.Time - slide.Time) > ChartData::SimpleModeSkipAreaInterval) break;
    if (other.IsNormalSlide()) continue;
    if ((slide.IsLeftArea() && other.IsLeftArea()) || (slide.IsRightArea() && other.IsRightArea())) return true;
  }
  return false;
}

bool IsParallel(const NoteData& slide, const Ref<NoteData>& other) {
  // 0LL widens the subtraction, so extreme lane ids cannot overflow an int.
  return other && other->Time == slide.Time && std::llabs(0LL + other->LaneId - slide.LaneId) < 2;
}

/// The bar halved for as long as the result stays playable.
float BeatLength(float barLength) {
  while (barLength >= ChartData::SimpleModeTapInterval && std::isfinite(barLength)) barLength /= 2;
  // Undoes the last halving: were the interval 0.2, a bar of 2 would shrink to 0.125 and 0.25
  // would be returned.
  return barLength * 2;
}

bool LengthIsOnBeat(const Array<float>& barLines, float time, float startTime) {
  if (time < 0) return false;
  for (int bar = 0; bar + 1 < barLines.Count(); ++bar) {
    if (time < barLines[bar] || time >= barLines[bar + 1]) continue;
    // Counts from the chain's start, but in beats of the bar that holds the note. With beats of
    // 0.25, a note 0.503 after the start is at 2.012 beats, within the tolerance.
    const double beats = (time - startTime) / BeatLength(barLines[bar + 1] - barLines[bar]);
    return std::abs(beats - std::nearbyint(beats)) < BeatTolerance;
  }
  return false;
}

Ref<NoteData> SearchStartingSlide(Ref<NoteData> note) {
  while (note->Prev()) note = note->Prev();
  return note;
}

/// Whether a held slide leaves room to be played as a tap.
bool KeepsSlide(const ChartData& chart, int position, bool isSideHeld) {
  const Notes& notes = chart.NoteDataList;
  const Ref<NoteData>& slide = notes[position];
  // A chain's first slide that changes lane is judged by its parallel neighbours alone, even on a
  // held side.
  if (!slide->Prev() && slide->Next()->LaneId != slide->LaneId) {
    return !IsParallel(*slide, notes.ElementAtOrDefault(position - 1)) &&
           !IsParallel(*slide, notes.ElementAtOrDefault(position + 1));
  }
  if (isSideHeld || IsCrowded(notes, position, -1) || IsCrowded(notes, position, 1)) return false;
  const bool isMiddle = slide->Prev() && slide->Next();
  return !isMiddle || LengthIsOnBeat(chart.BarLineList, slide->Time, SearchStartingSlide(slide)->Time);
}

}  // namespace

std::string ChartData::GetPath(int chartId) { return Format("ondemand/chart/chart_{0:D8}", chartId); }

// Charts whose ids differ only in the last digit share one path: 1234 gives chart_00001230.
std::string ChartData::GetCommonDataPath(int chartId) { return GetPath(chartId / 10 * 10); }

void ChartData::OnAfterDeserialize() {
  if (NoteDataList.IsAbsent() || NoteDataList.Contains(nullptr)) throw FormatError("The chart lacks its notes.");
  for (int i = 0; i < NoteDataList.Count(); ++i) {
    const Ref<NoteData>& note = NoteDataList[i];
    note->Id = i;
    if (note->NextId >= NoteDataList.Count()) throw FormatError(Format("Note {0} leads out of the chart.", i));
    // A NextId of 0 or less means no next note, so note 0 cannot follow another.
    if (note->NextId > 0) note->SetNext(NoteDataList[note->NextId]);
  }
  RefuseCycles(NoteDataList);
  for (const Ref<NoteData>& note : NoteDataList) {
    if (note->IsNormalSlide() && !note->Prev() && !note->Next()) {
      throw FormatError(Format("The slide {0} has no neighbour.", note->Id));
    }
  }
}

void ChartData::FillEmptyCommonData(std::optional<std::int64_t> songMilliseconds) {
  if (!CommonData) {
    CommonData = New<ChartCommonData>();
    CommonData->SDRhythmTimes = CommonData->SkillTimes = Array<float>::Empty();
  }
  ChartCommonData& common = *CommonData;
  if (common.AudienceData.IsAbsent()) common.AudienceData = {{BarLineList.FirstOrDefault(), 0}};
  if (common.FeverTime == 0) {
    if (!songMilliseconds) throw InvalidOperationError("The fever cannot be placed without the song's cue sheet.");
    // A song of 120000 ms gets its fever at 84 s, from which follow, where unset, preparation at
    // 74 s and club items at 84 s and 104 s.
    common.FeverTime = *songMilliseconds * 0.001f * DefaultFeverShare;
  }
  if (common.FeverPrepareTime == 0) common.FeverPrepareTime = common.FeverTime - FeverPrepareSeconds;
  if (common.ClubItemTriggers.IsAbsent()) {
    common.ClubItemTriggers = {common.FeverTime, common.FeverTime + ClubItemTriggerSeconds};
  }
}

void ChartData::ToNormalChart() {
  auto kept = Notes::Empty();
  int leftHolds = 0;
  int rightHolds = 0;
  for (int i = 0; i < NoteDataList.Count(); ++i) {
    const Ref<NoteData>& note = NoteDataList[i];
    if (note->IsScratch()) PairScratches(NoteDataList, i);
    // Counted after the pairing, so a stop made just now holds its side until its end note.
    if (note->IsLeftArea()) leftHolds += HoldChange(note->Type);
    if (note->IsRightArea()) rightHolds += HoldChange(note->Type);
    const bool isSideHeld = (leftHolds > 0 && note->IsLeftArea()) || (rightHolds > 0 && note->IsRightArea());
    if (!note->IsNormalSlide() || KeepsSlide(*this, i, isSideHeld)) kept.Add(note);
  }
  // Links are cut only now, because KeepsSlide reads Prev and Next while later slides are judged.
  for (const Ref<NoteData>& note : kept) {
    if (!note->IsNormalSlide()) continue;
    note->Type = NoteType::Tap2;
    note->SetNext(nullptr);
  }
  NoteDataList = std::move(kept);
}

}  // namespace Shared
