#pragma once

#include "engine/ui/layout_group.h"

namespace Engine {

/// `<Grid>`: cells of one width, row after row. A child fills its cell, or is centred in it when it has a size.
///
/// With `columns` the cells share the width; with `cell` as many fit a row as can; with neither, the widest child
/// decides. Without a cell height each row is as high as its highest child.
class Grid : public LayoutGroup {
  COMPONENT(Grid, LayoutGroup);

 public:
  int Columns() const { return _columns; }
  void SetColumns(int columns) { Change(_columns, columns); }
  Vector2 CellSize() const { return _cell; }
  void SetCellSize(Vector2 size) { Change(_cell, size); }

  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;
  void Arrange() override;

 private:
  using Children = std::vector<RectTransform*>;

  struct Plan {
    std::vector<FlexItem> Columns;
    std::vector<FlexItem> Rows;
  };

  float NaturalCellWidth(const Children& children) const;
  Plan MakePlan(const Children& children, float width) const;

  int _columns = 0;
  Vector2 _cell;
};

}  // namespace Engine
