#pragma once

#include "engine/ui/layout_group.h"

namespace Engine {

/// Sets its content side by side or one below the other, much as a flexbox does.
///
/// `justify` spends the spare room along the line and `align` places children across it: a row centres them, a column
/// stretches them. When a row is too narrow its widest sizeless children give way; in a column, those that scroll.
class LineLayout : public LayoutGroup {
  COMPONENT(LineLayout, LayoutGroup);

 public:
  NESTED_ENUM(Direction, int, Row, Column);

  void SetDirection(Direction direction) { Change(_direction, direction); }
  void SetAlign(Align align) { Change(_align, align); }

  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;
  void Arrange() override;

 protected:
  explicit LineLayout(Direction direction) : _direction(direction) {}

 private:
  struct Child;

  /// Gives each child its width and its preferred height. Returns the content's height.
  float Measure(std::vector<Child>& children, float width) const;
  float MeasureRows(std::vector<Child>& children, float width) const;
  std::vector<Child> Gather() const;
  void PlaceAcross(Child& child, int axis, float start, float length) const;

  Direction _direction;
  Align _align = Align::Auto;
  /// A row goes on in further rows instead of squeezing its children.
  bool _wrap = false;
};

/// `<Row>`: left to right.
class Row : public LineLayout {
  COMPONENT(Row, LineLayout);

 public:
  Row() : LineLayout(Direction::Row) {}
};

/// `<Column>`: top to bottom.
class Column : public LineLayout {
  COMPONENT(Column, LineLayout);

 public:
  Column() : LineLayout(Direction::Column) {}
};

}  // namespace Engine
