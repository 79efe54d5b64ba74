/*
 * Stores an object's placement relative to its parent and derives world values by walking up the
 * parents. World setters convert to local values, which reach `Change`; a real change marks this
 * transform and its descendants stale. The matrix is then rebuilt on demand, ancestors first.
 */
#include "engine/scene/transform.h"

namespace Engine {

REGISTER(Transform, _position, _rotation, _scale);

Vector3 Transform::LocalEulerAngles() const {
  return {Repeat(_rotation.x, 360), Repeat(_rotation.y, 360), Repeat(_rotation.z, 360)};
}

void Transform::SetPosition(Vector3 position) {
  const Transform* parent = ParentOrNull();
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
  const Transform* parent = ParentOrNull();
  return parent ? parent->Rotation() * LocalRotation() : LocalRotation();
}

void Transform::SetRotation(Quaternion rotation) {
  const Transform* parent = ParentOrNull();
  SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation : rotation);
}

Vector3 Transform::LossyScale() const {
  const Transform* parent = ParentOrNull();
  return parent ? parent->LossyScale() * _scale : _scale;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Transform* parent = ParentOrNull();
  const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
  const auto usable = [](float scale) { return scale == 0 ? 1 : scale; };
  // Undoes scale, rotation and translation in reverse order. Under a root at x = 10 with scale 2
  // and no rotation, world x = 14 gives (14 - 10) / 2 = 2.
  return LocalRotation().Inverse() * (inParent - LocalPosition()) /
         Vector3{usable(_scale.x), usable(_scale.y), usable(_scale.z)};
}

Transform::Placement Transform::WorldPlacement() const { return {Position(), Rotation(), LossyScale()}; }

void Transform::SetWorldPlacement(const Placement& placement) {
  const Vector3 outer = ParentOrNull() ? ParentOrNull()->LossyScale() : Vector3::One;
  // A world scale of 6 under a parent's 2 gives 3. Under a parent's 0 no local scale could reach
  // the target, so the axis keeps its own.
  const auto ratio = [](float world, float parent, float own) { return parent == 0 ? own : world / parent; };
  SetLocalScale({ratio(placement.Scale.x, outer.x, _scale.x), ratio(placement.Scale.y, outer.y, _scale.y),
                 ratio(placement.Scale.z, outer.z, _scale.z)});
  SetRotation(placement.Rotation);
  SetPosition(placement.Position);
}

Transform* Transform::ParentOrNull() const {
  const GameObject* parent = GetGameObject()->ParentOrNull();
  return parent ? parent->GetTransform() : nullptr;
}

void Transform::SetParent(ObjectRef parent, bool keepWorldPlacement) {
  GetGameObject()->SetParent(std::move(parent), keepWorldPlacement);
}

bool Transform::ReadAttribute(std::string_view name, std::string_view value) {
  // `ParseField` would spread a single number over all three axes.
  if (name == "rotation" && SplitWords(value).Count() == 1) {
    ParseField(value, _rotation.z);
  } else if (name == "x" || name == "y" || name == "z") {
    ParseField(value, name == "x" ? _position.x : name == "y" ? _position.y : _position.z);
  } else {
    return false;
  }
  return true;
}

void Transform::Invalidate() {
  // Stopping here is sound because `Recompute` refreshes the ancestors first: below a stale
  // transform everything is stale already.
  if (std::exchange(_isStale, true)) return;
  for (const auto& child : GetGameObject()->Children()) child->GetTransform()->Invalidate();
}

void Transform::Change(Vector3& field, Vector3 value) {
  if (std::exchange(field, value) != value) Invalidate();
}

void Transform::Recompute() const {
  const Quaternion rotation = _rotation == Vector3::Zero ? Quaternion::Identity : LocalRotation();
  _localToWorld = Matrix4::Trs(LocalPosition(), rotation, _scale);
  // The parent's matrix goes on the left, so that a point passes through the local placement
  // first.
  if (const Transform* parent = ParentOrNull()) _localToWorld = parent->LocalToWorld() * _localToWorld;
  _isStale = false;
  ++_worldVersion;
}

}  // namespace Engine
