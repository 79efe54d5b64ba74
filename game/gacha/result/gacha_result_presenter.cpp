/*
 * Runs the result screen of a draw, from wiring the buttons to the popups that follow the cards.
 * InitializeAsync sets up the footer for the gacha's type, the share button and the bonus panels,
 * and gives the carousel its pages; FinishOpenAsync then plays the show. The newest page carries a
 * callback that starts the chain of popups on a first view, or just the share offer on a later
 * one. The draw data is the shared state: its flags and its result index are updated here, so
 * opening the screen with it again resumes where it was and repeats no announcement.
 */
#include "game/gacha/result/gacha_result_presenter.h"

#include "engine/core/format.h"
#include "game/app/api_client.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/routes/missions.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/player_profile.h"
#include "game/app/sharing/social_connector_helper.h"
#include "game/app/sound/sound_player.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/gacha/draw/gacha_draw_helper.h"
#include "game/gacha/result/audition_result_popups.h"
#include "game/gacha/result/gacha_result_carousel.h"
#include "game/gacha/result/gacha_result_footers.h"
#include "game/gacha/result/gacha_roulettes.h"
#include "game/gacha/top/gacha_bonus.h"
#include "game/gacha/top/gacha_top_presenter.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/gacha/fes_gacha_masters.h"
#include "game/masters/gacha/gacha_master.h"
#include "game/masters/items/campaign_master.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/gacha_texts.h"
#include "game/scaffold/back_button_module.h"
#include "game/scaffold/status_header_billing_module.h"
#include "game/scaffold/status_header_module.h"
#include "game/ui/popup/message.h"
#include "game/ui/popup/popup.h"
#include "game/ui/popup/popup_elements.h"
#include "game/ui/popup/simple_popup.h"
#include "game/ui/reward/reward_list_popup.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(GachaResultPresenter, _infoCarousel, _normalFooter, _auditonFooter, _roulettePanel, _randomBonusPanel,
         _shareButton, _shareCampaignObject, _cashBackItemIcon,
         _cashBackCampaignText);

namespace {

// A row for each bonus item, with what the player holds once it is added.
Task<> AddBonusStockRowsAsync(Ref<SimplePopup> popup, Ref<GachaDrawMaster> draw) {
  // The two bonus lists are read in step, so each id needs an amount at the same index.
  for (int index = 0; index < draw->BonusStockIds.Count(); ++index) {
    const auto stock = StockMaster::Get(draw->BonusStockIds[index]);
    const int amount = draw->BonusStockAmounts[index];
    const auto row = co_await popup->AddComponentAsync<ConsumeStockElement>();
    // A gain is shown as a negative use. With 50 held after a bonus of 10, the row gets -10 and
    // 40, and 40 less -10 is the 50 held.
    row->Render(stock, -amount, stock->GetStockNumOnConsume() - amount);
  }
}

}  // namespace

// An audition gets a page for each candidate's result, other gachas a single page. The callback
// goes to the last page alone, so turning through older candidates does not start the popups.
Array<Ref<GachaResultInfoCarouselCellData>> GachaResultPresenter::GetCarouselData(const Ref<GachaDrawData>& data,
                                                                                  std::function<void()> onNewestShown) {
  if (data->Master->Gacha()->Type != GachaType::Audition)
    return {New<GachaResultInfoCarouselCellData>(data->Response->DrawCards, data->Master, onNewestShown)};
  Array<Ref<GachaResultInfoCarouselCellData>> pages;
  const auto& results = data->Response->AuditionCards;
  for (int index = 0; index < results.Count(); ++index) {
    pages.Add(New<GachaResultInfoCarouselCellData>(results[index], data->Master,
                                                   index == results.Count() - 1 ? onNewestShown : nullptr));
  }
  return pages;
}

