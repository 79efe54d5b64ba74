#include "game/stamps/stamp_select_module.h"

#include "engine/render/canvas.h"
#include "game/app/sound/sound_player.h"
#include "game/stamps/stamp_carousel.h"
#include "pumice/popup/popup_observer.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(StampSelectView, _stampTab, _carousel);
REGISTER(StampSelectWindow, _selectView);
REGISTER(StampSelectModule, _window, _comment);

void StampSelectView::Initialize(int pageCellCount) {
  _model = New<StampSelectModel>(pageCellCount);
  _stampTab->OnSelectChanged(_model->SelectedCategory().Value()).Subscribe(this, [this](StampTabCategory category) {
    _model->SetStampCategory(category);
    _model->SaveCategory();
  });
  _model->SelectedCategory().Subscribe(this, [this] { ShowPages(); });
  OnSelected().Subscribe(this, [this](const Ref<StampMaster>& stamp) {
    _model->AddHistory(stamp->Id);
    if (_model->SelectedCategory().Value() == StampTabCategory::History) ShowPages();
  });
}

Observable<Ref<StampMaster>> StampSelectView::OnSelected() const { return _carousel->OnSetData(); }

void StampSelectView::ShowPages() { _carousel->SetData(_model->GetStampsChunked()); }

void StampSelectWindow::Initialize() {
  _selectView->Initialize();
  AddSE(OnPushOpenButton()).Subscribe(this, [this] { Toggle(); });
  OnSelected().Subscribe(this, [this] { Close(); });
}

Task<Ref<StampSelectModule>> StampSelectModule::LoadAsync(bool autoUnload) {
  return SceneManager::LoadModuleAsync<StampSelectModule>(nullptr, autoUnload);
}

void StampSelectModule::Initialize(bool isDisplayComment, const Ref<Component>& host) {
  _window->Initialize();
  _comment->SetActive(isDisplayComment);
  if (!isDisplayComment) return;
  const auto canvas = GetComponent<Canvas>();
  canvas->SetSortingOrder(Resources::Constant<int>("abovePopupOrder"));
  // A popup over its host, such as the message about the host's request, hides it until that popup closes, and takes
  // the touches. Once the host has closed or gone, the picker serves nothing: it stays hidden and counts no more, so
  // that one left behind neither takes touches nor hides under popups that are not over it.
  const Weak<Component> served = host;
  const bool hasHost = host != nullptr;
  const auto isServed = [served](const Ref<Component>& popup) {
    const auto owner = served.Lock();
    return owner && owner->GetGameObject()->IsChildOf(*popup->GetGameObject());
  };
  const auto isHostGone = [this, served, hasHost] { return _isHostGone || (hasHost && !served.Lock()); };
  PopupObserver::Instance().OnShowPopup.Subscribe(this,
                                                  [this, canvas, isServed, isHostGone](const Ref<Component>& popup) {
                                                    if (isHostGone()) {
                                                      canvas->SetEnabled(false);
                                                      return;
                                                    }
                                                    if (isServed(popup)) return;
                                                    ++_popupsAbove;
                                                    canvas->SetEnabled(false);
                                                  });
  PopupObserver::Instance().OnHidePopup.Subscribe(this,
                                                  [this, canvas, isServed, isHostGone](const Ref<Component>& popup) {
                                                    if (isServed(popup)) _isHostGone = true;
                                                    if (isHostGone()) {
                                                      canvas->SetEnabled(false);
                                                      return;
                                                    }
                                                    if (_popupsAbove > 0 && --_popupsAbove == 0)
                                                      canvas->SetEnabled(true);
                                                  });
}

}  // namespace Game
