/*
 * Builds, multiplies and inverts 4x4 matrices, working on whole columns. Ortho and Perspective
 * divide by the extents they are given, so no range may be empty.
 */
#include "engine/math/matrix.h"

namespace Engine {
namespace {

Vector4 Extend(Vector3 vector, float w) { return {vector.x, vector.y, vector.z, w}; }

}  // namespace

Matrix4 Matrix4::Trs(Vector3 position, Quaternion rotation, Vector3 scale) {
  // Each of the first three columns is where a scaled axis ends up. Their w of 0 keeps directions
  // unmoved, while the 1 in the last column lets points take the translation.
  return {{Extend(rotation * Vector3{scale.x, 0, 0}, 0), Extend(rotation * Vector3{0, scale.y, 0}, 0),
           Extend(rotation * Vector3{0, 0, scale.z}, 0), Extend(position, 1)}};
}

Matrix4 Matrix4::Ortho(float left, float right, float bottom, float top, float near, float far) {
  const Vector3 size{right - left, top - bottom, far - near};
  const Vector3 sum{right + left, top + bottom, far + near};
  // With left 0 and right 800 the x scale is 0.0025 and the offset -1, so 0, 400 and 800 land on
  // -1, 0 and 1.
  return {{{2 / size.x, 0, 0, 0}, {0, 2 / size.y, 0, 0}, {0, 0, 2 / size.z, 0}, Extend(-sum / size, 1)}};
}

Matrix4 Matrix4::Perspective(float verticalDegrees, float aspect, float near, float far) {
  const float focal = 1 / std::tan(verticalDegrees * DegToRad / 2);
  const float depth = far - near;
  // The 1 in the third column copies z into w, so dividing by w shrinks what is far. With near 1
  // and far 3, z becomes 2z - 3: 1 gives -1/1 and 3 gives 3/3.
  return {{{focal / aspect, 0, 0, 0},
           {0, focal, 0, 0},
           {0, 0, (far + near) / depth, 1},
           {0, 0, -2 * far * near / depth, 0}}};
}

Matrix4 Matrix4::operator*(const Matrix4& other) const {
  return {{*this * other.columns[0], *this * other.columns[1], *this * other.columns[2], *this * other.columns[3]}};
}

Matrix4 Matrix4::Inverse() const {
  // Laplace expansion over pairs of columns, written with cross products.
  const Vector3 a = columns[0].XYZ(), b = columns[1].XYZ(), c = columns[2].XYZ(), d = columns[3].XYZ();
  const Vector4 lastRow{columns[0].w, columns[1].w, columns[2].w, columns[3].w};
  Vector3 crossAb = Cross(a, b);
  Vector3 crossCd = Cross(c, d);
  Vector3 mixAb = a * lastRow.y - b * lastRow.x;
  Vector3 mixCd = c * lastRow.w - d * lastRow.z;

  const float determinant = Dot(crossAb, mixCd) + Dot(crossCd, mixAb);
  if (determinant == 0) return {{{}, {}, {}, {}}};
  // Every entry below is a sum of products that each hold exactly one of these terms, so dividing
  // them here divides the whole inverse.
  for (Vector3* term : {&crossAb, &crossCd, &mixAb, &mixCd}) *term /= determinant;

  const Vector3 row0 = Cross(b, mixCd) + crossCd * lastRow.y;
  const Vector3 row1 = Cross(mixCd, a) - crossCd * lastRow.x;
  const Vector3 row2 = Cross(d, mixAb) + crossAb * lastRow.w;
  const Vector3 row3 = Cross(mixAb, c) - crossAb * lastRow.z;
  // The rows are written out as columns, and the last column undoes the translation: for a pure
  // move by (3, 4, 5) it is (-3, -4, -5, 1).
  return {{{row0.x, row1.x, row2.x, row3.x},
           {row0.y, row1.y, row2.y, row3.y},
           {row0.z, row1.z, row2.z, row3.z},
           {-Dot(b, crossCd), Dot(a, crossCd), -Dot(d, crossAb), Dot(c, crossAb)}}};
}

}  // namespace Engine
