/*
 * Fills a list's cell with one player's card, honors and texts, passing over optional parts that
 * the layout leaves out. `SetData` may run again for another player, so it sets the honor slots
 * and labels anew and stores the id that the tap handler reads later. Preloading and showing
 * choose the card by the same rule.
 */
#include "game/ui/card/profile_view.h"

#include "game/app/links/routes/friends.h"
#include "game/app/player.h"
#include "game/app/player_profile.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/card/honor_icon.h"

namespace Game {

namespace {

/// Players write most of these, so tags show as they are.
void Show(const Ref<Text>& label, std::string text) {
  if (!label) return;
  label->SetLiteral(true);
  label->SetText(std::move(text));
}

}  // namespace

REGISTER(ProfileView, _mainCardIcon, _honorIcons, _nameText, _levelText, _ratingText, _commentText, _playerIdText,
         _infoButton, _ratingPrivateSettingObj);

void ProfileView::Awake() {
  if (!_infoButton) return;
  // The player shown when the button is tapped, which a list's cell changes as it scrolls.
  AddSE(_infoButton->OnClick()).Subscribe(this, [this] { return Routes::UserProfile.OpenAsync(_userId); });
}

Observable<> ProfileView::OnLoadUserProfileClick() const { return _infoButton->OnClick(); }

Ref<Card> ProfileView::ShownCard(const Ref<UserProfile>& profile) {
  return Player::IsMe(profile->Id) ? Player::Profile().GetProfileDisplayCard() : profile->ProfileCard;
}

Task<Ref<Texture>> ProfileView::PreloadAsync(const Ref<UserProfile>& profile) const {
  return _mainCardIcon ? _mainCardIcon->PreloadAsync(ShownCard(profile)) : Task<Ref<Texture>>::FromResult(nullptr);
}

void ProfileView::SetData(const Ref<UserProfile>& profile, CardIcon::Settings settings) {
  _userId = profile->Id;
  if (_mainCardIcon) _mainCardIcon->SetDataAsync(ShownCard(profile), settings).Forget();
  for (int index = 0; index < _honorIcons.Count(); ++index) {
    // Slots past the player's last honor get null, so a reused cell keeps no plate of the player
    // before: with three slots and one honor, the last two are emptied.
    _honorIcons[index]->Setup(profile->Honors.ElementAtOrDefault(index));
  }

  Show(_nameText, profile->Nickname);
  Show(_levelText, ToString(profile->Level->Value));
  Show(_commentText, profile->Comment);
  Show(_playerIdText, profile->PlayerId.IsAbsent() ? GameText::MakePrivate.ToString() : std::string(profile->PlayerId));
  // The 0 is never seen as a rating: without a value the label is hidden and the private mark
  // takes its place.
  Show(_ratingText, ToString(profile->HighScoreRating.value_or(0)));
  if (_ratingText) _ratingText->SetActive(profile->HighScoreRating.has_value());
  if (_ratingPrivateSettingObj) _ratingPrivateSettingObj->SetActive(!profile->HighScoreRating);
}

}  // namespace Game
