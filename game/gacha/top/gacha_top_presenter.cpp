#include "game/gacha/top/gacha_top_presenter.h"

#include "engine/async/waits.h"
#include "engine/core/format.h"
#include "engine/reactive/timers.h"
#include "engine/render/graphics_device.h"
#include "engine/render/screen.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/shop.h"
#include "game/app/save_data/gacha_save_data.h"
#include "game/app/sound/sound_player.h"
#include "game/gacha/draw/gacha_draw_helper.h"
#include "game/gacha/result/gacha_result_presenter.h"
#include "game/gacha/top/gacha_bonus.h"
#include "game/gacha/top/gacha_button.h"
#include "game/gacha/top/gacha_carousel.h"
#include "game/gacha/top/gacha_detail_popup.h"
#include "game/gacha/top/gacha_draw_buttons.h"
#include "game/gacha/top/gacha_top_audition_view.h"
#include "game/gacha/top/gacha_top_background.h"
#include "game/gacha/top/gacha_top_model.h"
#include "game/gacha/top/gacha_top_popups.h"
#include "game/gacha/top/gacha_top_sliding_window.h"
#include "game/masters/gacha/fes_gacha_masters.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/scaffold/status_header_billing_module.h"
#include "game/ui/card/premium_card.h"
#include "game/ui/popup/popup.h"
#include "game/ui/popup/simple_popup.h"
#include "game/ui/widgets/loop_text.h"
#include "pumice/asset_management/revision_manager.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(GachaTopPresenter, _carousel, _gachaButtonBase, _infoButton, _pickupCardsButton, _costumeButton,
         _illustChangeButton, _illustChangeCoverButton, _campaignButton, _campaignBanner, _bonusStockCheckButton,
         _container, _gachaName, _summary, _term, _background, _slidingWindow, _selectableCardBonusGauge, _auditionView,
         _noGacha);

namespace {

/// A link opens on the gacha that it names, else on the one looked at last.
Task<> OpenFromLinkAsync(Route::Parameters parameters) {
  if (!parameters.IsEmpty()) GachaSaveData::Load()->UpdateFirstGachaId(std::atoi(parameters[0].c_str()));
  GachaTopPresenter::KeepSelectionOnNextOpening();
  co_await SceneManager::LoadSceneAsync<GachaTopPresenter>();
}

const Route route = Route::ToScene<GachaTopPresenter>(Routes::GachaTop.Target, &OpenFromLinkAsync);

constexpr float ChangeSeconds = 7;

/// The gachas' state, asked for as the change to the top under way began.
std::optional<Task<Ref<Shared::GachaStatus>>> statusAhead;

std::string CampaignBannerPath(int gachaId) { return Format("ondemand/gacha/campaign/banner_{0}.png", gachaId); }

}  // namespace

Task<> GachaTopPresenter::InitializeAsync() {
  co_await StandardSceneBase::InitializeAsync();
  SetTitle(GameText::Gacha, "");
  _gachaButtonBase->SetActive(false);

  AddSE(_infoButton->OnClick()).Subscribe(this, [this] {
    return ShowPopupAsync<GachaDetailPopup>(_model->SelectedGachaMaster.Value(), Array<Ref<GachaRouletteMaster>>{});
  });
  AddSE(_pickupCardsButton->OnClick()).Subscribe(this, [this] {
    return ShowPopupAsync<GachaPickupCardPopup>(_model->PickupCards());
  });
  AddSE(_bonusStockCheckButton->OnClick()).Subscribe(this, [this] {
    return ShowPopupAsync<GachaDrawBonusStockCheckPopup>(_model->SelectedGachaMaster.Value());
  });
  AddSE(_campaignButton->OnClick()).Subscribe(this, [this] { return ShowCampaignAsync(); });
  AddSE(_illustChangeButton->OnClick()).Subscribe(this, [this] { ChangeIllust(); });
  AddSE(_illustChangeCoverButton->OnClick()).Subscribe(this, [this] { ChangeIllust(); });
  AddSE(_costumeButton->OnClick()).Subscribe(this, [this] { ToggleLive2D(); });
  _auditionView->OnClickResult().Subscribe(
      this, [this](const Ref<GachaDrawMaster>& draw) { return ShowAuditionResultsAsync(draw); });
  _carousel->OnSelectedChanged().Subscribe(this, [this](int index) {
    if (_model && index >= 0 && index < _model->GachaMasters.Count() && index != _model->SelectedGachaIndex())
      _model->SetSelectedGachaIndex(index);
  });
  _forceSelectLastCheckedGachaIndex = std::exchange(_keepsSelectionOnce, false);
  co_await LoadAsync(_forceSelectLastCheckedGachaIndex, std::exchange(statusAhead, std::nullopt));
}

