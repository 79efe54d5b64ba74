#pragma once

#include <string>
#include <typeindex>
#include <utility>

#include "engine/core/map.h"
#include "engine/math/vector.h"
#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "engine/scene/field.h"
#include "pumice/prelude.h"

namespace Pumice::ADV {

class ADVFunctionProvider;

enum class FadeType { None = 0, FadeIn = 1, FadeOut = 2 };

/// Anything that a script places on the stage and addresses by name: it shows, hides (for good), moves along x, fades,
/// zooms its body, shakes and jumps. Durations come already multiplied by the view speed.
class ADVViewObjectBase : public Component {
  COMPONENT(ADVViewObjectBase, Component);

 public:
  RectTransform* Body() const;
  void SetAnchoredPosition(float x, float y);
  void Show();
  /// Tells `OnHide`, then destroys the object.
  void Hide();
  /// A `from` of exactly 0 starts where the object stands. An ease of 0 keeps the default curve.
  Task<> MoveAsync(float from, float to, int ease, float duration);
  Task<> MoveAsync(float to) { return MoveAsync(0, to, 0, 0); }
  virtual Task<> FadeAsync(FadeType type, float duration);
  /// Without `fix`, the body returns to its scale over a tenth of the duration.
  virtual Task<> ChangeScaleToBodyAsync(float scale, float duration, bool fix);
  virtual Task<> ShakeAsync(float power, float duration, bool loop);
  Task<> JumpAsync(float power, int count, float duration);

  Subject<> OnHide;
  /// From x, to x.
  Subject<std::pair<float, float>> OnMoved;

 protected:
  void Awake() override;

  OptionalRef<RectTransform> _rectTransform;
  OptionalRef<RectTransform> _body;
  OptionalRef<CanvasGroup> _canvasGroup;
  Vector3 _bodyOriginScale = Vector3::One;
};

/// A view object that is part of the story screen's layout, registered under the name the layout gives it.
class ADVViewObjectPlain : public ADVViewObjectBase {
  COMPONENT(ADVViewObjectPlain, ADVViewObjectBase);

 public:
  const std::string& ObjectName() const { return _objectName; }

 private:
  std::string _objectName;
};

/// The view objects of one story instance by script name, and the stage operations on them by name. A name that is
/// not registered is no error: the operations end at once.
class ADVViewObjectManager : public RefCounted {
 public:
  /// Seconds of the fades of showing and hiding, before the view speed.
  static constexpr float FadeDuration = 0.3f;

  /// Registers the layout's plain objects that are active now.
  void Initialize(ADVFunctionProvider& provider);
  /// Replaces whatever had that name, which stays on the stage unreachable.
  void Add(const std::string& name, Ref<ADVViewObjectBase> object);
  Ref<ADVViewObjectBase> Get(const std::string& name) const;
  void Remove(const std::string& name) { _viewObjectDictionary.Remove(name); }
  template <class T>
  Array<Ref<T>> GetAll() const;
  template <class T>
  Array<std::string> GetNameAll() const;

  /// A number as written, else the position table's x, else 0.
  static float GetPositionXToTable(const std::string& position);
  Task<> ShowAsync(std::string name, std::string position, bool fadeIn);
  Task<> MoveAsync(std::string name, float from, float to, int ease, float duration);
  Task<> MoveAsync(std::string name, std::string position, int ease, float duration);
  Task<> FadeAsync(std::string name, FadeType type, float duration);
  Task<> JumpAsync(std::string name, float power, int count, float duration);
  Task<> ChangeScaleToBodyAsync(std::string name, float scale, float duration, bool fix);
  Task<> ShakeAsync(std::string name, float power, float duration, bool loop);
  Task<> HideAsync(std::string name, bool fadeOut);
  /// Fades out over the duration, if any, then destroys the object and forgets the name.
  Task<> HideAsync(std::string name, float fadeDuration);

 private:
  Map<std::string, Ref<ADVViewObjectBase>> _viewObjectDictionary;
};

template <class T>
Array<Ref<T>> ADVViewObjectManager::GetAll() const {
  Array<Ref<T>> objects;
  for (const auto& [name, object] : _viewObjectDictionary) {
    if (auto typed = object.template As<T>()) objects.Add(typed);
  }
  return objects;
}

template <class T>
Array<std::string> ADVViewObjectManager::GetNameAll() const {
  Array<std::string> names;
  for (const auto& [name, object] : _viewObjectDictionary) {
    if (object.template Is<T>()) names.Add(name);
  }
  return names;
}

}  // namespace Pumice::ADV
