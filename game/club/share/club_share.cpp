#include "game/club/share/club_share.h"

#include "engine/async/waits.h"
#include "engine/device/folders.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/rendering.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/text/text.h"
#include "engine/ui/layout.h"
#include "engine/ui/button.h"
#include "game/app/android_back_key.h"
#include "game/app/api_client.h"
#include "game/app/extensions/texture_capture.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/deep_link_manager.h"
#include "game/app/links/route.h"
#include "game/app/player_cards.h"
#include "game/app/player_profile.h"
#include "game/app/sharing/social_connector_helper.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/club_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/message.h"
#include "shared/services/mission_service.h"

namespace Game {

REGISTER(ShareView, _camera, _title, _jackets, _musicNames, _clubLayoutTitle);
REGISTER(ClubSharePopup, _texture, _shareButton, _closePopupButton);
REGISTER(SetlistSharePopup, _texture, _button);

namespace {

const Route route = Route::ToPopup<ClubSharePopup>("popup:ClubSharePopup");

/// The layout on show, or the first one when the record names none that the player has.
Ref<ClubDeck> DeckOnShow() {
  const auto& decks = Player::Cards().ClubDecks();
  if (const auto deck = decks.GetValueOrDefault(Player::Cards().ClubVisualDeckId())) return deck;
  return decks.IsEmpty() ? nullptr : decks.Values().First();
}

std::string DeckName(const Ref<ClubDeck>& deck) { return deck ? std::string(deck->Name) : ""; }

/// Hands the picture, saved at `path`, to the share sheet with a text that names the player and `name` and carries
/// the link to the player's club, and counts the share for the missions.
Task<> SharePictureAsync(Ref<RenderTexture> picture, std::string path, DefinedGameTextType text, std::string name,
                         MissionTarget mission) {
  SaveFile(ToTexture2D(picture), path);
  SocialConnectorHelper::ShareWithScreenshotAsync(text, DeepLinkManager::CreateQueryString(DeepLinkTarget::Club), path,
                                                  std::string(Player::Profile().Nickname()), name)
      .Forget();
  co_await ApiClient::Create<IMissionService>().ProcessMissionAsync({mission});
}

}  // namespace

std::string ClubSharePicturePath() { return Folders::PersistentData() + "/clubshare.png"; }
std::string SetlistSharePicturePath() { return Folders::PersistentData() + "/setlist.png"; }

Task<Ref<ShareView>> ShareView::RenderAsync(Ref<DJBoothMedley> medley, bool isClubShare) {
  const auto view = Resources::Instantiate<ShareView>(isClubShare ? "Club/ClubShareView" : "Club/SetlistShareView");
  // Until the picture is handed over, a jacket that fails to load takes the view away with it.
  Disposable drop([view] { view->DestroyObject(); });
  view->_picture = New<RenderTexture>(Width, Height);
  view->_camera->SetTargetTexture(view->_picture);
  view->_title->SetText(medley->Title);
  if (isClubShare) view->_clubLayoutTitle->SetText(DeckName(DeckOnShow()));

  const Array<Ref<MusicMaster>> musics = medley->GetMusics();
  Array<Task<>> jackets;
  for (int index = 0; index < std::min(musics.Count(), view->_jackets.Count()); ++index) {
    const Ref<MusicMaster>& music = musics[index];
    view->_musicNames[index]->SetText(Format("{0}. {1}", index + 1, std::string(music->Name)));
    jackets.Add(BindAsync(music->GetTextureAsync(), view->_jackets[index]));
  }
  for (auto& jacket : jackets) co_await jacket;
  // It is drawn once, since a run without a window draws no frames of its own accord. Jackets that were loaded before
  // arrive at once, so the layout is done here rather than left to the frame: else the saved picture had every song
  // and heading piled in the middle.
  co_await NextFrame();
  Layout::Flush();
  Rendering::DrawCamera(*view->_camera);
  drop.Detach();
  co_return view;
}

Task<> ClubSharePopup::ShowAsync(bool, std::optional<float>) {
  // The frame waits unseen over the screen for the club; a call that fails has been explained, and takes it away.
  const auto answer = co_await ApiClient::Create<IDJBoothService>().GetUserClubAsync(Player::Profile().Id()).Settled();
  if (answer.Failure()) {
    if (const auto frame = _popup.Lock()) frame->DestroyObject();
    co_return;
  }
  const auto club = answer.Result();
  _medley = club->Medleys.FirstOrDefault([](const auto& medley) { return medley->IsActive; });
  if (!_medley || !_medley->IsValidMedley()) {
    ShowMessageAsync(GameText::CannotShareSetlist).Forget();
    if (const auto frame = _popup.Lock()) frame->DestroyObject();
    co_return;
  }
  _deck = DeckOnShow();
  const auto view = co_await ShareView::RenderAsync(_medley, true);
  // Closed while the picture was drawn, as by the back key: the view is no one's, and goes.
  if (IsDestroyed()) co_return view->DestroyObject();
  _shareViewObject = view;
  _texture->SetTexture(_shareViewObject->Picture());

  AddSE(_shareButton->OnClick()).Subscribe(this, [this] { return ShareAsync(); });
  AddSE(_closePopupButton->OnClick(), OutgameSE::Cancel).Subscribe(this, [this] { return HideAsync(); });
  AndroidBackKey::RegisterClickCallback(_closePopupButton);
  SetTitleActive(false);
  FullScreenPopupContentBase::ShowAsync(/*hasCloseButton=*/false).Forget();
}

Task<> ClubSharePopup::ShareAsync() {
  // A song of the open set list may have left its term while the popup was open.
  if (!_medley->IsValidMedley()) {
    ShowMessageAsync(GameText::CannotShareClub).Forget();
    co_return;
  }
  co_await SharePictureAsync(_shareViewObject->Picture(), ClubSharePicturePath(), GameText::ShareCustomizeClub,
                             DeckName(_deck), MissionTarget::ShareClub);
  HideAsync().Forget();
}

void ClubSharePopup::OnDestroy() {
  if (_shareViewObject && !_shareViewObject->IsDestroyed()) _shareViewObject->DestroyObject();
  Base::OnDestroy();
}

Task<> SetlistSharePopup::ShowAsync(std::string setlistName, Ref<ShareView> view) {
  _picture = view->Picture();
  _texture->SetTexture(_picture);
  AddSE(_button->OnClick()).Subscribe(this, [this, setlistName] { return ShareAsync(setlistName); });
  return FullScreenPopupContentBase::ShowAsync();
}

Task<> SetlistSharePopup::ShareAsync(std::string setlistName) {
  co_await SharePictureAsync(_picture, SetlistSharePicturePath(), GameText::ShareSetlist, setlistName,
                             MissionTarget::ShareSetList);
  HideAsync().Forget();
}

}  // namespace Game