bool GachaResultPresenter::HasRoulette(const Ref<GachaMaster>& gacha) {
  // Looks at every draw of the gacha, not just the current step, because the last step may have no
  // wheel of its own and still has to list the presents won.
  return gacha->GetDraws().Any([](const Ref<GachaDrawMaster>& draw) { return !draw->RouletteTargets().IsEmpty(); });
}

// The effects that the next draw carries: those won before and this draw's, if it won one. {3, 5}
// with a won 8 gives {3, 5, 8}; with 0 it stays {3, 5}.
Array<int> GachaResultPresenter::NextRouletteIds(const GachaDrawData& data) {
  if (data.Response->RouletteId <= 0) return data.RouletteIds;
  Array<int> ids = data.RouletteIds;
  ids.Add(data.Response->RouletteId);
  return ids;
}

Task<> GachaResultPresenter::OpenAuditionResultsAsync(Ref<GachaDrawMaster> drawMaster) {
  const auto response = New<GachaResponse>();
  response->AuditionCards = co_await ApiClient::Create<IGachaService>().GetAuditionCardsAsync(drawMaster->Id);
  // The top offers the results once they are in: none, an empty one or an unknown card cannot be shown.
  if (response->AuditionCards.Any()) response->DrawCards = response->AuditionCards.Last();
  // One empty group is enough to refuse the answer, since every group becomes a page.
  if (!GachaDrawHelper::CanShow(*response) ||
      response->AuditionCards.Any([](const Array<Ref<GachaCard>>& group) { return group.IsEmpty(); }))
    co_await ErrorHandlingFilter::RefuseAnswerAsync("audition results that the game cannot show");
  // The roulette list starts empty, as no effects are carried from earlier steps here.
  const auto data = New<GachaDrawData>(response, drawMaster, Array<int>());
  co_await SceneManager::LoadSceneAsync<GachaResultPresenter>(data);
}

Task<> GachaResultPresenter::InitializeAsync(Ref<GachaDrawData> gachaDrawData) {
  // Stored before anything else, because IsAudition and the handlers below read it.
  _gachaDrawData = gachaDrawData;
  SetTitle(GameText::Gacha, GameText::Result);
  AddSE(_backButtonModule->OnClickInScene(), OutgameSE::PrevButton).Subscribe(this, [this] { OnBack(); });

  const Ref<GachaDrawMaster> draw = gachaDrawData->Master;
  const Ref<GachaMaster> gacha = draw->Gacha();
  // Results brought back from the top were no draw of their own: nothing was given with them to announce or claim.
  if (gachaDrawData->Response->DrawCards.IsEmpty()) gachaDrawData->UpdateCashBackFlag(false);
  // One of the two footers is shown, and just that one is initialized and subscribed to.
  _normalFooter->SetActive(!IsAudition());
  _auditonFooter->SetActive(IsAudition());
  if (IsAudition()) {
    _auditonFooter->Initialize(gachaDrawData);
    _auditonFooter->OnOkButtonClick().Subscribe(this, [this] { OnAuditionOk(); });
    _auditonFooter->OnGachaResultList().Subscribe(this, [this] { return ShowResultListAsync(); });
    _auditonFooter->OnGachaReset().Subscribe(
        this, [draw] { GachaDrawHelper::ConfirmAuditionResetAndExecuteAsync(draw).Forget(); });
  } else {
    _normalFooter->Initialize(gachaDrawData);
    _normalFooter->OnOkButtonClick().Subscribe(this, [this] { OnBack(); });
    _normalFooter->OnOneMoreButtonClick().Subscribe(this, [this] { DrawOneMore(); });
  }
  AddSE(_shareButton->OnClick(), OutgameSE::OK).Subscribe(this, [this] { ShareAsync().Forget(); });

  if (gachaDrawData->CanCashBack()) {
    const auto stock = StockMaster::Get(draw->ShareCashBackStockId);
    // Loaded on the side, so a slow icon does not hold up the opening of the screen.
    BindAsync(stock->GetFramelessIconAsync(), _cashBackItemIcon).Forget();
    _cashBackCampaignText->SetText(stock->Category == StockCategory::Diamond ? GameText::DiamondGet
                                                                             : GameText::ItemGet);
  }
  _shareCampaignObject->SetActive(gachaDrawData->CanCashBack());
  // The same test as in ShowRouletteAsync, so the panel is ready whenever that method turns to it.
  if (HasRoulette(gacha)) co_await _roulettePanel->InitializeAsync();
  // ShowPopupsAsync spins this panel when the answer names a random bonus, so it has to be set up
  // before the cards are shown.
  if (gacha->RandomBonusMaxValue != 0) co_await _randomBonusPanel->InitializeAsync();

  // Read here and captured by value: the callback runs during the show, after the flag has been
  // cleared at the end of this method.
  const bool isFirstView = gachaDrawData->IsFirstView();
  const auto pages = GetCarouselData(gachaDrawData, [this, isFirstView] {
    (isFirstView ? ShowPopupsAsync() : ConfirmShareAsync()).Forget();
  });
  co_await _infoCarousel->SetDataAsync(pages, gacha->Type);
  // A first view opens on the newest result, index 2 of three candidates; a later one opens on the
  // page that OnSelected last stored.
  _infoCarousel->Jump(isFirstView ? pages.Count() - 1 : gachaDrawData->ResultIndex());
  _infoCarousel->OnSelectedChanged().Subscribe(this, [this](int index) { OnSelected(index); });
  StatusHeaderAs<StatusHeaderBillingModule>()->RenderRequiredStockItems({draw->StockPrimaryKey});
  // Diamonds earn mileage: the header's gauge fills by them on the draw's first view.
  if (!IsAudition() && isFirstView) UpdateMileageAsync(gachaDrawData->DrawDate, false).Forget();
  // Comes last, since the page, the callback and the mileage above all depend on the first view.
  gachaDrawData->UpdateFirstViewFlag();
}

