#pragma once

#include "game/home/presents/present_list_view_model.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "shared/services/api_status_code.h"

namespace Game {

class PresentListView;

/// The present box: what waits, what was received lately, and what is on its way.
class PresentListPopUp : public ZVNPopupContentBase {
  COMPONENT(PresentListPopUp, ZVNPopupContentBase);

 public:
  /// Ends when the list is filled.
  Task<> ShowAsync() override;
  /// `title` heads the list of what was received.
  Task<> ClaimPresentsAsync(std::string title, Array<int64_t> ids);

  PresentListViewModel::Type FirstTab = PresentListViewModel::Type::Presents;

 private:
  Task<> LeaveForDeliveryAsync(ApiStatusCode refusal);

  Ref<Tab> _tab;
  Ref<PresentListView> _view;
  Ref<Text> _noPresentMessage;
  Ref<PresentListViewModel> _model;
};

}  // namespace Game
