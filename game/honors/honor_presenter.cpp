/*
 * Connects the slot row, the type tabs and the honor list to one HonorModel that they share. A tap
 * on a slot or an honor changes the model, and the model's update signal leads to Refresh, which
 * redraws the slots, the cells and the OK button from it. A change of type also hands the scroll
 * view a new list. OK goes through SaveAsync, which sends the worn honors and then leaves the
 * scene.
 */
#include "game/honors/honor_presenter.h"

#include "game/app/extensions/toggle_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/cards.h"
#include "game/app/profile_helper.h"
#include "game/app/sound/sound_player.h"
#include "game/honors/honor_views.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/honors_texts.h"
#include "game/scaffold/back_button_module.h"
#include "game/ui/navigation/tab.h"

namespace Game {

REGISTER(HonorPresenter, _equipmentTab, _typeTab, _scrollView, _okButton);
const Route route = Route::ToScene<HonorPresenter>(Routes::Honor);

Task<> HonorPresenter::InitializeAsync() {
  _model = New<HonorModel>();
  SetTitle(GameText::Honor, GameText::Select);
  _scrollView->Initialize(_model);

  AddSE(_equipmentTab->OnSelect()).Subscribe(this, [this](int slot) { _model->SelectEquip(slot); });
  AddSE(_equipmentTab->OnRemove()).Subscribe(this, [this] { _model->Equip(nullptr); });
  AddSE(_scrollView->OnSelected()).Subscribe(this, [this](const Ref<HonorMaster>& honor) {
    _model->SelectList(honor);
  });
  AddSE(_okButton->OnClick()).Subscribe(this, [this] { return SaveAsync(); });
  _model->OnUpdate().Subscribe(this, [this] { Refresh(); });
  // The tab's number is used as an index into the values of HonorType, so the two must keep the
  // same order.
  OnSelectChanged(_typeTab->Create<HonorType>()).Subscribe(this, [this](int tab) {
    _model->SelectType(EnumHelper::GetValues<HonorType>()[tab]);
    _scrollView->SetList(_model->List());
  });
  return Base::InitializeAsync();
}

bool HonorPresenter::IsChanged() const { return _model->HasChangeEquip(); }

void HonorPresenter::Refresh() {
  _equipmentTab->UpdateView(_model->Equipped(), _model->SelectedEquipIndex());
  _scrollView->UpdateViews();
  // Saving takes both a change and at least one worn honor, so emptying all slots leaves the
  // button disabled.
  _okButton->SetInteractable(_model->Worn().Any() && _model->HasChangeEquip());
}

Task<> HonorPresenter::SaveAsync() {
  _model->SelectList(nullptr);
  _model->SelectEquip(std::nullopt);
  // A refusal has been put to the player, and leaves the scene open with the slots as they are.
  co_await ProfileHelper::ChangeHonorAsync(_model->Worn());
  BackButtonModule::CheckAndBack();
}

}  // namespace Game
