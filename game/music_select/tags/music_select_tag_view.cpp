/*
 * Fetches a song's tags and draws them into the cells, in a normal and an edit mode. Update
 * compares the wanted song with the one last asked for and runs one request at a time. An answer
 * ends in SetTags, which leaves edit mode and redraws. A tap on a cell either publishes its tag or
 * opens the edit popup, whose result goes through SetTags as well.
 */
#include "game/music_select/tags/music_select_tag_view.h"

#include "engine/rpc/rpc_exception.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/player_profile.h"
#include "game/app/save_data/music_select_save_data.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/music_select_texts.h"
#include "game/music_select/tags/music_select_tag_cell.h"
#include "game/music_select/tags/tag_popups.h"
#include "game/ui/popup/message.h"
#include "game/ui/reward/condition_detail_popup.h"
#include "shared/services/api_status_code.h"
#include "shared/services/music_tag_service.h"

namespace Game {

REGISTER(MusicSelectTagView, _cells, _editButton, _cancelButton, _openButton, _closeButton);

void MusicSelectTagView::Initialize(const Observable<std::string>& selectedTag, Ref<IMusicSelectSaveData> saveData) {
  selectedTag.Subscribe(this, [this](const std::string& tag) {
    _selectedTag = tag;
    Render();
  });
  for (int slot = 0; slot < _cells.Count(); ++slot) {
    AddSE(_cells[slot]->OnClick()).Subscribe(this, [this, slot] { return TapSlotAsync(slot); });
  }
  AddSE(_editButton->OnClick()).Subscribe(this, [this] { return BeginEditAsync(); });
  AddSE(_cancelButton->OnClick(), OutgameSE::Cancel).Subscribe(this, [this] { SetEditMode(false); });

  SetOpen(saveData->IsOpenTagWindow());
  AddSE(_openButton->OnClick().Merge(_closeButton->OnClick()), OutgameSE::Select).Subscribe(this, [this, saveData] {
    // Both buttons share this toggle, so what is saved below is the state after the flip.
    SetOpen(!IsActiveSelf());
    saveData->SetOpenTagWindow(IsActiveSelf());
    saveData->Save();
  });
}

void MusicSelectTagView::Hide() {
  SetActive(false);
  _openButton->SetActive(false);
}

void MusicSelectTagView::SetOpen(bool isOpen) {
  SetActive(isOpen);
  _openButton->SetActive(!isOpen);
}

void MusicSelectTagView::Update() {
  // While a request for song 5 runs, a wish for song 7 waits; if the player has moved on to 9 by
  // the time it ends, 7 is never fetched.
  if (_pendingMusicId == _musicId || !_loading.IsCompleted()) return;
  _loading = LoadTagsAsync();
  _loading.Forget();
}

Task<> MusicSelectTagView::LoadTagsAsync() {
  // Taken before the wait, so that a failed request is not repeated by every Update: only another
  // song id starts a new one.
  _musicId = _pendingMusicId;
  const auto answer = co_await ApiClient::Create<IMusicTagService>().GetTagsAsync(_musicId).Settled();
  // The request pipeline has told the player of a failure. Another song's tags must not stay on show after it.
  if (answer.Failure()) co_return SetTags({});
  // An answer for a song no longer wanted is dropped, and a later Update finds the ids different
  // and asks again.
  if (_pendingMusicId == _musicId) SetTags(answer.Result());
}

void MusicSelectTagView::SetTags(Array<NullableString> tags) {
  _tags = std::move(tags);
  SetEditMode(false);
}

void MusicSelectTagView::SetEditMode(bool isEditMode) {
  _isEditMode = isEditMode;
  Render();
}

void MusicSelectTagView::Render() {
  for (int slot = 0; slot < _cells.Count(); ++slot) {
    // Cells past the end of the tags are drawn as empty: with 2 tags and 5 cells, those at 2 to 4.
    _cells[slot]->Render(_tags.ElementAtOrDefault(slot), _isEditMode, _selectedTag);
  }
  _editButton->SetActive(!_isEditMode);
  _cancelButton->SetActive(_isEditMode);
}

Task<> MusicSelectTagView::BeginEditAsync() {
  if (_musicId == 0) co_return;
  const int neededRank = GetValue(CommonValueType::MusicTagNeedLevel);
  if (Player::Profile().Level()->Value < neededRank) {
    const Array<std::string> conditions = {GameText::PlayerRankAbove.Format(neededRank)};
    co_return co_await ShowPopupAsync<ConditionDetailPopup>(std::string(GameText::EditCondition), conditions);
  }

  const auto allowed =
      co_await ApiClient::Create<IMusicTagService>().ConfirmEditTagAsync.Handling(ApiStatusCode::DailyLimitExceed)();
  if (allowed.IsRefused()) {
    const int resetHour = GetValue(CommonValueType::GameLogicHours);
    co_return co_await ShowMessageAsync(GameText::TagEditDailyLimitError.Format(resetHour));
  }

  SetEditMode(true);
  // A popup that is made has to be shown, so the player's choice is read first.
  if (!MusicTabSaveData::Load()->IsSkipTagTips()) co_await ShowPopupAsync<TagConfirmationPopup>();
}

Task<> MusicSelectTagView::TapSlotAsync(int slot) {
  const NullableString tag = _tags.ElementAtOrDefault(slot);
  // Render disables empty cells outside edit mode, so a tap that gets here carries a registered
  // tag.
  if (!_isEditMode) co_return _onSelectTag.OnNext(tag);
  // Without a result the tags and the edit mode stay as they are.
  if (const auto tags = co_await ShowPopupAsync<TagEditPopup>(_musicId, tag)) SetTags(*tags);
}

}  // namespace Game
