// The board's scene: its opening, the two taps of a card, the hand's redeal, and the playback of a move.

#include "engine/render/image.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/events.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/sound/sound_player.h"
#include "game/app/term_filter.h"
#include "game/events/event_top_presenter.h"
#include "game/events/growth/event_growth_map.h"
#include "game/events/growth/event_growth_map_hand.h"
#include "game/events/growth/event_growth_module.h"
#include "game/events/growth/event_growth_music_select.h"
#include "game/events/growth/event_growth_save_data.h"
#include "game/events/growth/event_growth_treasure_reward.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/growth_board_masters.h"
#include "game/masters/events/growth_enemy_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_growth_texts.h"
#include "game/masters/text/events_texts.h"
#include "game/masters/text/live_texts.h"
#include "game/scaffold/back_button_module.h"
#include "game/ui/in_scene_loading.h"
#include "pumice/asset_management/asset_bundle_asset_loader.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/scene/scene_manager.h"
#include "pumice/sound/bgm_player.h"
#include "shared/services/event_service.h"

namespace Game {
namespace {

IEventGrowthService Service() { return ApiClient::Create<IEventGrowthService>(); }

int TotalOf(const Ref<GrowthMember>& member) { return member->GetParameter(CardParameterType::TotalValue); }


/// The way in of a link and of the live hub: the same as the event top's map button, so that a run not begun yet
/// begins with its members instead of asking the server for a board that it does not have.
Task<> EnterAsync(Ref<EventMaster> event) {
  // The info is fetched anew because the button's flow needs the run's member ids and started
  // flag, which a link does not carry.
  const auto info =
      co_await UnlessEventEndedAsync(ApiClient::Create<IEventService>().GetInfoAsync.Handling(TermEnded)(event->Id), event);
  // The cast gives null when the info carries another kind of event's data. It is refused here,
  // since the button's flow reads the data without checking it.
  const auto data = info->EventData.As<EventGrowthData>();
  if (!data) co_await ErrorHandlingFilter::RefuseAnswerAsync("a growth event's info");
  co_await EventGrowthMapButton::EnterAsync(data, event);
}

// With several growth events open at once, the last in the master list is taken. With none open,
// the link falls back to the event top.
const Route route = Route::ToScene<EventGrowthMapPresenter>(Routes::GrowthMap, [] {
  const auto event = EventMaster::GetList().LastOrDefault(
      [](const auto& row) { return row->Type == EventType::Growth && row->IsOpeningTerm(); });
  if (!event) return Routes::EventTop.OpenAsync();
  return EnterAsync(event);
});

}  // namespace

// For callers that hold only the event. It fetches the status and hands over to the overload
// below, which does all the building.
Task<> EventGrowthMapPresenter::InitializeAsync(Ref<EventMaster> master) {
  const Ref<GrowthMapStatus> status =
      co_await UnlessEventEndedAsync(Service().GetMapStatusAsync.Handling(TermEnded)(master->Id), master);
  co_await InitializeAsync(master, status);
}

// Builds the board from a status already at hand. The model must exist before the views and
// subscriptions, because they read from it. The popups that a pending flag asks for wait until
// FinishOpenAsync.
Task<> EventGrowthMapPresenter::InitializeAsync(Ref<EventMaster> master, Ref<GrowthMapStatus> status) {
  // This has to come before anything reads the status: the code below follows its blocks, members
  // and cards without null checks.
  if (!EventGrowthMapModel::IsWhole(*status)) co_await ErrorHandlingFilter::RefuseAnswerAsync("a growth board");
  _master = master;
  SetTitle(GameText::EventGrowthTitle);

  const auto saved = EventGrowthSaveData::Load();
  // Sequences count from 1 while block indices count from 0, so battle blocks at indices 4 and 9
  // are stored as 5 and 10.
  Array<int> sequences;
  for (int i = 0; i < status->Blocks.Count(); ++i)
    if (status->Blocks[i]->Category == GrowthBlockCategory::VS) sequences.Add(i + 1);
  // The enemies' looks come from the run's own members: each member's card leads to its character,
  // and that character's latest unit is offered as an image.
  saved->TrySetAndSaveRandomEnemyImageId(sequences, status->Members.Select([](const Ref<GrowthMember>& member) {
    return CardMaster::Get(member->CardId)->Character()->LatestUnit();
  }));

  // Back is the event's top, however the board was reached.
  AddSE(_backButtonModule->OnClickInScene()).Subscribe(this, [master] {
    SceneManager::BackToAsync<EventTopPresenter>([master](Ref<EventTopPresenter> top) {
      return top->InitializeAsync(master);
    }).Forget();
  });
  _mapModel = New<EventGrowthMapModel>(master, status);
  // The subscription delivers the current value at once, so the title already names the next
  // battle before the first move. Without a next battle the second text is empty.
  _mapModel->OnUpdateNextVsBlock().Subscribe(this, [this](const GrowthNextVsBlock& next) {
    const auto enemy = next.Block ? GrowthBattleEnemyMaster::Get(next.Block->ExtraInfo) : nullptr;
    const std::string text =
        enemy ? GameText::EventGrowthMapVsName.Format(next.LeftCount, std::string(enemy->EnemyName)) : "";
    SetTitle(GameText::EventGrowthTitle, text);
  });
  // The ids are read from the same save object that was filled above, so that step has to stay
  // before this one.
  co_await _mapView->InitializeAsync(_mapModel, saved->RandomEnemyImageIds());
  _mapView->OnMoveBlock().Subscribe(this, [this](const EventGrowthMapView::BlockReached& reached) {
    return OnBlockPassedAsync(reached.CurrentIndex);
  });
  // The enemy and the members are read when the button is tapped, not when the scene is built, so
  // they belong to the block where the members stand by then.
  _mapView->OnGoLive().Subscribe(this, [this] {
    const int enemyId = _mapModel->CurrentBlock()->ExtraInfo;
    SceneManager::LoadSceneAsync<EventGrowthMusicSelectPresenter>(_master, enemyId, _mapModel->GetMembers()).Forget();
  });
  co_await _memberView->InitializeAsync(_mapModel->GetMembers());
  co_await _actionCardView->InitializeAsync(_mapModel->GetActionCards(), _mapModel->TrainingBonusRate());
  _actionCardView->ActiveResetHandsButtonInteractable(_mapModel->CardRemainResetCount() > 0);
  AddSE(_actionCardView->OnResetAllCards()).Subscribe(this, [this] { return ResetHandsAsync(); });
  _actionCardView->OnClickCard().Subscribe(this, [this](const Ref<GrowthActionCard>& card) {
    return OnCardClickedAsync(card);
  });
  // A battle still to fight, or a chest still to open, is what the board offers first.
  const bool waits = _mapModel->PendingFlag() == GrowthCheckFlag::TreasureCheck ||
                     _mapModel->PendingFlag() == GrowthCheckFlag::LiveBeforeCheck;
  // After a chest, FinishOpenAsync unlocks the hand once the popup has closed. Before a battle it
  // stays locked, so no card can be played past it.
  _actionCardView->SetAllInteractable(!waits);
  _messageView->Initialize();
  AddSE(_messageView->OnTapScreen()).Subscribe(this, [this] { _messageView->ShowAllTexts(); });

  _isSkipAdv = saved->IsSkipAdv;
  // Setting the toggle without notice keeps the loaded value from being handled as a tap. The
  // decorations are therefore set by hand here as well as in the handler.
  _skipAdvToggle->SetIsOnWithoutNotify(_isSkipAdv);
  _skipOnDecoration->SetActive(_isSkipAdv);
  _skipOffDecoration->SetActive(!_isSkipAdv);
  AddSE(_skipAdvToggle->OnChange()).Subscribe(this, [this](bool isOn) {
    _isSkipAdv = isOn;
    _skipOnDecoration->SetActive(isOn);
    _skipOffDecoration->SetActive(!isOn);
    EventGrowthSaveData::Load()->SaveSkipADV(isOn);
  });
  // A block that still waits for its chest or battle must not be drawn as finished.
  if (!waits) co_await _mapView->RenderFinishedCurrentBlockObjectAsync();
  co_await LoadBackgroundAsync();
}

// Runs after the scene's own opening, so the popups appear over a board that is already shown. The
// pending flag picks at most one of them.
Task<> EventGrowthMapPresenter::FinishOpenAsync() {
  co_await EventSceneBase::FinishOpenAsync();
  const auto& layout = _mapModel->LayoutConfigMaster();
  if (!layout->BGMPath.IsAbsent() && !layout->BGMPath.empty()) SoundPlayer::BGM()->Play(layout->BGMPath);
  switch (_mapModel->PendingFlag()) {
    case GrowthCheckFlag::TreasureCheck:
      co_await ShowTreasureSelectPopupAsync(_mapModel->UnselectedTreasureCandidate());
      // Reached also when the popup closed without a choice, so the hand does not stay locked
      // after it.
      _actionCardView->SetAllInteractable(true);
      break;
    // The hand is not unlocked here, unlike after the chest: the battle has to be fought first.
    case GrowthCheckFlag::LiveBeforeCheck: co_await ShowBattlePopupAsync(); break;
    default: break;
  }
}

Task<> EventGrowthMapPresenter::ShowBattlePopupAsync() {
  return _mapView->ShowLivePopupAsync(GrowthBattleEnemyMaster::GetOrDefault(_mapModel->CurrentBlock()->ExtraInfo),
                                      _master);
}

// Shows the background that the layout gives for the model's current block. A layout without a
// name for it leaves the board with none.
Task<> EventGrowthMapPresenter::LoadBackgroundAsync() {
  const std::string name =
      _mapModel->LayoutConfigMaster()->GetBackgroundAssetFileName(_mapModel->CurrentBlockIndex());
  _backgroundParent->GetGameObject()->DestroyChildren();
  if (name.empty()) co_return;
  const auto original = co_await WhileAlive(AssetBundleAssetLoader::Instance->LoadAsync<GameObject>(name));
  // A board without its background is still a board.
  if (!original) co_return;
  // Cleared a second time because another load may have put its background in while this one was
  // awaited. Otherwise two would lie on top of each other.
  _backgroundParent->GetGameObject()->DestroyChildren();
  Instantiate(original, _backgroundParent);
}

// Runs for the blocks that the walk reports, not only for the last one, so the count to the next
// battle falls while the members are still moving.
Task<> EventGrowthMapPresenter::OnBlockPassedAsync(int index) {
  SoundPlayer::Play(OutgameSE::GrowthMoveBlock);
  _mapModel->SetNextVsBlockInformation(index);
  // Asking uses up the answer: it is true once per background-change block. A second call for the
  // same step would miss the change.
  if (!_mapModel->ShouldLoadNextBackground()) co_return;
  // Held until this coroutine ends, so taps stay blocked until the loading display is gone.
  const auto block = InputBlockController::BlockWhileHeld();
  // The load below is settled instead of awaited directly, so that a failure still reaches
  // HideAsync and does not leave the loading display up.
  co_await InSceneLoading::ShowAsync(100);
  (void)co_await LoadBackgroundAsync().Settled();
  co_await InSceneLoading::HideAsync();
}

// The first tap selects a card and marks where it leads; a second tap on the same card plays it.
// Tapping card 12, then 15, then 15 again selects 12, moves the selection to 15 and plays 15.
Task<> EventGrowthMapPresenter::OnCardClickedAsync(Ref<GrowthActionCard> card) {
  const CancellationToken token = _cardAnimation.Token();
  if (_selectedCard && _selectedCard->CardId == card->CardId) co_return co_await DecideAsync(card);
  SoundPlayer::Play(OutgameSE::GrowthSelectCard);
  // On the first tap no card is selected yet, so this passes null. Neither animation is awaited,
  // so the next tap need not wait for them.
  _actionCardView->UnselectAsync(_selectedCard, token).Forget();
  _actionCardView->SelectAsync(card, token).Forget();
  _selectedCard = card;
  // The mark stops at a battle still to come: with one 2 blocks ahead, a card that moves 5 marks
  // the block 2 ahead.
  _mapView->SelectBlock(_mapModel->DestinationOf(card->MoveCount));
}

// Brings the board back to a state where a card can be chosen, after a failed move or playback.
// The queue is emptied so that steps of the failed move do not play with the next one.
void EventGrowthMapPresenter::Recover() {
  _mapView->UnselectBlock();
  _actionCardView->UnselectAsync(_selectedCard, _cardAnimation.Token()).Forget();
  _selectedCard = nullptr;
  _queue.clear();
  // Free on a block of another category and on a battle already cleared; locked on a battle that
  // still waits.
  _actionCardView->SetAllInteractable(_mapModel->CurrentBlock()->Category != GrowthBlockCategory::VS ||
                                      _mapModel->IsClearedCurrentVS());
}

// Plays a card in two phases that fail differently. Up to the end of the walk, failure gives the
// hand back. After that the move has been made, and a failed playback only has the views catch up
// with the model.
Task<> EventGrowthMapPresenter::DecideAsync(Ref<GrowthActionCard> card) {
  SoundPlayer::Play(OutgameSE::GrowthDecideCard);
  _actionCardView->SetAllInteractable(false);
  // Kept before the request, because the model takes over the position in the answer while the
  // members on screen still stand here.
  const int from = _mapModel->CurrentBlockIndex();
  const auto walk = co_await SendAndWalkAsync(card, from).Settled();
  if (!walk.IsSucceeded()) {
    // The board is the server's as the model holds it: the hand is free to try again.
    co_await _actionCardView->RenderCardViewAsync(_mapModel->GetActionCards());
    Recover();
    // Asking a failed task for its result throws its error again, so the caller still learns of
    // it, but only after the board is usable.
    walk.Result();
  }
  const auto [outcome, reached] = walk.Result();
  const auto played = co_await RenderViewsAsync(card, outcome, reached).Settled();
  _queue.clear();
  if (!played.IsSucceeded()) {
    co_await _actionCardView->RenderCardViewAsync(_mapModel->GetActionCards());
    // The playback may have stopped between two steps, so the totals are taken from the model and
    // not from what was last shown.
    _memberView->UpdateData(_mapModel->GetMembers());
    Recover();
    played.Result();
  }
  // On a battle the hand waits: the battle is the way on.
  if (reached.Block->Category != GrowthBlockCategory::VS) _actionCardView->SetAllInteractable(true);
}

// The request comes first: no card or member moves on screen before the server has answered.
// Returns the answer together with the block where the walk ended.
Task<std::pair<GrowthMoveOutcome, EventGrowthMapView::BlockReached>> EventGrowthMapPresenter::SendAndWalkAsync(
    Ref<GrowthActionCard> card, int from) {
  // Covers the request, the card's animation and the walk, and is let go on return as well as on
  // an error. A second card cannot be played meanwhile.
  const auto block = InputBlockController::BlockWhileHeld();
  const auto outcome = co_await _mapModel->RequestMoveBlockAsync(card->CardId);
  co_await _actionCardView->DecideAsync(card);
  // Cleared only now: if the request fails, the card is still the selected one and Recover can
  // unselect it.
  _selectedCard = nullptr;
  const auto reached = co_await _mapView->MoveBlockAsync(from, outcome.Result->CurrentBlockIndex);
  _mapView->UnselectBlock();
  co_return std::pair(outcome, reached);
}

// Deals a new hand after the player confirms. The old hand and the selection stay until the server
// has answered, so a failed request leaves both as they were.
Task<> EventGrowthMapPresenter::ResetHandsAsync() {
  if (!co_await ShowPopupAsync<EventGrowthResetHandsPopup>(_mapModel->CardRemainResetCount())) co_return;
  const auto hand = co_await _mapModel->ResetActionCardsAsync();
  _actionCardView->UnselectAsync(_selectedCard, _cardAnimation.Token()).Forget();
  _selectedCard = nullptr;
  _mapView->UnselectBlock();
  // Read after the request, when the model holds the new count. The last redeal therefore turns
  // the button off.
  _actionCardView->ActiveResetHandsButtonInteractable(_mapModel->CardRemainResetCount() > 0);
  const auto block = InputBlockController::BlockWhileHeld();
  co_await _actionCardView->UpdateAllCardsAsync(hand);
}

// Only queues; RenderViewsAsync plays the step later. The amounts come from comparing the members
// before and after the move, not from the effect itself. Effects that do not concern members are
// ignored.
void EventGrowthMapPresenter::QueueMemberStep(const GrowthBlockEffect& effect, int extraValue,
                                              const std::string& description) {
  if (!effect.IsMemberEffect()) return;
  const auto previous = _mapModel->GetMembers(true);
  const auto current = _mapModel->GetMembers();
  const bool isBuff = effect.IsBuff();
  Array<EventGrowthMapMemberView::Change> changes;
  if (effect.EffectTargetType == GrowthEffectTargetType::All) {
    // Members are paired by position, and the shorter list sets the end. Totals of 300 and 320
    // before, and 330 and 350 after, give 300 to 330 and 320 to 350.
    for (int i = 0; i < std::min(previous.Count(), current.Count()); ++i)
      changes.Add({current[i]->CardId, TotalOf(previous[i]), TotalOf(current[i])});
  } else {
    // For an effect on one member the extra value is that member's card id, looked up both before
    // and after.
    const auto member = current.FirstOrDefault([&](const auto& each) { return each->CardId == extraValue; });
    const auto before = previous.FirstOrDefault([&](const auto& each) { return each->CardId == extraValue; });
    // A field effect names no member: it has none to show.
    if (member && before) changes.Add({extraValue, TotalOf(before), TotalOf(member)});
  }
  // The step runs after this method has returned, so it captures the view, the changes and the
  // flag by value and not the effect's reference.
  const Ref<EventGrowthMapMemberView> view = _memberView;
  // With no change to show, the step still carries its message and its animation counts as done at
  // once.
  _queue.push_back({description, [view, changes, isBuff] {
                      return changes.IsEmpty() ? Task<>::Completed()
                                               : view->PlayStatusChangeAnimationAsync(changes, isBuff);
                    }});
}

// The counterpart of QueueMemberStep for the hand, comparing card levels before and after the
// move.
void EventGrowthMapPresenter::QueueActionCardStep(const GrowthBlockEffect& effect, int extraValue,
                                                  const std::string& description) {
  if (!effect.IsActionCardEffect()) return;
  const Ref<EventGrowthMapActionCardView> view = _actionCardView;
  const bool isBuff = effect.IsBuff();
  // The training bonus is one rate for the whole hand, so there are no levels to compare: the step
  // plays a sound and sets the text.
  if (effect.EffectType == GrowthBlockEffectType::TrainingBonus) {
    const double rate = effect.ToTrainingBonusValue();
    _queue.push_back({description, [view, rate, isBuff] {
                        SoundPlayer::Play(isBuff ? OutgameSE::GrowthStatusBuff : OutgameSE::GrowthStatusDebuff);
                        view->UpdateTrainingBonusText(rate);
                        return Task<>::Completed();
                      }});
    return;
  }
  const auto before = _mapModel->GetActionCards(true);
  const auto after = _mapModel->GetActionCards();
  Array<EventGrowthMapActionCardView::Change> changes;
  if (effect.EffectTargetType == GrowthEffectTargetType::All) {
    for (int i = 0; i < std::min(before.Count(), after.Count()); ++i)
      changes.Add({before[i]->CardId, before[i]->Level, after[i]->Level});
  } else {
    const auto old = before.FirstOrDefault([&](const auto& card) { return card->CardId == extraValue; });
    const auto now = after.FirstOrDefault([&](const auto& card) { return card->CardId == extraValue; });
    // A card found in only one of the two hands has no pair of levels, so only the message is
    // shown.
    if (old && now) changes.Add({extraValue, old->Level, now->Level});
  }
  _queue.push_back({description, [view, changes, isBuff] {
                      return changes.IsEmpty() ? Task<>::Completed()
                                               : view->PlayStatusChangeAnimationAsync(changes, isBuff);
                    }});
}

// Plays a finished move in order: episode, changed blocks, queued messages with their animations,
// chest, new card, battle. The model already holds the end result, so the "before" values come
// from its previous lists.
Task<> EventGrowthMapPresenter::RenderViewsAsync(Ref<GrowthActionCard> clickedCard, GrowthMoveOutcome outcome,
                                                 EventGrowthMapView::BlockReached reached) {
  const auto& result = *outcome.Result;
  // A "?" block that turned into another plays the story of what it became.
  Ref<GrowthBlock> episodeBlock = reached.Block;
  // True when at least one effect does something other than change blocks. If changing blocks is
  // all that happened, the episode stays that of the block reached.
  const bool changedItself = result.TriggeredEffects.Any([](const auto& effect) {
    return effect->Detail && effect->Detail->EffectType != GrowthBlockEffectType::BlockChange;
  });
  if (reached.Block->Category == GrowthBlockCategory::Condition && changedItself) {
    // The entry for the block reached is preferred. When there is none, the default entry has a
    // null value and the first affected block is used.
    const auto own = result.AffectedBlocks.Entries().FirstOrDefault(
        [&](const auto& entry) { return entry.Key == reached.CurrentIndex; });
    if (own.Value) episodeBlock = own.Value;
    else if (!result.AffectedBlocks.IsEmpty()) episodeBlock = result.AffectedBlocks.Entries().First().Value;
  }
  if (!_isSkipAdv) co_await _mapModel->PlayGrowthEpisodeAsync(episodeBlock);

  const auto previous = _mapModel->GetMembers(true);
  Array<EventGrowthMapMemberView::Change> totals;
  for (int i = 0; i < std::min(previous.Count(), result.Members.Count()); ++i)
    totals.Add({result.Members[i]->CardId, TotalOf(previous[i]), TotalOf(result.Members[i])});
  const Ref<EventGrowthMapMemberView> members = _memberView;
  // Queued before the effects, so the gain over the whole move is the first message shown.
  _queue.push_back({GameText::EventGrowthMapActionCardTotalParameterUp.ToString(), [members, totals] {
                      return members->PlayStatusChangeAnimationAsync(totals, true);
                    }});

  co_await _mapView->ChangeBlockAsync(result.AffectedBlocks);

  for (const auto& effect : result.TriggeredEffects) {
    if (!effect->Detail) continue;
    const std::string description = effect->Detail->GetEffectDescription(effect->ExtraValue, 0);
    QueueMemberStep(*effect->Detail, effect->ExtraValue, description);
    QueueActionCardStep(*effect->Detail, effect->ExtraValue, description);
    // This step is only a message, since ChangeBlockAsync above has already redrawn the blocks.
    if (effect->Detail->EffectType == GrowthBlockEffectType::BlockChange)
      _queue.push_back({description, [] { return Task<>::Completed(); }});
  }
  for (const auto& effect : outcome.Added) {
    // A new field effect aims at every member or every card: it names no one.
    const bool aimsAtOne = effect->Detail->EffectTargetType == GrowthEffectTargetType::Pick ||
                           effect->Detail->EffectTargetType == GrowthEffectTargetType::Random;
    if (aimsAtOne) continue;
    // A field effect's description takes what remains of it, where a triggered effect's takes the
    // extra value.
    const std::string description = effect->Detail->GetEffectDescription(0, effect->Remain);
    QueueMemberStep(*effect->Detail, 0, description);
    QueueActionCardStep(*effect->Detail, 0, description);
  }
  while (!_queue.empty()) {
    const auto step = _queue.front();
    _queue.pop_front();
    // Message and animation run side by side, and the next step starts only when both have ended.
    co_await WhenAll(_messageView->ShowMessageAsync(step.first), step.second());
  }
  _messageView->HideMessageWindowAsync().Forget();
  // Settles the text on the model's rate, whatever the single steps have set it to.
  _actionCardView->UpdateTrainingBonusText(_mapModel->TrainingBonusRate());

  // Goes by the episode's block and not the one reached, so a "?" that became a reward opens its
  // chest too.
  if (episodeBlock->Category == GrowthBlockCategory::Reward && result.TreasureCandidate)
    co_await ShowTreasureSelectPopupAsync(result.TreasureCandidate);
  _memberView->UpdateData(_mapModel->GetMembers());
  co_await _actionCardView->AddNewCardAsync(clickedCard, _mapModel->GetActionCards());
  if (episodeBlock->Category == GrowthBlockCategory::VS) co_await ShowBattlePopupAsync();
  _queue.clear();
}

// Used by the opening and by the playback. A missing candidate, or one without a target member,
// shows nothing, and closing the popup without a choice leaves the members as they are.
Task<> EventGrowthMapPresenter::ShowTreasureSelectPopupAsync(Ref<GrowthTreasureCandidate> treasure) {
  if (!treasure || !treasure->TargetMember) co_return;
  const auto member = co_await ShowPopupAsync<EventGrowthTreasureRewardSelectPopup>(_master, treasure);
  if (!member) co_return;
  _mapModel->UpdateGrowthMember(member);
  _memberView->UpdateData(_mapModel->GetMembers());
}

}  // namespace Game
