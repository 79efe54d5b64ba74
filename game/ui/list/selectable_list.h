#pragma once

#include "engine/ui/button.h"
#include "game/prelude.h"
#include "pumice/list/horizontal_grid_list_manager.h"
#include "pumice/list/vertical_grid_list_manager.h"

namespace Game {

/// A cell that can be tapped: by the button with id="_button", or by the one that its root is.
template <class TData, class TContext = Unit>
class SelectableListItemViewBase : public ListItemViewBase<TData, TContext> {
  GENERIC_COMPONENT(SelectableListItemViewBase, (ListItemViewBase<TData, TContext>), _button);

 public:
  virtual Observable<> OnSelected() const { return _button->OnClick(); }

 protected:
  void OnFieldsChanged() override {
    if (!_button) _button = this->template GetComponent<Button>();
  }

  OptionalRef<Button> _button;
};

/// Adds to a grid the stream of tapped items. It keeps no selection: what a tap means is the screen's business.
template <class Grid, class TView>
class SelectableListManager : public Grid {
  GENERIC_COMPONENT(SelectableListManager, (Grid));

 public:
  virtual Observable<typename Grid::Item> OnSelected() const { return _onSelected; }

 private:
  void AdoptView(GameObject& object) final {
    Grid::AdoptView(object);
    const TView* view = this->Views().Last().Get();
    // A copy, since a listener may well replace the list.
    view->OnSelected().Subscribe(this, [this, view] { _onSelected.OnNext(typename Grid::Item(this->DataOf(*view))); });
  }

  Subject<typename Grid::Item> _onSelected;
};

/// The usual list; see "Lists" in docs/layouts.md.
template <class TView, class TData, class TContext = Unit>
class SelectableVerticalGridListManager
    : public SelectableListManager<VerticalGridListManager<TView, TData, TContext>, TView> {
  GENERIC_COMPONENT(SelectableVerticalGridListManager,
                    (SelectableListManager<VerticalGridListManager<TView, TData, TContext>, TView>));
};

/// The same, scrolling sideways.
template <class TView, class TData, class TContext = Unit>
class SelectableHorizontalGridListManager
    : public SelectableListManager<HorizontalGridListManager<TView, TData, TContext>, TView> {
  GENERIC_COMPONENT(SelectableHorizontalGridListManager,
                    (SelectableListManager<HorizontalGridListManager<TView, TData, TContext>, TView>));
};

}  // namespace Game
