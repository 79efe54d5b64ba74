/*
 * Turns a finished live into a guest book entry that the player can adjust and post. The route
 * opens the popup with the live's result data, and ShowAsync builds one log model from it. The
 * stamp, comment and score toggle handlers all work on that same model and redraw the preview cell
 * from it. PostAsync then reads the stamp and comment back out of the model and sends them with
 * the id of the play.
 */
#include "game/club/booth/submit_score_log_pop_up.h"

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/serialization/message_pack.h"
#include "game/app/api_client.h"
#include "game/app/chart_model.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/club.h"
#include "game/app/player_profile.h"
#include "game/app/sound/sound_player.h"
#include "game/club/booth/score_log_views.h"
#include "game/live/live_model.h"
#include "game/live/live_result_data.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/profile/stamp_master.h"
#include "game/masters/text/club_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/stamps/stamp_select_module.h"
#include "game/ui/music/score_widgets.h"
#include "game/ui/widgets/input_field.h"
#include "pumice/popup/elements.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(SubmitScoreLogPopUp, _previewCell, _stampImage, _commentInput, _editCommentButton, _scoreToggleButton);

namespace {

Task<> SubmitAsync(Ref<LiveResultData> data) { return ShowPopupAsync<SubmitScoreLogPopUp>(data); }

// A namespace-scope object, so static initialization ties the route to its handler and no setup
// call is needed.
const Route route(Routes::SubmitScoreLog, &SubmitAsync);

}  // namespace

// StampId is left untouched here, and the picker's handler fills it in later. The scores and ranks
// are there for the preview, since PostAsync sends none of them.
Ref<DJBoothScoreLog> SubmitScoreLogPopUp::CreateModel(const LiveResultData& data, std::string comment) {
  const LiveModel& live = *data.LiveModel;
  const auto result = New<ClearInfo>();
  result->SoloScore = live.Score();
  result->TechnicalScore = live.TechnicalScore();
  result->MaxCombo = live.MaxCombo();
  // The server keeps the ranks of the play with the log, so the preview shows them as the log will.
  result->ClearRank = live.ClearRank();
  result->ScoreRank = live.ScoreRank();
  // The combo rank is taken from the result data, while the other ranks come from the live model.
  result->ComboRank = data.ComboRank();
  const auto log = New<DJBoothScoreLog>();
  log->ClearInfo = result;
  // The round trip through MessagePack yields a separate UserProfile, so the log does not share
  // the object that the player's profile holds.
  log->Profile = MessagePack::Deserialize<Ref<UserProfile>>(MessagePack::SerializePlain(Player::Profile().Get()));
  log->CreatedAt = DateTimeHelper::Now();
  log->ChartIds = live.Charts().Select([](const Ref<ChartModel>& chart) { return chart->Master->Id; });
  log->Comment = std::move(comment);
  return log;
}

Task<> SubmitScoreLogPopUp::ShowAsync(Ref<LiveResultData> liveResultData) {
  SetTitle(GameText::GuestbookPosting);
  // One text holds several phrases parted by line breaks: "A\nB\nC" gives three, and one of them
  // is picked at random. The empty check keeps Pick from being asked to choose from nothing.
  const Array<std::string> phrases = Split(GameText::SetlistLiveResultScoreLogDefaultComment.ToString(), '\n');
  _commentInput->SetText(phrases.IsEmpty() ? "" : Random::Pick(phrases));
  // The comment is read back from the field, so the model starts with exactly what the field
  // holds.
  _submitScoreLogModel = CreateModel(*liveResultData, _commentInput->GetText());

  _scoreToggleButton->Initialize(liveResultData->LiveModel->ShowTechnicalScore());
  _previewCell->SetScoreViewType(_scoreToggleButton);
  // The new type is ignored here; the cell was handed the toggle itself just above, and a redraw
  // from the model is enough.
  _scoreToggleButton->OnChange().Subscribe(this,
                                           [this](ScoreViewType) { _previewCell->UpdateData(_submitScoreLogModel); });

  co_await AddCancelButtonAsync();
  const auto post = co_await AddBottomButtonAsync(true);
  post->SetText(GameText::Post);
  // Copied out of the result data, so the post handler needs to hold just the number.
  const std::int64_t playIdx = liveResultData->LiveModel->LogId;
  AddSE(post->OnClick()).Subscribe(this, [this, playIdx] { return PostAsync(playIdx); });
  AddSE(_editCommentButton->OnClick()).Subscribe(this, [this] { _commentInput->ActivateInputField(); });
  _commentInput->OnEndEdit().Subscribe(this, [this](const std::string& text) {
    // The model must take the text even while the preview is hidden, because PostAsync reads the
    // comment from there and not from the field.
    _submitScoreLogModel->Comment = text;
    if (_previewCell->IsActiveSelf()) _previewCell->UpdateData(_submitScoreLogModel);
  });

  co_await Base::ShowAsync();
  // No stamp is chosen yet, so its image stays hidden until the picker reports one.
  _stampImage->SetActive(false);
  const auto picker = co_await StampSelectModule::LoadAsync(true);
  picker->Initialize(true, Ref(this));
  picker->OnSelected().Subscribe(this, [this](const Ref<StampMaster>& stamp) {
    _submitScoreLogModel->StampId = stamp->Id;
    SoundPlayer::PlayStamp(stamp);
    _stampImage->SetActive(true);
    _previewCell->UpdateData(_submitScoreLogModel);
  });
  // The picker is a separate object, so its hiding is tied to this popup's lifetime. It may have
  // been destroyed first, hence the check.
  Disposable([picker] {
    if (IsAlive(picker)) picker->SetActive(false);
  }).AddTo(Ref(this));
  picker->OpenWindow();
  _previewCell->SetActive(true);
}

Task<> SubmitScoreLogPopUp::PostAsync(std::int64_t playIdx) {
  // A refusal is explained by the request pipeline, and the popup stays with the comment and stamp as they were.
  co_await ApiClient::Create<IDJBoothService>().AddScoreLogAsync(playIdx, _submitScoreLogModel->StampId,
                                                                 _submitScoreLogModel->Comment);
  // Reached after the server has taken the log. The closing is not awaited, so the click's task
  // does not wait for it.
  HideAsync().Forget();
}

}  // namespace Game
