#pragma once

#include "game/ui/list/expandable_vertical_list.h"
#include "game/ui/text/information_contents_view.h"

namespace Game {

/// An entry of help, of the FAQ or of the notices: its title, and its contents rendered below once, when the row is
/// first opened. `TData` is a `Ref` to an `ICommonExpandableListCellData`.
template <class TData>
class CommonExpandableListCell : public ExpandableVerticalListItemViewBase<TData> {
  GENERIC_COMPONENT(CommonExpandableListCell, (ExpandableVerticalListItemViewBase<TData>), _title, _content);

 public:
  void UpdateData(const TData& data) override {
    _data = data;
    _title->SetText(data->GetTitle());
  }

 protected:
  Task<> SetExpandDataAsync() override {
    if (_data) co_await _content->RenderAsync(_data->GetContents());
  }
  void Awake() override {
    ExpandableVerticalListItemViewBase<TData>::Awake();
    if (_content) {
      _content->OnClickLinkAsCustomHref().Subscribe(this, [](const CustomHrefCommand& link) { link.Execute(); });
    }
  }

  Ref<Text> _title;
  OptionalRef<InformationContentsView> _content;
  TData _data;
};

}  // namespace Game
