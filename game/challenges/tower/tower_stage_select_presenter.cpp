/*
 * Shows a tower's floors with their rewards, target scores, high scores and locks, and leads from
 * a chosen floor to its songs. A link or route gives the tower, whose term is checked before
 * anything is fetched. The server's high scores are then turned into floor data, and the list
 * moves to the first floor open for play. A cell redraws itself fully from that data.
 */
#include "game/challenges/tower/tower_stage_select_presenter.h"

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "game/app/api_client.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/challenges.h"
#include "game/app/links/routes/home.h"
#include "game/app/sound/sound_player.h"
#include "game/challenges/all_star/tower_bonus_view.h"
#include "game/challenges/tower/tower_music_select_presenter.h"
#include "game/masters/challenges/tower_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/message.h"
#include "game/ui/reward/reward_icon.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/tower_service.h"

namespace Game {

REGISTER(TowerStageListCell, _rewardIcon, _getStamp, _name, _targetScore, _highScore, _lockPanel, _jacketImage,
         _jacketContainer);
REGISTER(TowerStageListView);
REGISTER(TowerStageSelectPresenter, _banner, _bonusView, _listView);

namespace {

Task<> OpenAsync(Ref<TowerMaster> tower) { return SceneManager::LoadSceneAsync<TowerStageSelectPresenter>(tower); }

/// A link names the tower by its id; without one it opens the first tower within its term.
Task<> OpenFromLinkAsync(Route::Parameters parameters) {
  // Text that is no number is looked up as id 0. A lookup that finds nothing leads to the tower
  // selection below instead of failing.
  const auto tower = parameters.IsEmpty()
                         ? TowerMaster::GetList().FirstOrDefault([](const auto& t) { return t->IsValidTerm(); })
                         : TowerMaster::GetOrDefault(TryParseInt(parameters[0]).value_or(0));
  if (!tower) return Routes::TowerSelect.OpenAsync();
  return OpenAsync(tower);
}

// The two routes differ in their input: this one is given a tower, the link one has to find it
// from text.
const Route route = Route::ToScene<TowerStageSelectPresenter>(Routes::TowerStageSelect, &OpenAsync);
const Route linkRoute(Routes::TowerStageSelect.Target, &OpenFromLinkAsync);

}  // namespace

void TowerStageListCell::UpdateData(const Ref<TowerStageListData>& data) {
  // Jackets copied for the floor shown before are removed, while the template stays to be copied
  // again.
  for (const auto& child : _jacketContainer->GetGameObject()->Children()) {
    if (child != _jacketImage->GetGameObject()) child->Destroy();
  }
  const auto& stage = data->Master;
  const auto rewards = stage->Rewards();
  _rewardIcon->SetActive(!rewards.IsEmpty());
  // A floor may have several rewards, but the cell shows the first one. The check keeps an empty
  // list from being indexed.
  if (!rewards.IsEmpty()) _rewardIcon->SetIconAsync(rewards[0]->ToReward()).Forget();
  _getStamp->SetActive(data->Status == TowerStageStatus::Cleared);
  _name->SetText(stage->StageName());
  _targetScore->SetText(Format(DisplayName(QuestConditionType::Score), stage->TargetScore));
  // A score of 0 reads as "-", and 1 is the lowest shown as a number.
  _highScore->SetText(data->HighScore < 1 ? "-" : std::to_string(data->HighScore));
  const bool locked = data->Status == TowerStageStatus::Locked;
  // The button may be absent, so it is tested first; the lock panel is set either way.
  if (_button) _button->SetInteractable(!locked);
  _lockPanel->SetActive(locked);
  for (const auto& music : stage->Musics()) {
    const auto jacket = Instantiate(_jacketImage, _jacketContainer);
    jacket->SetActive(true);
    BindAsync(music->GetTextureAsync(), jacket).Forget();
  }
}

void TowerStageListView::ScrollTo(int index, float duration) {
  // Puts the floor in the middle of the view. The short delay applies even when the duration is 0.
  Base::ScrollTo(index, {.Mode = ScrollSnapMode::Center, .SnapDuration = duration, .DelayTime = 0.01f});
}

Task<> TowerStageSelectPresenter::InitializeAsync(Ref<TowerMaster> tower) {
  if (!tower->IsValidTerm()) {
    {
      // Temporary input blocks are lifted so that the player can answer the message. The braces
      // end this object's life once the message closes, before the way home starts.
      const auto unblocked = InputBlockController::ForceReleaseTemporary();
      co_await ShowMessageAsync(GameText::EventEnded);
    }
    Routes::Home.OpenAsync().Forget();
    // Opening home is not awaited; the exception ends this initialization, so an ended tower
    // neither asks for scores nor fills the list.
    throw OperationCanceled();
  }
  SetTitle(GameText::Tower, std::string(tower->Name));
  _bonusView->SetData(tower);
  BindAsync(tower->GetBannerPath(), _banner).Forget();
  const auto highScores = co_await ApiClient::Create<ITowerService>().GetHighScoresAsync(tower->Id);
  const auto floors = TowerStageListData::ForTower(tower, highScores);
  _listView->Initialize();
  AddSE(_listView->OnSelected()).Subscribe(this, [](const Ref<TowerStageListData>& floor) {
    return SceneManager::LoadSceneAsync<TowerMusicSelectPresenter>(floor);
  });
  // The floors must be in the list before the scroll below, which names one by its index.
  _listView->SetList(floors);
  // For cleared, cleared, available, locked this gives 2. With no available floor it is negative,
  // and the list stays where it is.
  const int open = floors.FindIndex([](const auto& floor) { return floor->Status == TowerStageStatus::Available; });
  if (open >= 0) _listView->ScrollTo(open, 0);
}

}  // namespace Game
