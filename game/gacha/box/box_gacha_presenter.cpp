/*
 * Runs the box gacha scene, from the links that open it to the requests that change the box.
 * Button events of the two panels lead to coroutines that ask the server, then bring _gachaStatus
 * up to date and redraw a panel from it. That status is the shared state: a draw or a jackpot
 * choice patches it in place, while a new box or a fresh status request replaces it.
 * InitializeAsync with the master has to run before OpenAsync, which takes the host character from
 * that master.
 */
#include "game/gacha/box/box_gacha_presenter.h"

#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/events.h"
#include "game/app/player_updates.h"
#include "game/app/sound/sound_player.h"
#include "game/app/term_filter.h"
#include "game/gacha/box/box_gacha_panels.h"
#include "game/gacha/box/box_gacha_popups.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/gacha_texts.h"
#include "game/ui/popup/message.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(BoxGachaPresenter, _characterModule, _infoView, _resultView);

namespace {

/// A link may name the box gacha; without a name it is the one open now.
Task<> OpenFromLinkAsync(Route::Parameters parameters) {
  Ref<BoxGachaMaster> master;
  // Text that is no number becomes 0 through atoi. When no row has the id, master stays null and
  // the next line looks for an open box instead.
  if (!parameters.IsEmpty()) master = BoxGachaMaster::GetOrDefault(std::atoi(parameters[0].c_str()));
  if (!master) master = BoxGachaMaster::FirstOrDefault([](const auto& box) { return box->IsValidTerm(); });
  if (!master) co_return co_await ShowMessageAsync(GameText::EventEnded);
  co_await SceneManager::LoadSceneAsync<BoxGachaPresenter>(
      [master](Ref<BoxGachaPresenter> scene) { return scene->InitializeAsync(master, ""); });
}

const Route route("scene:BoxGacha", &OpenFromLinkAsync);
const Route eventRoute = Route::ToScene<BoxGachaPresenter>(Routes::EventBoxGacha, [](int id, std::string background) {
  // Captures by value, because the id and the path are needed after the outer function has
  // returned.
  return SceneManager::LoadSceneAsync<BoxGachaPresenter>([=](Ref<BoxGachaPresenter> scene) {
    return scene->InitializeAsync(BoxGachaMaster::Get(id), background);
  });
});

constexpr float FadeSeconds = 0.2f;

IBoxGachaService BoxGachas() { return ApiClient::Create<IBoxGachaService>(); }

}  // namespace

Task<> BoxGachaPresenter::InitializeAsync() {
  co_await StandardSceneBase::InitializeAsync();
  SetTitle(GameText::EventBoxGacha, GameText::BoxGachaScene);
}

Task<> BoxGachaPresenter::InitializeAsync(Ref<BoxGachaMaster> master, std::string backgroundImagePath) {
  // Stored before the subscriptions, whose handlers read the member when they run.
  _boxGachaMaster = master;
  _backgroundImagePath = std::move(backgroundImagePath);

  _infoView->Initialize(master);
  _infoView->OnSetJackpot().Subscribe(this, [this] { return SelectJackpotAsync(); });
  _infoView->OnShowRewardList().Subscribe(
      this, [this] { return ShowPopupAsync<BoxGachaCheckRewardPopup>(_boxGachaMaster, _gachaStatus); });
  _infoView->OnDraw().Subscribe(this, [this](int count) { return DrawAsync(_boxGachaMaster->Id, count); });
  _infoView->OnShiftNextBox().Subscribe(this, [this] { return ShiftNextBoxAsync(_boxGachaMaster->Id); });

  _resultView->Initialize(master);
  _resultView->OnBack().Subscribe(this, [this] { return BackToInformationAsync(); });
  _resultView->OnDrawOnceMore().Subscribe(this, [this](int count) { return DrawAsync(_boxGachaMaster->Id, count); });

  // A duration of 0 sets the starting panels without a visible fade.
  _infoView->SetActiveAsync(true, 0).Forget();
  _resultView->SetActiveAsync(false, 0).Forget();
  co_await UpdateStatusAsync(master);
}

BackgroundModule::Mode BoxGachaPresenter::BackgroundMode() const {
  return _backgroundImagePath.empty() ? BackgroundModule::Mode::Basic : BackgroundModule::Mode::Texture;
}

// Both run side by side, so the scene's opening doesn't wait for the host to appear first.
Task<> BoxGachaPresenter::OpenAsync() { co_await WhenAll(ShowHostAsync(), StandardSceneBase::OpenAsync()); }

Task<> BoxGachaPresenter::ShowHostAsync() {
  const auto host = _boxGachaMaster->Card();
  co_await _characterModule->ShowAsync(DressedCharacter{host->Character(), host->GetClothCardId(false)},
                                       Live2DUIChatCategory::BoxGacha, Live2DUIPosition::Left);
  co_await _characterModule->HideMessageWindowAsync();
}

// Replaces the whole status with the server's, dropping the local patches made since the last
// request.
Task<> BoxGachaPresenter::UpdateStatusAsync(Ref<BoxGachaMaster> master) {
  _gachaStatus = co_await UnlessEventEndedAsync(BoxGachas().GetStatusAsync.Handling(TermEnded)(master->Id));
  _infoView->UpdateView(_gachaStatus);
}

