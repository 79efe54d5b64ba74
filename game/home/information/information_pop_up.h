#pragma once

#include "game/ui/popup/generic_popup.h"
#include "shared/objects/information.h"

namespace Game {

/// A news item's category, date and title.
class InformationTitleView : public Component {
  COMPONENT(InformationTitleView, Component);

 public:
  void SetData(const Ref<Information>& item);

 private:
  Ref<Text> _titleText;
  Ref<Text> _categoryText;
  Ref<Text> _dateText;
};

/// One news item.
class InformationPopUp : public GenericPopup {
  COMPONENT(InformationPopUp, GenericPopup);

 public:
  /// Ends when the popup has opened.
  Task<> ShowAsync(Ref<Information> item);

 private:
  Ref<InformationTitleView> _titleView;
};

}  // namespace Game
