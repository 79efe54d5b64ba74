#pragma once

#include "game/masters/fwd.h"
#include "game/prelude.h"
#include "shared/services/episode_service.h"

namespace Game {

class ReviewStar;

/// The comment board of the chapter on show, in brief: the kind of story, the stars of the newest comments and how many
/// there are in all.
class ReviewInfoView : public Component {
  COMPONENT(ReviewInfoView, Component);

 public:
  /// Ends once shown. A later call that ends first is overwritten by this one.
  Task<> SetData(Ref<EpisodeMaster> episode);
  static Task<Ref<Shared::EpisodeCommentResponse>> GetReviewInfoAsync(Ref<EpisodeMaster> episode);
  static std::string GetStoryType(const EpisodeMaster& episode);
  /// The mean rating of the page, truncated; 0 without comments.
  static int AverageRating(const Shared::EpisodeCommentResponse& response);

 private:
  Ref<Text> _storyTypeView;
  Ref<ReviewStar> _reviewView;
  Ref<Text> _commentsValueText;
};

}  // namespace Game
