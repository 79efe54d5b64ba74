/*
 * Tells the player of songs that have arrived. A single song comes with its sender and perhaps a
 * stamp, and its popup answers whether the player left for the sender's profile; several songs
 * share a list whose cells look each one up by id. A null profile means that the game is the
 * sender, which decides the title and the section shown. Both popups are reached through the
 * routes bound here.
 */
#include "game/shop/music/music_present_info_popups.h"

#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/home.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/characters/unit_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/profile/stamp_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/shop_texts.h"
#include "game/ui/card/card_marks.h"
#include "game/ui/card/profile_view.h"
#include "game/ui/music/music_buttons.h"
#include "game/ui/widgets/loop_text.h"
#include "pumice/extensions/string_extensions.h"
#include "pumice/popup/elements.h"

namespace Game {
namespace {

// The text is set first, so that the scrolling starts on the new one.
void Scroll(const Ref<LoopText>& label, std::string text) {
  label->SetText(std::move(text));
  label->Play();
}

// Turns one logo on and the other off, so a view that showed the other kind before is put right.
void ShowLogo(const Ref<UnitMaster>& unit, UnitLogo& unitLogo, GameObject& productLogo) {
  unitLogo.SetActive(unit->IsNormalUnit());
  productLogo.SetActive(!unit->IsNormalUnit());
  if (unit->IsNormalUnit()) unitLogo.Show(unit);
}

const Route one(Routes::ArrivedSong, [](int musicId, Ref<UserProfile> profile, int stampId) -> Task<bool> {
  return ShowPopupAsync<MusicPresentInfoPopup>(musicId, std::move(profile), stampId);
});
const Route several(Routes::ArrivedSongs,
                    [](Array<int> musicIds) { return ShowPopupAsync<MusicsPresentInfoPopup>(musicIds); });

}  // namespace

REGISTER(MusicPresentInfoCell, _musicJacket, _musicName, _unitName, _authorsWords, _authorsMusic, _authorsArrange,
         _unitLogo, _productLogo);
REGISTER(MusicsPresentInfoListView);
REGISTER(MusicPresentInfoPopup, _musicJacket, _musicName, _unitName, _authors, _purchaseBonusButton, _profileView,
         _stampImage, _stampButton, _official, _unitNameOfficial, _unitLogo, _productLogo);
REGISTER(MusicsPresentInfoPopup, _listView);

void MusicPresentInfoCell::UpdateData(const int& musicId) {
  const auto music = MusicMaster::Get(musicId);
  // Not awaited, so the texts below appear without waiting for the jacket.
  BindAsync(music->GetTextureAsync(), _musicJacket).Forget();
  Scroll(_musicName, music->Name);
  Scroll(_unitName, music->UnitName());
  const auto credit = [](const std::string& role, const std::string& name) {
    return role + GameText::MusicAuthorsSeparator.ToString() + name;
  };
  Scroll(_authorsWords, credit(GameText::Lyrist, music->Lyrist));
  Scroll(_authorsMusic, credit(GameText::Composer, music->Composer));
  Scroll(_authorsArrange, credit(GameText::Arranger, music->Arranger));
  ShowLogo(music->Unit(), *_unitLogo, *_productLogo);
}

Task<bool> MusicPresentInfoPopup::ShowAsync(int musicId, Ref<UserProfile> profile, int stampId) {
  const auto music = MusicMaster::Get(musicId);
  co_await BindAsync(music->GetTextureAsync(), _musicJacket);
  Scroll(_musicName, music->Name);
  Scroll(_unitName, music->UnitName());
  _authors->SetText(music->GetAuthors("\n"));
  _purchaseBonusButton->SetData(music);

  // One of the two sections is on: the player's with a profile, the official one without.
  _profileView->SetActive(static_cast<bool>(profile));
  _official->SetActive(!profile);
  if (profile) {
    ShowPlayer(profile, stampId);
  } else {
    // A song of a normal unit comes in that unit's name, any other under the shared nickname.
    const std::string sender =
        music->Unit()->IsNormalUnit() ? music->UnitName() : GameText::AllPresentNickname.ToString();
    SetTitle(GameText::MusicPresentReceivedFrom.Format(sender));
    Scroll(_unitNameOfficial, sender);
    ShowLogo(music->Unit(), *_unitLogo, *_productLogo);
  }

  const auto ok = co_await AddOKButtonAsync();
  // Index 1 is the tap on the profile, hence the comparison below. Without a sender's profile that
  // view is off, which leaves OK as the answer and false as the result.
  const auto answer = WhenAny(ok->OnClick().FirstAsync(), _profileView->OnLoadUserProfileClick().FirstAsync());
  co_await Base::ShowAsync();
  co_return co_await answer == 1;
}

// Needs a profile that is not null, which ShowAsync checks before the call.
void MusicPresentInfoPopup::ShowPlayer(const Ref<UserProfile>& profile, int stampId) {
  SetTitle(GameText::MusicPresentReceivedFrom.Format(UnableRichText(profile->Nickname)));
  _profileView->SetData(profile);
  // The same tap closes the popup here and ends the wait in ShowAsync with true.
  _profileView->OnLoadUserProfileClick().Subscribe(this, [this] { return HideAsync(); });
  _stampImage->SetActive(stampId != 0);
  // An id of 0 means no stamp, so there is none to look up and the button gets no sound.
  if (stampId == 0) return;
  const auto stamp = StampMaster::Get(stampId);
  _stampButton->OnClick().Subscribe(this, [stamp] { SoundPlayer::PlayStamp(stamp); });
  BindAsync(stamp->GetTextureAsync(), _stampImage).Forget();
}

Task<> MusicsPresentInfoPopup::ShowAsync(Array<int> musicIds) {
  SetTitle(GameText::MusicPresentReceived);
  _listView->SetList(musicIds);
  co_await AddOKButtonAsync();
  co_await Base::ShowAsync();
}

}  // namespace Game
