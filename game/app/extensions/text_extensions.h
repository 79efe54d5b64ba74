#pragma once

#include "engine/async/task.h"
#include "game/prelude.h"

namespace Game {

// Numbers and texts that appear on a text.

/// With `addPlus`, zero and above get a plus sign.
void SetInt(const Ref<Text>& text, int64_t number, bool addPlus = false);
/// The text's sprite 0, then the amount with separators.
void SetCoinAmountWithIcon(const Ref<Text>& text, int64_t amount);
/// Types the text out, a character each `interval` seconds. When cancelled, what has appeared stays.
Task<> PlaySimpleShowWithIntervalTimeAsync(Ref<Text> text, float interval, std::optional<int> count = {},
                                           CancellationToken token = {});
Task<> PlaySimpleShowWithTotalTimeAsync(Ref<Text> text, float seconds, std::optional<int> count = {},
                                        CancellationToken token = {});

struct CountUp {
  int64_t Start = 0;
  float Duration = 0.3f;
  /// Pads with zeros.
  int MinDigits = 0;
  std::string Prefix;
  std::string Postfix;
  bool HasSound = true;
};
/// Counts up to exactly `target` while the text swells and settles.
Task<> PlayRaiseDurationTimeAsync(Ref<Text> text, int64_t target, CountUp options = {});

}  // namespace Game