bool GachaResultPresenter::IsAudition() const { return _gachaDrawData->Master->Gacha()->Type == GachaType::Audition; }

void GachaResultPresenter::OnSelected(int index) {
  _sequence = index;
  // Turning the page stops the running show. There is no source until FinishOpenAsync makes one,
  // hence the test.
  if (_animationCancelTokenSource) _animationCancelTokenSource->Cancel();
  _gachaDrawData->UpdateResultIndex(index);
  if (IsAudition()) {
    const int count = _gachaDrawData->Response->AuditionCards.Count();
    // The second of three candidates, index 1, is titled 2/3.
    SetTitle(GameText::Gacha, Format("{0}/{1} {2}", index + 1, count, GameText::Result.ToString()));
  }
}

// Uses the same rule as the footer's IsAdopting, so the button does what it says. With a limit of
// 3, two candidates lead to another draw and three to the adoption; the first-run tutorial goes
// straight to the adoption.
void GachaResultPresenter::OnAuditionOk() {
  const Ref<GachaDrawMaster> draw = _gachaDrawData->Master;
  if (GachaResultFooterBaseView::CanDrawNext(_gachaDrawData->Response->AuditionCards.Count(), draw->DrawLimit)) {
    DrawOneMore();
    return;
  }
  // The result adopted is the page on show. Mileage is counted in this callback, by the present
  // time, because InitializeAsync leaves auditions out.
  GachaDrawHelper::ConfirmSelectAuditionAndExecuteAsync(draw, _sequence, [this] {
    UpdateMileageAsync(DateTimeHelper::Now(), true).Forget();
  }).Forget();
}

int GachaResultPresenter::MileagePoints(const GachaDrawMaster& drawMaster, DateTime rateDate) {
  // Draws paid with anything but diamonds earn nothing; for the rest, the price goes through the
  // mileage campaign at the given date.
  if (!StockMaster::DiamondIds.Contains(drawMaster.StockPrimaryKey)) return 0;
  return GetValue(CampaignCategory::Mileage, rateDate, drawMaster.StockAmount);
}