Disposable GachaTopPresenter::AskAhead() {
  statusAhead = ApiClient::Create<IGachaService>().GetStatusAsync();
  // Left untaken, as by a change that failed before the top began, it is no later opening's.
  return Disposable([] { statusAhead.reset(); });
}

Task<> GachaTopPresenter::InitializeAsync(Ref<Context> context) {
  // The plain opening has chosen as home and the menu do; a context that keeps the last one chooses again.
  const bool force = std::exchange(context->ForceSelectLastCheckedGachaIndex, true);
  if (force != _forceSelectLastCheckedGachaIndex) co_await LoadAsync(force);
  // A later opening from the back stack keeps to the gacha looked at last.
  _forceSelectLastCheckedGachaIndex = true;
}

Task<> GachaTopPresenter::LoadAsync(bool forceSelectLastCheckedGachaIndex,
                                    std::optional<Task<Ref<Shared::GachaStatus>>> status) {
  _status = co_await (status ? *status : ApiClient::Create<IGachaService>().GetStatusAsync());
  GachaSaveData::UpdateEndDate(_status->OverrideEndDate);
  _model = New<GachaTopModel>(_status, forceSelectLastCheckedGachaIndex);
  _noGacha->SetActive(_model->GachaMasters.IsEmpty());
  // The pick-up card's picture takes the longest of what the screen shows: it loads while the rest is built. While
  // the screen comes in, its own transition brings the picture: a fade of the layer would only hold it up.
  const Task<> picture = _model->GachaMasters.IsEmpty() ? Task<>()
                                                        : _background->SetCharacterImageAsync(
                                                              _model, _isOpened ? GachaTopBackground::FadeTime : 0);
  {
    // The carousel follows the model here, not the other way round.
    const auto following = std::exchange(_model, nullptr);
    _carousel->SetData(following->GachaMasters);
    if (!following->GachaMasters.IsEmpty()) _carousel->Jump(following->SelectedGachaIndex());
    _model = following;
  }
  if (_model->GachaMasters.IsEmpty()) {
    for (const auto& button : std::exchange(_buttons, {})) button->DestroyObject();
    for (const auto& control : {_infoButton, _pickupCardsButton, _costumeButton, _illustChangeButton,
                                _bonusStockCheckButton, _campaignButton})
      control->SetActive(false);
    co_return;
  }

  _model->IsLive2DMode.Subscribe(this, [this](bool) { EnqueueBackgroundUpdate(); });
  _model->ShowCard.Subscribe(this, [this](const Ref<Card>&) { EnqueueBackgroundUpdate(); });
  _model->SelectedGachaMaster.Subscribe(this, [this](const Ref<GachaMaster>& gacha) {
    if (_carousel->SelectedIndex() != _model->SelectedGachaIndex()) _carousel->Select(_model->SelectedGachaIndex());
    return RefreshAsync(gacha);
  });
  co_await picture;
}

Task<> GachaTopPresenter::FinishOpenAsync() {
  _isOpened = true;
  co_await StandardSceneBase::FinishOpenAsync();
  // What the opening asked for has been shown; from here on one update runs at a time.
  RunBackgroundUpdatesAsync().Forget();
  // What the first picture did without, ahead of the touches that bring it.
  _carousel->LoadEveryBanner();
  // The art shown and the one it turns to are each kept as the screen's ground: the second's target is made now.
  GraphicsDevice::ReadySpareGround(Screen::Resolution());
  if (_model) _background->ShowCoveredBackdropAsync(_model).Forget();
  co_await ShowFullSelectBonusesAsync();
  if (_model) {
    co_await _auditionView->ShowDescriptionPopupAsync(
        _model->GachaMasters.FirstOrDefault([](const auto& gacha) { return gacha->Type == GachaType::Audition; }));
  }
}

Task<> GachaTopPresenter::ShowAuditionResultsAsync(Ref<GachaDrawMaster> draw) {
  co_await GachaResultPresenter::OpenAuditionResultsAsync(draw);
}

Task<> GachaTopPresenter::ShowFullSelectBonusesAsync() {
  if (!_model) co_return;
  for (const auto& [gachaId, count] : Map<int, int>(_model->SelectBonusDict())) {
    const auto gacha = GachaMaster::GetOrDefault(gachaId);
    if (!gacha || !GachaSelectBonusListPopup::IsFull(*gacha, count)) continue;
    const auto popup = co_await PopupCreator::CreateAsync<GachaSelectBonusListPopup>();
    _selectBonusPopup = popup;
    if (IsDestroyed()) co_return popup->HideAsync().Forget();
    const int left = co_await ShowPopupAsync(popup, gacha);
    _model->UpdateSelectBonus(gachaId, left);
    const auto selected = _model->SelectedGachaMaster.Value();
    if (selected && selected->Id == gachaId) _selectableCardBonusGauge->Render(gacha->SelectBonusMaxValue, left);
  }
}

