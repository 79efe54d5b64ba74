#pragma once

#include "engine/scene/component.h"
#include "pumice/prelude.h"

namespace Pumice {

/// What a list needs of a view, whatever it shows.
class ListItemView : public Component {
  COMPONENT(ListItemView, Component);

 public:
  /// The index of the item that the view shows now. Scrolling changes it.
  int ID() const { return _id; }

 private:
  friend class ListManagerBase;

  int _id = 0;
};

/// A recycled cell of a list. `UpdateData` must set everything that differs between items.
template <class TData, class TContext = Unit>
class ListItemViewBase : public ListItemView {
  GENERIC_COMPONENT(ListItemViewBase, (ListItemView));

 public:
  virtual void UpdateData(const TData& data) = 0;

  /// What the list was initialised with. It is there before `Awake`.
  const TContext& Context() const { return _context; }
  void SetContext(TContext context) { _context = std::move(context); }

 private:
  TContext _context{};
};

}  // namespace Pumice
