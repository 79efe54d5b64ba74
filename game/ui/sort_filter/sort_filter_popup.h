#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

class SortFilterModelBase;
class SortFilterView;

/// A sort and filter panel in a popup. Every change goes to the model at once, so the screen only has to follow the
/// model's `OnUpdateSetting`: `ShowPopupAsync<CardSortFilterPopUp>(_model)`.
class SortFilterPopup : public ZVNPopupContentBase {
  COMPONENT(SortFilterPopup, ZVNPopupContentBase);

 public:
  using Base::ShowAsync;
  virtual Task<> ShowAsync(Ref<SortFilterModelBase> model);

 protected:
  virtual std::string PopupTitle() const;

  Ref<SortFilterView> _viewBase;
};

/// The popup of the card lists.
class CardSortFilterPopUp : public SortFilterPopup {
  COMPONENT(CardSortFilterPopUp, SortFilterPopup);

  std::string PopupTitle() const override;
};

}  // namespace Game