const Type& GachaTopPresenter::StatusHeaderType() const { return TypeOf<StatusHeaderBillingModule>(); }

void GachaTopPresenter::OnDestroy() {
  // The pick belongs to the top, and goes with it; the gauge stays full on the server until it is made.
  if (_selectBonusPopup && !_selectBonusPopup->IsDestroyed()) _selectBonusPopup->HideAsync().Forget();
  _auditionView->HideDescriptionPopup();
  StandardSceneBase::OnDestroy();
}

void GachaTopPresenter::EnqueueBackgroundUpdate() {
  const Ref<GachaTopModel> model = _model;
  _bgUpdateTaskQueue.Add([this, model] { return UpdateBackgroundAsync(model); });
}

Task<> GachaTopPresenter::UpdateBackgroundAsync(Ref<GachaTopModel> model) {
  UpdateButtonState();
  co_await _background->SetCharacterImageAsync(model);
}

Task<> GachaTopPresenter::ShowCampaignAsync() {
  co_await Popup(GameText::CampaignInfo)
      .Image(_model->SelectedGachaMaster.Value()->GetCampaignImagePath())
      .ShowOkPopupAsync({}, GameText::Close);
}

Task<> GachaTopPresenter::RunBackgroundUpdatesAsync() {
  if (std::exchange(_isQueueRunning, true)) co_return;
  _bgUpdateTaskQueue = {};
  while (!IsDestroyed()) {
    co_await NextFrame();
    if (_bgUpdateTaskQueue.IsEmpty()) continue;
    const auto task = _bgUpdateTaskQueue.First();
    _bgUpdateTaskQueue = {};
    co_await task();
  }
}

void GachaTopPresenter::UpdateSaveData(const Ref<GachaMaster>& gacha) {
  const auto saved = GachaSaveData::Load();
  // A save writes the store, which an opening on the gacha looked at last need not wait for.
  if (!saved->CheckedGachaIDs.Add(gacha->Id) && saved->LastCheckGachaId == gacha->Id) return;
  saved->LastCheckGachaId = gacha->Id;
  saved->SaveOrLater();
}

void GachaTopPresenter::UpdateButtonState() {
  const auto gacha = _model->SelectedGachaMaster.Value();
  if (!gacha) return;
  const bool live2d = _model->IsLive2DMode.Value();
  _illustChangeButton->SetActive(!(_model->HasSpecificBG() && !live2d));
  _illustChangeCoverButton->SetActive(!(_model->HasSpecificBG() && !live2d));

  const auto pickUps = _model->PickupCards();
  const bool canChange = !pickUps.IsEmpty() && gacha->Type != GachaType::Guaranteed;
  _illustChangeButton->SetInteractable(
      canChange &&
      (pickUps.Count() >= 2 ||
       Card::CreatePerfectCard(pickUps[0]->Id, CardIllustType::MaxLimitBreak)->HasMultipleIllustType(false)));
  _illustChangeCoverButton->SetInteractable(_illustChangeButton->IsInteractable());
  _pickupCardsButton->SetInteractable(canChange);
  _costumeButton->SetInteractable(canChange);

  const auto bannerPath = CampaignBannerPath(gacha->Id);
  const bool hasCampaign =
      RevisionManager::Instance && RevisionManager::Instance->ServerItems().ContainsKey(bannerPath);
  _campaignButton->SetActive(hasCampaign);
  if (hasCampaign) BindAsync(bannerPath, _campaignBanner).Forget();
}

void GachaTopPresenter::ChangeIllust() {
  if (const auto next = _model->GetPickupNextIllustOrCard(_model->IsLive2DMode.Value()))
    _model->ShowCard.SetValueAndForceNotify(next);
  if (!_model->IsLive2DMode.Value() && !_model->HasSpecificBG()) PlayAutoChangeIllust();
}

void GachaTopPresenter::ToggleLive2D() {
  _autoChangeIllustDisposable = {};
  _model->IsLive2DMode.SetValue(!_model->IsLive2DMode.Value());
  if (!_model->IsLive2DMode.Value() && !_model->HasSpecificBG()) PlayAutoChangeIllust();
}

void GachaTopPresenter::PlayAutoChangeIllust() {
  _autoChangeIllustDisposable = {};
  if (!_model->HasPickupCard() || !_illustChangeButton->IsInteractable()) return;
  _autoChangeIllustDisposable = Interval(ChangeSeconds).Subscribe([this] {
    if (IsDestroyed()) return;
    if (const auto next = _model->GetPickupNextIllustOrCard(_model->IsLive2DMode.Value()))
      _model->ShowCard.SetValueAndForceNotify(next);
  });
}

