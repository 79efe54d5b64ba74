#include "game/events/event_panels.h"

#include "engine/render/image.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/links/routes/events.h"
#include "game/app/links/routes/home.h"
#include "game/app/links/routes/missions.h"
#include "game/app/links/routes/shop.h"
#include "game/app/links/routes/story.h"
#include "game/app/player.h"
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
#include "game/ui/card/card_marks.h"
#include "game/ui/popup/popup.h"
#include "game/ui/reward/reward_icon.h"

namespace Game {

REGISTER(EventInfoView, _character, _titleLogo, _openingPeriodText, _aggregationText, _resultText, _explainButton,
         _rankingButton, _rewardsButton, _points, _ranking, _limitedRanking, _limitedRankingName, _sideEpisodeView,
         _sideEpisodeTitle);
REGISTER(EventInfoEpisodeGroupCell, _views, _dawnTitle, _rootsUnitLogo, _InactiveImage);
REGISTER(EventInfoEpisodeGroupView, _episodeSelectButton, _scrollView);
REGISTER(EventNextRewardView, _progress, _complete, _nextRewardParent, _nextRewardStillNeededPoints, _nextRewardName,
         _nextRewardIcon, _eventFinishedObject);
REGISTER(EventNextEpisodeView, _progress, _complete, _nextEpisodeStillNeededPoints, _episodeUnlockProgress,
         _episodeUnlockDateTime, _episodeButton, _newBadge, _nextEpisodePreview, _nextEpisodeLockObj,
         _nextEpisodeLockColor, _nextEpisodeTillText, _nextEpisodeName, _completeText, _mapButton,
         _eventFinishedObject);
REGISTER(RewardWithName, _icon, _name, _amount);
REGISTER(EventCommonButtonsView, _missionButton, _missionNewBadge, _achievementButton, _exchangeShopButton,
         _requiredStockIcon, _requiredStockText, _boxGachaButton);

namespace {

template <class T>
void SetActiveIfPresent(const OptionalRef<T>& object, bool isActive) {
  if (object) object->SetActive(isActive);
}

/// "{0}話はM月d日解放!": M and d stand for the date's month and day, every other letter as it is.
std::string UnlockDateText(int chapterNumber, DateTime date) {
  std::string text;
  for (const char letter : std::string(GameText::EpisodeUnlockDateTime.Format(chapterNumber))) {
    if (letter == 'M') {
      text += std::to_string(date.Month());
    } else if (letter == 'd') {
      text += std::to_string(date.Day());
    } else {
      text += letter;
    }
  }
  return text;
}

/// The points that an episode's first condition on event points asks for.
std::optional<int> RequiredPoints(const EpisodeMaster& episode) {
  const auto condition = episode.Conditions().FirstOrDefault(
      [](const auto& row) { return row->Category == ConditionCategory::EventPoint && row->Value.Count() > 1; });
  if (!condition) return std::nullopt;
  return condition->Value[1];
}

/// A story of the group whose event is still to come.
Task<> ShowAddedFutureAsync() {
  co_await Popup(GameText::Detail).ShowPopupAsync(GameText::AddedFuture, {GameText::Close});
}

/// Whether the town has an event scene on that the player may see at these points.
bool HasSpecialMapEvent(int points) {
  return MapEventMaster::Any([&](const auto& row) {
    return row->EventType == MapEventType::Special && row->Map()->IsValidTerm() && row->Map()->IsAvailable(points);
  });
}

}  // namespace

Task<> EventInfoView::SetDataAsync(Ref<EventMaster> event, int points, std::optional<int> rank) {
  const auto card = CardDisplayMaster::GetRandom(event->Id);
  const auto overwrite = EventOverwriteMaster::GetOverwriteMaster(EventOverwriteType::CharacterImage);
  if (overwrite && !overwrite->OverwriteData.IsAbsent()) {
    _character->SetActive(true);
    BindAsync(Format("ondemand/event/event_{0}/{1}.png", event->Id, overwrite->OverwriteData), _character, {},
              /*isTransparentLoading=*/true)
        .Forget();
  } else {
    _character->SetActive(card != nullptr);
    if (card) BindAsync(card->LoadTransparentImageAsync(), _character, {}, /*isTransparentLoading=*/true).Forget();
  }

  co_await BindAsync(event->GetTitleLogoAsync(), _titleLogo);

  if (_openingPeriodText) {
    _openingPeriodText->SetText(event->GetEndDateInfo(/*isFinalDay=*/false));
    SetActiveFromParent(_openingPeriodText, event->IsOpeningTerm());
  }
  if (_aggregationText) SetActiveFromParent(_aggregationText, event->IsCountingTerm());
  if (_resultText) SetActiveFromParent(_resultText, event->IsResultTerm());
  if (_rankingButton) _rankingButton->SetInteractable(!event->IsCountingTerm());
  if (_points) SetInt(_points, points);
  SetRank(_ranking, rank);
  if (!_sideEpisodeView) co_return;

  _sideEpisodeView->Initialize(New<EventInfoEpisodeGroupViewContext>(points));
  const bool isDawn = event->EpisodeType == EventEpisodeType::QuorFes3Dawn;
  if (!isDawn && event->EpisodeType != EventEpisodeType::QuorFes3Roots) {
    co_return SetActiveFromParent(_sideEpisodeView->GetGameObject()->Parent(), false);
  }
  _sideEpisodeTitle->SetText(isDawn ? GameText::SideDawnList : GameText::SideRootsList);
  const auto own = EventGroupMaster::FirstOrDefault([&](const auto& row) { return row->EventId == event->Id; });
  if (!own) co_return;
  _sideEpisodeView->SetList(EventGroupMaster::Where([&](const auto& row) { return row->GroupId == own->GroupId; }));
  SetActiveFromParent(_sideEpisodeView->GetGameObject()->Parent(), true);
}

void EventInfoEpisodeGroupView::Start() {
  _scrollView->SetActive(false);
  AddSE(_episodeSelectButton->OnClick()).Subscribe(this, [this] {
    _scrollView->SetActive(!_scrollView->IsActiveSelf());
  });
}

void EventInfoEpisodeGroupCell::UpdateData(const Ref<EventGroupMaster>& row) {
  _InactiveImage->SetActive(false);
  for (int index = 0; index < _views.Count(); ++index) _views[index]->SetActive(index == ToInt(row->DisplayType));
  if (row->DisplayType == EventGroupDisplayType::UnitLogoType) {
    if (const auto unit = TryParseInt(std::string(row->Argument))) _rootsUnitLogo->Show(*unit);
  } else {
    _dawnTitle->SetText(GameText::Watch.Format(row->Argument));
  }

  const auto event = EventMaster::GetOrDefault(row->EventId);
  if (event && event->StartDate <= DateTimeHelper::Now()) {
    // A past event's stories all open; the current one's at the player's points.
    const auto current = EventMaster::GetCurrentOrDefault();
    const int points =
        current && current->Id == event->Id ? Context()->CurrentEventPoint : std::numeric_limits<int>::max();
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
  SetRank(_limitedRanking, rank);
  _limitedRankingName->SetText(GameText::RankingOf.Format(pointName));
}

void EventInfoView::SetRank(const OptionalRef<Text>& text, std::optional<int> rank) const {
  if (!text) return;
  // While the points are counted, nobody's rank is known.
  if (!_rankingButton || !_rankingButton->IsInteractable()) return text->SetText("??");
  text->SetText(rank && *rank >= 1 ? std::to_string(*rank) : "-");
}

void EventNextRewardView::SetData(Ref<EventAggregationBaseMaster> aggregation, int points) {
  const auto next = aggregation ? aggregation->GetEventPointRewardMasters().FirstOrDefault(
                                      [&](const auto& row) { return row->RequiredPoint > points; })
                                : nullptr;
  _nextRewardParent->SetActive(next != nullptr);
  if (!next) {
    _progress->SetActive(false);
    _complete->SetActive(true);
    return;
  }
  SetInt(_nextRewardStillNeededPoints, next->RequiredPoint - points);
  const auto reward = next->ToReward();
  _nextRewardIcon->SetIconAsync(reward).Forget();
  _nextRewardName->SetText(reward->NameAndNum());
  SetActiveIfPresent(_eventFinishedObject, !aggregation->Event()->IsOpeningTerm());
}

void RewardWithName::Render(const Ref<Reward>& reward) {
  _icon->SetIconAsync(reward).Forget();
  _name->SetText(reward->Name());
  _amount->SetText(Format("×{0}", reward->Num));
}

void EventNextEpisodeView::Awake() {
  AddSE(_mapButton->OnClick()).Subscribe(this, [] { Routes::TownMap.OpenAsync().Forget(); });
}

void EventNextEpisodeView::SetData(Ref<EventMaster> event, int points, bool isMapAllowed) {
  _mapButton->SetActive(false);
  const auto chapters = event->GetEpisodes().Select(
      [](const Ref<EventEpisodeMaster>& chapter) -> Ref<IChapterSelectableEpisodeMaster> { return chapter; });
  if (chapters.IsEmpty()) {
    _episodeButton->SetInteractable(false);
    _progress->SetActive(true);
    _complete->SetActive(false);
    _episodeUnlockProgress->SetActive(false);
    _episodeUnlockDateTime->SetActive(false);
    SetActiveIfPresent(_nextEpisodeName, false);
    SetActiveIfPresent(_nextEpisodePreview, false);
    _nextEpisodeTillText->SetText(GameText::HasNoEventEpisode);
    _nextEpisodeStillNeededPoints->SetText("-");
    _mapButton->SetActive(isMapAllowed && HasSpecialMapEvent(points));
    return;
  }

  const auto locked = chapters.Where([&](const auto& chapter) { return !chapter->IsAvailable(points); })
                          .OrderBy([](const auto& chapter) { return chapter->GetChapterNumber(); });
  if (locked.Any()) {
    const auto& next = locked.First();
    const auto episode = next->GetEpisode();
    if (const auto required = RequiredPoints(*episode)) {
      SetInt(_nextEpisodeStillNeededPoints, std::max(0, *required - points));
    }
    SetActiveIfPresent(_eventFinishedObject, !event->IsOpeningTerm());
    const bool isInTerm = episode->IsValidTerm();
    _episodeUnlockDateTime->SetActive(!isInTerm);
    if (!isInTerm) _episodeUnlockDateTime->SetText(UnlockDateText(next->GetChapterNumber(), episode->StartDate));
    if (_nextEpisodePreview) {
      _nextEpisodeLockObj->SetActive(!isInTerm);
      _nextEpisodePreview->SetColor(isInTerm ? Color::White : _nextEpisodeLockColor);
      if (isInTerm) BindAsync(episode->GetPreviewImageAsync(), _nextEpisodePreview).Forget();
    }
    if (_nextEpisodeName) {
      _nextEpisodeName->SetActive(isInTerm);
      _nextEpisodeName->SetText(episode->Title);
    }
  } else {
    _progress->SetActive(false);
    _complete->SetActive(true);
    if (_completeText) _completeText->SetText(Format("{0}/{1} COMPLETE!", chapters.Count(), chapters.Count()));
  }
  if (_episodeUnlockProgress->IsActiveInHierarchy()) {
    _episodeUnlockProgress->SetText(
        GameText::EpisodeUnlockProgress.Format(chapters.Count() - locked.Count(), chapters.Count()));
  }
  if (!_episodeButton->IsActiveInHierarchy()) return;
  _episodeButton->SetInteractable(chapters.Any([&](const auto& chapter) { return chapter->IsAvailable(points); }));
  _episodeClick = AddSE(_episodeButton->OnClick()).Subscribe([event, points] {
    Routes::EventChapterSelect.OpenAsync(event, points).Forget();
  });
  _newBadge->SetActive(HasNewEpisode(chapters, points));
}

void EventCommonButtonsView::Initialize(Ref<EventMaster> event, int missionRewardCount) {
  _missionButton->SetActive(event->ShowMissionButton);
  _missionNewBadge->SetActive(event->ShowMissionButton && missionRewardCount > 0);
  AddSE(_missionButton->OnClick()).Subscribe(this, [] { Routes::MissionTop.OpenAsync().Forget(); });

  _achievementButton->SetActive(AchievementMaster::Any([&](const auto& row) {
    return !row->IsHidden && row->EventType != EventType::None && row->EventType == event->Type;
  }));
  AddSE(_achievementButton->OnClick()).Subscribe(this, [] { Routes::MissionTop.OpenAsync().Forget(); });

  _exchangeShopButton->SetActive(event->ShowExchangeButton);
  const auto shop = ExchangeMaster::GetOrDefault(event->ExchangeShopId);
  AddSE(_exchangeShopButton->OnClick()).Subscribe(this, [shop] {
    (shop ? Routes::ExchangeShopTop.OpenAsync(shop) : Routes::ExchangeShopList.OpenAsync()).Forget();
  });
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
  button->GetTransform()->SetParent(GetTransform(), /*worldPositionStays=*/false);
}

}  // namespace Game
