/*
 * Runs a live played by an all-star deck. StartAsync shows the cut-in and loads the scene;
 * InitializeAsync picks the costumes, shuffles the skills, prepares the main module and gets the
 * play id from the mode's start. FinishOpenAsync relies on both the module and that id, so it must
 * come after.
 */
#include "game/challenges/all_star/all_star_live_presenter.h"

#include <functional>

#include "engine/core/random.h"
#include "engine/core/set.h"
#include "game/challenges/all_star/all_star_live_mode.h"
#include "game/challenges/all_star/live_start_all_star_deck_info.h"
#include "game/challenges/all_star/tower_start_cutin_module.h"
#include "game/live/live_main_presenter.h"
#include "game/live/live_skill_model.h"
#include "game/live/live_start_info.h"
#include "game/live/pause/pause_manager.h"
#include "game/masters/cards/card_master.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(AllStarLivePresenter, _mainModule);

namespace {

constexpr int StageFigureCount = 4;

/// Walks the cards again and again, one card for each character in a pass; `reorder` arranges each pass.
Array<int> ClothIdsOf(Array<Ref<Card>> cards, int count, const std::function<void(Array<Ref<Card>>&)>& reorder) {
  Array<int> clothIds;
  // Without cards a pass would add nothing and the loop below would never end.
  if (cards.IsEmpty()) return clothIds;
  // In slot order, cards of characters A, A and B with a count of 4 give A, B in the first pass
  // and A, B again in the second; the second card of A is never reached.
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

}  // namespace

Array<int> AllStarLivePresenter::GetRandomClubCards(const Array<Ref<Card>>& cards, int count) {
  // Shuffling every pass gives a character's other cards a chance to come up.
  return ClothIdsOf(cards, count, [](Array<Ref<Card>>& pass) { pass = Random::Shuffled(pass); });
}

Array<int> AllStarLivePresenter::GetClubCards(const Array<Ref<Card>>& cards, int count) {
  return ClothIdsOf(cards, count, [](Array<Ref<Card>>&) {});
}

Task<> AllStarLivePresenter::StartAsync(Ref<LiveStartInfo> startInfo, Ref<ModuleBase> caller) {
  const auto deck = startInfo->ModeAs<AllStarDeckLiveMode>().AllStarDeck();
  co_await TowerStartCutinModule::ShowAsync(deck->ValidCards(), caller);
  // The load is not awaited, so this method ends while the scene may still be loading.
  LiveStartCutinModuleBase::OpenLiveOrWithdrawAsync(SceneManager::LoadSceneAsync<AllStarLivePresenter>(startInfo))
      .Forget();
}

Task<> AllStarLivePresenter::InitializeAsync(Ref<LiveStartInfo> startInfo) {
  const auto& mode = startInfo->ModeAs<AllStarDeckLiveMode>();
  const auto cards = mode.AllStarDeck()->ValidCards();
  // The same deck brings its skills up in another order every time.
  const auto skills = Random::Shuffled(LiveSkillModel::CreateLiveSkillModel(cards));
  // A tower's figures come in a new order every live, a raid's in slot order.
  const auto clothIds =
      mode.IsTower() ? GetRandomClubCards(cards, StageFigureCount) : GetClubCards(cards, StageFigureCount);
  co_await _mainModule->InitializeAsync(startInfo, New<NormalPauseManager>(startInfo, false), clothIds, skills);
  // Asked last, because a raid's start takes the challenge: if preparing the module fails, nothing
  // has been spent.
  _playId = co_await startInfo->Mode().StartAsync(startInfo);
}

Task<> AllStarLivePresenter::FinishOpenAsync() {
  co_await _mainModule->PlayMusicInfoAnimationAsync();
  co_await _mainModule->PlayAsync(_playId);
}

}  // namespace Game
