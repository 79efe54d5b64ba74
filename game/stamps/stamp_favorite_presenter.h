#pragma once

#include "engine/reactive/subject.h"
#include "game/scaffold/disable_transition_scene_base.h"
#include "game/stamps/stamp_select_model.h"

namespace Game {

class StampCarousel;
class StampGridView;
class StampTab;

/// The favourite slots while they are edited, and the stamps that can fill them. A slot holds a stamp's row, or an
/// empty row of its own; rows are told apart by identity, so two empty slots are two things.
class StampFavoriteModel : public RefCounted {
 public:
  StampFavoriteModel();

  /// A slot, an empty one too, or a stamp of the carousel; none when nothing is selected.
  ReactiveProperty<Ref<StampMaster>> SelectedStamp;
  const Array<Ref<StampMaster>>& FavoriteStamps() const { return _favoriteStamps; }
  /// The slot whose entry was replaced.
  Observable<int> OnReplaced() const { return _onReplaced; }
  const Ref<StampSelectModel>& Category() const { return _category; }
  int FavoriteStampMaxCount() const { return _favoriteStampMaxCount; }

  bool HasChangeFavoriteStamp() const;
  bool HasFavoriteSelected() const { return SelectedStamp.Value() && IndexOf(SelectedStamp.Value()) >= 0; }
  /// The slot that holds that row, or -1.
  int IndexOf(const Ref<StampMaster>& stamp) const;
  Array<int> Ids() const;

  /// A tap on a slot or on a stamp of the carousel: selects it, drops the selection, or puts the selected stamp and
  /// the tapped one where the other was.
  void Tap(const Ref<StampMaster>& stamp);
  /// Empties the selected slot.
  void RemoveSelected();
  /// Empties every slot that a player can fill.
  void Clear();
  /// Drops the selection unless it is a slot's.
  void KeepOnlyFavoriteSelected();

 private:
  void Replace(int index, Ref<StampMaster> stamp);

  Array<Ref<StampMaster>> _favoriteStamps;
  Ref<StampSelectModel> _category;
  int _favoriteStampMaxCount = 0;
  Subject<int> _onReplaced;
};

/// Chooses the stamps of the stamp picker's favourites tab: slots above, the stamps below, saved with OK.
class StampFavoritePresenter : public DisableTransitionSceneBase {
  COMPONENT(StampFavoritePresenter, DisableTransitionSceneBase);

 public:
  Task<> InitializeAsync() override;

 protected:
  bool IsChanged() const override { return _model->HasChangeFavoriteStamp(); }

 private:
  void ShowPages();
  void RefreshMarks();
  void UpdateButtons();
  Task<> ResetAsync();
  Task<> SaveAsync();

  Ref<StampTab> _tab;
  Ref<StampGridView> _favoriteStamps;
  Ref<StampCarousel> _stampCarousel;
  Ref<Button> _removeButton;
  Ref<Button> _resetButton;
  Ref<Button> _okButton;
  Ref<StampFavoriteModel> _model;
};

}  // namespace Game
