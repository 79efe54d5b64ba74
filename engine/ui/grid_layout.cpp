/*
 * Lays children out in equal-width cells, filling each row before the next. Measuring the height
 * and arranging both go through `MakePlan`, so the same children and width give the same rows.
 * Columns are settled first, because a row's height can depend on the width its children get.
 */
#include "engine/ui/grid_layout.h"

namespace Engine {

REGISTER(Grid, _columns, _cell);

float Grid::PreferredWidth() const {
  const Children children = Layout::ContentOf(*GetGameObject());
  const auto columns = static_cast<float>(_columns > 0 ? _columns : static_cast<int>(children.size()));
  // Each cell brings a gap and the last one is taken off: 3 cells of 50 with gap 10 give 3 * 60 -
  // 10 = 170. With no cells that leaves -10, hence the floor of 0.
  return std::max(0.0f, columns * (NaturalCellWidth(children) + _gap.x) - _gap.x) + _padding.Total().x;
}

float Grid::PreferredHeight(float width) const {
  const Plan plan = MakePlan(Layout::ContentOf(*GetGameObject()), width - _padding.Total().x);
  return PreferredLength(plan.Rows, _gap.y) + _padding.Total().y;
}

void Grid::Arrange() {
  const Children children = Layout::ContentOf(*GetGameObject());
  const Plan plan = MakePlan(children, GetRectTransform()->Width() - _padding.Total().x);
  for (size_t index = 0; index < children.size(); ++index) {
    // `MakePlan` yields at least one column, so neither operation divides by zero. With 3 columns,
    // child 7 lands in column 1 of row 2.
    const FlexItem& column = plan.Columns[index % plan.Columns.size()];
    const FlexItem& row = plan.Rows[index / plan.Columns.size()];
    RectTransform& child = *children[index];
    const Vector2 cell{column.Size, row.Size};
    const Vector2 size{child.IsAutoSize(0) ? cell.x : child.Width(), child.IsAutoSize(1) ? cell.y : child.Height()};
    child.Drive(Vector2{_padding.Left + column.Start, _padding.Top + row.Start} + (cell - size) / 2, size);
  }
}

float Grid::NaturalCellWidth(const Children& children) const {
  if (_cell.x > 0) return _cell.x;
  float widest = 0;
  for (const RectTransform* child : children)
    widest = std::max(widest, Layout::PreferredWidth(*child->GetGameObject()));
  return widest;
}

Grid::Plan Grid::MakePlan(const Children& children, float width) const {
  constexpr float MostColumns = 1000;
  const bool sharesWidth = _columns > 0 && _cell.x <= 0;
  const float cellWidth = sharesWidth ? 0 : NaturalCellWidth(children);
  // The added gap stands for the one the last cell lacks: width 170, cells of 50 and gap 10 give
  // 180.01 / 60, so 3 columns. The 0.01 keeps rounding from losing a column.
  const float fitting = (width + _gap.x + 0.01f) / std::max(cellWidth + _gap.x, 1.0f);
  const auto columns =
      static_cast<size_t>(_columns > 0 ? static_cast<float>(_columns) : Clamp(fitting, 1.0f, MostColumns));

  Plan plan;
  plan.Columns.assign(columns, {.Preferred = cellWidth, .Grow = sharesWidth ? 1.0f : 0.0f});
  Distribute(plan.Columns, width, _gap.x, _justify);
  plan.Rows.assign((children.size() + columns - 1) / columns, {.Preferred = _cell.y});
  // Needs the column size set by `Distribute` above. A given cell height skips the loop.
  for (size_t index = 0; _cell.y <= 0 && index < children.size(); ++index) {
    float& height = plan.Rows[index / columns].Preferred;
    height = std::max(height, Layout::PreferredHeight(*children[index]->GetGameObject(), plan.Columns[0].Size));
  }
  Distribute(plan.Rows, 0, _gap.y, Justify::Start);
  return plan;
}

}  // namespace Engine