Task<> GachaResultPresenter::UpdateMileageAsync(DateTime rateDate, bool isRefresh) {
  const int used = MileagePoints(*_gachaDrawData->Master, rateDate);
  // A draw that earns no points leaves the header alone, without a request.
  if (used <= 0) co_return;
  // The header fetched the points when it opened with the scene.
  const auto header = StatusHeaderAs<StatusHeaderBillingModule>();
  // An adoption happens long after the header opened, so its points are fetched again before the
  // gauge moves; a draw's first view can do without.
  if (isRefresh) co_await header->RequestMileagePointUpdateAsync();
  header->PlayGaugeAnimation(used);
}

// Must stay the type that StatusHeaderAs asks for in this class, or those calls would not find
// their header.
const Type& GachaResultPresenter::StatusHeaderType() const { return TypeOf<StatusHeaderBillingModule>(); }

Task<> GachaResultPresenter::ShowResultListAsync() {
  const auto popup = co_await PopupCreator::CreateAsync<AuditionGachaResultListPopUp>();
  // Subscribed before the popup is shown and bound to it, so a choice cannot be missed and the
  // handler goes when the popup does.
  popup->OnSelected().Subscribe(popup, [this, popup](const Ref<AuditionGachaResultListCellData>& entry) {
    popup->HideAsync().Forget();
    _infoCarousel->Select(entry->Sequence, false, ResultListScrollSeconds);
  });
  co_await popup->ShowAsync(_gachaDrawData->Response->AuditionCards, _gachaDrawData->Master);
}

Task<> GachaResultPresenter::FinishOpenAsync() {
  co_await StandardSceneBase::FinishOpenAsync();
  // Made after the base has finished opening, and before the show that takes its token; paging or
  // going back cancels through it from here on.
  _animationCancelTokenSource.emplace();
  // Links wait until the cards are out (the screen is uninterruptible until it has opened), however the show ends.
  const auto shown = co_await _infoCarousel->PlayShowAnimationAsync(_animationCancelTokenSource->Token()).Settled();
  // A cancelled show is a normal end, as when the player turns the page or leaves; any other
  // failure is passed on.
  if (!shown.IsCanceled()) shown.Result();
}

void GachaResultPresenter::DrawOneMore() {
  const Ref<GachaMaster> gacha = _gachaDrawData->Master->Gacha();
  // The trigger is worked out from the gauge that this draw's answer left, not from the one before
  // it.
  const auto trigger = FesGachaBuffTriggerMaster::GetNextTrigger(gacha, _gachaDrawData->Response->FesGachaGaugeAmount);
  GachaDrawHelper::ConfirmAndExecuteAsync(_gachaDrawData->Master, NextRouletteIds(*_gachaDrawData), trigger).Forget();
}

void GachaResultPresenter::OnBack() {
  // The show is stopped first, so its remaining steps do not run on while the scene changes.
  if (_animationCancelTokenSource) _animationCancelTokenSource->Cancel();
  // The first-run tutorial continues in the missions and does not return to the gacha top.
  if (TutorialManager::IsBeginnerTutorial()) {
    Routes::BeginnersMission.OpenAsync().Forget();
    return;
  }
  // Has to precede the scene change, as it affects the next opening of the top.
  GachaTopPresenter::KeepSelectionOnNextOpening();
  SceneManager::BackToAsync<GachaTopPresenter>([](Ref<GachaTopPresenter> top) {
    return top->InitializeAsync(New<GachaTopPresenter::Context>());
  }).Forget();
}

