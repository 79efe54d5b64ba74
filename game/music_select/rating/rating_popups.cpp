/*
 * Fills three popups about ratings: the songs assigned to one rating, its rewards by rating rank,
 * and a list of chart ratings with their sum. Each ShowAsync turns its arguments into cell models,
 * hands them to a list view, sets the title, adds the closing button and then leaves the showing
 * to the base class. In the song popup control also flows back: a cell's button is passed on
 * through the list view's OnSelected to the popup, which moves on to the song selection.
 */
#include "game/music_select/rating/rating_popups.h"

#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/player_songs.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/common/reward_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/music_select_texts.h"
#include "game/music_select/rating/rating_views.h"
#include "game/music_select/single_music_select_presenter.h"
#include "game/scaffold/mileage/mileage_helper.h"
#include "game/ui/music/difficulty_views.h"
#include "game/ui/music/music_select_cell.h"
#include "game/ui/popup/popup_root.h"
#include "game/ui/reward/reward_icon.h"
#include "game/ui/widgets/loop_text.h"
#include "shared/services/user_service.h"

namespace Game {

// One row of the song popup. Rating stays 0 when none of the song's charts has a rating, and the
// cell then shows "-".
struct AssignedMusic {
  Ref<MusicMaster> Music;
  int Rating = 0;
};

class RatingAssignedMusicListCell : public SelectableListItemViewBase<AssignedMusic> {
  COMPONENT(RatingAssignedMusicListCell, SelectableListItemViewBase);

 public:
  // The row counts as selected through its challenge button, so that button's click is what
  // reaches the popup's subscription on the list view.
  Observable<> OnSelected() const override { return AddSE(_challengeButton->OnClick()); }

  void UpdateData(const AssignedMusic& song) override {
    _musicName->SetText(song.Music->Name);
    _musicName->Play();
    _levels->SetData(song.Music);
    // The jacket is not waited for, so the texts and icons of the cell are set without it.
    BindAsync(song.Music->GetTextureAsync(), _jacketImage).Forget();
    _categoryLabel->Show(song.Music->Category);
    _userRating->SetText(song.Rating < 1 ? "-" : ToString(song.Rating));
    // A song stays new until one of its playable difficulties has a solo score above 0. A record
    // with a score of 0 does not end that.
    _newIcon->SetActive(std::ranges::none_of(PlayableDifficulties, [&](ChartDifficulty difficulty) {
      // A chart id is the song id times ten plus the difficulty's number: song 12 at difficulty
      // value 3 is looked up as 123.
      const auto record = Player::Songs().FindClearInfo(song.Music->Id * 10 + ToInt(difficulty));
      return record && record->SoloScore > 0;
    }));
  }

 private:
  Ref<RawImage> _jacketImage;
  Ref<LoopText> _musicName;
  Ref<AllDifficultyView> _levels;
  Ref<MusicCategoryLabel> _categoryLabel;
  Ref<Text> _userRating;
  Ref<GameObject> _newIcon;
  Ref<Button> _challengeButton;
};

class RatingAssignedMusicGridView
    : public SelectableVerticalGridListManager<RatingAssignedMusicListCell, AssignedMusic> {
  COMPONENT(RatingAssignedMusicGridView, SelectableVerticalGridListManager);
};

/// One rating rank's rewards, from the highest mileage rank down.
struct RatingRewardCellModel {
  Array<Ref<RewardMaster>> RewardMasters;
  int RatingRank = 0;
};

class RatingRewardTableItemView : public ListItemViewBase<RatingRewardCellModel> {
  COMPONENT(RatingRewardTableItemView, ListItemViewBase);

 public:
  void UpdateData(const RatingRewardCellModel& model) override {
    // The loop runs over the icons and not the rewards, so an icon without a reward is switched
    // off: with four icons and three rewards, index 3 is hidden. Rewards beyond the last icon are
    // not shown.
    for (int index = 0; index < _stockIcons.Count(); ++index) {
      _stockIcons[index]->SetActive(model.RewardMasters.HasIndex(index));
      if (model.RewardMasters.HasIndex(index))
        _stockIcons[index]->SetIconAsync(model.RewardMasters[index]->ToReward()).Forget();
    }
    _rankIcon->SetIconAsync(model.RatingRank).Forget();
  }

