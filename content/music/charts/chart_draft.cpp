/*
 * Moves are gathered one at a time and turned into chart data at the end. TryAdd tests a new move
 * against the reserved step ranges and then against the moves already accepted, so what is
 * accepted first decides what can still fit. Finish flattens the moves into one sorted list of
 * notes, whose positions serve as the ids that link the notes of a hold or slide.
 */
#include "content/music/charts/chart_draft.h"

#include <algorithm>
#include <limits>

namespace Content {
namespace {

using Engine::New;
using Engine::Ref;
using Shared::NoteType;

/// The least time in which a hand gets from one control to another.
constexpr double ReachSeconds = 0.3;
constexpr int BothDiscs = 3;

bool IsOnDisc(const Move& move) { return move.front().Lane == LeftDiscLane || move.front().Lane == RightDiscLane; }
bool IsSlide(const Move& move) { return move.front().Type == NoteType::Slide; }

// The pair starts inside out, at 6 and 0, so that the first note sets both ends. A note's
// direction widens the span: lane 2 with direction -1 covers 1 to 2.
std::pair<int, int> LanesOf(const Move& move) {
  std::pair lanes{RightDiscLane, LeftDiscLane};
  for (const DraftNote& note : move) {
    lanes.first = std::min({lanes.first, note.Lane, note.Lane + note.Direction});
    lanes.second = std::max({lanes.second, note.Lane, note.Lane + note.Direction});
  }
  return lanes;
}

}  // namespace

bool ChartDraft::Collides(Hand hand, const Move& move, Hand otherHand, const Move& other) const {
  // Negative while the moves overlap, otherwise the rest between them: moves at 1.0 to 2.0 s and
  // 2.2 to 2.5 s give max(-1.5, 0.2) = 0.2. This relies on a move's notes being in time order.
  const double gap = std::max(_score.TimeOf(move.front().Step) - _score.TimeOf(other.back().Step),
                              _score.TimeOf(other.front().Step) - _score.TimeOf(move.back().Step));
  if (hand == otherHand) {
    const bool changesControl = IsOnDisc(move) != IsOnDisc(other) || IsSlide(move) || IsSlide(other);
    return gap < (changesControl ? std::max(ReachSeconds, _handSeconds) : _handSeconds);
  }
  if (IsSlide(move) && IsSlide(other)) return gap < ReachSeconds;
  const Move& left = hand == Hand::Left ? move : other;
  const Move& right = hand == Hand::Left ? other : move;
  // A touch within a lane of the slider could be taken for a grab at it.
  const int margin = IsSlide(move) || IsSlide(other) ? 1 : 0;
  // A left hand up to lane 2 and a right hand from lane 3 are clear of each other, but with one
  // slide among them the margin makes it 3 >= 3, and they meet.
  const bool handsMeet = !IsOnDisc(left) && !IsOnDisc(right) && LanesOf(left).second + margin >= LanesOf(right).first;
  return handsMeet && gap < ReachSeconds;
}

bool ChartDraft::TryAdd(Hand hand, Move move) {
  for (const auto& [first, last] : _reserved) {
    if (move.front().Step <= last && move.back().Step >= first) return false;
  }
  for (const auto& [otherHand, other] : _moves) {
    if (Collides(hand, move, otherHand, other)) return false;
  }
  _moves.emplace_back(hand, std::move(move));
  return true;
}

int ChartDraft::CountAt(int step) const {
  int count = 0;
  for (const auto& [hand, move] : _moves) count += static_cast<int>(std::ranges::count(move, step, &DraftNote::Step));
  return count;
}

double ChartDraft::GapAround(int step) const {
  double gap = std::numeric_limits<double>::infinity();
  for (const auto& [hand, move] : _moves) {
    for (const DraftNote& note : move) {
      if (note.Step != step) gap = std::min(gap, std::abs(_score.TimeOf(note.Step) - _score.TimeOf(step)));
    }
  }
  return gap;
}

Ref<Shared::ChartData> ChartDraft::Finish() const {
  const auto timeOf = [&](int step) { return static_cast<float>(_score.TimeOf(step)); };
  std::vector<const DraftNote*> notes;
  for (const auto& [hand, move] : _moves) {
    for (const DraftNote& note : move) notes.push_back(&note);
  }
  std::ranges::sort(notes, {}, [](const DraftNote* note) { return std::pair(note->Step, note->Lane); });
  const auto idOf = [&](const DraftNote& note) {
    // Compares addresses, so two notes on the same step and lane still get ids of their own.
    return static_cast<int>(std::ranges::find(notes, &note) - notes.begin());
  };

  const auto chart = New<Shared::ChartData>();
  for (const DraftNote* note : notes) {
    const auto data = New<Shared::NoteData>();
    data->LaneId = note->Lane;
    data->Type = note->Type;
    data->Time = timeOf(note->Step);
    data->Direction = note->Direction;
    data->EffectType = note->EffectType;
    data->EffectParameter = note->EffectParameter;
    chart->NoteDataList.Add(data);
  }
  for (const auto& [hand, move] : _moves) {
    for (size_t link = 1; link < move.size(); ++link)
      chart->NoteDataList[idOf(move[link - 1])]->NextId = idOf(move[link]);
  }
  // The last step is included, so a score of whole bars also gets a closing line.
  for (int step = 0; step <= _score.Steps(); step += StepsPerBar) chart->BarLineList.Add(timeOf(step));
  for (const auto& [step, speed] : _speeds) chart->SoflanDataList.Add({timeOf(step), speed, BothDiscs});
  chart->OnAfterDeserialize();
  return chart;
}

}  // namespace Content
