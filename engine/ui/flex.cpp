/*
 * Sizes and places items along one axis, with plain numbers only. PreferredLength tells how long
 * the row would like to be. Distribute takes the length it really gets, shrinks or grows the items
 * through FillToLevel, then turns what is left into starting positions. Limits outrank the room,
 * so items may still overflow it or leave some empty.
 */
#include "engine/ui/flex.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float Tolerance = 0.01f;

// Min wins if it is greater than Max.
float Limit(const FlexItem& item, float size) { return std::max(item.Min, std::min(size, item.Max)); }

float Gaps(size_t count, float gap) { return count > 1 ? gap * static_cast<float>(count - 1) : 0; }

/// Gives every item `sizeAt(item, level)` for the level at which the sizes fill `room`, or come closest. Sizes are
/// piecewise linear in the level, so bisection finds the piece and one interpolation the exact level.
template <class SizeAt>
void FillToLevel(std::span<FlexItem> items, float room, float highestLevel, SizeAt sizeAt) {
  const auto apply = [&](float level) {
    float total = 0;
    for (FlexItem& item : items) total += item.Size = sizeAt(item, level);
    return total;
  };
  float low = 0;
  float high = highestLevel;
  float lowTotal = apply(low);
  // Even the lowest level fills the room; the items keep the sizes that apply has just written.
  if (lowTotal >= room) return;
  float highTotal = apply(high);
  if (highTotal <= room) return;
  for (int step = 0; step < 10; ++step) {
    const float middle = (low + high) / 2;
    const float total = apply(middle);
    (total > room ? high : low) = middle;
    (total > room ? highTotal : lowTotal) = total;
  }
  // Ten halvings leave 1/1024 of the range. The low total is at most the room and the high one
  // above it, so the divisor is positive.
  apply(low + (high - low) * (room - lowTotal) / (highTotal - lowTotal));
}

}  // namespace

float PreferredLength(std::span<const FlexItem> items, float gap) {
  float level = 0;
  for (const FlexItem& item : items) {
    // Finds the level at which no growing item falls short of its preferred size. Preferred 100
    // with grow 1 and 60 with grow 2 need levels 100 and 30; at 100 they take 100 and 200.
    if (item.Grow > 0) level = std::max(level, Limit(item, item.Preferred) / item.Grow);
  }
  float length = Gaps(items.size(), gap);
  for (const FlexItem& item : items) length += Limit(item, item.Grow > 0 ? level * item.Grow : item.Preferred);
  return length;
}

void Distribute(std::span<FlexItem> items, float length, float gap, Justify justify) {
  if (items.empty()) return;
  const float room = length - Gaps(items.size(), gap);

  float claimed = 0;
  float leastGrow = 0;
  float longest = 0;
  for (FlexItem& item : items) {
    claimed += item.Size = Limit(item, item.Grow > 0 ? 0 : item.Preferred);
    longest = std::max(longest, item.Size);
    if (item.Grow > 0) leastGrow = leastGrow > 0 ? std::min(leastGrow, item.Grow) : item.Grow;
  }
  if (claimed > room + Tolerance) {
    // A common cap trims the longest items first: 100, 60 and 40 in a room of 150 become 55, 55
    // and 40. Growing items fall to their minimum.
    FillToLevel(items, room, longest, [](const FlexItem& item, float cap) {
      if (item.Grow > 0) return item.Min;
      return Limit(item, item.Shrinks ? std::min(item.Preferred, cap) : item.Preferred);
    });
  } else if (leastGrow > 0) {
    // The top level is where the least growing item would fill the room alone. Grows of 1 and 2 in
    // a room of 300 settle at 100 and 200.
    FillToLevel(items, room, room / leastGrow, [](const FlexItem& item, float share) {
      return Limit(item, item.Grow > 0 ? share * item.Grow : item.Preferred);
    });
  }

  float spare = room;
  for (const FlexItem& item : items) spare -= item.Size;
  const auto count = static_cast<float>(items.size());
  float position = 0;
  // Spare may be negative; centred items then stick out equally at both ends.
  if (justify == Justify::Center) position = spare / 2;
  if (justify == Justify::End) position = spare;
  if (justify == Justify::Between && spare > 0 && count > 1) gap += spare / (count - 1);
  if (justify == Justify::Around && spare > 0) {
    // With 60 to spare and three items, 10 goes before the first, 20 between neighbours and 10
    // after the last.
    position = spare / count / 2;
    gap += spare / count;
  }
  for (FlexItem& item : items) {
    item.Start = position;
    position += item.Size + gap;
  }
}

}  // namespace Engine
