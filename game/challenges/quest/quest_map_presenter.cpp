/*
 * Opens the quest map scene, keeps it in step with its model and leads from it into a live.
 * Initialization fetches the player's plays, hands them to the model, loads the map and only then
 * wires up the carousel and the buttons. The row of blocks shares the model as its context, so a
 * tap changes the choice there and the panel is redrawn from it here. Carousel moves go through a
 * queue that a single loop empties. After a live, the rewards are presented from the old block
 * states before the model takes in the new ones.
 */
#include "game/challenges/quest/quest_map_presenter.h"

#include "game/app/api_client.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/events.h"
#include "game/app/links/routes/home.h"
#include "game/app/links/routes/shop.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/player_updates.h"
#include "game/app/player_wallet.h"
#include "game/app/sound/sound_player.h"
#include "game/app/texture_cache.h"
#include "game/challenges/quest/quest_check_popup.h"
#include "game/challenges/quest/quest_exchange_popup.h"
#include "game/challenges/quest/quest_live_presenter.h"
#include "game/challenges/quest/quest_map_background_object.h"
#include "game/challenges/quest/quest_map_model.h"
#include "game/challenges/quest/quest_mission_panel.h"
#include "game/challenges/quest/quest_music_select_presenter.h"
#include "game/live/live_result_data.h"
#include "game/live/show/start/live_start_cutin_module.h"
#include "game/live_result/frame/live_result_presenter_base.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/challenges/quest_masters.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/ui/in_scene_loading.h"
#include "game/ui/music/difficulty_views.h"
#include "game/ui/popup/consume_stock_popup.h"
#include "game/ui/popup/message.h"
#include "game/ui/popup/popup.h"
#include "game/ui/reward/reward_list_popup.h"
#include "game/ui/stock/shortage_stock_popup.h"
#include "pumice/asset_management/asset_bundle_asset_loader.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/api_status_code.h"
#include "shared/services/quest_service.h"

