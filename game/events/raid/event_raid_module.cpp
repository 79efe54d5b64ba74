/*
 * Fills the raid panel of the event top and connects its buttons. RaidEventKind loads the module
 * and passes it the event's record, its master and the shared button container. InitializeAsync
 * then subscribes the buttons, derives the special boss's state from the master rows, and finally
 * replaces the caption images, one of which depends on that state.
 */
#include "game/events/raid/event_raid_module.h"

#include "game/app/extensions/ui_extensions.h"
#include "game/app/links/routes/events.h"
#include "game/app/sound/sound_player.h"
#include "game/app/term_filter.h"
#include "game/events/event_panels.h"
#include "game/events/event_top_presenter.h"
#include "game/events/raid/raid_boss_local_point_list_presenter.h"
#include "game/events/raid/raid_kind.h"
#include "game/events/raid/raid_participated_boss_list_presenter.h"
#include "game/events/raid/raid_special_boss_select_presenter.h"
#include "game/events/raid/raid_special_gauge.h"
#include "game/masters/events/raid_bonus_masters.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_raid_texts.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(EventRaidModule, _participatedBossListButton, _playSoloButton, _playMultiButton, _playSpecialButton,
         _localPointTopButton, _raidSpecialChallengeCountText, _raidSpecialGauge, _raidSpecialChallengeBallon,
         _playRaidLiveBallon, _specialRaidGaugeBallonText, _totalDefeatCount, _specialRaidTitle,
         _raidSpecialButtonAnimation, _eventRaidLiveLogImage, _eventRaidSoloTextImage, _eventRaidMultiTextImage,
         _eventRaidSpecialTextImage, _eventRaidLocalPointTextImage);

namespace {

/// The event top unloads the module itself, so that it closes once.
}  // namespace

Task<> EventRaidModule::InitializeAsync(Ref<EventRaidData> data, Ref<EventMaster> master,
                                        Ref<EventCommonButtonsView> buttonContainer) {
  // Both buttons start hidden and come back below only if the master rows give this event a
  // special boss or local point bosses.
  _playSpecialButton->SetActive(false);
  _localPointTopButton->SetActive(false);
  // One context for every opening from here, so that the history comes back where it was left.
  const auto historyContext = New<RaidParticipatedBossListPresenter::Context>();
  TermFilter(AddSE(_participatedBossListButton->OnClick()), master).Subscribe(this, [master, historyContext] {
    SceneManager::LoadSceneAsync<RaidParticipatedBossListPresenter>(master, historyContext).Forget();
  });
  buttonContainer->AddButton(_participatedBossListButton);
  // The three fights go through the filter for the point aggregation, while the history above uses
  // the plain term filter and the local points below use none. A button moved between these groups
  // changes when it can be used.
  PointAggregateTermFilter(AddSE(_playSoloButton->OnClick()), master).Subscribe(this, [master] {
    Routes::RaidBosses.OpenAsync(master, false).Forget();
  });
  PointAggregateTermFilter(AddSE(_playMultiButton->OnClick()), master).Subscribe(this, [master] {
    Routes::RaidBosses.OpenAsync(master, true).Forget();
  });
  PointAggregateTermFilter(AddSE(_playSpecialButton->OnClick()), master).Subscribe(this, [master] {
    SceneManager::LoadSceneAsync<RaidSpecialBossSelectPresenter>(master).Forget();
  });
  AddSE(_localPointTopButton->OnClick()).Subscribe(this, [master] {
    SceneManager::LoadSceneAsync<RaidBossLocalPointListPresenter>(master).Forget();
  });
  // A missing record counts as no defeats, so the panel still opens.
  _totalDefeatCount->SetText(std::to_string(data ? data->TotalDefeatCount : 0));

  const auto special =
      RaidSpecialBossMaster::FirstOrDefault([&](const auto& row) { return row->EventId == master->Id; });
  // An event without a special boss row counts as not open, which also picks the out-of-term
  // caption at the end.
  const bool isOpen = special && special->IsOpenSpecialRaid();
  _specialRaidTitle->GetGameObject()->Parent()->SetActive(!isOpen);
  if (!isOpen) _specialRaidTitle->SetText(GameText::BeforeStartSpecialRaid);
  if (special) {
    const int count = special->ChallengeCount();
    _raidSpecialChallengeCountText->SetText(GameText::ChallengeCount.Format(count));
    _raidSpecialGauge->Initialize(master);
    _specialRaidGaugeBallonText->SetText(GameText::SpecialRaidGaugeBallonText);
    // Exactly one of the two balloons shows. With 3 challenges in an open raid it is the challenge
    // balloon, and the button can be pressed. With 0 challenges, or before the opening, it is the
    // live balloon, and the button is visible but cannot be pressed.
    _raidSpecialChallengeBallon->SetActive(count > 0 && isOpen);
    _playRaidLiveBallon->SetActive(count == 0 || !isOpen);
    _playSpecialButton->SetActive(true);
    _playSpecialButton->SetInteractable(count > 0 && isOpen);
    // The animation follows the opening alone, so it plays even when no challenge is left.
    if (isOpen) _raidSpecialButtonAnimation->Play();
  }
  // The local points are offered when the event has at least one single boss in its local point
  // groups.
  _localPointTopButton->SetActive(!RaidBossLocalPointGroupMaster::GetSingleBossIds(master->Id).IsEmpty());
  // Waiting here keeps the module's initialization from ending before the captions are in place.
  co_await OverwriteRaidCaptionsAsync(
      master, {{_eventRaidSoloTextImage, RaidResourceType::SoloRaidButton},
               {_eventRaidMultiTextImage, RaidResourceType::MultiRaidButton},
               {_eventRaidSpecialTextImage,
                isOpen ? RaidResourceType::SpecialRaidButton : RaidResourceType::OutOfTermSPRaidButton},
               {_eventRaidLocalPointTextImage, RaidResourceType::LocalPointRaidButton},
               {_eventRaidLiveLogImage, RaidResourceType::RaidLiveLog}});
}

// The callback copies the parts, since it may run after this function has returned and the
// reference is no longer valid.
Task<Ref<EventModuleBase>> RaidEventKind::LoadTopModuleAsync(const EventTopParts& parts) const {
  return EventTopPresenter::LoadModuleAsync<EventRaidModule>([parts](Ref<EventRaidModule> module) {
    return module->InitializeAsync(parts.Info->EventData.As<EventRaidData>(), parts.Master, parts.Buttons);
  });
}

}  // namespace Game
