#pragma once

#include "engine/math/matrix.h"
#include "engine/scene/component.h"

namespace Engine {

/// Where an object is. Templates and clips know its fields as `position`, `rotation` (Euler degrees; a template's
/// single number turns about z) and `scale`.
class Transform : public Component {
  COMPONENT(Transform, Component);

 public:
  struct Placement {
    Vector3 Position;
    Quaternion Rotation;
    Vector3 Scale;
    Vector2 Size;
  };

  Vector3 LocalPosition() const { return _position + ToVector3(_origin); }
  void SetLocalPosition(Vector3 position) { Change(_position, position - ToVector3(_origin)); }
  Vector3 LocalScale() const { return _scale; }
  void SetLocalScale(Vector3 scale) { Change(_scale, scale); }
  void SetLocalScale(float scale) { SetLocalScale({scale, scale, scale}); }
  Quaternion LocalRotation() const { return Quaternion::Euler(_rotation); }
  void SetLocalRotation(Quaternion rotation) { SetLocalEulerAngles(rotation.EulerAngles()); }
  /// From 0 to 360.
  Vector3 LocalEulerAngles() const;
  void SetLocalEulerAngles(Vector3 degrees) { Change(_rotation, degrees); }

  Vector3 Position() const { return LocalToWorld().Translation(); }
  void SetPosition(Vector3 position);
  Quaternion Rotation() const;
  void SetRotation(Quaternion rotation);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  /// The product of the scales up to the root.
  Vector3 LossyScale() const;

  const Matrix4& LocalToWorld() const {
    if (_isStale) Recompute();
    return _localToWorld;
  }
  Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().MultiplyPoint(local); }
  /// Treats an axis that is scaled to nothing as unscaled, so that flattened objects can still be hit.
  Vector3 InverseTransformPoint(Vector3 world) const;
  /// Differs from its last value whenever `LocalToWorld` may.
  unsigned WorldVersion() const {
    if (_isStale) Recompute();
    return _worldVersion;
  }

  virtual Placement WorldPlacement() const;
  virtual void SetWorldPlacement(const Placement& placement);

  // The tree, for short; see `GameObject`.
  Ref<Transform> Parent() const { return ParentOrNull(); }
  Transform* ParentOrNull() const;
  void SetParent(ObjectRef parent, bool keepWorldPlacement = false);
  int ChildCount() const { return GetGameObject()->Children().Count(); }
  Ref<Transform> GetChild(int index) const { return GetGameObject()->Children()[index]->GetTransform(); }

  bool ReadAttribute(std::string_view name, std::string_view value) override;

 protected:
  void OnFieldsChanged() override { Reattach(); }
  /// Catches up with a new parent or new field values.
  virtual void Reattach() { Invalidate(); }
  void Invalidate();
  void Change(Vector3& field, Vector3 value);

  /// Relative to `_origin`.
  Vector3 _position;
  /// The point of the parent that a rectangle is anchored to.
  Vector2 _origin;

 private:
  friend class GameObject;

  void Recompute() const;

  Vector3 _rotation;
  Vector3 _scale{1, 1, 1};
  mutable Matrix4 _localToWorld;
  mutable unsigned _worldVersion = 0;
  mutable bool _isStale = true;
};

}  // namespace Engine