// Each step is awaited, so what it shows does not overlap the next. The steps below decide for
// themselves whether there is anything to show, and the share offer closes the chain.
Task<> GachaResultPresenter::ShowPopupsAsync() {
  const Ref<GachaResponse> response = _gachaDrawData->Response;
  co_await RewardListPopup::ShowAsync(GameText::PickupMemberDuplicateBonus, "",
                                      response->PickupMemberDuplicateBonuses);
  co_await ShowBonusStocksAsync();
  co_await ShowSelectBonusAsync();
  co_await ShowRouletteAsync();
  co_await ShowAuditionNoticeAsync();
  if (response->RandomBonusId >= 1)
    co_await _randomBonusPanel->SpinAsync(_gachaDrawData->Master->Gacha()->RandomBonusStockId, response->RandomBonusId);
  co_await ConfirmShareAsync();
}

Task<> GachaResultPresenter::ShowSelectBonusAsync() {
  const Ref<GachaMaster> gacha = _gachaDrawData->Master->Gacha();
  // The choice is offered just when the count in the answer has filled the gacha's select bonus.
  if (!GachaSelectBonusListPopup::IsFull(*gacha, _gachaDrawData->Response->SelectBonusCount)) co_return;
  // It ends once what was picked has been shown; a pick that the screen leaves unmade as it goes ends with it.
  const auto popup = co_await PopupCreator::CreateAsync<GachaSelectBonusListPopup>();
  const auto picked = co_await popup->ShowAsync(gacha).Settled();
  if (!picked.IsCanceled()) picked.Result();
}

Task<> GachaResultPresenter::ShowRouletteAsync() {
  const Ref<GachaMaster> gacha = _gachaDrawData->Master->Gacha();
  if (!HasRoulette(gacha)) co_return;
  // These are the effects from earlier steps. The one this draw won is not among them;
  // NextRouletteIds adds it for the next draw.
  const auto prizes = _gachaDrawData->RouletteIds.Select([](int id) { return GachaRouletteMaster::Get(id); });
  // An answer that names an effect spins the wheel to it and ends there. With none, the method
  // goes on to the list of presents.
  if (const auto hit = GachaRouletteMaster::GetOrDefault(_gachaDrawData->Response->RouletteId)) {
    // A prize that the step's wheel lacks, as only a damaged answer names, is not turned to; it is the server's all
    // the same, and the gacha top lists the effects won.
    if (!GachaRoulettePanel::Holds(_gachaDrawData->Master->RouletteTargets(), hit)) co_return;
    const int totalSteps = GachaRoulettePanel::TotalSteps(gacha);
    // The panel appears with the earlier prizes before the wheel turns to the new one.
    _roulettePanel->Show(_gachaDrawData->Master, totalSteps, prizes);
    co_await _roulettePanel->SpinAsync(_gachaDrawData->Master, totalSteps, hit);
    co_return;
  }
  // The last step: the presents among the effects were given with its draw.
  co_await RewardListPopup::ShowAsync(
      GameText::GachaRoulettePresent, "",
      prizes.Where([](const Ref<GachaRouletteMaster>& prize) { return prize->IsStock(); })
          .Select([](const Ref<GachaRouletteMaster>& prize) {
            // The target id names the item and the effect value is its amount, which holds for
            // stock prizes; the other effects are filtered out above.
            return Reward::Create(RewardCategory::Stock, prize->TargetId, prize->EffectValue);
          }));
}

Task<> GachaResultPresenter::ShowAuditionNoticeAsync() {
  if (!IsAudition()) co_return;
  // Another draw still open means no notice. With a limit of 3 it comes at the third candidate,
  // and with a limit of 0, which is none, it does not come for any count outside the tutorial.
  if (GachaResultFooterBaseView::CanDrawNext(_gachaDrawData->Response->AuditionCards.Count(),
                                             _gachaDrawData->Master->DrawLimit))
    co_return;
  // The notice stays while the rest goes on.
  co_await Popup().ShowNoticeAsync(GameText::AuditionGachaReachMaxDrawLimit);
}

