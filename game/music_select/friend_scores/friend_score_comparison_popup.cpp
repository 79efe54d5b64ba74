/*
 * Fetches the friends' scores for one chart and shows them in a ranked list together with the
 * player's own. `ShowAsync` fills the header, builds an entry for the player and connects the
 * favourites toggle before it opens the popup. Each toggle value filters the fetched friends,
 * ranks them afresh and scrolls to the player, with no further request.
 */
#include "game/music_select/friend_scores/friend_score_comparison_popup.h"

#include "game/app/api_client.h"
#include "game/app/chart_model.h"
#include "game/app/display/color_preset.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/player.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/music_select_texts.h"
#include "game/ui/card/profile_view.h"
#include "game/ui/card/score_icons.h"
#include "game/ui/music/difficulty_views.h"
#include "game/ui/widgets/loop_text.h"
#include "pumice/extensions/string_extensions.h"

namespace Game {

REGISTER(FriendScoreRankingListCell, _rank, _topRankImages, _profileView, _scorePoints, _isMyselfObject, _clearRankIcon,
         _favoriteFriendIcon);
REGISTER(FriendScoreComparisonListManager);
REGISTER(FriendScoreComparisonPopup, _listManager, _difficultLabel, _difficultLevelText, _musicTitle,
         _favoriteFriendToggle);

void FriendScoreRankingListCell::Awake() {
  // Opening a profile closes this popup through the action that `ShowAsync` puts in the list's
  // context.
  _profileView->OnLoadUserProfileClick().Subscribe(this, [this] { Context().HidePopupAction(); });
}

void FriendScoreRankingListCell::UpdateData(const FriendScoreRankingData& row) {
  // Place 1 lights image 0. Places beyond the last image get the number instead, so with three
  // images place 4 is the first one written out. Tied players light the same image.
  for (int index = 0; index < _topRankImages.Count(); ++index) _topRankImages[index]->SetActive(index == row.Rank - 1);
  _rank->SetActive(row.Rank > _topRankImages.Count());
  _rank->SetText(Format("<size={0}>{1}</size><size=30>{2}</size>", RankFontSize::GetRankFontSize(row.Rank), row.Rank,
                        GetOrdinal(row.Rank)));

  const UserClearInfo& entry = *row.Entry;
  _isMyselfObject->SetActive(row.IsMyself);
  _profileView->SetData(entry.Profile);
  // An entry without clear info is drawn as not cleared.
  _clearRankIcon->SetData(entry.ClearInfo ? entry.ClearInfo->ClearRank : ClearRank::NotClear);
  _favoriteFriendIcon->SetActive(entry.Status == FriendStatus::FavoriteFriend);
  SetInt(_scorePoints, row.Point);
}

void FriendScoreComparisonListManager::ScrollToMySelf() {
  const int index = DataList().FindIndex([](const FriendScoreRankingData& row) { return row.IsMyself; });
  if (index >= 0) ScrollTo(index, {.Mode = ScrollSnapMode::Center});
}

Task<> FriendScoreComparisonPopup::ShowAsync(Ref<ChartModel> model, ScoreViewType type) {
  SetTitle(type == ScoreViewType::TechnicalScore ? GameText::TechnicalScoreRankingInFriend
                                                 : GameText::ScoreRankingInFriend);
  const Array<Ref<UserClearInfo>> friends =
      co_await ApiClient::Create<ILiveService>().GetFriendScoreAsync(model->Master->Id);

  _musicTitle->SetText(model->Master->Music()->Name);
  _musicTitle->Play();
  _difficultLevelText->SetText(model->Master->LevelText());
  _difficultLabel->SetData(model->Master->Difficulty);

  // The player's entry is built here from local data. This same object has to reach
  // `RankFriendScores`, which recognises the player by reference.
  const auto own = New<UserClearInfo>();
  own->Profile = Player::Data()->Profile;
  own->ClearInfo = model->ClearInfo;
  _listManager->Initialize({.HidePopupAction = [this] { HideAsync().Forget(); }});
  AddSE(_favoriteFriendToggle->OnValueChanged(), OutgameSE::OK, 1)
      .Subscribe(this, [this, own, friends, type](bool isFavoritesOnly) {
        const auto isShown = [&](const auto& entry) {
          return !isFavoritesOnly || entry->Status == FriendStatus::FavoriteFriend;
        };
        // The filter applies to friends only, so the player stays in the list. Places are counted
        // among the rows shown: a favourite who is third overall can be first here.
        SetViewData(RankFriendScores(own, friends.Where(isShown), type));
      });

  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
}

void FriendScoreComparisonPopup::SetViewData(Array<FriendScoreRankingData> rows) {
  _listManager->SetList(std::move(rows));
  // The scroll looks through the list's data, so the new rows must be set first.
  _listManager->ScrollToMySelf();
}

}  // namespace Game
