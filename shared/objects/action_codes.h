#pragma once

#include <cstdint>

#include "engine/async/task.h"
#include "shared/enums/music_enums.h"
#include "shared/objects/tutorial_phase.h"

namespace Shared {

/// Packs a tutorial step into the id of an `ActionLogType::TutorialActions` entry.
class TutorialActionId {
 public:
  static constexpr int ActionTypeDigit = 100'000'000;

  static constexpr std::int64_t Create(TutorialActionType actionType, int property) {
    return std::int64_t{ActionTypeDigit} * ToInt(actionType) + property;
  }
  static Task<> SendTutorialActionAsync(TutorialActionType actionType, int property = 0);
};

/// Packs song recommendations into the ids of action log entries.
class RecommendMusicAction {
 public:
  static constexpr int RecommendReasonDigit = 1'000'000;
  static constexpr int SelectDifficultyDigit = 10'000;
  static constexpr int IsSkipRecommendDigit = 100;

  /// The id of an `ActionLogType::UseRecommendMusic` entry.
  static constexpr std::int64_t Create(int reasonId, ChartDifficulty difficulty, bool isSkipRecommend, bool isMulti) {
    return std::int64_t{RecommendReasonDigit} * reasonId + SelectDifficultyDigit * ToInt(difficulty) +
           (isSkipRecommend ? IsSkipRecommendDigit : 0) + (isMulti ? 1 : 0);
  }

  /// Three decimal digits for each reason, the first reason highest.
  static std::int64_t ReasonListToNumber(const Array<int>& reasonIds) {
    std::uint64_t number = 0;
    for (const int id : reasonIds) number = number * ReasonRange + id;
    return static_cast<std::int64_t>(number);
  }

  static Array<int> NumberToReasonList(std::int64_t number) {
    Array<int> reasonIds;
    do {
      reasonIds.Insert(0, static_cast<int>(number % ReasonRange));
      number /= ReasonRange;
    } while (number != 0);
    return reasonIds;
  }

 private:
  static constexpr int ReasonRange = 1000;
};

}  // namespace Shared
