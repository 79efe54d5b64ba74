#include "game/stamps/stamp_select_module.h"

#include "engine/render/canvas.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/stamps/stamp_carousel.h"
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

void StampSelectModule::Initialize(bool isDisplayComment) {
  _window->Initialize();
  _comment->SetActive(isDisplayComment);
  if (isDisplayComment) GetComponent<Canvas>()->SetSortingOrder(Resources::Constant<int>("abovePopupOrder"));
}

}  // namespace Game
