/*
 * Checks rotations, matrices and colour texts against values worked out by hand. Results in
 * floating point are compared by distance with a small tolerance, and colours by their exact text.
 */
#include <gtest/gtest.h>

#include "engine/math/color.h"
#include "engine/math/matrix.h"

namespace Engine {
namespace {

TEST(Math, RotationsTurnLeftHandedAndReadBackFrom0To360) {
  EXPECT_LT(Distance(Quaternion::Euler(0, 0, 90) * Vector3::Right, Vector3::Up), 1e-5f);
  EXPECT_LT(Distance(Quaternion::Euler(0, 90, 0) * Vector3::Forward, Vector3::Right), 1e-5f);
  // The direction has length 5, so the result must be scaled to length 1: 3 / 5 = 0.6 and 4 / 5 =
  // 0.8.
  EXPECT_LT(Distance(Quaternion::LookRotation({0, 3, 4}) * Vector3::Forward, {0, 0.6f, 0.8f}), 1e-5f);

  // Angles come back from 0 up to 360, so -10 reads as 350. At a pitch of 90 yaw and roll turn
  // about the same axis and just their difference is left: 40 - 10 = 30, read as yaw with no roll.
  const std::pair<Vector3, Vector3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                               {{-10, 200, -90}, {350, 200, 270}},
                                               {{0, 0, 720}, {0, 0, 0}},
                                               {{90, 40, 10}, {90, 30, 0}}};
  for (const auto& [given, read] : cases)
    EXPECT_LT(Distance(Quaternion::Euler(given).EulerAngles(), read), 0.01f) << given.x;
}

TEST(Math, MatricesComposeAndInvert) {
  const Matrix4 placed = Matrix4::Trs({10, 0, 5}, Quaternion::Euler(0, 0, 90), {2, 3, 1});
  // Scale comes first, then rotation, then the move: (1, 1, 0) becomes (2, 3, 0), then (-3, 2, 0),
  // then (7, 2, 5).
  EXPECT_LT(Distance(placed.MultiplyPoint({1, 1, 0}), {7, 2, 5}), 1e-5f);

  const Matrix4 seen = Matrix4::Perspective(90, 2, 1, 100) * placed;
  const Vector3 projected = seen.ProjectPoint({1, 1, 0});
  // The point lies 5 deep, and half of 90 degrees has a tangent of 1: x is 7 / (5 * 2) = 0.7 for
  // the aspect of 2, and y is 2 / 5 = 0.4.
  EXPECT_LT(Distance(projected.XY(), {0.7f, 0.4f}), 1e-5f);
  EXPECT_LT(Distance(seen.Inverse().ProjectPoint(projected), {1, 1, 0}), 1e-3f);
}

TEST(Math, HtmlColors) {
  // Short forms double each digit, a missing alpha is FF, and names ignore case.
  const std::pair<const char*, const char*> cases[] = {{"#f80", "FF8800FF"},
                                                       {"#f808", "FF880088"},
                                                       {"#27E0F5", "27E0F5FF"},
                                                       {"#01020304", "01020304"},
                                                       {"Red", "FF0000FF"}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(ToHtml(ParseHtmlColor(text).value(), true), expected);
  // "#-1-1-1" has six characters after the mark, so its length passes and the signs have to be
  // refused.
  for (const char* text : {"", "#", "#12345", "#12g", "#-1-1-1", "reddish"}) EXPECT_FALSE(ParseHtmlColor(text)) << text;
}

}  // namespace
}  // namespace Engine