Task<> GachaTopPresenter::PreloadPickupsAsync(Ref<GachaMaster> gacha) {
  _preloaded = {};
  if (_model->HasSpecificBG()) co_return;
  const auto pickUps = _model->PickupCards();
  // After the screen has come in, whose own pictures come first. Each picture is unpacked once and kept, and handed
  // to the graphics card a share a frame; each moving card is built once and waits out of sight, with room for its
  // picture, so that a change of picture later costs no frame.
  co_await Delay(1);
  for (const auto& pickUp : pickUps) {
    for (const auto type : {CardIllustType::MaxLimitBreak, CardIllustType::Normal}) {
      const auto card = Card::CreatePerfectCard(pickUp->Id, type);
      if (card->IllustType != type) continue;
      if (_model->SelectedGachaMaster.Value() != gacha) co_return;
      if (type == CardIllustType::MaxLimitBreak) {
        const auto premium = PremiumCardManager::Instance()->GetOrCreate(card, this);
        if (const auto render = co_await premium->LoadAsync()) {
          const auto shown = _model->ShowCard.Value();
          if (!(shown && shown->Id == card->Id && shown->IllustType == type)) premium->SetActive(false);
          GraphicsDevice::Reserve(*render);
        }
        co_await DelayFrames(1);
      }
      Preload(co_await card->LoadCardImageAsync());
      co_await DelayFrames(1);
    }
    Preload(co_await LoadMasterTexture(GachaTopBackground::Live2dBackgroundUrl(pickUp->Id)));
    co_await DelayFrames(1);
  }
}

void GachaTopPresenter::Preload(const Ref<Texture>& picture) {
  if (!picture) return;
  _preloaded.Add(picture);
  GraphicsDevice::Preload(*picture);
}

Task<> GachaTopPresenter::RefreshAsync(Ref<GachaMaster> gacha) {
  if (!gacha) co_return;
  UpdateSaveData(gacha);
  UpdateButtonState();
  _gachaName->SetText(gacha->Name);
  _summary->SetText(gacha->Summary() ? gacha->ConvertGachaWording(std::string(gacha->Summary()->Text)) : "");
  _summary->Play();
  _term->SetText(GachaSaveData::GetEndDateString(gacha));
  _background->SetBehindImageAsync(_model).Forget();
  CreateDrawButtons(gacha);
  const auto draws = gacha->GetDraws();
  _bonusStockCheckButton->SetActive(
      draws.Any([](const auto& draw) { return !draw->BonusStockIds.IsEmpty() && !draw->BonusStockAmounts.IsEmpty(); }));
  _slidingWindow->UpdateDataAsync(gacha, _status).Forget();
  StatusHeaderAs<StatusHeaderBillingModule>()->RenderRequiredStockItems(
      Set<int>(draws.Select([](const auto& draw) { return draw->StockPrimaryKey; })));
  const GachaStanding standing(gacha, _status);
  _auditionView->Render(draws.IsEmpty() ? nullptr : draws.First(),
                        gacha->Type == GachaType::Audition ? standing.Audition() : nullptr);
  PreloadPickupsAsync(gacha).Forget();
  PlayAutoChangeIllust();
}

void GachaTopPresenter::CreateDrawButtons(const Ref<GachaMaster>& gacha) {
  for (const auto& button : std::exchange(_buttons, {})) button->DestroyObject();
  const GachaStanding standing(gacha, _status);
  for (const auto& plan : standing.PlanButtons()) {
    const auto button = _buttons.Add(Instantiate(_gachaButtonBase, _container));
    button->GetGameObject()->SetName(Format("DrawButton{0}", plan.Target->Id));
    button->SetActive(true);
    button->SetData(plan.Target, plan.DrewLimitCount, plan.StepCount);
    button->Button->SetInteractable(plan.CanDraw);
    const auto draw = plan.Target;
    AddSE(button->Button->OnClick()).Subscribe(button, [this, draw] { return DrawAsync(draw); });
  }
}

Task<> GachaTopPresenter::DrawAsync(Ref<GachaDrawMaster> draw) {
  const GachaStanding standing(draw->Gacha(), _status);
  const auto trigger = FesGachaBuffTriggerMaster::GetNextTrigger(draw->Gacha(), standing.FesGaugeAmount());
  co_await WhileAlive(GachaDrawHelper::ConfirmAndExecuteAsync(draw, standing.RouletteIds(), trigger));
  // A draw goes on to its performance; the top opens anew after it. One that did not (declined, short, refused)
  // leaves the top as it was, which brings what may have changed up to date.
  co_await LoadAsync(true);
  co_await ShowFullSelectBonusesAsync();
}

}  // namespace Game
