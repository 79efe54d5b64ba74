#pragma once

#include "game/settings/live_se/live_se_pack_models.h"
#include "game/ui/list/selectable_list.h"

namespace Game {

class ExchangeItemRequiredView;
class LiveSEButton;

/// A pack in the list. Holding it shows its details.
class LiveSEPackCell : public SelectableListItemViewBase<Ref<LiveSEPackModel>> {
  COMPONENT(LiveSEPackCell, SelectableListItemViewBase);

 public:
  void UpdateData(const Ref<LiveSEPackModel>& model) override;

 private:
  void Start() override;

  Ref<RawImage> _jacketImage;
  Ref<GameObject> _select, _notOwned, _newIcon;
  Ref<Text> _purchaseLimitText, _availableLimitText;

  Ref<LiveSEPackModel> _model;
};

/// The packs, in two columns or in one of larger cells.
class LiveSEPackListView : public SelectableVerticalGridListManager<LiveSEPackCell, Ref<LiveSEPackModel>> {
  COMPONENT(LiveSEPackListView, SelectableVerticalGridListManager);

 public:
  void Initialize(const Ref<LiveSEPackSaveData>& saveData);
  /// None clears the selection.
  void Select(const Ref<LiveSEPackModel>& pack);

 private:
  void ChangeColumnCount();

  Ref<Button> _changeColumnCountButton;
  /// For one column, and for two.
  Array<Ref<GameObject>> _columnCountIcons;

  int _columnCount = 2;
};

/// A sound of the selected pack.
class LiveSEPackContentCell : public SelectableListItemViewBase<Ref<LiveSEMaster>> {
  COMPONENT(LiveSEPackContentCell, SelectableListItemViewBase);

 public:
  void UpdateData(const Ref<LiveSEMaster>& sound) override;
  void Select(bool isSelected) { _select->SetActive(isSelected); }

 private:
  Ref<LiveSEButton> _seButton;
  Ref<GameObject> _select;
};

/// The sounds of the selected pack.
class LiveSEPackContentView : public SelectableVerticalGridListManager<LiveSEPackContentCell, Ref<LiveSEMaster>> {
  COMPONENT(LiveSEPackContentView, SelectableVerticalGridListManager);

 public:
  /// None clears the selection.
  void Select(Ref<LiveSEMaster> sound);

 private:
  void UpdateData(const Ref<LiveSEPackContentCell>& view, int dataId) override;

  Ref<LiveSEMaster> _selected;
};

/// Offers a pack that the player does not own.
class LiveSEPurchaseView : public Component {
  COMPONENT(LiveSEPurchaseView, Component);

 public:
  void SetData(Ref<LiveSEPackModel> model);
  Observable<Ref<LiveSEPackModel>> OnPurchase() const;

 private:
  Ref<RawImage> _jacketImage;
  Ref<Button> _purchaseButton;
  Ref<Text> _packNameText, _summaryText, _limitText;
  Ref<ExchangeItemRequiredView> _requireStockView;

  Ref<LiveSEPackModel> _model;
};

/// Writes "until" that time, or hides the text's parent when there is none.
void ShowPackLimit(const Ref<Text>& text, std::optional<DateTime> limit);

}  // namespace Game