 private:
  Ref<RatingRankIcon> _rankIcon;
  Array<Ref<RewardIcon>> _stockIcons;
};

class RatingRewardTableView : public HorizontalGridListManager<RatingRewardTableItemView, RatingRewardCellModel> {
  COMPONENT(RatingRewardTableView, HorizontalGridListManager);
};

REGISTER(RatingAssignedMusicListCell, _jacketImage, _musicName, _levels, _categoryLabel, _userRating, _newIcon,
         _challengeButton);
REGISTER(RatingAssignedMusicGridView);
REGISTER(RatingRewardTableItemView, _rankIcon, _stockIcons);
REGISTER(RatingRewardTableView);
REGISTER(RatingAssignedMusicPopup, _view, _description);
REGISTER(RatingRewardTablePopup, _ratingRewardTable, _mileageRankFrame);
REGISTER(RatingDetailPopup, _view, _highScoreRatingText);

// For each song of the rating the whole chart map is searched, and the best of the song's charts
// wins: charts rated 40 and 55 give the song 55. The map is taken by value, so the coroutine holds
// its own copy while it runs.
Task<> RatingAssignedMusicPopup::ShowAsync(Map<int, int> ratings, Ref<RatingMaster> ratingMaster) {
  _view->SetList(ratingMaster->GetMusics().Select([&](const Ref<MusicMaster>& music) {
    AssignedMusic song{music};
    for (const auto& [chartId, rating] : ratings) {
      if (ChartMaster::Get(chartId)->MusicPrimaryKey == music->Id) song.Rating = std::max(song.Rating, rating);
    }
    return song;
  }));
  // Popups are cleared before the scene is loaded. The song selection then lists just this song
  // and starts at the parameter's default difficulty, Easy.
  _view->OnSelected().Subscribe(this, [](const AssignedMusic& song) {
    PopupRoot::DestroyAllPopups();
    return SingleMusicSelectPresenter::LoadAsync({.FilteredMusicIds = {song.Music->Id}});
  });
  SetTitle(GameText::Rating);
  // The number in the text is the same MusicNumber that RatingMusicView passes on as the count of
  // songs that make up the value.
  _description->SetText(GameText::RatingAssignedMusicDescription.Format(ratingMaster->MusicNumber));
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
}

Task<> RatingRewardTablePopup::ShowAsync(Ref<RatingMaster> ratingMaster) {
  SetTitle("マイレージごとのレーティング報酬");
  // Sorting once here is enough, because the columns below are filtered from this sequence and
  // take over its order. Steps for mileage ranks 1, 3 and 2 end up as 3, 2, 1 in a column.
  const auto steps = ratingMaster->GetRewards().OrderByDescending([](const auto& step) { return step->MileageRank; });
  Array<RatingRewardCellModel> columns;
  for (const auto& rank : RatingRankMaster::GetList()) {
    // Columns follow the order of the rating rank list. A rank for which this rating has no reward
    // gets no column at all.
    const auto own = steps.Where([&](const auto& step) { return step->RankPrimaryKey == rank->Id; });
    if (own.Any()) columns.Add({own.Select([](const auto& step) { return step->Reward(); }), rank->Id});
  }
  const auto status = co_await MileageHelper::GetMileageStatusAsync();
  // The mileage rank's number is used directly as the index, so the frames must be arranged in the
  // order of the enum and cover its values. Just the player's frame is switched on here; the
  // others have to be inactive beforehand.
  _mileageRankFrame[ToInt(status->Rank)]->SetActive(true);
  _ratingRewardTable->SetList(columns);
  co_await AddOKButtonAsync();
  co_await Base::ShowAsync();
}

Task<> RatingDetailPopup::ShowAsync(Map<int, int> ratings) {
  _view->SetList(ratings.Entries().Select([](const auto& entry) { return UserRatingModel(entry.Key, entry.Value); }));
  // The sum covers every entry of the map, with no limit and no choice of the best chart per song,
  // unlike CountedSongs. Two charts of one song rated 40 and 55 add 95.
  SetInt(_highScoreRatingText, ratings.Values().Sum());
  SetTitle(GameText::Rating);
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
}

}  // namespace Game
