/*
 * Draws a lock of hair by sampling lines that run beside its spine. CenterAt and WidthAt give the
 * middle and the breadth at a fraction of the length, 0 at the root and 1 at the tip, and Trace
 * turns them into points. Outline and Streak join a trace one way to a trace back, which makes a
 * closed shape. The helpers index the lists unchecked, so Draw tests their sizes first.
 */
#include "content/cast/drawing/hair_lock.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "content/cast/drawing/palette.h"
#include "content/generator/recipe.h"
#include "engine/math/vector.h"

namespace Content {
namespace {

using Engine::Vector2;

constexpr std::size_t NumbersPerCurve = 6;
constexpr int StepsPerCurve = 22;
constexpr float HalfTurn = 3.14159265F;

// The division drops the two numbers of the start point: 14 numbers make 2 curves.
std::size_t CurveCount(const HairLock& lock) { return lock.Spine.size() / NumbersPerCurve; }

Vector2 CenterAt(const HairLock& lock, float along) {
  // Trace looks slightly past both ends, hence the clamp. With two curves, 0.75 gives position
  // 1.5, halfway along curve 1. At the tip, position 2 has no curve of its own and becomes the end
  // of curve 1.
  const float position = std::clamp(along, 0.F, 1.F) * static_cast<float>(CurveCount(lock));
  const std::size_t curve = std::min(static_cast<std::size_t>(position), CurveCount(lock) - 1);
  const float done = position - static_cast<float>(curve);
  const float left = 1 - done;
  const auto point = [&](std::size_t index) {
    // Curves share their end points: curve 1 starts at number 6, the last point of curve 0.
    return Vector2{lock.Spine[curve * NumbersPerCurve + index * 2],
                   lock.Spine[curve * NumbersPerCurve + index * 2 + 1]};
  };
  return point(0) * (left * left * left) + point(1) * (3 * left * left * done) + point(2) * (3 * left * done * done) +
         point(3) * (done * done * done);
}

/// A Catmull-Rom curve through the widths.
float WidthAt(const HairLock& lock, float along) {
  const int last = static_cast<int>(lock.Widths.size()) - 1;
  const float position = along * static_cast<float>(last);
  const int index = std::min(static_cast<int>(position), last - 1);
  const float done = position - static_cast<float>(index);
  const auto width = [&](int offset) { return lock.Widths[static_cast<std::size_t>(index + offset)]; };
  const float rise = width(1) - width(0);
  // The first and last widths lack a neighbour on one side, so the slope there is guessed from the
  // nearest step.
  const float slopeIn = index > 0 ? (width(1) - width(-1)) / 2 : rise * 1.3F;
  const float slopeOut = index + 1 < last ? (width(2) - width(0)) / 2 : rise * 1.3F;
  return width(0) +
         done * (slopeIn + done * (3 * rise - 2 * slopeIn - slopeOut + done * (slopeIn + slopeOut - 2 * rise)));
}

/// The points of a line along the lock. `across` gives its place, from -1 to 1, for each fraction of its own length.
std::string Trace(const HairLock& lock, float from, float to, const std::function<float(float)>& across) {
  const int steps = StepsPerCurve * static_cast<int>(CurveCount(lock));
  std::string points;
  for (int step = 0; step <= steps; ++step) {
    const float done = static_cast<float>(step) / static_cast<float>(steps);
    const float along = std::lerp(from, to, done);
    // The direction is taken from two points close by. Its length is not 1, so `reach` divides by
    // it.
    const Vector2 heading = CenterAt(lock, along + 0.01F) - CenterAt(lock, along - 0.01F);
    const float reach = across(done) * WidthAt(lock, along) / 2 / std::hypot(heading.x, heading.y);
    // The heading turned by a quarter: for a lock hanging straight down, 1 is the right edge and
    // -1 the left.
    const Vector2 point = CenterAt(lock, along) + Vector2{heading.y, -heading.x} * reach;
    points += fmt::format("{:.1f},{:.1f} ", point.x, point.y);
  }
  return points;
}

std::string Outline(const HairLock& lock, float from) {
  // Down one edge and back up the other, without closing the path, so a stroke leaves the root
  // open.
  return Trace(lock, from, 1, [](float) { return -1.F; }) + Trace(lock, 1, from, [](float) { return 1.F; });
}

/// A streak that is pointed at both ends.
std::string Streak(const HairLock& lock, float from, float to, float place, float breadth, const std::string& color,
                   float opacity) {
  const auto side = [&](float sign) {
    // The sine is 0 at both ends, where the two sides meet, and 1 halfway.
    return [=](float done) { return place + sign * breadth * std::sin(done * HalfTurn); };
  };
  return fmt::format(R"(<path d="M{}{}" fill="{}" fill-opacity="{}"/>)", Trace(lock, from, to, side(-1)),
                     Trace(lock, to, from, side(1)), color, opacity);
}

}  // namespace

std::string HairLock::Draw(const Palette& palette, float lineWidth) const {
  if (Spine.size() < 8 || Spine.size() % NumbersPerCurve != 2 || Widths.size() < 2) {
    throw ContentError("a lock needs a start point, whole cubic curves and at least two widths");
  }
  const std::string line = fmt::format(R"(stroke="{}" stroke-width="{}")", palette.Get("hairLine"), lineWidth * 0.8F);
  // A silhouette needs no shading, and its outline closes at the root.
  if (palette.IsFlat())
    return fmt::format(R"(<path d="M{}Z" fill="{}" {}/>)", Outline(*this, 0), palette.Get("hair"), line);

  std::string svg = fmt::format(R"svg(<path d="M{}" fill="url(#{}{})"/>)svg", Outline(*this, 0), palette.Get("id"),
                                IsBehind ? "hairBehind" : "hair");
  // Shades the side at 1. The inner line starts at -0.1 at the tip and reaches 1 at a fifth of the
  // length, where the shade runs out.
  svg +=
      fmt::format(R"(<path d="M{}{}" fill="{}" fill-opacity=".3"/>)", Trace(*this, 0.2F, 1, [](float) { return 1.F; }),
                  Trace(*this, 1, 0.2F, [](float done) { return done * done * 1.1F - 0.1F; }), palette.Get("hairDeep"));
  svg += Streak(*this, 0.45F, 0.94F, -0.25F, 0.045F, palette.Get("hairDeep"), 0.6F);
  if (ShineAt > 0) {
    svg += Streak(*this, ShineAt - 0.09F, ShineAt + 0.1F, -0.42F, 0.17F, palette.Get("hairLight"), 0.9F);
    svg += Streak(*this, ShineAt - 0.05F, ShineAt + 0.07F, 0.05F, 0.1F, palette.Get("hairLight"), 0.8F);
  }
  // The line comes last, so that no shading covers it.
  return svg + fmt::format(R"(<path d="M{}" fill="none" {}/>)", Outline(*this, OutlineFrom), line);
}

}  // namespace Content
