#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"
#include "shared/services/dj_booth_service.h"

namespace Game {

class InputField;
class ScoreLogListCell;
class ScoreToggleButton;
class LiveResultData;

/// After a live on another player's booth medley: a log for that booth's guest book, shown as it will appear, with a
/// stamp and a comment to choose, posted to the server.
class SubmitScoreLogPopUp : public ZVNPopupContentBase {
  COMPONENT(SubmitScoreLogPopUp, ZVNPopupContentBase);

 public:
  /// Ends once the popup is up with the stamp picker open; the caller waits for it to close.
  Task<> ShowAsync(Ref<LiveResultData> liveResultData);

 private:
  /// The log as it stands: this player, now, the live's charts and results, no stamp yet.
  static Ref<DJBoothScoreLog> CreateModel(const LiveResultData& data, std::string comment);
  Task<> PostAsync(std::int64_t playIdx);

  Ref<ScoreLogListCell> _previewCell;
  Ref<GameObject> _stampImage;
  Ref<InputField> _commentInput;
  Ref<Button> _editCommentButton;
  Ref<ScoreToggleButton> _scoreToggleButton;

  Ref<DJBoothScoreLog> _submitScoreLogModel;
};

}  // namespace Game
