/*
 * Fills the panels of the event top: the information view, the list of a story group's events, a
 * reward's line and the common row of buttons. The information view gets the event, points and
 * rank in one call, shows the texts that fit the event's present term, and hands the points to the
 * story group's list through a context that its cells read. Parts that a layout may leave out are
 * tested before use. Taps lead to other screens by routes, except on a story whose event hasn't
 * started, which gives a popup.
 */
#include "game/events/event_panels.h"

#include "engine/render/image.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/links/routes/events.h"
#include "game/app/links/routes/home.h"
#include "game/app/links/routes/missions.h"
#include "game/app/links/routes/shop.h"
#include "game/app/links/routes/story.h"
#include "game/app/player_wallet.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/cards/card_display_masters.h"
#include "game/masters/common/condition_master.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/event_reward_masters.h"
#include "game/masters/items/exchange_master.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/map/map_master.h"
#include "game/masters/missions/achievement_master.h"
#include "game/masters/story/chapter_masters.h"
#include "game/masters/story/episode_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_texts.h"
#include "game/ui/card/card_marks.h"
#include "game/ui/popup/popup.h"
#include "game/ui/reward/reward_icon.h"

namespace Game {

REGISTER(EventInfoView, _character, _titleLogo, _openingPeriodText, _aggregationText, _resultText, _informationButton,
         _explainButton, _rankingButton, _rewardsButton, _points, _ranking, _limitedRanking, _limitedRankingName, _sideEpisodeView,
         _sideEpisodeTitle);
REGISTER(EventInfoEpisodeGroupCell, _views, _dawnTitle, _rootsUnitLogo, _InactiveImage);
REGISTER(EventInfoEpisodeGroupView, _episodeSelectButton, _scrollView);
REGISTER(RewardWithName, _icon, _name, _amount);
REGISTER(EventCommonButtonsView, _missionButton, _missionNewBadge, _achievementButton, _exchangeShopButton,
         _requiredStockIcon, _requiredStockText, _boxGachaButton);

namespace {

/// A story of the group whose event is still to come.
Task<> ShowAddedFutureAsync() {
  co_await Popup(GameText::Detail).ShowPopupAsync(GameText::AddedFuture, {GameText::Close});
}

}  // namespace

// An absent button gives no observable at all, so the caller has to test the result before
// subscribing.
std::optional<Observable<>> EventInfoView::ClicksOf(const OptionalRef<Button>& button) {
  if (!button) return std::nullopt;
  return button->OnClick();
}

Task<> EventInfoView::SetDataAsync(Ref<EventMaster> event, int points, std::optional<int> rank) {
  const auto card = CardDisplayMaster::GetRandom(event->Id);
  const auto overwrite = EventOverwriteMaster::GetOverwriteMaster(EventOverwriteType::CharacterImage);
  // A picture named in the overwrite table goes before the random card. For event 12 and the data
  // "a" the path is ondemand/event/event_12/a.png. With neither an overwrite nor a card, the
  // picture is hidden.
  if (overwrite && !overwrite->OverwriteData.IsAbsent()) {
    _character->SetActive(true);
    BindAsync(Format("ondemand/event/event_{0}/{1}.png", event->Id, overwrite->OverwriteData), _character, {},
              /*isTransparentLoading=*/true)
        .Forget();
  } else {
    _character->SetActive(card != nullptr);
    if (card) BindAsync(card->LoadTransparentImageAsync(), _character, {}, /*isTransparentLoading=*/true).Forget();
  }

  // The logo is awaited while the character's picture loads in the background, so a slow character
  // doesn't hold up the texts below.
  co_await BindAsync(event->GetTitleLogoAsync(), _titleLogo);

  if (_openingPeriodText) {
    _openingPeriodText->SetText(event->GetEndDateInfo(/*isFinalDay=*/false));
    SetActiveFromParent(_openingPeriodText, event->IsOpeningTerm());
  }
  if (_aggregationText) SetActiveFromParent(_aggregationText, event->IsCountingTerm());
  if (_resultText) SetActiveFromParent(_resultText, event->IsResultTerm());
  // This has to come before SetRank, which reads the button's state to tell whether ranks are
  // known.
  if (_rankingButton) _rankingButton->SetInteractable(!event->IsCountingTerm());
  if (_points) SetInt(_points, points);
  SetRank(_ranking, rank);
  if (!_sideEpisodeView) co_return;

  // The context goes in before the list is set, because a cell reads the event's points from it.
  _sideEpisodeView->Initialize(New<EventInfoEpisodeGroupViewContext>(points));
  const bool isDawn = event->EpisodeType == EventEpisodeType::QuorFes3Dawn;
  // Only the two episode types with a story group show the list; for others its parent is hidden,
  // heading included.
  if (!isDawn && event->EpisodeType != EventEpisodeType::QuorFes3Roots) {
    co_return SetActiveFromParent(_sideEpisodeView->GetGameObject()->Parent(), false);
  }
  _sideEpisodeTitle->SetText(isDawn ? GameText::SideDawnList : GameText::SideRootsList);
  // The event's own row gives the group's number, and each row with that number becomes a cell,
  // the event's own among them.
  const auto own = EventGroupMaster::FirstOrDefault([&](const auto& row) { return row->EventId == event->Id; });
  if (!own) co_return;
  _sideEpisodeView->SetList(EventGroupMaster::Where([&](const auto& row) { return row->GroupId == own->GroupId; }));
  SetActiveFromParent(_sideEpisodeView->GetGameObject()->Parent(), true);
}

void EventInfoEpisodeGroupView::Start() {
  _scrollView->SetActive(false);
  AddSE(_episodeSelectButton->OnClick()).Subscribe(this, [this] {
    // The list's own active flag is flipped, so one button both unfolds and folds it.
    _scrollView->SetActive(!_scrollView->IsActiveSelf());
  });
}

void EventInfoEpisodeGroupCell::UpdateData(const Ref<EventGroupMaster>& row) {
  // Hidden first, because the branch for a started event returns before the line that would decide
  // it again.
  _InactiveImage->SetActive(false);
  // The display type's number is the index of the view to show: type 1 shows the second view and
  // hides the others.
  for (int index = 0; index < _views.Count(); ++index) _views[index]->SetActive(index == ToInt(row->DisplayType));
  if (row->DisplayType == EventGroupDisplayType::UnitLogoType) {
    // The argument is a unit's number for the logo type and the words of the title for the others.
    if (const auto unit = TryParseInt(std::string(row->Argument))) _rootsUnitLogo->Show(*unit);
  } else {
    _dawnTitle->SetText(GameText::Watch.Format(row->Argument));
  }

  const auto event = EventMaster::GetOrDefault(row->EventId);
  // An event that isn't in the tables is treated like one that hasn't started: both fall through
  // to the inactive look.
  if (event && event->StartDate <= DateTimeHelper::Now()) {
    // A past event's stories all open; the current one's at the player's points.
    const auto current = EventMaster::GetCurrentOrDefault();
    const int points =
        current && current->Id == event->Id ? Context()->CurrentEventPoint : std::numeric_limits<int>::max();
    // Holding the subscription in the field lets the next row given to this cell put its own tap
    // in place of this one.
    _click = AddSE(OnSelected()).Subscribe([event, points] {
      Routes::EventChapterSelect.OpenAsync(event, points).Forget();
    });
    return;
  }
  _InactiveImage->SetActive(true);
  _click = AddSE(OnSelected()).Subscribe([] { return ShowAddedFutureAsync(); });
}

void EventInfoView::ShowLimitedRank(std::optional<int> rank, const std::string& pointName) {
  SetActiveFromParent(_limitedRanking, true);
  // SetRank depends on the ranking button's state, so SetDataAsync must have run for this event
  // first.
  SetRank(_limitedRanking, rank);
  _limitedRankingName->SetText(GameText::RankingOf.Format(pointName));
}

void EventInfoView::SetRank(const OptionalRef<Text>& text, std::optional<int> rank) const {
  if (!text) return;
  // While the points are counted, nobody's rank is known.
  if (!_rankingButton || !_rankingButton->IsInteractable()) return text->SetText("??");
  // Rank 12 shows as "12"; no rank, or one below 1, shows as "-".
  text->SetText(rank && *rank >= 1 ? std::to_string(*rank) : "-");
}

Task<> RewardWithName::RenderAsync(Ref<Reward> reward) {
  // Name and amount are set before the wait for the icon, so they can be read while it loads.
  _name->SetText(reward->Name());
  _amount->SetText(Format("×{0}", reward->Num));
  co_await _icon->SetIconAsync(reward);
}

// Call this once for a view: each call subscribes the four buttons again, and a second one would
// make a tap open its screen twice.
void EventCommonButtonsView::Initialize(Ref<EventMaster> event, int missionRewardCount) {
  _missionButton->SetActive(event->ShowMissionButton);
  // The badge needs both the button and a reward to collect, so it can't stand without its button.
  _missionNewBadge->SetActive(event->ShowMissionButton && missionRewardCount > 0);
  AddSE(_missionButton->OnClick()).Subscribe(this, [] {
    Routes::MissionTopOn.OpenAsync(MissionCategory::Event).Forget();
  });

  // The button shows if at least one visible achievement is tied to this event's type. Rows of
  // type None belong to no event and don't count.
  _achievementButton->SetActive(AchievementMaster::Any([&](const auto& row) {
    return !row->IsHidden && row->EventType != EventType::None && row->EventType == event->Type;
  }));
  AddSE(_achievementButton->OnClick()).Subscribe(this, [] {
    Routes::MissionTopOn.OpenAsync(MissionCategory::Achievement).Forget();
  });

  _exchangeShopButton->SetActive(event->ShowExchangeButton);
  // A shop number that isn't in the table gives null, and the tap then opens the list of shops
  // instead of one shop.
  const auto shop = ExchangeMaster::GetOrDefault(event->ExchangeShopId);
  AddSE(_exchangeShopButton->OnClick()).Subscribe(this, [shop] {
    (shop ? Routes::ExchangeShopTop.OpenAsync(shop) : Routes::ExchangeShopList.OpenAsync()).Forget();
  });
  // The player's stock is shown only if the shop takes exactly one kind. With two kinds a single
  // icon and number would mislead, and without a shop the array is empty, so both cases hide it.
  const auto stocks = shop ? shop->GetRequiredStocks() : Array<int>();
  SetActiveFromParent(_requiredStockText, stocks.Count() == 1);
  if (stocks.Count() == 1) {
    BindAsync(StockMaster::Get(stocks.First())->GetFramelessIconAsync(), _requiredStockIcon).Forget();
    SetInt(_requiredStockText, Player::Wallet().GetStockNum(stocks.First()));
  }

  _boxGachaButton->SetActive(event->BoxGachaId > 0);
  AddSE(_boxGachaButton->OnClick()).Subscribe(this, [event] {
    Routes::EventBoxGacha.OpenAsync(event->BoxGachaId, event->GetBackgroundPath()).Forget();
  });
}

void EventCommonButtonsView::AddButton(const Ref<Button>& button) {
  // Passing false keeps the button's local position and scale under its new parent instead of its
  // place on the screen.
  button->GetTransform()->SetParent(GetTransform(), /*worldPositionStays=*/false);
}

}  // namespace Game
