/*
 * Fills the bingo part of a live's result page and answers for the bingo kind when such a result
 * is played. The kind names the record type it handles and loads the module through the scene
 * manager, whose callback passes on the event and the record cast to the bingo's type. The module
 * then sets its texts and button and, if balls were drawn, plays the draw in the card panel.
 */
#include "game/events/bingo/live_result_event_bingo_module.h"

#include "game/app/network/error_handling_filter.h"
#include "game/app/sound/sound_player.h"
#include "game/events/bingo/bingo_kind.h"
#include "game/events/bingo/bingo_lottery.h"
#include "game/events/bingo/event_bingo.h"
#include "game/live_result/event/live_result_event_presenter.h"
#include "game/masters/events/bingo_masters.h"
#include "game/masters/events/event_master.h"
#include "game/ui/popup/full_screen_popup.h"
#include "pumice/scene/scene_manager.h"
#include "shared/logic/event_bingo.h"

namespace Game {

REGISTER(LiveResultEventBingoModule, _bingoBallContainer, _pointForNextBingoBall, _bingoCardButton);

namespace {

Task<> LoadResultAsync(LiveResultEventParts parts) {
  co_await SceneManager::LoadModuleAsync<LiveResultEventBingoModule>([parts](Ref<LiveResultEventBingoModule> module) {
    return module->InitializeAsync(parts.Master, parts.EventData.As<EventBingoData>());
  });
}

}  // namespace

Task<> LiveResultEventBingoModule::InitializeAsync(Ref<EventMaster> master, Ref<EventBingoData> bingo) {
  if (!bingo) co_await ErrorHandlingFilter::RefuseAnswerAsync("another event's record in place of the bingo's");
  co_await RefuseUnlessShowable(bingo->BingoData, bingo->Lottery);
  const auto model = bingo->BingoData->CurrentBingoModel();
  const auto card = EventBingo::GetBingoCardMaster(model->CardNumber, model->CardType);
  // With 30 points left and a card that asks 100 for a ball, the text reads "30 / 100 P".
  _pointForNextBingoBall->SetText(Format("{0} / {1} P", model->RestPoint, card->LotNumberNeedPoint));
  AddSE(_bingoCardButton->OnClick()).Subscribe(this, [master] {
    ShowBingoCardPanelAsync(master, nullptr, nullptr).Forget();
  });
  // A live without a draw ends here, with the points and the card button already working.
  if (!bingo->Lottery) co_return;
  co_await Delay(0.2f);
  // The numbers stay hidden until the card panel's show has ended, so that the page doesn't give
  // the draw away.
  _bingoBallContainer->RenderHidingNumbers(bingo->Lottery->BallNumbers);
  const auto panel = co_await FullScreenPopupCreator::CreateAsync<BingoCardPanel>();
  co_await panel->ShowAsync(master, bingo->BingoData, bingo->Lottery);
  _bingoBallContainer->AllOpenImmediately();
}

const std::type_info* BingoEventKind::ResultRecord() const { return &typeid(EventBingoData); }

Task<> BingoEventKind::PlayResultAsync(const LiveResultEventParts& parts) const { return LoadResultAsync(parts); }

}  // namespace Game
