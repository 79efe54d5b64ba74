#pragma once

#include <optional>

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

/// Lengthens its rectangle by a share of what a screen taller than 16:9 has to spare, so that a list in a popup shows
/// more rows there instead of leaving the room empty. Something that scrolls inside it grows no longer than its
/// content. A template adds it with `tallScreenShare="1"`.
class TallScreenStretch : public Component {
  COMPONENT(TallScreenStretch, Component);

  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override;

  float _tallScreenShare = 1;
  /// The height that it was made with, which it keeps on a screen of 16:9 or wider.
  std::optional<float> _madeHeight;
};

/// `<SafeArea>`: the part of a parent that fills the screen which no notch or rounded corner covers.
class SafeArea : public Component {
  COMPONENT(SafeArea, Component);

  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override;
};

}  // namespace Engine
