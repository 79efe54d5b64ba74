#pragma once

#include <limits>

#include "engine/scene/rect_transform.h"
#include "engine/ui/flex.h"
#include "engine/ui/layout.h"

namespace Engine {

/// Where a child sits across a row or column. Only a child without a size can stretch; one with a size is centred.
ENUM(Align, int, Auto, Stretch, Start, Center, End);

/// Places the content of its object.
class LayoutGroup : public Component, public ILayoutSource {
  COMPONENT(LayoutGroup, Component);

 public:
  Insets Padding() const { return _padding; }
  void SetPadding(Insets padding) { Change(_padding, padding); }
  /// Between columns (x) and between rows (y).
  Vector2 Gap() const { return _gap; }
  void SetGap(Vector2 gap) { Change(_gap, gap); }
  void SetGap(float gap) { SetGap({gap, gap}); }
  void SetJustify(Justify justify) { Change(_justify, justify); }

  virtual void Arrange() = 0;
  /// Whether the content can be shown in less height than it prefers.
  virtual bool Scrolls() const { return false; }

 protected:
  void OnEnable() override { Layout::Invalidate(this); }
  void OnDisable() override { Layout::Invalidate(this); }
  void OnFieldsChanged() override { Layout::Invalidate(this); }
  void OnChildrenChanged() override { Layout::Invalidate(this); }

  template <class T>
  void Change(T& field, T value) {
    if (std::exchange(field, value) != value) Layout::Invalidate(this);
  }

  Insets _padding;
  Vector2 _gap;
  Justify _justify = Justify::Start;
};

/// A child's wishes beyond its size. A template adds it with any of its attributes.
class LayoutElement final : public Component {
  COMPONENT(LayoutElement, Component);

 public:
  /// The defaults when the object has none.
  static const LayoutElement& Of(const GameObject& object);

  /// The child's share of the spare room along its row or column.
  float Grow() const { return _grow; }
  void SetGrow(float grow) { Change(_grow, grow); }
  Vector2 MinSize() const { return {_minWidth, _minHeight}; }
  Vector2 MaxSize() const { return {_maxWidth, _maxHeight}; }
  void SetMinWidth(float width) { Change(_minWidth, width); }
  void SetMinHeight(float height) { Change(_minHeight, height); }
  void SetMaxWidth(float width) { Change(_maxWidth, width); }
  void SetMaxHeight(float height) { Change(_maxHeight, height); }
  float Limit(int axis, float size) const { return std::max(MinSize()[axis], std::min(size, MaxSize()[axis])); }
  Align AlignSelf() const { return _alignSelf; }
  /// Keeps its content's size where its parent would stretch it.
  bool Hugs() const { return _hug; }
  /// Takes no room, and no gap, while its content is empty.
  bool Collapses() const { return _collapse; }

 private:
  void OnEnable() override { OnFieldsChanged(); }
  void OnFieldsChanged() override;
  void Change(float& field, float value);

  float _grow = 0;
  float _minWidth = 0;
  float _minHeight = 0;
  float _maxWidth = std::numeric_limits<float>::max();
  float _maxHeight = std::numeric_limits<float>::max();
  Align _alignSelf = Align::Auto;
  bool _hug = false;
  bool _collapse = false;
};

}  // namespace Engine
