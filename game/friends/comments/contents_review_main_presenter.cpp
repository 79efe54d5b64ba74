/*
 * Runs the comment board of one episode, from the route that opens the scene to paging, sorting
 * and posting. InitializeAsync settles the episode, wires the buttons and ends with
 * GetReviewAsync, which requests the current page in the saved order and hands the response to
 * UpdateListModels. That rebuilds the sort model, the header, the list and the page count. Page
 * turns, a new sort order and the callback given to the posting popup come back through
 * GetReviewAsync, so the page number must be set before it is called.
 */
#include "game/friends/comments/contents_review_main_presenter.h"

#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/friends.h"
#include "game/app/links/routes/story.h"
#include "game/app/sound/sound_player.h"
#include "game/app/texture_cache.h"
#include "game/friends/comments/review_cell_list.h"
#include "game/friends/comments/review_popups.h"
#include "game/masters/cards/card_display_masters.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/story/chapter_masters.h"
#include "game/masters/story/episode_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/friends_texts.h"
#include "game/ui/popup/long_text_popup.h"
#include "game/ui/sort_filter/sort_filter_view.h"
#include "pumice/scene/scene_manager.h"
#include "shared/objects/card.h"
#include "shared/objects/episode.h"

namespace Game {

/// The orders of a board, without filters.
class ReviewCommentSortPopupView : public SortFilterViewBase<FakeEnum, Shared::EpisodeCommentSortType> {
  COMPONENT(ReviewCommentSortPopupView, SortFilterViewBase);
};

REGISTER(ContentsReviewMainViewBase, _summary, _episodeImage);
REGISTER(ContentsReviewUnitView);
REGISTER(ContentsReviewEventView);
REGISTER(ContentsReviewCardView);
REGISTER(ContentsReviewCharacterView);
REGISTER(ReviewCommentSortPopupView);
REGISTER(ReviewCommentSortPopup);
REGISTER(ContentsReviewMainPresenter, _reviewView, _episodeTitleText, _emptyMessage, _sendReviewButton, _pageValueText, _pageRightButton,
         _pageLeftButton, _readStoryButton, _sortFilterButton, _sortFilterText, _showTermsButton, _Views);

using Shared::IEpisodeService;

namespace {

const Route route = Route::ToScene<ContentsReviewMainPresenter>(Routes::ContentsReview,
                                                                &ContentsReviewMainPresenter::LoadAsync);

/// The board that opens without an episode.
constexpr int FallbackEventEpisodeId = 130001;

}  // namespace

// Header views.

void ContentsReviewMainViewBase::InitializeView(const std::string& summary) {
  SetActiveFromParent(_summary, !summary.empty());
  _summary->SetText(summary);
}

Task<> ContentsReviewUnitView::SetViewAsync(Ref<EpisodeMaster> episode) {
  InitializeView("");
  co_await BindAsync(episode->GetPreviewImageAsync(), _episodeImage);
}

Task<> ContentsReviewEventView::SetViewAsync(Ref<EpisodeMaster> episode) {
  InitializeView(episode->Summary);
  // The card is drawn at random on each call, so the picture can change whenever the board is
  // rebuilt. Without a card the picture is left as it was.
  const auto card = CardDisplayMaster::GetRandom(EventEpisodeMaster::Get(episode->Id)->Event()->Id);
  if (card) co_await BindAsync(card->LoadCardImageAsync(), _episodeImage);
}

Task<> ContentsReviewCardView::SetViewAsync(Ref<EpisodeMaster> episode) {
  // For this kind of story the episode's id is also the card's id, here and for the image below.
  const auto master = CardMaster::Get(episode->Id);
  InitializeView(Format("{0}\n{1}\n{2}", std::string(master->CardName), std::string(master->Character()->FullName),
                        std::string(episode->Title)));
  // A bare card with only its id set is enough to reuse the image loading of cards.
  const auto card = New<Shared::Card>();
  card->Id = episode->Id;
  co_await BindAsync(card->LoadCardImageAsync(), _episodeImage);
}

Task<> ContentsReviewCharacterView::SetViewAsync(Ref<EpisodeMaster> episode) {
  InitializeView("");
  const auto character = CharacterMaster::Get(CharacterEpisodeMaster::Get(episode->Id)->CharacterId);
  const auto load = TextureCache::Instance().GetOrLoadAsync(character->ProfileImagePath());
  co_await BindAsync(load, _episodeImage);
  // The same load is awaited again for the texture's size. Settled hands back a failure as a
  // value, so a portrait that cannot be loaded ends the method quietly with the width unchanged.
  const auto settled = co_await load.Settled();
  if (IsDestroyed() || !settled.IsSucceeded() || !settled.Result()) co_return;
  const Ref<Texture> texture = settled.Result();
  const auto rect = _episodeImage->GetRectTransform();
  // The height stays and the width follows the texture: a 400 by 800 picture in a place 600 high
  // becomes 300 wide.
  rect->SetWidth(rect->Height() * static_cast<float>(texture->Width()) / static_cast<float>(texture->Height()));
}

std::string ReviewCommentSortPopup::PopupTitle() const { return GameText::CommentSort; }

// The board.

Task<> ContentsReviewMainPresenter::LoadAsync(Ref<EpisodeMaster> episode, Array<Ref<Shared::Episode>> episodes) {
  // The lambda copies both arguments because this function hands back the task without waiting for
  // it, and its own parameters are gone by then.
  return SceneManager::LoadSceneAsync<ContentsReviewMainPresenter>(
      [episode, episodes](Ref<ContentsReviewMainPresenter> scene) { return scene->InitializeAsync(episode, episodes); });
}

// With 20 a page, 40 comments give 2 pages, 41 give 3 and none give 1. A page size of zero or less
// also gives 1, which keeps the division below from dividing by zero.
int ContentsReviewMainPresenter::PageCount(int allComments, int pageSize) {
  if (pageSize <= 0) return 1;
  // Rounded up without passing through a sum that a huge count would overflow.
  return std::max(1, allComments / pageSize + (allComments % pageSize > 0 ? 1 : 0));
}

Task<> ContentsReviewMainPresenter::InitializeAsync(Ref<EpisodeMaster> episode, Array<Ref<Shared::Episode>> episodes) {
  SetTitle(GameText::Story, GameText::Review);
  if (!episode) episode = EpisodeMaster::GetOrDefault({EpisodeCategory::Event, FallbackEventEpisodeId});
  if (!episode) throw ArgumentError("a comment board needs its episode");
  // Must be set before the first fetch, which dereferences it to build its request.
  _episodeMaster = episode;
  _episodeTitleText->SetText(episode->Title);
  _episodes = std::move(episodes);
  _reviewView->Clear();

  _readStoryButton->SetInteractable(_episodes.Any());
  AddSE(_readStoryButton->OnClick()).Subscribe(this, [this] {
    Routes::ReadEpisodes.AskAsync(_episodes, false).Forget();
  });
  LongTextPopup::SetFileTrigger(_showTermsButton->OnClick(), GameText::TermsOfService, "terms_of_service");
  AddSE(_sortFilterButton->OnClick()).Subscribe(this, [this] { return ShowSortAsync(); });
  AddSE(_pageRightButton->OnClick()).Subscribe(this, [this] { return TurnPageAsync(1); });
  AddSE(_pageLeftButton->OnClick()).Subscribe(this, [this] { return TurnPageAsync(-1); });
  AddSE(_sendReviewButton->OnClick()).Subscribe(this, [this] {
    // The common request is read at the tap, not here, where it is still null: UpdateListModels
    // sets it with each response.
    return ShowPopupAsync<SendReviewPopup>(_commonRequest, _episodeMaster, std::function<Task<>()>([this] {
                                             return GetReviewAsync();
                                           }));
  });
  co_await GetReviewAsync();
}

Task<> ContentsReviewMainPresenter::GetReviewAsync() {
  // Loaded afresh for each fetch, so a newly saved order takes effect without being passed along.
  const auto setting = CommentSortModel::SettingInUse(*ContentsReviewSaveData::Load());
  const auto request = New<Shared::EpisodeGetCommentsRequest>();
  request->Common = ContentsReviewHelper::GetEpisodeCommentCommonRequestData(*_episodeMaster);
  request->Page = _currentPage;
  request->SortType = CommentSortModel::SortTypeOf(setting->SortType());
  request->Direction = setting->SortDirection();
  const auto response = co_await ApiClient::Create<IEpisodeService>().GetCommentsAsync(request);
  // The rebuild is not awaited. A failed request reaches the caller, but an error while rebuilding
  // does not, and TurnPageAsync counts the page as turned once the response is in.
  UpdateListModels(response, _episodeMaster).Forget();
}

Task<> ContentsReviewMainPresenter::UpdateListModels(Ref<Shared::EpisodeCommentResponse> response,
                                                     Ref<EpisodeMaster> episode) {
  // Kept so that TurnPageAsync can bring this page back without asking the server again.
  _shownResponse = response;
  // Only page 1 puts the player's comment on top. Later pages pass null, and the list still leaves
  // that comment out of them.
  const Ref<ReviewCellModel> ownComment =
      _currentPage == 1 && response->MyComment ? New<ReviewCellModel>(response->MyComment, episode) : nullptr;
  _model = New<CommentSortModel>(
      response->Comments.Select([&](const auto& comment) { return New<ReviewCellModel>(comment, episode); }));
  // Each response makes a new model, so the subscription has to be made again each time.
  _model->OnUpdateSetting().Subscribe(this, [this](const Ref<SortFilterSetting>&) {
    // A page number means nothing in another order, so a changed setting starts from the first
    // page.
    _currentPage = 1;
    return GetReviewAsync();
  });
  _sortFilterText->SetText(_model->SortLabels()[_model->CurrentSetting()->SortType()].DisplayName);
  _commonRequest = ContentsReviewHelper::GetEpisodeCommentCommonRequestData(*episode);

  const auto view = _Views.FirstOrDefault([&](const auto& view) { return view->Category() == episode->Category; });
  if (!view) throw ArgumentError("no header for the board of this kind of story");
  // Exactly the chosen header stays active; the others may still hold an earlier episode's
  // content.
  for (const auto& other : _Views) other->SetActive(other == view);
  co_await view->SetViewAsync(episode);

  _reviewView->UpdateSortView(_model, [this] { return GetReviewAsync(); }, ownComment);
  // The player's own comment counts as content, so the message stays hidden when that is the only
  // one.
  _emptyMessage->SetActive(response->Comments.IsEmpty() && !ownComment);
  // One comment a player on each board.
  _sendReviewButton->SetInteractable(!response->MyComment);
  // The page size comes from the master data, not from the number of comments received, since the
  // last page may be short.
  _pageMax = PageCount(response->AllCommentCount, GetValue(CommonValueType::EpisodeCommentTakeCount));
  _pageValueText->SetText(Format("{0} / {1}", _currentPage, _pageMax));
}

Task<> ContentsReviewMainPresenter::TurnPageAsync(int step) {
  const int page = _currentPage + step;
  // The limit is the one from the latest response: on page 3 of 3, a step of 1 gives 4 and nothing
  // happens.
  if (page < 1 || page > _pageMax) co_return;
  // The new number must be in place before the fetch, which reads it. From page 2 with a step of
  // 1, the request asks for 3 while 2 is kept for going back.
  const int shownPage = std::exchange(_currentPage, page);
  _reviewView->Clear();
  const auto fetched = co_await GetReviewAsync().Settled();
  if (fetched.IsSucceeded() || IsDestroyed()) co_return;
  // The page that could not be fetched is not counted as turned, and the one before comes back.
  _currentPage = shownPage;
  // Refills the list cleared above. The page number has to be back first, since the rebuild uses
  // it for the label and for the player's own comment.
  if (_shownResponse) co_await UpdateListModels(_shownResponse, _episodeMaster);
  // Taking the result of the failed fetch raises its error, so the caller still learns of it after
  // the board is restored.
  fetched.Result();
}

Task<> ContentsReviewMainPresenter::ShowSortAsync() {
  // The popup works on the latest model, whose subscription fetches the board again when the
  // setting changes.
  return ShowPopupAsync<ReviewCommentSortPopup>(Ref<SortFilterModelBase>(_model));
}

}  // namespace Game
