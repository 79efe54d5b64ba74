#pragma once

#include "game/ui/navigation/arrow_attached_carousel.h"

namespace Game {

/// A page that is costly to build, and so is built only when it is first shown with its data.
template <class TData>
class PrerenderedCarouselCellView : public Component {
  GENERIC_COMPONENT(PrerenderedCarouselCellView, (Component));

 public:
  void SetData(TData data) {
    _data = std::move(data);
    AlreadyRendered = false;
  }
  void Show() {
    SetActive(true);
    if (!AlreadyRendered) Render();
    AlreadyRendered = true;
  }

  bool AlreadyRendered = false;

 protected:
  virtual void Render() = 0;

  TData _data{};
};

/// Hosts whichever page the carousel hands it.
template <class TView>
class PrerenderedCarouselCell : public CarouselCell<Ref<TView>> {
  GENERIC_COMPONENT(PrerenderedCarouselCell, (CarouselCell<Ref<TView>>));

 public:
  void UpdateContent(const Ref<TView>& view) override {
    GameObject* host = this->GetGameObject();
    for (const auto& child : host->Children()) {
      if (child != view->GetGameObject()) child->SetActive(false);
    }
    if (view->GetGameObject()->Parent() != host) view->GetGameObject()->SetParent(host);
    view->Show();
  }
};

/// An arrow carousel that keeps a page for each item, a copy of `_view`, and uses the pages again for later items.
template <class TView, class TData>
class PrerenderredCarousel : public ArrowAttachedCarousel<Ref<TView>> {
  GENERIC_COMPONENT(PrerenderredCarousel, (ArrowAttachedCarousel<Ref<TView>>), _view);

 public:
  using Base::SetData;
  void SetData(const Array<TData>& dataList) {
    if (_view->GetGameObject()->Parent()) _view->SetActive(false);
    while (_cachedViews.Count() < dataList.Count()) _cachedViews.Add(Instantiate(_view, this));
    for (const auto& view : _cachedViews) view->SetActive(false);
    for (int index = 0; const TData& data : dataList) _cachedViews[index++]->SetData(data);
    SetData(_cachedViews.Take(dataList.Count()));
  }

 protected:
  Array<Ref<TView>> _cachedViews;

 private:
  Ref<TView> _view;
};

}  // namespace Game