Task<int> BoxGachaPresenter::CreateSelectJackpotPopupAsync(Ref<BoxGachaMaster> master) {
  const auto candidates =
      BoxGachaTableMaster::Where([&](const auto& row) { return row->TableId == master->JackpotTableId; });
  co_return co_await ShowPopupAsync<BoxGachaSelectJackpotPopup>(candidates);
}

Task<> BoxGachaPresenter::SelectJackpotAsync() {
  const int chosen = co_await CreateSelectJackpotPopupAsync(_boxGachaMaster);
  // With 0 nothing was chosen, so no request is sent and the box stays as it was.
  if (chosen != 0) co_await SetJackpotAsync(_boxGachaMaster->Id, chosen);
}

Task<> BoxGachaPresenter::SetJackpotAsync(int boxGachaId, int jackpotId) {
  co_await UnlessEventEndedAsync(BoxGachas().SetJackpotAsync.Handling(TermEnded)(boxGachaId, jackpotId));
  // The status is patched only after the request has come back, so a failed one that throws leaves
  // it untouched.
  _gachaStatus->SelectedJackpotId = jackpotId;
  // The jackpot enters the box as a single prize. BoxGachaRules::LeftCountText stops adding its
  // extra one at the same time, so the number shown doesn't jump.
  _gachaStatus->LeftRewards.Set(jackpotId, 1);
  _infoView->UpdateView(_gachaStatus);
}

Task<> BoxGachaPresenter::ShiftNextBoxAsync(int boxGachaId) {
  // The question is asked only when prizes would be left behind; an empty box moves on at once.
  if (!_gachaStatus->IsEmpty() && !co_await ShowConfirmAsync(GameText::BoxGachaShiftNextBoxConfirm))
    co_return;
  const auto next = co_await UnlessEventEndedAsync(BoxGachas().ShiftNextBoxAsync.Handling(TermEnded)(boxGachaId));
  // A box that holds prizes no master knows, as only a damaged answer names, is explained and asked for again.
  const bool known = BoxGachaTableMaster::ContainsKey(next->SelectedJackpotId) || next->SelectedJackpotId <= 0;
  if (!known || !next->LeftRewards.Keys().All([](int id) { return BoxGachaTableMaster::ContainsKey(id); })) {
    co_await ShowMessageAsync(GameText::ServerErrorOccurred);
    co_return co_await UpdateStatusAsync(_boxGachaMaster);
  }
  // Taken over only after the check above, since the reward list looks up each id of LeftRewards
  // in the master.
  _gachaStatus = next;
  _infoView->UpdateView(_gachaStatus);
  _characterModule->TalkAsync(Live2DUIChatCategory::BoxGachaReset).Forget();
}

Task<> BoxGachaPresenter::DrawAsync(int boxGachaId, int drawCount) {
  const Ref<Shared::BoxGachaResponse> answer =
      co_await UnlessEventEndedAsync(BoxGachas().DrawAsync.Handling(TermEnded)(boxGachaId, drawCount));
  Player::UpdateInventory(answer->Inventory);

  // The counts before the draw, of each prize drawn, in the box's own order.
  Array<std::pair<int, int>> before;
  for (const auto& [id, count] : _gachaStatus->LeftRewards) {
    if (answer->GotRewardIds.Contains(id)) before.Add({id, count});
  }
  // Lowers a count once for each time its id occurs. With 5 of prize 4 and 1 of prize 9, a draw of
  // 4, 4, 9 leaves 3 and 0.
  for (const int id : answer->GotRewardIds) _gachaStatus->LeftRewards.Set(id, _gachaStatus->LeftRewards[id] - 1);

  // A repeated draw starts from the result panel, which then fades out and in again with its new
  // content.
  const Ref<BoxGachaPanelViewBase> shown =
      _resultView->IsActiveSelf() ? Ref<BoxGachaPanelViewBase>(_resultView) : Ref<BoxGachaPanelViewBase>(_infoView);
  // Awaited so that the result panel isn't refilled while its previous draw can still be seen.
  co_await shown->SetActiveAsync(false, FadeSeconds);
  _resultView->SetActiveAsync(true, FadeSeconds).Forget();
  _resultView->UpdateView(answer, _gachaStatus, drawCount);
  _characterModule
      ->TalkAsync(_gachaStatus->GotJackpot() ? Live2DUIChatCategory::BoxGachaJackpot
                                             : Live2DUIChatCategory::BoxGachaDraw)
      .Forget();
  co_await ShowPopupAsync<BoxGachaGetRewardPopup>(before.Select([&](const std::pair<int, int>& entry) {
    // Counts repeats, so a prize drawn twice is one line: 5 before, 5 - 2 = 3 after.
    const int times = answer->GotRewardIds.Count([&](int id) { return id == entry.first; });
    return BoxGachaDrawnPrize{.Master = BoxGachaTableMaster::Get(entry.first),
                              .BeforeCount = entry.second,
                              .AfterCount = entry.second - times};
  }));
}

Task<> BoxGachaPresenter::BackToInformationAsync() {
  // Draws update only the result panel, so the information panel is refreshed here, before it
  // fades in.
  _infoView->UpdateView(_gachaStatus);
  co_await _resultView->SetActiveAsync(false, FadeSeconds);
  _infoView->SetActiveAsync(true, FadeSeconds).Forget();
}

}  // namespace Game
