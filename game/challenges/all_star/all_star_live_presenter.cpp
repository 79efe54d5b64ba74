#include "game/challenges/all_star/all_star_live_presenter.h"

#include <functional>
#include <limits>

#include "engine/core/random.h"
#include "engine/core/set.h"
#include "engine/serialization/message_pack.h"
#include "game/app/api_client.h"
#include "game/app/network/common_filter.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/network/return_to_title.h"
#include "game/app/player_updates.h"
#include "game/app/term_filter.h"
#include "game/challenges/all_star/live_start_all_star_deck_info.h"
#include "game/live/live_main_presenter.h"
#include "game/live/live_skill_model.h"
#include "game/live/live_start_info.h"
#include "game/live/pause/pause_manager.h"
#include "game/live/show/start/live_start_cutin_module.h"
#include "game/masters/cards/card_master.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/event_raid_service.h"
#include "shared/services/tower_service.h"

namespace Game {

REGISTER(AllStarLivePresenter, _mainModule);

namespace {

constexpr int StageFigureCount = 4;

/// Walks the cards again and again, one card for each character in a pass; `reorder` arranges each pass.
Array<int> ClothIdsOf(Array<Ref<Card>> cards, int count, const std::function<void(Array<Ref<Card>>&)>& reorder) {
  Array<int> clothIds;
  if (cards.IsEmpty()) return clothIds;
  while (clothIds.Count() < count) {
    reorder(cards);
    Set<int> used;
    for (const auto& card : cards) {
      if (clothIds.Count() == count) break;
      if (used.Add(card->CharacterId())) clothIds.Add(card->Master()->GetClothCardId());
    }
  }
  return clothIds;
}

/// How often a start whose answers come spoilt is asked, the player told each time.
constexpr int MostStartAsks = 3;

/// Whether a start's answer can be right: a live to report, and stocks that a player can hold.
bool CanBeRight(const LiveStartResponse& answer) {
  if (answer.PlayIdx <= 0 || answer.PlayIdx == std::numeric_limits<std::int64_t>::max()) return false;
  for (const auto& [stockId, amount] : answer.AffectedStocks) {
    if (amount < 0 || amount == std::numeric_limits<int>::max()) return false;
  }
  return true;
}

/// One ask of the start. An answer that reads but cannot be right fails as one that came spoilt.
Task<Answer<Ref<LiveStartResponse>, ApiStatusCode>> AskStartAsync(IEventRaidService service,
                                                                  Ref<RaidAllStarSoloLiveStartRequest> request) {
  const auto answer = co_await service.StartRaidAllStarSoloLiveAsync.Handling(TermEnded)(request);
  if (!answer.IsRefused() && !CanBeRight(**answer)) {
    co_await ErrorHandlingFilter::RefuseAnswerAsync("an all-star start");
  }
  co_return answer;
}

/// The raid all-star start, which takes the challenge. An answer spoilt on the way may come after the challenge was
/// taken, so once the player has been told, it is asked again with the same request token: the server answers a
/// token from its record and takes the challenge once. One that never came whole keeps its token with the deck, for
/// the same start tapped again.
Task<Answer<Ref<LiveStartResponse>, ApiStatusCode>> StartRaidAllStarAsync(Ref<LiveStartRaidAllStarInfo> deck,
                                                                          int chartId) {
  const auto request = deck->ToRequest(chartId);
  const std::string body(AsText(MessagePack::Serialize(request)));
  if (deck->UnreadStartRequest != body || deck->UnreadStartToken.empty()) {
    deck->UnreadStartRequest = body;
    deck->UnreadStartToken = CommonFilter::NewRequestToken();
  }
  const auto service =
      WithHeaders(ApiClient::Create<IEventRaidService>(), {{HeaderKeys::RequestToken, deck->UnreadStartToken}});
  const auto ask = [service, request] { return AskStartAsync(service, request); };
  auto started = co_await ask().Settled();
  for (int asked = 1; asked < MostStartAsks && !IsReturningToTitle(); ++asked) {
    const auto* failure = started.FailureAs<RpcException>();
    if (!failure || !failure->Is(RpcStatus::DataLoss)) break;
    started = co_await ask().Settled();
  }
  if (started.IsSucceeded()) deck->UnreadStartToken.clear();
  co_return started.Result();
}

}  // namespace

Array<int> AllStarLivePresenter::GetRandomClubCards(const Array<Ref<Card>>& cards, int count) {
  return ClothIdsOf(cards, count, [](Array<Ref<Card>>& pass) { pass = Random::Shuffled(pass); });
}

Array<int> AllStarLivePresenter::GetClubCards(const Array<Ref<Card>>& cards, int count) {
  return ClothIdsOf(cards, count, [](Array<Ref<Card>>&) {});
}

Task<> AllStarLivePresenter::StartAsync(Ref<LiveStartInfo> startInfo, Ref<ModuleBase> caller) {
  const Ref<LiveStartAllStarDeckInfoBase> deck =
      startInfo->TowerInfo ? Ref<LiveStartAllStarDeckInfoBase>(startInfo->TowerInfo) : startInfo->RaidAllStarInfo;
  co_await TowerStartCutinModule::ShowAsync(deck->ValidCards(), caller);
  LiveStartCutinModuleBase::OpenLiveOrWithdrawAsync(SceneManager::LoadSceneAsync<AllStarLivePresenter>(startInfo))
      .Forget();
}

Task<> AllStarLivePresenter::InitializeAsync(Ref<LiveStartInfo> startInfo) {
  const bool isTower = startInfo->TowerInfo != nullptr;
  const Ref<LiveStartAllStarDeckInfoBase> deck =
      isTower ? Ref<LiveStartAllStarDeckInfoBase>(startInfo->TowerInfo) : startInfo->RaidAllStarInfo;
  const auto cards = deck->ValidCards();
  // The same deck brings its skills up in another order every time.
  const auto skills = Random::Shuffled(LiveSkillModel::CreateLiveSkillModel(cards));
  const auto clothIds = isTower ? GetRandomClubCards(cards, StageFigureCount) : GetClubCards(cards, StageFigureCount);
  co_await _mainModule->InitializeAsync(startInfo, New<NormalPauseManager>(startInfo, false), clothIds, skills);

  const int chartId = startInfo->ChartIds().First();
  if (isTower) {
    _playId = co_await UnlessEventEndedAsync(
        ApiClient::Create<ITowerService>().StartAsync.Handling(TermEnded)(startInfo->TowerInfo->ToRequest(chartId)));
  } else {
    const auto answer = co_await UnlessEventEndedAsync(StartRaidAllStarAsync(startInfo->RaidAllStarInfo, chartId));
    Player::UpdateStocks(answer->AffectedStocks);
    _playId = answer->PlayIdx;
  }
}

Task<> AllStarLivePresenter::FinishOpenAsync() {
  co_await _mainModule->PlayMusicInfoAnimationAsync();
  co_await _mainModule->PlayAsync(_playId);
}

}  // namespace Game
