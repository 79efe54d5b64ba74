#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "pumice/helpers/enum_helper.h"

namespace Game {

/// One tab of a `Tab`.
class TabItem : public Component {
  COMPONENT(TabItem, Component);

 public:
  Ref<Toggle> SetData(std::string text, int badgeNumber);
  void SetBadge(int number);

 private:
  Ref<Toggle> _toggle;
  Ref<NumberBadge> _numberBadge;
};

/// `<Tab>`: a bar of tabs that code captions. Each `Create` makes new toggles, with the first one on, so whoever
/// listened to the former ones binds again.
class Tab : public Component {
  COMPONENT(Tab, Component);

 public:
  /// A text converts to one without a badge.
  struct Caption {
    template <std::convertible_to<std::string> Words>
    Caption(const Words& text, int badgeNumber = 0) : Text(text), BadgeNumber(badgeNumber) {}

    std::string Text;
    int BadgeNumber;
  };

  /// `Create({GameText::All, "楽曲", Tab::Caption("申請", requestCount)})`, or an array of texts.
  Array<Ref<Toggle>> Create(const Array<Caption>& captions);
  /// One tab for each value, with its display name.
  template <DescribedEnum E>
  Array<Ref<Toggle>> Create() {
    return Create(EnumHelper::GetValues<E>().Select(&EnumHelper::GetName<E>));
  }

  void SetBadge(int index, int number) { _items[index]->SetBadge(number); }

 private:
  Ref<TabItem> _itemBase;
  Array<Ref<TabItem>> _items;
};

}  // namespace Game
