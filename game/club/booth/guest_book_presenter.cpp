/*
 * Shows the score notes left in a player's guest book, and tells a visitor whether and how to
 * leave one. InitializeAsync loads the notes first, and only for another player's book asks
 * whether the owner accepts comments, which decides the panel's text and its button. The
 * difficulty label switches between prepared texts.
 */
#include "game/club/booth/guest_book_presenter.h"

#include "game/app/api_client.h"
#include "game/app/player_profile.h"
#include "game/app/sound/sound_player.h"
#include "game/app/links/route.h"
#include "game/app/player.h"
#include "game/club/booth/score_log_views.h"
#include "game/masters/text/club_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "shared/services/friend_service.h"

namespace Game {

REGISTER(GuestBookPresenter, _scoreLogListView, _signPanel, _signText, _toMedleyButton);
REGISTER(GuestBookDifficultyLabel, _difficultyTexts);

namespace {

constexpr const char* SignText = "このクラブのメドレーをプレイすると、リザルトからゲストブックに書き込めます";
constexpr const char* ClosedText = "このクラブのゲストブックは書き込みを受け付けていません";

/// A link opens the player's own guest book.
const Route route = Route::ToScene<GuestBookPresenter>("scene:GuestBook", +[](Route::Parameters) {
  return GuestBookPresenter::LoadAsync(Player::Profile().Id());
});

}  // namespace

Task<> GuestBookPresenter::LoadAsync(std::int64_t userId) {
  return SceneManager::LoadSceneAsync<GuestBookPresenter>(
      [userId](Ref<GuestBookPresenter> scene) { return scene->InitializeAsync(userId); });
}

Task<> GuestBookPresenter::InitializeAsync(std::int64_t userId) {
  SetTitle(GameText::Club, GameText::Guestbook);
  const bool isMine = Player::IsMe(userId);
  // Hidden before the first request, so the panel does not show while loading, and stays hidden in
  // the player's own book.
  _signPanel->SetActive(false);
  const auto book = co_await ApiClient::Create<IDJBoothService>().GetScoreLogAsync(userId);
  co_await _scoreLogListView->SetDataAsync(book->Logs, New<ScoreLogViewContext>(book->NewBorder, isMine));
  if (isMine) co_return;
  // As the result asks before it offers to write.
  const bool isClosed = co_await ApiClient::Create<IFriendService>().IsDisabledProfileAccessAsync(
      userId, ProfileAccessType::DJBoothComment);
  _signText->SetText(isClosed ? ClosedText : SignText);
  _toMedleyButton->SetActive(!isClosed);
  // The button goes one scene back and does not open the medley itself.
  AddSE(_toMedleyButton->OnClick()).Subscribe(this, [] { return SceneManager::BackAsync(); });
  _signPanel->SetActive(true);
}

void GuestBookDifficultyLabel::SetData(ChartDifficulty difficulty) {
  Base::SetData(difficulty);
  for (int index = 0; index < _difficultyTexts.Count(); ++index) {
    // The enum value serves as the index, so the texts must be bound in the order of
    // ChartDifficulty. A value outside the array hides them all.
    _difficultyTexts[index]->SetActive(index == static_cast<int>(difficulty));
  }
}

}  // namespace Game
