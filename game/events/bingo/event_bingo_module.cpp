/*
 * Drives the bingo part of an event's top screen: the current card number, the live buttons, the
 * entry to the card panel and the choice of type for the automatic next card. InitializeAsync
 * checks the record, stores it and wires the controls; it has to finish before ShowAsync, which
 * reads the flag for special cards set there. That flag decides between two layouts, a notice
 * about the completion reward or the type toggles.
 */
#include "game/events/bingo/event_bingo_module.h"

#include "game/app/api_client.h"
#include "game/app/links/routes/live.h"
#include "game/app/links/routes/multi.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/sound/sound_player.h"
#include "game/app/term_filter.h"
#include "game/events/bingo/bingo_kind.h"
#include "game/events/bingo/bingo_rewards.h"
#include "game/events/bingo/event_bingo.h"
#include "game/events/event_panels.h"
#include "game/events/event_top_presenter.h"
#include "game/masters/events/bingo_masters.h"
#include "game/masters/events/event_master.h"
#include "game/masters/text/events_bingo_texts.h"
#include "game/ui/popup/message.h"
#include "game/ui/widgets/loop_text.h"
#include "pumice/scene/scene_manager.h"
#include "shared/logic/event_bingo.h"

namespace Game {

REGISTER(EventBingoModule, _bingoCardButton, _completeRewardText, _canvasRewardText, _buttonBalloonPanel,
         _textCurrentCardNum, _freeLiveButton, _battleLiveButton, _specialBingoIcon, _autoNextCardInfoButton,
         _autoNextCardTypeParent, _autoNextCardToggles);

// Without a model the view stays as it is. Runs at the start and again, through the callback,
// whenever the card panel switches cards.
void EventBingoModule::RenderView(const Ref<BingoModel>& model) {
  if (!model) return;
  _textCurrentCardNum->SetText(std::to_string(model->CardNumber));
  _specialBingoIcon->SetActive(_existSpecialBingo && HoldsSpecialBingoCard());
}

Task<> EventBingoModule::InitializeAsync(Ref<EventBingoData> data, Ref<EventMaster> master,
                                         Ref<EventCommonButtonsView> buttons) {
  // The caller casts the event's record to the bingo type, so null here means that it was of
  // another kind.
  if (!data) co_await ErrorHandlingFilter::RefuseAnswerAsync("another event's record in place of the bingo's");
  // A player's cards come with the card panel when they are missing here.
  if (data->BingoData) co_await RefuseUnlessShowable(data->BingoData, nullptr);
  _data = data;
  _master = master;
  _existSpecialBingo = EventBingo::ExistBingoCard(BingoCardType::Special);
  PointAggregateTermFilter(AddSE(_freeLiveButton->OnClick()), master).Subscribe(this, [] {
    return Routes::SingleMusicSelect.OpenAsync({}, ChartDifficulty::Easy);
  });
  PointAggregateTermFilter(AddSE(_battleLiveButton->OnClick()), master).Subscribe(this, [master] {
    return Routes::BattleRoomSelect.OpenAsync(master);
  });
  // Passes no cards, so the panel fetches the current ones each time it is opened.
  TermFilter(AddSE(_bingoCardButton->OnClick()), master).Subscribe(this, [this, master] {
    ShowBingoCardPanelAsync(master, nullptr, nullptr, [this](Ref<BingoModel> model) { RenderView(model); }).Forget();
  });
  AddSE(_autoNextCardInfoButton->OnClick()).Subscribe(this, [] {
    return ShowMessageAsync(std::string(GameText::AutoNextBingoCardInfo));
  });
  if (buttons) buttons->AddButton(_bingoCardButton);

  const auto model = data->BingoData ? data->BingoData->CurrentBingoModel() : nullptr;
  if (model) {
    const auto card = EventBingo::GetBingoCardMaster(model->CardNumber, model->CardType);
    // The card's phase can be dereferenced because the check above made sure that one exists. A
    // phase without a completion reward leaves the text untouched.
    if (const auto complete = CompleteRewardOf(*card))
      _completeRewardText->SetText(GameText::BingoCompleteRewardNotice.Format(ToReward(*complete)->Name()));
  }
  // The notice and the type toggles exclude each other: events with special cards get the toggles.
  _canvasRewardText->SetActive(!_existSpecialBingo);
  _autoNextCardTypeParent->SetActive(_existSpecialBingo);
  for (int i = 0; i < _autoNextCardToggles.Count(); ++i) {
    _autoNextCardToggles[i]->OnChange().Subscribe(this, [this, i](bool isOn) {
      // A toggle's position is its card type, so the toggles have to be in the order of the enum.
      const auto type = static_cast<BingoCardType>(i);
      // The toggle going off is ignored, and so is a choice that is already stored, which saves a
      // needless request.
      if (!isOn || _data->AutoNextCardType == type) return Task<>();
      SoundPlayer::Play(OutgameSE::OK);
      return SetAutoNextAsync(type);
    });
  }
  const int stored = ToInt(data->AutoNextCardType);
  // Silent, since showing the stored type is not a choice by the player.
  if (stored < _autoNextCardToggles.Count()) _autoNextCardToggles[stored]->SetIsOnWithoutNotify(true);
  RenderView(model);
}

// The stored type changes after the server has accepted it. Until then it is the value to fall
// back on: if the event has ended, the toggle returns to it before the player is led away.
Task<> EventBingoModule::SetAutoNextAsync(BingoCardType type) {
  const auto answer = co_await ApiClient::Create<IEventBingoService>().SetAutoNextBingoCardTypeAsync.Handling(
      TermEnded)(_master->Id, type);
  if (answer.IsRefused()) {
    const int stored = ToInt(_data->AutoNextCardType);
    if (stored < _autoNextCardToggles.Count()) _autoNextCardToggles[stored]->SetIsOnWithoutNotify(true);
    co_await LeaveEndedEventAsync(_master);
    co_return;
  }
  _data->AutoNextCardType = type;
}

Task<> EventBingoModule::ShowAsync() {
  // Not awaited, so the notice runs its course while the module is being shown.
  if (!_existSpecialBingo) PlayNoticeTextAnimationAsync().Forget();
  co_await EventModuleBase::ShowAsync();
}

// Waits 1.5 seconds, plays the text once and leaves it for another 2 seconds.
Task<> EventBingoModule::PlayNoticeAsync() {
  co_await Delay(1.5f);
  co_await _completeRewardText->PlayAsync(1);
  co_await Delay(2.0f);
}

Task<> EventBingoModule::PlayNoticeTextAnimationAsync() {
  // Whichever comes first ends the notice: the text has run through or the player taps the
  // balloon. Either way it fades out in 0.2 seconds and is then switched off.
  co_await WhenAny(PlayNoticeAsync(), _buttonBalloonPanel->OnClick().FirstAsync());
  co_await Tween::Fade(_canvasRewardText, 0, 0.2f);
  _canvasRewardText->SetActive(false);
}

Task<Ref<EventModuleBase>> BingoEventKind::LoadTopModuleAsync(const EventTopParts& parts) const {
  // The parts are captured by value because the module loads asynchronously and the reference may
  // be gone when the callback runs.
  return EventTopPresenter::LoadModuleAsync<EventBingoModule>([parts](Ref<EventBingoModule> module) {
    return module->InitializeAsync(parts.Info->EventData.As<EventBingoData>(), parts.Master, parts.Buttons);
  });
}

}  // namespace Game