namespace Game {

REGISTER(QuestMapPresenter, _carousel, _view, _mapTransform, _missionPanel, _playableCountText, _startButton,
         _musicSelectButton, _startLockText, _recoveryStockIcon, _recoveryStockValueText);

namespace {

Task<> OpenAsync(Ref<QuestMapMaster> map) {
  return SceneManager::LoadSceneAsync<QuestMapPresenter>(New<QuestMapModel>(map));
}

/// A link may name the map by its id; an unknown one opens the map that suits the player best.
Task<> OpenFromLinkAsync(Route::Parameters parameters) {
  // A parameter that is absent or not a number is looked up as id 0, so it needs no branch of its
  // own.
  return OpenAsync(QuestMapMaster::GetOrDefault(TryParseInt(parameters.ElementAtOrDefault(0)).value_or(0)));
}

const Route route = Route::ToScene<QuestMapPresenter>(Routes::QuestMap.Target, &OpenFromLinkAsync);
const Route mapRoute(Routes::QuestMapOf, &OpenAsync);

Array<Ref<Reward>> RewardsOf(const Array<Ref<RewardMaster>>& rows) {
  return rows.Select(
      [](const Ref<RewardMaster>& row) { return Reward::Create(row->Category, row->RewardId, row->Amount); });
}
// The null test comes first because the rest dereferences the status. A count of 0 passes, since
// it only means that today's plays are used up; a negative one does not, nor does a map that the
// tables lack.
bool IsPossible(const Ref<QuestMapStatus>& status) {
  return status && status->PlayableCount >= 0 && status->ClearedOrder >= 0 && QuestMapMaster::ContainsKey(status->Id);
}

}  // namespace

Task<> QuestMapPresenter::InitializeAsync(Ref<QuestMapModel> model) {
  _model = model;
  const auto statuses = co_await ApiClient::Create<IQuestService>().GetStatusAsync();
  if (!statuses.All(&IsPossible)) co_await ErrorHandlingFilter::RefuseAnswerAsync("a quest map's plays");
  try {
    model->SetStatus(statuses);
  } catch (const ArgumentError&) {
    // A report that leaves out the map on screen, or offers none.
  }
  // LoadMapAsync and UpdateView dereference both without a test, so neither may be null past this
  // point.
  if (!model->CurrentMap || !model->CurrentStatus) co_await ErrorHandlingFilter::RefuseAnswerAsync("the quest maps");

  // The row takes the model before the map fills it.
  Task<> rowReady = _view->InitializeAsync(model);
  // The figure's loading and the map's can overlap; the carousel and the buttons are wired up only
  // once both are done.
  co_await WhenAll(std::move(rowReady), LoadMapAsync());
  // The row has moved the choice already.
  AddSE(_view->OnSelected(), OutgameSE::Select).Subscribe(this, [this](const Ref<QuestBlockData>& block) {
    // A tap on a locked block leaves the choice as it was, so the panel has nothing new to show.
    if (block->Status != QuestBlockUnlockStatus::Locked) UpdateMissionPanel();
  });
  // The scenery follows the road.
  _view->OnScrollView().Subscribe(this, [this](float position) {
    // There is no background while a live is being opened, or on a map whose scenery or its
    // component is missing.
    if (_background) _background->SetBlock(position);
  });

  _carousel->SetData(model->MapData());
  _carousel->Jump(model->SelectedMapIndex());
  // A flick passes several tours: each is loaded in turn, the next only once the last is on screen.
  _carousel->OnSelectedChanged().Skip(1).Subscribe(this, [this](int index) {
    // Only queued here: a loop that is already running finds the new index in its own condition,
    // so a second one must not be started beside it.
    _pendingMaps.Add(index);
    if (!_isChangingMap) ChangeMapsAsync().Forget();
  });
  for (const auto& button : {_startButton, _musicSelectButton}) {
    button->OnClick().Subscribe(this, [this] { OnPushDecideButton().Forget(); });
  }
}

// Empties the queue in order. With map 0 on screen, a flick to map 2 queues 1 and 2; the loop
// loads 1, then 2, and also takes whatever was added during those loads.
Task<> QuestMapPresenter::ChangeMapsAsync() {
  _isChangingMap = true;
  try {
    while (!_pendingMaps.IsEmpty()) {
      _model->ChangeMap(_pendingMaps.RemoveFirst());
      // Both guards live for one turn of the loop, so input and the loading sign are released
      // after each map and taken again for the next.
      const auto block = InputBlockController::BlockWhileHeld();
      const auto loading = InSceneLoading::ShowWithUsing(100);
      co_await LoadMapAsync();
    }
  } catch (...) {
    // Without this reset a single failed load would leave the flag set, and later flicks would be
    // queued but never loaded. The maps still waiting are dropped with it.
    _isChangingMap = false;
    _pendingMaps.Clear();
    throw;
  }
  _isChangingMap = false;
}

Task<> QuestMapPresenter::LoadMapAsync() {
  const auto& map = *_model->CurrentMap;
  // A map without a prefab name of its own falls back to its id, padded to three digits: id 7
  // gives "QuestMap007".
  const std::string name = map.BackgroundPrefabFileName.empty() ? Format("QuestMap{0:000}", map.Id)
                                                                : std::string(map.BackgroundPrefabFileName);
  auto pictures = LoadBlockPicturesAsync();
  const auto original = co_await WhileAlive(AssetBundleAssetLoader::Instance->LoadAsync<GameObject>(name));
  co_await WhileAlive(std::move(pictures));
  // The old scenery stays up until both loads are through. From here to UpdateView nothing is
  // awaited, so scenery and blocks change together.
  _mapTransform->GetGameObject()->DestroyChildren();
  // A map without its scenery is still a map.
  const auto scenery = original ? Instantiate(original, _mapTransform) : nullptr;
  _background = scenery ? scenery->GetComponent<QuestMapBackgroundObject>() : nullptr;
  UpdateView();
}

// Gathers each path once, so blocks that share a song or an assist picture ask for it a single
// time. The member is replaced only when the whole set has arrived; until then it holds the
// previous map's pictures.
Task<> QuestMapPresenter::LoadBlockPicturesAsync() {
  Array<std::string> paths;
  const auto add = [&paths](std::string path) {
    if (!path.empty() && !paths.Contains(path)) paths.Add(std::move(path));
  };
  for (const auto& block : _model->BlockData) {
    // On a map that resets the song is the player's choice, so the block's jacket is not needed.
    if (!block->Master->Map()->HasReset()) {
      if (const auto chart = ChartMaster::GetOrDefault(block->Master->ChartId)) add(chart->Music()->GetJacketPath());
    }
    if (const auto assist = block->Master->AssistOption()) add(assist->GetTexturePath());
  }
  _blockPictures = co_await WhenAll(
      paths.Select([](const std::string& path) { return TextureCache::Instance().GetOrLoadAsync(path); }));
}

void QuestMapPresenter::UpdateView() {
  const auto& map = *_model->CurrentMap;
  SetTitle("テソラツアーズ", std::string(map.Name));
  _view->SetList(_model->BlockData);
  _view->ScrollTo(_model->SelectedIndex, 0);
  _playableCountText->SetText(
      Format("本日の報酬受け取り回数  {0}/{1}", _model->CurrentStatus->PlayableCount, map.MaxPlayableCount));
  // A map that resets is played on a song of the player's choice.
  _decideButton = map.HasReset() ? _musicSelectButton : _startButton;
  _startButton->SetActive(!map.HasReset());
  _musicSelectButton->SetActive(map.HasReset());
  // Must follow the choice of _decideButton above, because it sets whether that button can be
  // pressed.
  UpdateMissionPanel();
}

void QuestMapPresenter::LateUpdate() {
  // The request is kept while the figure walks and tried again each frame, since rebuilding the
  // row would cut her walk short.
  if (!_needsPlacing || _view->IsMoving() || !_model || !_model->CurrentMap) return;
  _needsPlacing = false;
  // Rebuilding at the present scroll position recomputes the padding for the new width; the scroll
  // then centres the chosen block.
  _view->SetList(_model->BlockData, _view->GetContentPosition());
  _view->ScrollTo(_model->SelectedIndex, 0);
}

// Tells only whether a play could be bought for the chosen block, not whether one is needed:
// callers also look at PlayableCount. If today's reach is order 3, block 3 qualifies and block 4
// does not.
bool QuestMapPresenter::CanRecovery() const {
  const auto& map = *_model->CurrentMap;
  return map.RecoveryStockId >= 1 &&
         map.GetPlayableOrder(DateTimeHelper::Now()) >= _model->CurrentBlock()->Master->Order;
}

void QuestMapPresenter::UpdateMissionPanel() {
  const auto& map = *_model->CurrentMap;
  const auto block = _model->CurrentBlock()->Master;
  const auto chart = ChartMaster::GetOrDefault(block->ChartId);
  const DateTime now = DateTimeHelper::Now();

  _missionPanel->SetData(block);
  const bool showsChart = chart && !map.HasReset();
  // The map's own music goes before the song preview. With neither, whatever is playing goes on.
  if (map.HasBGM()) {
    SoundPlayer::PlayBGM(std::string(map.BGM));
  } else if (showsChart) {
    chart->Music()->PlayPreviewAsync().Forget();
  }

  // When it can be played: after its song's release, and once today's reach has come to it.
  DateTime openAt = chart ? chart->Music()->StartDate : DateTime();
  if (map.GetPlayableOrder(now) < block->Order) {
    const int hours = GetValue(CommonValueType::GameLogicHours);
    // The next change of the game day. Taking the hours off first puts the small hours into the
    // day before: if the day began at 4, then 02:30 on the 10th gives 04:00 on the 10th, and 05:00
    // on the 10th gives 04:00 on the 11th. The later of this and the song's release counts.
    openAt = std::max(openAt, now.AddHours(-hours).AddDays(1).Date().AddHours(hours));
  }
  _startLockText->SetText(Format("{0}〜\n挑戦可能", openAt.ToString("MM/dd HH:mm")));
  _startLockText->SetActive(openAt > now);
  const bool isOpen = openAt <= now;
  const int playable = _model->CurrentStatus->PlayableCount;
  // With plays left the stock does not matter. At 0 the button works only if a play can be bought,
  // and only then do the icon and price below appear.
  _decideButton->SetInteractable(isOpen && map.IsValidTerm() && (playable > 0 || CanRecovery()));
  _recoveryStockIcon->SetActive(isOpen && CanRecovery() && playable < 1);
  _recoveryStockValueText->SetActive(isOpen && CanRecovery() && playable < 1);
  if (CanRecovery()) {
    if (const auto stock = StockMaster::GetOrDefault(map.RecoveryStockId)) {
      BindAsync(stock->GetFramelessIconPath(), _recoveryStockIcon).Forget();
    }
    _recoveryStockValueText->SetText(Format("x{0}", map.RecoveryStockAmount));
  }
}

// Gives false when the stock falls short or the player declines; the caller then stops, so the
// empty name of the first case is never shown. Nothing is spent here.
Task<std::pair<bool, std::string>> QuestMapPresenter::ConfirmRecoveryPlayCountAsync(Ref<QuestMapMaster> map) {
  const auto stock = StockMaster::Get(map->RecoveryStockId);
  const int amount = map->RecoveryStockAmount;
  if (stock->GetStockNumOnConsume() < amount) {
    if (co_await ShortageStockPopup::ShowAsync(stock, amount, false)) Routes::DiamondShop.OpenAsync().Forget();
    co_return std::pair<bool, std::string>{false, ""};
  }
  const bool isDiamond = StockMaster::DiamondIds.Contains(stock->Id);
  // Diamonds carry their amount in front of the name, 50 of them reading as "50" and the name;
  // other stocks are named alone.
  const std::string label = (isDiamond ? Format("{0}", amount) : std::string()) + std::string(stock->Name);
  const ConsumeStockPopupModel model{
      .Title = "確認",
      .Text = Format("{0}を消費して\n報酬受け取り回数を{1}回復し、ライブを開始します。\nよろしいですか？", label, 1),
      .StockMaster = stock,
      .ConsumeNum = amount};
  const auto popup = co_await PopupCreator::CreateAsync<ConsumeStockPopup>();
  const auto choice = co_await popup->ShowAsync(model, "キャンセル", "回復");
  co_return std::pair<bool, std::string>{choice.IsDecided, std::string(stock->Name)};
}

Task<> QuestMapPresenter::OnPushDecideButton() {
  if (!_decideButton->IsInteractable()) co_return;
  const auto map = _model->CurrentMap;
  // Tested again at the press, because the button's state dates from the last panel update and the
  // term may have ended since.
  if (!map->IsValidTerm()) co_return co_await ShowMessageAsync("期間外のツアーです");
  bool afterRecovery = false;
  if (_model->CurrentStatus->PlayableCount <= 0 && CanRecovery()) {
    SoundPlayer::Play(OutgameSE::OK);
    const auto [confirmed, stockName] = co_await ConfirmRecoveryPlayCountAsync(map);
    if (!confirmed) co_return;
    // LimitExceed comes back as a refused result to be handled here, and leads to a message
    // instead of ending the start.
    const auto recovered =
        co_await ApiClient::Create<IQuestService>().RecoveryAsync.Handling(ApiStatusCode::LimitExceed)(map->Id);
    if (recovered.IsRefused()) {
      // Bought already, and not used yet: the live starts on it without spending again.
      co_await ShowMessageAsync(Format("既に回復しているため、\n{0}を消費せずにライブを開始します", stockName));
    } else {
      bool isPossible = true;
      // The whole answer is tested before any of it reaches the player's stocks.
      for (const auto& [stockId, amount] : *recovered) isPossible &= amount >= 0 && StockMaster::ContainsKey(stockId);
      if (!isPossible) co_await ErrorHandlingFilter::RefuseAnswerAsync("the stocks a play was bought with");
      Player::UpdateStocks(*recovered);
      afterRecovery = true;
    }
    // Set on both paths, so that the shared model shows the bought play without a new report.
    // afterRecovery, by contrast, is true only if this press spent the stock.
    _model->CurrentStatus->PlayableCount = 1;
  }
  if (map->HasReset()) {
    SoundPlayer::Play(OutgameSE::OK);
    co_return co_await SceneManager::LoadSceneAsync<QuestMusicSelectPresenter>(_model, afterRecovery);
  }

  const auto block = _model->CurrentBlock()->Master;
  const auto cards = block->GetCards().Select([](const Ref<Card>& card) { return CardMaster::Get(card->Id); });
  co_await LiveStartCutinModule::ShowAsync(cards, this);
  // The scenery makes room for the live, and comes back if the live cannot start.
  _mapTransform->GetGameObject()->DestroyChildren();
  // Its object has just been destroyed, and the scroll handler would still call it.
  _background = nullptr;
  std::exception_ptr failure;
  try {
    co_await WhileAlive(LiveStartCutinModuleBase::OpenLiveOrWithdrawAsync(
        SceneManager::LoadSceneAsync<QuestLivePresenter>(block, afterRecovery, Ref<ChartMaster>())));
  } catch (...) {
    // C++ allows no co_await inside a catch handler, so the error is kept, the map is loaded again
    // outside, and the error is then thrown on.
    failure = std::current_exception();
  }
  if (failure) {
    co_await LoadMapAsync();
    std::rethrow_exception(failure);
  }
}

Task<> QuestMapPresenter::FinishOpenAsync() {
  // The scene being left is the results of a quest live, which are unloaded while the map presents and keep what
  // the live brought for it.
  const auto leaving = SceneManager::CurrentScene();
  if (leaving && leaving->GetType().Is<LiveResultPresenterBase>()) {
    co_await PresentClearAsync(leaving.As<LiveResultPresenterBase>());
  }
  co_await Base::FinishOpenAsync();
  co_await OfferExchangeAsync();
}

Task<> QuestMapPresenter::OfferExchangeAsync() {
  if (Player::Wallet().GetStockNum(QuestExchangeTicketStockId) < 1) co_return;
  const auto popup = co_await PopupCreator::CreateAsync<QuestExchangePopup>();
  co_await popup->ShowAsync(StockMaster::Get(QuestExchangeTicketStockId));
}

Task<> QuestMapPresenter::PresentClearAsync(Ref<LiveResultPresenterBase> results) {
  {
    // Held for the animation only: the popups that follow need the player's input.
    const auto hold = InputBlockController::BlockWhileHeld();
    co_await _view->PlayRewardAnimationAsync();
  }
  // The blocks still show the state before the live: a first clear pays its first rewards.
  const auto& current = *_model->CurrentBlock();
  // Read before UpdateCurrentData, after which a first clear would look like a repeated one.
  const bool wasCleared = current.Status == QuestBlockUnlockStatus::Cleared;
  const auto rewards = RewardsOf(wasCleared ? current.Master->LoopRewards() : current.Master->FirstRewards());
  co_await RewardListPopup::ShowAsync(Format("{0} クリア報酬", current.Master->BlockName()), "", rewards);
  co_await results->ShowConvertedRewardsPopupAsync();

  const auto hold = InputBlockController::BlockWhileHeld();
  _model->UpdateCurrentData();
  UpdateView();
  if (_model->NeedsProceedBlock) {
    // In range because the flag is raised only when a block follows.
    const int next = _model->SelectedIndex + 1;
    _view->ScrollTo(_model->SelectedIndex, 0);
    co_await _view->PlayProceedAsync(next);
    // Lowered once the walk is done, so that it is not played again.
    _model->ResetProceedBlockFlag();
    _model->SelectBlock(next);
    UpdateMissionPanel();
    _view->ScrollTo(next, 1.0f);
    co_await Delay(1);
  }
  // The choice must not rest on a locked block, whether or not the figure walked on; the model
  // then picks the index afresh and the row is rebuilt around it.
  if (_model->CurrentBlock()->Status == QuestBlockUnlockStatus::Locked) {
    _model->ResetBlockIndex();
    UpdateView();
  }
}

}  // namespace Game
