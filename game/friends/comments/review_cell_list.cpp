/*
 * Shows one page of a board's comments and carries out what the player does to each. The list view
 * decides the order and binds reusable cells through SetData; the button handlers, subscribed once
 * in Awake, act on whatever comment is bound. A like shows before the server answers and is taken
 * back on refusal, while deleting and reporting go through a popup first. The reload callback
 * handed down with the data fetches the board again, after a deletion or when a liked comment
 * turns out to be gone.
 */
#include "game/friends/comments/review_cell_list.h"

#include <limits>

#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/text/icon.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"
#include "game/app/api_client.h"
#include "game/app/extensions/number_extensions.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/player_profile.h"
#include "game/app/sound/sound_player.h"
#include "game/friends/comments/review_popups.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/story/episode_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/friends_texts.h"
#include "game/ui/card/card_icon.h"
#include "game/ui/card/score_icons.h"
#include "pumice/popup/elements.h"
#include "shared/services/api_status_code.h"

namespace Game {

REGISTER(ReviewCell, _title, _shortBody, _longBody, _spoilerBody, _likeButton, _likeCount, _likeButtonImage,
         _likeStatusIcon, _spoilerViewButton, _reviewStar, _timeStamp, _reportButton, _reportButtonText, _reportImage,
         _deleteButton, _moreReadImage, _moreReadButton, _layoutElement, _cardIcon);
REGISTER(ReviewCellListView);
REGISTER(ReviewCommentDeletePopup, _userCommentText, _caution);

namespace {

/// How long the heart takes to settle after a like.
constexpr float LikePopSeconds = 0.25f;
/// How high a cell grows to show a whole comment.
constexpr float ExpandedMinHeight = 210;
const Color ReportableTextColor{0.47f, 0.47f, 0.47f, 1};
const Color NotReportableColor{0.156f, 0.141f, 0.235f, 0.25f};

/// A count that stays where it is at the largest value rather than wrapping.
int AddOne(int count) { return count < std::numeric_limits<int>::max() ? count + 1 : count; }

}  // namespace

void ReviewCell::Awake() {
  // The height and colour set in the layout are remembered here because ReadMore and SetData
  // overwrite them.
  _layoutMinHeight = _layoutElement->MinSize().y;
  _reportImageColor = _reportImage->GetColor();
  // Each acts on the comment bound last.
  AddSE(_likeButton->OnClick()).Subscribe(this, [this] { return LikeAsync(); });
  AddSE(_reportButton->OnClick()).Subscribe(this, [this] { return ReportAsync(); });
  AddSE(_deleteButton->OnClick()).Subscribe(this, [this] { return DeleteAsync(_reload); });
  AddSE(_moreReadButton->OnClick()).Subscribe(this, [this] { ReadMore(); });
  AddSE(_spoilerViewButton->OnClick()).Subscribe(this, [this] { Reveal(); });
}

void ReviewCell::SetData(Ref<ReviewCellModel> model, ReloadCallback reload) {
  // Has to come before the next line, which moves the model away.
  _commonRequest = ContentsReviewHelper::GetEpisodeCommentCommonRequestData(*model->Master);
  _data = std::move(model);
  const Ref<Shared::EpisodeComment>& comment = _data->Comment;

  // A comment can come without a profile: it then has no name, no card, and does not count as the
  // player's own.
  _title->SetText(comment->Profile ? std::string(comment->Profile->Nickname) : "");
  _shortBody->SetText(comment->Comment);
  _shortBody->SetActive(!comment->IsSpoiler);
  // A reused cell may still be expanded from its last comment, so the long text is hidden here and
  // the height reset below.
  _longBody->SetActive(false);
  _spoilerBody->SetActive(comment->IsSpoiler);
  _layoutElement->SetMinHeight(_layoutMinHeight);
  _likeCount->SetText(ToCommaString(comment->LikeCount));
  _timeStamp->SetText(DateTimeHelper::ToStringJP(comment->CreatedAt, {}));
  _reviewStar->Render(static_cast<float>(comment->Rating));
  _cardIcon->SetDataAsync(comment->Profile ? comment->Profile->ProfileCard : nullptr, CardIcon::Settings::Default)
      .Forget();

  _likeButton->SetInteractable(comment->LikeAvailable);
  // A comment that cannot be liked is drawn as already liked.
  ShowLikes(comment->LikeAvailable ? LikeButtonStatus::None : LikeButtonStatus::Like);
  _reportButton->SetInteractable(comment->ReportAvailable);
  _reportButtonText->SetColor(comment->ReportAvailable ? ReportableTextColor : NotReportableColor);
  _reportImage->SetColor(comment->ReportAvailable ? _reportImageColor : NotReportableColor);
  const bool isOwn = comment->Profile && comment->Profile->Id == Player::Profile().Id();
  _deleteButton->SetActive(isOwn);
  _reportButton->SetActive(!isOwn);
  // Comes after the text and the visibility of the short body are set, since the marker is worked
  // out from both.
  UpdateMoreReadMarker();
  _reload = std::move(reload);
}

void ReviewCell::ShowLikes(LikeButtonStatus status) {
  // The icon list needs one entry for each status, in the order of the enum.
  _likeButtonImage->SetIcon(_likeStatusIcon[ToInt(status)]);
}

void ReviewCell::UpdateMoreReadMarker() {
  // The layout is brought up to date first, so that the overflow test measures the text just set
  // and not the one before.
  Layout::Flush();
  // While a spoiler is covered the short body is inactive, so no marker shows; Reveal works it out
  // again.
  _moreReadImage->SetActive(_shortBody->IsActiveSelf() && _shortBody->IsOverflowing());
}

Task<> ReviewCell::LikeAsync() {
  const auto request = New<Shared::EpisodeLikeCommentRequest>();
  request->Common = _commonRequest;
  request->TargetUserIdx = _data->Comment->Profile->Id;
  // Counted at once; a refusal takes it back.
  const Ref<Shared::EpisodeComment> comment = _data->Comment;
  // Taking back restores this number instead of subtracting one: 10 goes to 11 and back to 10, and
  // a count already at the largest value stays there both ways.
  const int before = comment->LikeCount;
  const auto count = [this, comment, before](bool liked) {
    comment->LikeAvailable = !liked;
    comment->LikeCount = liked ? AddOne(before) : before;
    // The comment is updated in any case, but the cell may have been destroyed or bound to another
    // comment during the request, and then its widgets must not change.
    if (IsDestroyed() || _data->Comment != comment) return;
    _likeCount->SetText(ToCommaString(comment->LikeCount));
    _likeButton->SetInteractable(!liked);
    ShowLikes(liked ? LikeButtonStatus::Like : LikeButtonStatus::None);
  };
  count(true);
  Tween::Scale(_likeButtonImage, 1, LikePopSeconds).From(1.5f).SetEase(Ease::OutBack);
  // Refused as liked already, the like stands: so ends a like sent again after its first answer was lost. Refused
  // because its author has deleted the comment meanwhile, it is taken back and the board shows what is left.
  const auto sent = co_await ApiClient::Create<Shared::IEpisodeService>()
                        .LikeCommentAsync.Handling(ApiStatusCode::LimitExceed, ApiStatusCode::DataError)(request)
                        .Settled();
  const bool isGone = sent.IsSucceeded() && sent.Result().Is(ApiStatusCode::DataError);
  // Reached both by an accepted like and by one refused as over the limit; either way the like
  // stays.
  if (sent.IsSucceeded() && !isGone) co_return;
  count(false);
  // Any other failure is raised here, after the like was taken back, so the reload below runs only
  // for a deleted comment.
  if (!isGone) sent.Result();
  if (!IsDestroyed() && _reload) co_await _reload();
}

Task<> ReviewCell::ReportAsync() { return ShowPopupAsync<SendReportPopup>(_commonRequest, _data, _reload); }

// The callback is taken by value, so binding the cell to another comment while the popup is open
// does not replace it.
Task<> ReviewCell::DeleteAsync(ReloadCallback reload) {
  if (!co_await ShowPopupAsync<ReviewCommentDeletePopup>(std::string(_data->Comment->Comment))) co_return;
  // Refused for want of a comment, it is gone all the same: so ends a deletion sent again after its answer was lost.
  co_await ApiClient::Create<Shared::IEpisodeService>().DeleteCommentAsync.Handling(ApiStatusCode::DataError)(
      _commonRequest);
  // The refetch is started but not awaited, so the deletion does not wait for the board.
  if (reload) reload().Forget();
}

void ReviewCell::ReadMore() {
  _layoutElement->SetMinHeight(ExpandedMinHeight);
  _shortBody->SetActive(false);
  // The long text is filled only here, which is why SetData need only hide it.
  _longBody->SetText(_data->Comment->Comment);
  _longBody->SetActive(true);
  _moreReadImage->SetActive(false);
}

void ReviewCell::Reveal() {
  _spoilerBody->SetActive(false);
  _shortBody->SetActive(true);
  // The marker was worked out while the short body was hidden, so it has to be measured again.
  UpdateMoreReadMarker();
}

// For player 7 and a page by authors 3, 7 and 5, the list is 7, 3, 5 with an own comment given and
// 3, 5 without.
Array<Ref<ReviewCellModel>> ReviewCellListView::Listed(const Array<Ref<ReviewCellModel>>& page,
                                                       std::int64_t playerId,
                                                       const Ref<ReviewCellModel>& ownComment) {
  Array<Ref<ReviewCellModel>> listed;
  if (ownComment) listed.Add(ownComment);
  for (const auto& model : page) {
    // Comments without a profile are kept, as they cannot be matched to the player.
    if (!model->Comment->Profile || model->Comment->Profile->Id != playerId) listed.Add(model);
  }
  return listed;
}

void ReviewCellListView::UpdateSortView(const Ref<CommentSortModel>& model, ReloadCallback reload,
                                        Ref<ReviewCellModel> ownComment) {
  Fill(Listed(model->AllData(), Player::Profile().Id(), ownComment),
       [&](const Ref<ReviewCell>& cell, const Ref<ReviewCellModel>& entry) {
         cell->SetActive(true);
         cell->SetData(entry, reload);
       });
}

Task<bool> ReviewCommentDeletePopup::ShowAsync(std::string comment) {
  SetTitle(GameText::DeleteCommentConfirm);
  _caution->SetText(GameText::DeleteCommentCaution);
  _userCommentText->SetText(std::move(comment));
  const auto cancel = co_await AddCancelButtonAsync();
  const auto remove = co_await AddCloseButtonAsync(GameText::Delete, /*isPrimary=*/true);
  co_await Base::ShowAsync();
  // Gives the position of the button tapped first, 0 for cancel and 1 for delete, so the order
  // here must fit the comparison below.
  const int chosen = co_await WhenAny(cancel->OnClick().FirstAsync(), remove->OnClick().FirstAsync());
  co_return chosen == 1;
}

}  // namespace Game