Task<> GachaResultPresenter::ShowBonusStocksAsync() {
  const Ref<GachaDrawMaster> draw = _gachaDrawData->Master;
  if (_gachaDrawData->Response->DrawCards.IsEmpty()) co_return;
  // Nothing is announced for a draw that cost nothing, or when either bonus list is empty.
  if (draw->BonusStockIds.IsEmpty() || draw->BonusStockAmounts.IsEmpty() || draw->StockAmount < 1) co_return;
  std::string lines;
  for (int index = 0; index < draw->BonusStockIds.Count(); ++index) {
    const auto stock = StockMaster::Get(draw->BonusStockIds[index]);
    lines += GameText::GetStockAmount.Format(stock->Name, draw->BonusStockAmounts[index]) + "\n";
  }
  // The popup names each item twice, in the text and as a row. The lambda holds its own reference
  // to the draw, so the rows do not depend on the presenter.
  co_await Popup(GameText::GetGachaBonus)
      .Pieces([draw](Ref<SimplePopup> popup) { return AddBonusStockRowsAsync(popup, draw); })
      .ShowOkPopupAsync(lines, GameText::Close);
}

Task<> GachaResultPresenter::ConfirmShareAsync() {
  if (!_gachaDrawData->CanCashBack()) co_return;
  const auto popup = co_await _gachaDrawData->Master->Gacha()->CreateCampaignPopupAsync();
  const auto share = co_await popup->CreateComponentToBottomAreaAsync<ShareButtonElement>();
  // The button is wired before the popup is shown, and the subscription is bound to the popup.
  AddSE(share->OnClick(), OutgameSE::OK).Subscribe(popup, [this, popup] { return ShareFromOfferAsync(popup); });
  co_await popup->ShowAsync();
}

Task<> GachaResultPresenter::ShareFromOfferAsync(Ref<SimplePopup> offer) {
  // The screenshot is taken once the offer has gone.
  co_await offer->HideAsync();
  // Started on its own, so the share is not tied to the handler of the popup that has just been
  // hidden.
  ShareAsync().Forget();
}

// Serves both the share button and the offer. While a cash-back is open it is claimed on the way;
// otherwise just the screenshot and a text with the player's and the gacha's names are shared.
Task<> GachaResultPresenter::ShareAsync() {
  const Ref<GachaDrawMaster> draw = _gachaDrawData->Master;
  if (!_gachaDrawData->CanCashBack()) {
    co_await SocialConnectorHelper::ShareWithScreenshotAsync(GameText::ShareGachaResult, "", "",
                                                             std::string(Player::Profile().Nickname()),
                                                             std::string(draw->Gacha()->Name));
    co_return;
  }
  // The claim comes before the share, because the shared text needs the amount from the answer. A
  // price of 300 with 100 back gives 33 percent, as the division drops the rest; a free draw gives
  // 0 instead of dividing by zero.
  const auto answer = co_await ApiClient::Create<IGachaService>().CashBackAndResultAsync(_gachaDrawData->Response->LogId);
  if (answer->CashBackAmount < 0) co_await ErrorHandlingFilter::RefuseAnswerAsync("a negative cash-back");
  // In 64 bits, since the amount comes from the server and a hundred times it may not fit an int.
  const int64_t percentage = draw->StockAmount == 0 ? 0 : int64_t{answer->CashBackAmount} * 100 / draw->StockAmount;
  const auto stock = StockMaster::Get(draw->ShareCashBackStockId);
  const std::string mark = stock->Category == StockCategory::Diamond ? GameText::DiamondEmoji.ToString() : "";
  co_await SocialConnectorHelper::ShareWithScreenshotAsync(GameText::ShareGachaResultCashBack, "", "",
                                                           std::string(stock->Name), std::to_string(percentage), mark);
  // Cleared whether or not the answer reports success, so the next press takes the plain share
  // above; the message below is for a success alone.
  _gachaDrawData->UpdateCashBackFlag(false);
  _shareCampaignObject->SetActive(false);
  if (answer->IsSuccess) {
    co_await ShowMessageAsync(GameText::GachaCashBackResult.Format(stock->Name, answer->CashBackAmount));
  }
}

}  // namespace Game
