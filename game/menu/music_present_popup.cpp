/*
 * Fetches the received songs, sorts them and shows each in a reusable list cell. The popup drops
 * songs without a master before the list is set, and the cells rely on that. A cell keeps only the
 * stamp id between updates, for its stamp button.
 */
#include "game/menu/music_present_popup.h"

#include "game/app/api_client.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/music/music_master.h"
#include "game/masters/profile/stamp_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/menu_texts.h"
#include "game/ui/card/profile_view.h"
#include "game/ui/widgets/loop_text.h"

namespace Game {

REGISTER(MusicPresentCell, _jacket, _stamp, _musicName, _message, _stampButton, _dateBody, _profileView,
         _adminPresentView);
REGISTER(MusicPresentListView);
REGISTER(MusicPresentPopup, _view);

void MusicPresentCell::Start() {
  Base::Start();
  // Subscribed once, but _stampId is read at each click, so the button follows whichever present
  // the cell shows now.
  _stampButton->OnClick().Subscribe(this, [this] {
    if (const auto stamp = StampMaster::GetOrDefault(_stampId)) SoundPlayer::PlayStamp(stamp);
  });
}

void MusicPresentCell::UpdateData(const Ref<MusicPresent>& present) {
  const auto music = MusicMaster::Get(present->MusicId);
  BindAsync(music->GetTextureAsync(), _jacket).Forget();
  _musicName->SetText(music->Name);
  _musicName->Play();
  _message->SetText(present->Message);
  _message->Play();
  _dateBody->SetText(present->ReceivedDateTime ? Format("{0:MM/dd HH:mm}", *present->ReceivedDateTime) : "");

  // A present without a sender profile shows the admin view instead; exactly one of the two is
  // active.
  const auto sender = present->SentUserProfile;
  _adminPresentView->SetActive(!sender);
  _profileView->SetActive(static_cast<bool>(sender));
  if (sender) _profileView->SetData(sender);

  // A stamp that no master knows shows as none.
  _stampId = StampMaster::ContainsKey(present->StampId) ? present->StampId : 0;
  _stamp->SetActive(_stampId > 0);
  if (_stampId > 0) BindAsync(StampMaster::GetTextureAsync(_stampId), _stamp).Forget();
}

// The request comes before Base::ShowAsync, so if it fails the popup is not shown.
Task<> MusicPresentPopup::ShowAsync() {
  SetTitle(GameText::MusicReceivingHistory);
  const auto presents = co_await ApiClient::Create<IMusicService>().GetMusicPresentInfoAsync();
  // Songs that no master knows, as only a damaged answer names, are passed over.
  _view->SetList(presents.Where([](const auto& present) { return MusicMaster::ContainsKey(present->MusicId); })
                     .OrderByDescending([](const auto& present) { return present->ReceivedDateTime; }));
  // Choosing a row only closes the popup.
  AddSE(_view->OnSelected()).Subscribe(this, [this] { return HideAsync(); });
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
}

}  // namespace Game
