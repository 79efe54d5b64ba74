#include "game/gacha/top/gacha_top_presenter.h"

#include "engine/async/waits.h"
#include "engine/core/format.h"
#include "engine/reactive/timers.h"
#include "game/app/api_client.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes.h"
#include "game/app/player.h"
#include "game/app/save_data/gacha_save_data.h"
#include "game/app/sound/sound_player.h"
#include "game/gacha/draw/gacha_draw_helper.h"
#include "game/gacha/top/gacha_top_model.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/widgets/loop_text.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(GachaDrawButton, _button, _drawAmount, _price, _limit);
REGISTER(GachaTopPresenter, _banner, _cardIllust, _gachaName, _summary, _term, _previousButton, _nextButton,
         _gachaButtonBase, _container, _noGacha);
const Route route = Route::ToScene<GachaTopPresenter>(Routes::GachaTop.Target);

void GachaDrawButton::SetUp(const Ref<GachaDrawMaster>& draw, int drawsSoFar) {
  _drawAmount->SetText(Format("{0}回引く", draw->DrawAmounts.Sum()));
  const auto stock = draw->Stock();
  _price->SetText(draw->StockAmount == 0 ? std::string("無料") : Format("{0} ×{1}", stock->Name, draw->StockAmount));
  const bool isLimited = draw->DrawLimit > 0;
  _limit->SetActive(isLimited);
  if (isLimited)
    _limit->SetText(Format(draw->IsResetLimitEveryday ? "本日あと{0}回" : "あと{0}回", draw->DrawLimit - drawsSoFar));
  _button->SetInteractable(!isLimited || drawsSoFar < draw->DrawLimit);
}

Task<> GachaTopPresenter::InitializeAsync() {
  co_await StandardSceneBase::InitializeAsync();
  SetTitle(GameText::Gacha, "");
  _gachaButtonBase->SetActive(false);
  AddSE(_previousButton->OnClick()).Subscribe(this, [this] { Step(-1); });
  AddSE(_nextButton->OnClick()).Subscribe(this, [this] { Step(1); });
  co_await LoadAsync(false);
}

Task<> GachaTopPresenter::LoadAsync(bool forceSelectLastCheckedGachaIndex) {
  _status = co_await ApiClient::Create<IGachaService>().GetStatusAsync();
  GachaSaveData::UpdateEndDate(_status->OverrideEndDate);
  const int formerIndex = _model ? _model->SelectedGachaIndex() : -1;
  _model = New<GachaTopModel>(_status, forceSelectLastCheckedGachaIndex);
  _noGacha->SetActive(_model->GachaMasters.IsEmpty());
  _previousButton->SetActive(_model->GachaMasters.Count() > 1);
  _nextButton->SetActive(_model->GachaMasters.Count() > 1);
  if (_model->GachaMasters.IsEmpty()) co_return;
  if (formerIndex >= 0 && formerIndex < _model->GachaMasters.Count()) _model->SetSelectedGachaIndex(formerIndex);

  _model->SelectedGachaMaster.Subscribe(this, [this](const Ref<GachaMaster>& gacha) { return ShowGachaAsync(gacha); });
  _model->ShowCard.Subscribe(this, [this](const Ref<Card>&) { return UpdateBackgroundAsync(); });
}

Task<> GachaTopPresenter::UpdateBackgroundAsync() {
  _isBackgroundWanted = true;
  if (_isBackgroundLoading) co_return;
  _isBackgroundLoading = true;
  const Disposable done([this] { _isBackgroundLoading = false; });
  while (std::exchange(_isBackgroundWanted, false)) {
    const auto card = _model->ShowCard.Value();
    _cardIllust->SetActive(card != nullptr);
    if (card) co_await BindAsync(card->LoadCardImageAsync(), _cardIllust);
  }
}

void GachaTopPresenter::PlayAutoChangeIllust() {
  constexpr float ChangeSeconds = 7;
  _autoChangeIllust = {};
  const auto pickUps = _model->PickupCards();
  const bool canChange =
      pickUps.Count() > 1 ||
      (pickUps.Count() == 1 &&
       Card::CreatePerfectCard(pickUps[0]->Id, CardIllustType::MaxLimitBreak)->HasMultipleIllustType(false));
  if (!canChange || _model->HasSpecificBG()) return;
  Array<Ref<Card>> upcoming;
  for (const auto& pickUp : pickUps) {
    for (const auto type : {CardIllustType::MaxLimitBreak, CardIllustType::Normal}) {
      const auto card = Card::CreatePerfectCard(pickUp->Id, type);
      if (card->IllustType == type) upcoming.Add(card);
    }
  }
  PreloadPickupsAsync(upcoming).Forget();
  _autoChangeIllust = Interval(ChangeSeconds).Subscribe([this] {
    if (IsDestroyed()) return;
    if (const auto next = _model->GetPickupNextIllustOrCard(_model->IsLive2DMode.Value()))
      _model->ShowCard.SetValueAndForceNotify(next);
  });
}

void GachaTopPresenter::Step(int by) {
  const int count = _model ? _model->GachaMasters.Count() : 0;
  if (count > 1) _model->SetSelectedGachaIndex((_model->SelectedGachaIndex() + by + count) % count);
}

Task<> GachaTopPresenter::PreloadPickupsAsync(Array<Ref<Card>> cards) {
  _preloaded = {};
  // After the screen has come in, whose own pictures come first.
  co_await Delay(1);
  for (const auto& card : cards) _preloaded.Add(co_await card->LoadCardImageAsync());
}

Task<> GachaTopPresenter::ShowGachaAsync(Ref<GachaMaster> gacha) {
  if (!gacha) co_return;
  const auto saved = GachaSaveData::Load();
  saved->CheckedGachaIDs.Add(gacha->Id);
  saved->LastCheckGachaId = gacha->Id;
  saved->Save();

  _gachaName->SetText(gacha->Name);
  _summary->SetText(gacha->Summary() ? gacha->ConvertGachaWording(std::string(gacha->Summary()->Text)) : "");
  _summary->Play();
  _term->SetText(GachaSaveData::GetEndDateString(gacha));
  CreateDrawButtons(gacha);
  PlayAutoChangeIllust();
  co_await BindAsync(gacha->GetLogoTextureAsync(), _banner, _bannerCanceller.Token());
}

void GachaTopPresenter::CreateDrawButtons(const Ref<GachaMaster>& gacha) {
  for (const auto& button : std::exchange(_buttons, {})) button->DestroyObject();
  for (const auto& draw : gacha->GetDraws()) {
    const auto button = _buttons.Add(Instantiate(_gachaButtonBase, _container));
    button->GetGameObject()->SetName(Format("DrawButton{0}", draw->Id));
    button->SetUp(draw, _status->LimitCounts.IsAbsent() ? 0 : _status->LimitCounts.GetValueOrDefault(draw->Id));
    button->SetActive(true);
    AddSE(button->Pressed()->OnClick()).Subscribe(button, [this, draw] { return DrawAsync(draw); });
  }
}

Task<> GachaTopPresenter::DrawAsync(Ref<GachaDrawMaster> draw) {
  co_await GachaDrawHelper::ConfirmAndExecuteAsync(draw);
  // What the draw changed: counts, limits and what may be drawn.
  co_await LoadAsync(true);
}

}  // namespace Game
