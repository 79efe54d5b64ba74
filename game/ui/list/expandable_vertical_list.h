#pragma once

#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// A row that opens like an accordion, whatever it shows. Its layout is `<ExpandableRow>`.
class ExpandableItemView : public Component {
  COMPONENT(ExpandableItemView, Component);

 public:
  Observable<bool> OnToggle() const;
  /// The height that the row is heading for, as it starts to open or close.
  Observable<float> OnSizeSet() const { return _sizeSetSubject; }
  void SetToggleDuration(float seconds) { _toggleDuration = seconds; }

 protected:
  void Awake() override;
  /// Fills the hidden part when the row is first opened, and again next time if it fails.
  virtual Task<> SetExpandDataAsync() = 0;

  Ref<RectTransform> _expandable;

 private:
  Task<> ToggleAsync(bool opens);
  Task<> AnimateAsync(bool opens);

  Ref<Toggle> _toggle;
  Ref<Transform> _toggleIcon;
  Ref<RectTransform> _expandableMask;
  float _toggleDuration = 0;
  bool _dataAlreadySet = false;
  Subject<float> _sizeSetSubject;
};

/// A row of an `ExpandableVerticalListManager`. `UpdateData` fills its header.
template <class TData>
class ExpandableVerticalListItemViewBase : public ExpandableItemView {
  GENERIC_COMPONENT(ExpandableVerticalListItemViewBase, (ExpandableItemView));

 public:
  virtual void UpdateData(const TData& data) = 0;
};

/// The part of `ExpandableVerticalListManager` that does not depend on the items' type.
class ExpandableListBase : public Component {
  COMPONENT(ExpandableListBase, Component);

 protected:
  void DestroyRows();
  Ref<ExpandableItemView> AddRow();

 private:
  /// Scrolls a row in the lower half up when it would open out of sight.
  void MakeRoomFor(const RectTransform& row, float height);

  float _toggleDuration = 0.3f;
  Ref<ExpandableItemView> _itemViewBase;
  Ref<ScrollRect> _scrollRect;
  Ref<GameObject> _rows;
};

/// A list with one row for every item, each of which opens and closes. Its layout is `<ExpandableList>`.
template <class TView, class TData>
class ExpandableVerticalListManager : public ExpandableListBase {
  GENERIC_COMPONENT(ExpandableVerticalListManager, (ExpandableListBase));

 public:
  virtual void SetList(const Array<TData>& dataList) {
    DestroyRows();
    _itemViews.Clear();
    for (const TData& data : dataList) {
      ExpandableVerticalListItemViewBase<TData>& row = *_itemViews.Add(AddRow().template Cast<TView>());
      row.UpdateData(data);
    }
  }

 protected:
  Array<Ref<TView>> _itemViews;
};

}  // namespace Game
