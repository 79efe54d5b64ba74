/*
 * Shows newly released songs in either of two ways after a common intro. The one-by-one view
 * reuses a single jacket cell and waits for the player after each song. The list view gives each
 * row a timed turn, which whichever cell holds the row awaits before sliding it in, while the list
 * scrolls at the same pace. The row model, not the cell, remembers whether it has slid in, because
 * cells are handed other rows.
 */
#include "game/home/announcements/new_release_views.h"

#include "game/app/android_back_key.h"
#include "game/app/skip.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/characters/unit_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/home_texts.h"
#include "game/ui/card/card_marks.h"
#include "game/ui/music/music_select_cell.h"
#include "game/ui/widgets/loop_text.h"
#include "pumice/sound/single_acb_player.h"

namespace Game {

namespace {

constexpr float SettleTime = 1.4f;
constexpr float SecondsPerRow = 1;

Task<> PlayIntroAsync(Ref<Animation> intro) {
  SoundPlayer::Play(OutgameSE::NewReleaseNotice);
  intro->SetActive(true);
  co_await intro->PlayAsync();
  intro->SetActive(false);
}

// The button is visible only during the wait, and the Android back key is registered to act as a
// click on it.
Task<> WaitForNextAsync(Ref<Button> button) {
  button->SetActive(true);
  AndroidBackKey::RegisterClickCallback(button);
  co_await AddSE(button->OnClick()).FirstAsync();
  button->SetActive(false);
}

}  // namespace

REGISTER(NewReleaseJacketCell, _jacket, _title, _authors, _categoryLabel);
REGISTER(OneEachReleaseAnimationView, _introAnimation, _musicJacketAnimation, _musicInfoCell, _jacketBackground,
         _unitLogo, _nextButton);
REGISTER(MultiReleaseCell, _jacket, _animation);
REGISTER(MultiReleaseListView);
REGISTER(MultiReleaseAnimationView, _introAnimation, _page, _listView, _skipButton, _nextButton);

void NewReleaseJacketCell::SetData(const ReleasedSong& song) {
  _jacket->SetTexture(song.Jacket);
  _title->SetText(GameText::MusicNameWithBracket.Format(song.Music->Name));
  _authors->SetText(song.Music->GetAuthors(std::string(GameText::SpaceSymbol)));
  _categoryLabel->Show(song.Music->Category);
}

void NewReleaseJacketCell::PlayLoopText() {
  _title->Play();
  _authors->Play();
}

Task<> OneEachReleaseAnimationView::PlayAnimationAsync(Array<ReleasedSong> songs) {
  co_await PlayIntroAsync(_introAnimation);
  for (const ReleasedSong& song : songs) {
    co_await PlayAsync(song);
    co_await WaitForNextAsync(_nextButton);
  }
}

Task<> OneEachReleaseAnimationView::PlayAsync(ReleasedSong song) {
  _musicJacketAnimation->SetActive(true);
  // The same animation serves every song, so it has to be rewound for each.
  _musicJacketAnimation->Restart();
  _musicInfoCell->SetData(song);
  _jacketBackground->SetTexture(song.Jacket);
  const Ref<UnitMaster> unit = song.Music->Unit();
  // The logo is switched off for other units, or the preceding song's would stay on the screen.
  _unitLogo->SetActive(unit->IsNormalUnit());
  if (unit->IsNormalUnit()) _unitLogo->Show(unit);

  // The preview only accompanies the unveiling: a key that cannot be had has been told of by the request pipeline,
  // and the song is unveiled in silence rather than left half shown.
  const auto preview = co_await song.Music->PlayPreviewAsync().Settled();
  // Settled turns a failure into a value, but a cancellation is raised again here so that the
  // presentation stops instead of carrying on.
  if (preview.IsCanceled()) preview.Result();
  co_await Delay(SettleTime);
  _musicInfoCell->PlayLoopText();
}

void MultiReleaseCell::UpdateData(const Ref<MultiReleaseModel>& model) {
  // Being given the same row again changes nothing, so a refresh of the list does not start a
  // second slide-in.
  if (std::exchange(_model, model) == model) return;
  _animation->SetActive(model->HasSlidIn);
  _jacket->SetData(model->Song);
  if (!model->HasSlidIn) return SlideInAsync(model).Forget();
  // A row that has already had its turn, and comes back by scrolling, is shown in its final state
  // without sliding again.
  _animation->JumpToEnd();
  _jacket->PlayLoopText();
}

Task<> MultiReleaseCell::SlideInAsync(Ref<MultiReleaseModel> model) {
  co_await model->Turn;
  // The list may have given this cell another row meanwhile.
  if (IsDestroyed() || _model != model) co_return;
  // Set before the animation plays, so a cell that receives this row from now on shows it
  // finished.
  model->HasSlidIn = true;
  SoundPlayer::SE()->Stop();
  SoundPlayer::Play(OutgameSE::NewReleaseSlideIn);
  _animation->SetActive(true);
  co_await _animation->PlayAsync();
  _jacket->PlayLoopText();
}

Task<> MultiReleaseAnimationView::PlayAnimationAsync(Array<ReleasedSong> songs) {
  co_await PlayIntroAsync(_introAnimation);
  _page->SetActive(true);

  const Skip skip(_skipButton);
  // Each wait is counted from the start of the list, not from the row before: row 0 waits 0
  // seconds and row 3 waits 3. They share one Skip, so they can be cut short together.
  const auto afterRows = [skip](int count) { return skip.Step(Delay(count * SecondsPerRow)); };
  Array<Ref<MultiReleaseModel>> rows;
  for (const ReleasedSong& song : songs) {
    const auto row = New<MultiReleaseModel>();
    row->Song = song;
    row->Turn = afterRows(rows.Count());
    rows.Add(row);
  }
  _listView->SetList(rows);
  const int visibleRows = _listView->VisibleLineCount();
  // With 10 rows of which 4 are visible, 6 are hidden: the scroll starts after 3.5 seconds and
  // takes 6, ending at 9.5, while the last row's turn comes at 9. When all rows fit, the duration
  // is 0.
  const int hiddenRows = std::max(0, rows.Count() - visibleRows);
  // The list scrolls a row a turn, keeping half a row ahead of the songs that slide in.
  _listView->ScrollTo(rows.Count() - 1, {.SnapDuration = hiddenRows * SecondsPerRow,
                                         .DelayTime = (visibleRows - 0.5f) * SecondsPerRow,
                                         .EaseType = Ease::Linear});
  co_await songs.First().Music->PlayPreviewAsync();

  // Skipping releases the rows' turns but the list may still be scrolling, so it is sent to the
  // last row as well.
  _skipButton->OnClick().Subscribe(this, [this, last = rows.Count() - 1] { _listView->UpdateSelection(last); });
  // One turn longer than the last row's own wait, which leaves that row time to slide in before
  // the next button replaces the skip button.
  co_await afterRows(rows.Count());
  _skipButton->SetActive(false);
  co_await WaitForNextAsync(_nextButton);
}

}  // namespace Game
