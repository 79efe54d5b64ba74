#pragma once

#include <vector>

#include "content/music/score/score.h"
#include "shared/objects/chart_data.h"

namespace Content {

inline constexpr int LeftDiscLane = 0;
inline constexpr int CenterLane = 3;
inline constexpr int RightDiscLane = 6;

enum class Hand { Left, Right };

inline Hand Other(Hand hand) { return hand == Hand::Left ? Hand::Right : Hand::Left; }

/// A note whose time is still a step of the score.
struct DraftNote {
  int Step = 0;
  int Lane = CenterLane;
  Shared::NoteType Type{};
  int Direction = 0;
  int EffectType = 0;
  float EffectParameter = 0;
};

/// What one hand does without letting go: a single note, or a whole hold or slide.
using Move = std::vector<DraftNote>;

/// A chart being written. It knows what each hand is doing, and refuses whatever two hands could not play.
class ChartDraft {
 public:
  /// A hand rests at least `handSeconds` between moves, and longer on its way to or from a disc or the slider.
  ChartDraft(const Score& score, double handSeconds) : _score(score), _handSeconds(handSeconds) {}

  bool TryAdd(Hand hand, Move move);
  /// Lets no further move touch these steps.
  void Reserve(int firstStep, int lastStep) { _reserved.emplace_back(firstStep, lastStep); }
  void SetScrollSpeed(int step, float speed) { _speeds.emplace_back(step, speed); }

  /// How many notes fall on a step, and the seconds from it to the nearest note on any other.
  int CountAt(int step) const;
  double GapAround(int step) const;

  Engine::Ref<Shared::ChartData> Finish() const;

 private:
  bool Collides(Hand hand, const Move& move, Hand otherHand, const Move& other) const;

  const Score& _score;
  double _handSeconds;
  std::vector<std::pair<Hand, Move>> _moves;
  std::vector<std::pair<int, int>> _reserved;
  std::vector<std::pair<int, float>> _speeds;
};

}  // namespace Content
