#pragma once

#include "engine/scene/rect_transform.h"
#include "engine/ui/layout.h"

namespace Engine {

/// Gives its rectangle the size of its content on the chosen axes, whatever size it had. Templates need none: there
/// it is enough to leave the size out.
class ContentSizeFitter : public Component {
  COMPONENT(ContentSizeFitter, Component);

 public:
  void SetFit(bool horizontal, bool vertical);

 private:
  void OnEnable() override { SetFit(_horizontalFit, _verticalFit); }
  void OnDisable() override { Apply(false); }
  void Apply(bool isFitting);

  bool _horizontalFit = false;
  bool _verticalFit = false;
};

/// Keeps a rectangle's shape. A template adds it with `aspect="16:9"` or `aspect="1.5"`.
class AspectFitter : public Component, public ILayoutSource {
  COMPONENT(AspectFitter, Component);

 public:
  /// `Derive` works the side that has no size out from the other, the height if neither has one. `Contain` and `Cover`
  /// fit the parent from inside and from outside.
  NESTED_ENUM(Mode, int, Derive, Contain, Cover);

  /// Width over height.
  float Aspect() const { return _aspect; }
  void SetAspect(float aspect);

  float PreferredWidth() const override;
  float PreferredHeight(float width) const override { return width / _aspect; }
  bool ReadAttribute(std::string_view name, std::string_view value) override;

 private:
  void OnEnable() override { SetAspect(_aspect); }
  void OnRectChanged() override { Fit(); }
  void LateUpdate() override { Fit(); }
  void Fit();

  float _aspect = 1;
  Mode _aspectMode = Mode::Derive;
};

/// `<SafeArea>`: the part of a parent that fills the screen which no notch or rounded corner covers.
class SafeArea : public Component {
  COMPONENT(SafeArea, Component);

  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override;
};

}  // namespace Engine
