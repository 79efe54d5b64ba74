/*
 * Builds the popups and small views that open from a player's profile: clear counts, the rank
 * table, the songs behind the rating and the privacy switches. Static helpers count and pick from
 * clear records and master data, and the rest puts their results on screen. A popup fills its
 * content, then adds its close button, then shows itself. The privacy popup is the one that talks
 * to the server: it loads the hidden items before it builds its rows, and sends the whole set back
 * on closing.
 */
#include "game/friends/profile/profile_popups.h"

#include "engine/text/rich_text.h"
#include "game/app/api_client.h"
#include "game/app/exp_models.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/player.h"
#include "game/app/player_profile.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/cards/exp_masters.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/friends_texts.h"
#include "game/ui/music/difficulty_views.h"
#include "game/ui/popup/popup.h"
#include "pumice/helpers/enum_helper.h"
#include "pumice/popup/elements.h"
#include "shared/services/user_service.h"

namespace Game {

REGISTER(ClearCountDetailCell, _fullComboCountValues, _headerText, _difficultyLabel, _publicSettingObjectParent,
         _privateSettingObject);
REGISTER(ClearCountView, _clearCountCell, _fullComboCell, _showDetailButton);
REGISTER(ClearCountDetailPopUp, _cellBase, _gridArea);
REGISTER(UserRankDetailGridCell, _rankText, _detailText, _labelImage);
REGISTER(UserRankDetailGridView);
REGISTER(UserRankDetailPopUp, _view, _currentLevelText, _totalExpText, _toNextLevelExpText);
REGISTER(UserRatingPopUp, _view, _highScoreRatingText, _helpButton);
REGISTER(ProfileConfigToggle, _typeNameText, _toggle, _onText, _offText);
REGISTER(ProfileConfigPopup, _configToggleBase);

// Clear counts.

void ClearCountDetailCell::SetData(const std::optional<ClearCounts>& counts, const std::string& header, bool hidden) {
  _publicSettingObjectParent->SetActive(!hidden);
  _privateSettingObject->SetActive(hidden);
  if (_headerText) _headerText->SetText(header);
  // The labels sit above the numbers, which stay as laid out while there is nothing to count.
  for (int index = 0; index < _difficultyLabel.Count(); ++index) {
    // Labels start one difficulty later than the numbers: label 0 takes enum value 1, while number
    // 0 below takes value 0. Label 2 therefore belongs to number 3, and the two arrays must not be
    // walked with one shared index.
    _difficultyLabel[index]->SetData(static_cast<ChartDifficulty>(index + 1));
  }
  if (hidden || !counts) return;
  for (int index = 0; index < _fullComboCountValues.Count(); ++index) {
    // A difficulty that the map lacks is written as 0.
    SetInt(_fullComboCountValues[index], counts->GetValueOrDefault(static_cast<ChartDifficulty>(index)));
  }
}

std::optional<ClearCounts> ClearCountView::CalcClearCounts(const ClearInfos& clearInfos,
                                                           const std::function<bool(const ClearInfo&)>& test) {
  // No records at all gives no counts, and the cell leaves its numbers alone. Records of which
  // none passes give an empty map instead, which the cell writes as zeros.
  if (clearInfos.IsEmpty()) return std::nullopt;
  auto counts = ClearCounts::Empty();
  for (const auto& [chartId, info] : clearInfos) {
    const auto chart = ChartMaster::GetOrDefault(chartId);
    if (!chart || !info || !test(*info)) continue;
    // Relies on a new entry starting at 0: three passing charts of one difficulty take it to 1, 2
    // and 3.
    counts.GetOrAdd(chart->Difficulty) += 1;
  }
  return counts;
}

void ClearCountView::SetData(ClearInfos clearInfos, const Array<ProfileAccessType>& hidden) {
  _clearInfos = std::move(clearInfos);
  const bool clearHidden = hidden.Contains(ProfileAccessType::ClearMusicCount);
  const bool fullComboHidden = hidden.Contains(ProfileAccessType::FullComboMusicCount);
  _clearCountCell->SetData(CalcClearCounts(_clearInfos, &IsCleared), "", clearHidden);
  _fullComboCell->SetData(CalcClearCounts(_clearInfos, &IsFullCombo), "", fullComboHidden);
  // The details stay open to view while at least one of the two counts is public; the popup then
  // masks the rows of the private one.
  _showDetailButton->SetActive(!(clearHidden && fullComboHidden));
  AddSE(_showDetailButton->OnClick()).Subscribe(this, [this, clearHidden, fullComboHidden] {
    return ShowPopupAsync<ClearCountDetailPopUp>(_clearInfos, clearHidden, fullComboHidden);
  });
}

// Matches the exact rank, so a record lands in at most one row, whereas the clear count of
// ClearCountView takes in full combos as well. Rows above Normal also need SimpleFullCombo unset,
// the same condition as in IsFullCombo. A player without records gets an empty map here, so the
// row is written with zeros.
ClearCounts ClearCountDetailPopUp::CountsOfRank(const ClearCountView::ClearInfos& clearInfos, ClearRank rank) {
  return ClearCountView::CalcClearCounts(clearInfos, [rank](const ClearInfo& info) {
           return info.GetRankIgnoreAssist() == rank && (rank == ClearRank::Normal || !info.SimpleFullCombo);
         })
      .value_or(ClearCounts::Empty());
}

Task<> ClearCountDetailPopUp::ShowAsync(ClearCountView::ClearInfos clearInfos, bool clearHidden,
                                        bool fullComboHidden) {
  SetTitle(GameText::MusicClearNumber);
  // The two bounds enclose the public rows and rely on the order of ClearRank. With clears hidden
  // the range starts above Normal, so the Normal row alone is masked; with full combos hidden it
  // ends at Normal, so the three rows above are masked.
  const ClearRank lowest = clearHidden ? ClearRank::AssistFullCombo : ClearRank::Normal;
  const ClearRank highest = fullComboHidden ? ClearRank::Normal : ClearRank::PerfectFullCombo;
  for (const ClearRank rank :
       {ClearRank::Normal, ClearRank::FullCombo, ClearRank::GreatFullCombo, ClearRank::PerfectFullCombo}) {
    const auto row = Instantiate(_cellBase, _gridArea);
    if (rank < lowest || rank > highest) {
      row->SetData(std::nullopt, DisplayName(rank), true);
    } else {
      row->SetData(CountsOfRank(clearInfos, rank), DisplayName(rank), false);
    }
    row->SetActive(true);
  }
  // The rows are copies of this template, which would otherwise show as one row too many.
  _cellBase->SetActive(false);
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
}

// Rank detail.

void UserRankDetailGridCell::UpdateData(const Ref<UserExpMaster>& row) {
  _rankText->SetText(ToString(row->Level));
  _detailText->SetText(GameText::FriendLimitAdnSupportMember.Format(row->MaxFriendCount, row->DeckSupportCardNum));
  // Steps still ahead are bright and those already reached are dimmed. At level 20 the row for 20
  // is dimmed and a row for 21 is bright.
  const float brightness = Player::Profile().Level()->Value < row->Level ? 1.0f : 0.5f;
  const Color color{brightness, brightness, brightness, 1};
  _labelImage->SetColor(color);
  _rankText->SetColor(color);
}

Array<Ref<UserExpMaster>> UserRankDetailPopUp::Steps() {
  // Keyed by the pair of limits, so a level that changes neither adds no row. If levels 1 to 3
  // share one pair and level 4 raises the friend limit, levels 4 and 1 remain, in that order. The
  // comparison keeps the lowest level whatever order the master list comes in.
  auto firsts = Map<std::pair<int, int>, Ref<UserExpMaster>>::Empty();
  for (const auto& row : UserExpMaster::GetList()) {
    auto& first = firsts.GetOrAdd({row->DeckSupportCardNum, row->MaxFriendCount});
    if (!first || row->Level < first->Level) first = row;
  }
  return firsts.Values().OrderByDescending([](const auto& row) { return row->Level; });
}

// Needs the steps in descending order, as Steps returns them. With steps 30, 20 and 10, rank 15
// gives index 1 (level 20), rank 20 gives index 1 too, and rank 35 gives none.
std::optional<int> UserRankDetailPopUp::ScrollTarget(const Array<Ref<UserExpMaster>>& steps, int rank) {
  // Highest first, so the lowest step at or above the rank is the last of those.
  const int index = steps.FindLastIndex([rank](const auto& row) { return row->Level >= rank; });
  if (index < 0) return std::nullopt;
  return index;
}

Task<> UserRankDetailPopUp::ShowAsync() {
  const auto steps = Steps();
  _view->Initialize();
  _view->SetList(steps);
  const Ref<Level> level = Player::Profile().Level();
  SetInt(_currentLevelText, level->Value);
  SetInt(_totalExpText, level->Exp);
  SetInt(_toNextLevelExpText, ExpGaugeModel(level, &UserExpMaster::LevelToExp).ExpToNextLevel);
  SetTitle(GameText::RankDetail);
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
  // Above every step the list stays at its top.
  if (const auto target = ScrollTarget(steps, level->Value))
    _view->UpdateSelection(*target, {.Mode = ScrollSnapMode::TopLeft});
}

// Ratings.

Array<UserRatingModel> UserRatingPopUp::Models(const Map<int, Ref<ClearInfo>>& clearInfos) {
  struct Best {
    int ChartId = 0;
    Ref<ClearInfo> Info;
  };
  auto bestBySong = Map<int, Best>::Empty();
  for (const auto& [chartId, info] : clearInfos) {
    const auto chart = ChartMaster::GetOrDefault(chartId);
    // An unknown chart leaves the song null as well, so the one test for a null song below covers
    // both cases.
    const auto music = chart ? MusicMaster::GetOrDefault(chart->MusicPrimaryKey) : nullptr;
    if (!music || !info || music->IsLesson()) continue;
    if (info->SoloScore < 1 || info->ClearRank <= ClearRank::NotClear) continue;
    // A new entry has no Info, so the first record of a song is taken as it is. Later ones must
    // score strictly higher: 900 then 950 keeps the second chart, while an equal score keeps the
    // first one met.
    Best& best = bestBySong.GetOrAdd(chart->MusicPrimaryKey);
    if (!best.Info || info->SoloScore > best.Info->SoloScore) best = {chartId, info};
  }
  // Sorting comes before the cut, so the songs dropped are those with the lowest scores. A player
  // with fewer songs than MusicNumber gets a shorter list.
  return bestBySong.Values()
      .OrderBy([](const Best& best) { return Descending(best.Info->SoloScore); })
      .Take(MusicNumber)
      .Select([](const Best& best) { return UserRatingModel(best.ChartId, best.Info); });
}

Task<> UserRatingPopUp::ShowAsync(Ref<UserDetailProfile> profile) {
  _view->Initialize();
  _view->SetList(Models(profile->ChartClearInfos));
  const auto& rating = profile->Profile->HighScoreRating;
  // A player without a rating gets an empty text, not a 0.
  _highScoreRatingText->SetText(rating ? ToString(*rating) : std::string());
  if (Player::IsMe(profile->Profile->Id)) {
    SetTitle(GameText::Rating);
  } else {
    // The nickname is free text typed by a player, so it is escaped before it goes into the title;
    // otherwise markup in a name could be read as formatting.
    SetTitle(GameText::UserRating.Format(RichText::Escape(profile->Profile->Nickname)));
  }
  AddSE(_helpButton->OnClick()).Subscribe(this, [] {
    Popup(GameText::Help).ShowOkPopupAsync(GameText::RatingDescription.Format(MusicNumber)).Forget();
  });
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
}

// Visibility.

void ProfileConfigToggle::Render(ProfileAccessType item, bool hidden) {
  _typeNameText->SetText(EnumHelper::GetName(item));
  // On means hidden or refused. Setting it without notifying keeps the initial state from counting
  // as a change made by the player.
  _toggle->SetIsOnWithoutNotify(hidden);
  // The handler has nothing to do because the switches are read together on closing; the
  // subscription serves the sound.
  AddSE(_toggle->OnChange(), OutgameSE::Select).Subscribe(this, [](bool) {});
  // These two items are approaches to the player, not parts of the profile, so their switch reads
  // as refusing or accepting. Other items keep the texts of the layout.
  if (item == ProfileAccessType::FriendRequestAvailable || item == ProfileAccessType::DJBoothComment) {
    _offText->SetText(GameText::NowAccepting);
    _onText->SetText(GameText::Refuse);
  }
}

Task<> ProfileConfigPopup::ShowAsync() {
  SetTitle(GameText::ProfileSetting);
  const auto hidden = co_await ApiClient::Create<IUserService>().GetProfileConfigsAsync();
  for (const ProfileAccessType item : EnumHelper::GetValues<ProfileAccessType>()) {
    const auto row = InstantiateBeside(_configToggleBase);
    _toggles.Add({row->Toggle(), item});
    row->Render(item, hidden.Contains(item));
  }
  // Can go only after the loop, since every row is instantiated from it.
  _configToggleBase->DestroyObject();
  const auto close = co_await AddBottomButtonAsync();
  close->SetText("閉じる");
  AddSE(close->OnClick(), OutgameSE::Cancel).Subscribe(this, [this, button = close->GetButton()] {
    return SaveAndCloseAsync(button);
  });
  Base::ShowAsync().Forget();
}

Task<> ProfileConfigPopup::SaveAndCloseAsync(Ref<Button> closeButton) {
  // Stops a second press from sending the set again while the first call is still running.
  closeButton->SetInteractable(false);
  // Carries the complete set of switched-on items, not just the changes, so an item left out is
  // one that is no longer hidden or refused.
  Array<ProfileAccessType> disabled;
  for (const auto& [toggle, item] : _toggles) {
    if (toggle->IsOn()) disabled.Add(item);
  }
  // A refusal has been explained by the time the call ends; the popup closes either way.
  const auto sent = co_await ApiClient::Create<IUserService>().SetProfileConfigsAsync(disabled).Settled();
  if (sent.IsCanceled()) co_return;  // The refusal took the player to the title.
  co_await HideAsync();
}

}  // namespace Game
