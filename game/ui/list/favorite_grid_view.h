#pragma once

#include "engine/ui/button.h"
#include "game/prelude.h"

namespace Game {

/// One slot of a `FavoriteGridView`. A subclass draws the model in `SetData`.
template <class TModel>
class FavoriteGridCell : public Component {
  GENERIC_COMPONENT(FavoriteGridCell, (Component), _select, _button, _alreadySet);

 public:
  const TModel& Model() const { return _model; }
  virtual void SetData(TModel model) { _model = std::move(model); }
  Observable<> OnSelect() const { return _button->OnClick(); }

  bool IsSelected() const { return _select->IsActiveInHierarchy(); }
  void Select(bool isSelected) { _select->SetActive(isSelected); }
  /// Whether the model is marked as being among the favourites.
  bool AlreadySet() const { return _alreadySet->IsActiveSelf(); }
  void SetAlreadySet(bool isSet) { _alreadySet->SetActive(isSet); }

 protected:
  void SetButtonInteractable(bool isInteractable) { _button->SetInteractable(isInteractable); }

 private:
  Ref<GameObject> _select;
  Ref<Button> _button;
  Ref<GameObject> _alreadySet;
  TModel _model{};
};

/// One cell for each model, below the view itself, of which one can be marked as selected.
template <class TCell, class TModel>
class FavoriteGridView : public Component {
  GENERIC_COMPONENT(FavoriteGridView, (Component), _cellBase);

 public:
  Observable<TModel> OnSelect() const { return _onSelect; }

  /// The models that are shown already keep their cells, and lose the selection.
  void SetData(const Array<TModel>& models) {
    if (_cellBase->GetGameObject()->Parent()) _cellBase->SetActive(false);
    if (models == _favoriteCellIcon.Select([](const Ref<TCell>& cell) { return cell->Model(); })) return Select({});

    for (const auto& cell : std::exchange(_favoriteCellIcon, {})) cell->DestroyObject();
    for (const TModel& model : models) {
      TCell* cell = _favoriteCellIcon.Add(Instantiate(_cellBase, this)).Get();
      cell->SetActive(true);
      cell->SetData(model);
      cell->OnSelect().Subscribe(this, [this, cell] { _onSelect.OnNext(TModel(cell->Model())); });
    }
  }
  void SetData(TModel model, int position) { _favoriteCellIcon[position]->SetData(std::move(model)); }
  void Select(const TModel& model) {
    for (const auto& cell : _favoriteCellIcon) cell->Select(cell->Model() == model);
  }
  void SetFavoriteSettingIcons(const Array<TModel>& favorites) {
    for (const auto& cell : _favoriteCellIcon) cell->SetAlreadySet(favorites.Contains(cell->Model()));
  }

 protected:
  Array<Ref<TCell>> _favoriteCellIcon;

 private:
  Ref<TCell> _cellBase;
  Subject<TModel> _onSelect;
};

}  // namespace Game
