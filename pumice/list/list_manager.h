#pragma once

#include "pumice/list/list_manager_base.h"

namespace Pumice {

/// Shows any number of items with a screenful of views. `TView` is a `ListItemViewBase<TData, TContext>`.
template <class TView, class TData, class TContext = Unit>
class ListManager : public ListManagerBase {
  GENERIC_COMPONENT(ListManager, (ListManagerBase));

 public:
  using Item = TData;
  using ListManagerBase::UpdateSelection;

  /// Gives the context to every view made from now on. A list without one needs no call.
  void Initialize(TContext context = {}) { _context = std::move(context); }

  /// Shows other items, with new views.
  virtual void SetList(Array<TData> dataList, float contentPosition = 0) {
    _dataList = std::move(dataList);
    _listItemViewList.Clear();
    CreateList(contentPosition);
  }
  const Array<TData>& DataList() const { return _dataList; }
  const Array<Ref<TView>>& Views() const { return _listItemViewList; }
  /// Empty when the item is out of the pool's reach.
  Ref<TView> FindView(int id) const {
    return _listItemViewList.FirstOrDefault([id](const Ref<TView>& view) { return view->ID() == id; });
  }

  /// Gives every view its item again, to show changes inside the items or the context.
  void UpdateViews() {
    for (const auto& view : _listItemViewList) Fill(*view, view->ID());
  }
  void UpdateSelection(const Ref<TView>& targetView, const ScrollSnapOptions& options = {}) {
    UpdateSelection(targetView->ID(), options);
  }

 protected:
  /// Once for each view, before it wakes: the place to subscribe to its events.
  virtual void InitializeView(const Ref<TView>& view) {}
  /// Whenever a view is given an item. An override calls this first.
  virtual void UpdateData(const Ref<TView>& view, int dataId) {
    Place(*view, dataId);
    Fill(*view, dataId);
  }
  /// The item that a view shows now.
  const TData& DataOf(const ListItemView& view) const { return _dataList[view.ID()]; }
  void AdoptView(GameObject& object) override {
    const Ref<TView> view = _listItemViewList.Add(object.GetComponent<TView>());
    view->SetContext(_context);
    InitializeView(view);
  }

  Array<TData> _dataList;
  Array<Ref<TView>> _listItemViewList;
  TContext _context{};

 private:
  void Fill(ListItemViewBase<TData, TContext>& view, int id) { view.UpdateData(_dataList[id]); }

  int ItemCount() const final { return _dataList.Count(); }
  void BindView(ListItemView& view, int id) final { UpdateData(static_cast<TView*>(&view), id); }
  void Reload() final { SetList(_dataList, GetContentPosition()); }
};

}  // namespace Pumice
