/*
 * Fills a short review panel for one episode. The label of its category goes up at once, while the
 * stars and the comment count wait for the server's first page of comments. The stars average the
 * ratings of that page alone, whereas the number in brackets is the total that the response
 * reports.
 */
#include "game/story/chapter_select/review_info_view.h"

#include "engine/text/text.h"
#include "game/app/api_client.h"
#include "game/app/episode_board.h"
#include "game/masters/story/episode_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/friends_texts.h"
#include "game/ui/card/score_icons.h"

namespace Game {

REGISTER(ReviewInfoView, _storyTypeView, _reviewView, _commentsValueText);

Task<> ReviewInfoView::SetData(Ref<EpisodeMaster> episode) {
  _storyTypeView->SetText(GetStoryType(*episode));
  const auto response = co_await GetReviewInfoAsync(episode);
  _reviewView->Render(static_cast<float>(AverageRating(*response)));
  _commentsValueText->SetText(Format("({0})", response->AllCommentCount));
}

Task<Ref<Shared::EpisodeCommentResponse>> ReviewInfoView::GetReviewInfoAsync(Ref<EpisodeMaster> episode) {
  const auto request = New<Shared::EpisodeGetCommentsRequest>();
  request->Common = ContentsReviewHelper::GetEpisodeCommentCommonRequestData(*episode);
  // Page 1 in descending date order holds the latest comments, so the stars follow recent ratings
  // and not the whole history.
  request->Page = 1;
  request->SortType = Shared::EpisodeCommentSortType::DateTime;
  request->Direction = Shared::SortDirection::Descending;
  co_return co_await ApiClient::Create<Shared::IEpisodeService>().GetCommentsAsync(request);
}

std::string ReviewInfoView::GetStoryType(const EpisodeMaster& episode) {
  switch (episode.Category) {
    case EpisodeCategory::Unit: return GameText::UnitStory;
    case EpisodeCategory::Event: return GameText::EventStory;
    case EpisodeCategory::Card: return GameText::CardEpisode;
    case EpisodeCategory::Character: return GameText::CharacterStory;
    default: return GameText::Others;
  }
}

int ReviewInfoView::AverageRating(const Shared::EpisodeCommentResponse& response) {
  if (response.Comments.IsEmpty()) return 0;
  // The cast drops the fraction: ratings 4 and 5 average 4.5 and give 4, so the stars get whole
  // numbers though Render takes a float.
  return static_cast<int>(response.Comments.Average([](const auto& comment) { return comment->Rating; }));
}

}  // namespace Game
