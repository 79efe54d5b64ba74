#pragma once

#include "engine/reactive/observable.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// The buttons to the news and the present box, with the count of what waits in each.
class HomeNotifyIconsView : public Component {
  COMPONENT(HomeNotifyIconsView, Component);

 public:
  /// For whoever changes the counts without knowing whether home is on screen.
  static void RefreshIfShown();

  Observable<> OnPushInformationIconButton() const;
  Observable<> OnPushPresentIconButton() const;

  /// The news that is published now.
  void SetInformationIds(Array<int64_t> ids);
  void SetBadge();

 private:
  Ref<Button> _informationIconButton;
  Ref<Button> _presentIconButton;
  Ref<NumberBadge> _informationIconBadge;
  Ref<NumberBadge> _presentIconBadge;

  Array<int64_t> _informationIds;
};

}  // namespace Game
