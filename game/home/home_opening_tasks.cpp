// What home has to show on arrival, one thing at a time.

#include "game/app/event_kind.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/links/routes/account.h"
#include "game/app/links/routes/cards.h"
#include "game/app/links/routes/events.h"
#include "game/app/links/routes/home.h"
#include "game/app/links/routes/missions.h"
#include "game/app/links/routes/shop.h"
#include "game/app/links/routes/story.h"
#include "game/app/player_cards.h"
#include "game/app/player_updates.h"
#include "game/app/save_data/daily_box_expiration_save_data.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/home/daily_box_alert_popup.h"
#include "game/home/home_notify_icons_view.h"
#include "game/home/home_presenter.h"
#include "game/home/information/information_pop_up.h"
#include "game/home/information/information_save_data.h"
#include "game/masters/cards/exp_masters.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/story/episode_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/home_texts.h"
#include "game/story/adv_player.h"
#include "game/ui/reward/converted_rewards_popup.h"
#include "game/ui/reward/reward_list_popup.h"
#include "pumice/asset_management/asset_bundle_asset_loader.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/popup/popup_creator.h"
#include "shared/services/home_service.h"

namespace Game {

namespace {

/// More songs than this from the game itself are announced together.
constexpr int SingleMusicPresentLimit = 4;

/// What lasts from one visit to the next. The first visit only notes what is unlocked.
struct VisitMemory {
  // Functions and not running tasks, so that a popup starts only when its turn comes.
  Array<std::function<Task<>()>> OpenTasks;
  // The largest int makes the first comparison find no increase, so the first visit announces
  // nothing.
  int SupportCardNum = std::numeric_limits<int>::max();
  // Empty means that no visit has noted the episodes yet, which is different from a noted list
  // with nothing in it.
  std::optional<Array<int>> UnlockedUnitEpisodeIds;
  Map<int, Ref<ParameterLevelMaster>> ParameterLimits;
  bool HasAskedForPendingPurchases = false;
};

VisitMemory& Memory() {
  // Allocated once and never deleted, so it is not destroyed at exit while something may still use
  // it.
  static auto& memory = *new VisitMemory;
  return memory;
}

/// Each character's limit, by the id of her latest self.
Map<int, Ref<ParameterLevelMaster>> ParameterLimitsNow() {
  Map<int, Ref<ParameterLevelMaster>> limits;
  // Several rows can lead to the same latest character; Distinct leaves one entry for each.
  for (const auto& character :
       CharacterMaster::Select([](const auto& row) { return row->LatestCharacter(); }).Distinct()) {
    limits.Add(character->Id, Player::Cards().GetLimitParameterLevel(character->Id));
  }
  return limits;
}

Task<> ShowDeliveryAsync(std::string title, int effectId, Array<Ref<Reward>> rewards) {
  // Input is held while the effect loads and plays, and released before the reward list opens,
  // since the player has to be able to close that. The effect itself is removed only when this
  // coroutine ends, after the list is gone, or on a failure.
  auto block = InputBlockController::BlockWhileHeld();
  const Ref<IAssetLoader> loader = AssetBundleAssetLoader::Instance;
  const auto effect = Instantiate(co_await loader->LoadAsync<GameObject>(Format("delivery_effect_{0}", effectId)));
  const Disposable removal([effect] { effect->Destroy(); });
  co_await effect->GetComponent<Animation>()->PlayAsync();
  block.Dispose();
  co_await RewardListPopup::ShowAsync(title, GameText::ReceivedPresents, rewards);
}

/// Cancelled when the player leaves for the sender's profile, which ends the opening's other tasks.
Task<> ShowMusicPresentAsync(Ref<MusicPresent> present) {
  if (co_await Routes::ArrivedSong.AskAsync(present->MusicId, present->SentUserProfile, present->StampId)) {
    throw OperationCanceled();
  }
}

void QueueMusicPresents(Array<Ref<MusicPresent>> presents) {
  // The songs are added to the player here, at queueing, so they do not depend on the popups being
  // reached.
  Player::AddMusics(presents.Select([](const auto& present) { return present->MusicId; }));
  const auto fromTheGame = presents.Where([](const auto& present) { return !present->SentUserProfile; });
  // With 5 songs from the game and 2 from other players there is one joint popup and then two
  // single ones. With 4 and 2 the limit is not passed, and all six are shown singly in their given
  // order.
  if (fromTheGame.Count() > SingleMusicPresentLimit) {
    const auto musicIds = fromTheGame.Select([](const auto& present) { return present->MusicId; });
    HomePresenter::AddOpenTask([musicIds] { return Routes::ArrivedSongs.OpenAsync(musicIds); });
    presents = presents.Except(fromTheGame);
  }
  for (const auto& present : presents) {
    HomePresenter::AddOpenTask([present] { return ShowMusicPresentAsync(present); });
  }
}

Task<> PlayEpisodeAsync(Ref<Episode> episode) { return AdvPlayer::PlayImmediatelyAsync(episode); }

Task<> ShowInformationAsync(Ref<Information> information) {
  // Marked before the popup is even created, so a notice whose popup fails to open still counts as
  // read.
  InformationSaveData::Load()->MarkAsRead({information});
  const auto popup = co_await PopupCreator::CreateAsync<InformationPopUp>();
  // Listening starts before the popup is shown, because the scene change is announced while it is
  // open. After it closes, a finished task means that the player followed a link away from home,
  // and the exception ends the rest of the opening.
  const Task<> leavesHome = popup->OnLoadScene().FirstAsync();
  co_await ShowPopupAsync(popup, information);
  if (leavesHome.IsSucceeded()) throw OperationCanceled();
  HomeNotifyIconsView::RefreshIfShown();
}

Task<> AlertDailyBoxAsync(int purchaseItemId, Ref<HomeDailyBoxData> box) {
  // An empty result means that no alert is due for this box now. Otherwise it names the day to be
  // marked as read below.
  const auto leftDay = DailyBoxExpirationSaveData::Load()->DueAlertDay(purchaseItemId, box->ExpireAt);
  if (!leftDay) co_return;
  const bool opensShop = co_await ShowPopupAsync<DailyBoxAlertPopup>(purchaseItemId, box);
  // Marked after the popup closes, whichever button was used, and before the shop opens, so a
  // failure there does not bring the same alert back.
  DailyBoxExpirationSaveData::Load()->MarkAsRead(purchaseItemId, *leftDay);
  if (opensShop) co_await Routes::DiamondShopProduct.OpenAsync(purchaseItemId);
}

Task<> ShowSupportMemberUnlockPopupAsync() {
  const int now = Player::Cards().GetMaxDeckSupportCardNum();
  // The new number is stored before the player is asked, so declining does not bring the question
  // back. Going from 3 to 4 asks once; the next visit compares 4 with 4 and returns.
  const int before = std::exchange(Memory().SupportCardNum, now);
  if (before >= now || !co_await Routes::SupportMemberUnlock.AskAsync(before, now)) co_return;
  // The rest of the opening waits for the next visit.
  Routes::DeckEdit.OpenAsync().Forget();
  throw OperationCanceled();
}

Task<> ShowEpisodeUnlockPopupAsync() {
  const auto available = EpisodeMaster::Where(
      [](const auto& row) { return row->Category == EpisodeCategory::Unit && row->IsAvailable(); });
  // Swaps in today's list and gets the previous visit's list in one step, so each unlocked episode
  // is announced against the last visit only.
  const auto known =
      std::exchange(Memory().UnlockedUnitEpisodeIds, available.Select([](const auto& episode) { return episode->Id; }));
  if (!known) co_return;
  const auto unlocked = available.Where([&](const auto& row) { return !known->Contains(row->Id); });
  if (unlocked.Any()) co_await Routes::EpisodeUnlock.OpenAsync(unlocked);
}

}  // namespace

// Tasks go in at the end and are taken from the front, so they are shown in the order in which
// they were added.
void HomePresenter::AddOpenTask(std::function<Task<>()> start) { Memory().OpenTasks.Add(std::move(start)); }

// Clears the whole memory and not just the queue: the next visit counts as a first one again,
// noting unlocks silently.
void HomePresenter::ResetTasks() { Memory() = {}; }

// The order of the blocks below is the order in which the player sees things. Nothing is shown
// here; ShowOpenTasksAsync runs the queue.
void HomePresenter::QueueOpenTasks() {
  for (const auto& delivery : _data->DeliveryPresents) {
    // The delivery is a tuple, unpacked into title, effect id and rewards. The lambda keeps its
    // own copy, as it runs long after this loop.
    AddOpenTask([delivery] { return std::apply(&ShowDeliveryAsync, delivery); });
  }
  if (const Ref<Inventory> inventory = _data->Inventory) {
    // The player's inventory is brought up to date now, while the popup about it waits for its
    // turn.
    Player::UpdateInventory(inventory);
    AddOpenTask([inventory] { return ConvertedRewardsPopup::ShowAsync(inventory); });
  }
  QueueMusicPresents(_data->MusicPresents);
  for (const auto& episode : _data->ForcePlayEpisodes) AddOpenTask([episode] { return PlayEpisodeAsync(episode); });
  // Notices are shown from the oldest start date to the newest.
  for (const auto& information :
       _data->ForceShowInformation.OrderBy([](const auto& item) { return item->StartDate; })) {
    AddOpenTask([information] { return ShowInformationAsync(information); });
  }
  for (const auto& box : _data->DailyBoxes) AddOpenTask([box] { return AlertDailyBoxAsync(box.Key, box.Value); });
  if (const auto event = EventMaster::GetCurrentOrDefault()) {
    AddOpenTask([event] { return EventKind::Of(event).OfferOnHomeAsync(event); });
  }
  if (const auto survey = _data->DisplaySurvey) AddOpenTask([survey] { return Routes::Survey.OpenAsync(survey); });
  // Once a launch, as a store delivers what was paid and never granted: a purchase cut short by a lost answer or a
  // kill.
  if (!std::exchange(Memory().HasAskedForPendingPurchases, true) && !TutorialManager::IsTutorial()) {
    AddOpenTask([] { return Routes::PendingPurchases.OpenAsync(); });
  }
}

// Each task leaves the queue before it is started, and the queue is checked again after each one,
// so a task may add more. When one throws, it is already gone while those behind it stay for the
// next visit. The unlock checks below are then not reached either, so their stored values remain
// old and the change is still found later.
Task<> HomePresenter::ShowOpenTasksAsync() {
  while (Memory().OpenTasks.Any()) co_await Memory().OpenTasks.RemoveFirst()();
  co_await ShowSupportMemberUnlockPopupAsync();
  co_await ShowEpisodeUnlockPopupAsync();
  // Seen at once, so that a notice left unfinished is not shown again.
  const auto before = std::exchange(Memory().ParameterLimits, ParameterLimitsNow());
  // The popup compares the earlier limits with the present ones. On the first visit the earlier
  // map is empty.
  co_await Routes::ParameterLimitUnlock.OpenAsync(before);
}

}  // namespace Game
