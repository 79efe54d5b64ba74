/*
 * Shows the comments on a shared birthday flower, lets the player change their own, and turns a
 * private flower into a picture to share. Both flower popups open the same comment input, whose
 * text goes through BirthdayHallHelper to the server before either popup's copy changes. Their
 * callbacks hold the popup weakly and check it, because a request may end after the popup has
 * gone. The share popup displays the texture that a separate view's camera draws into, and writes
 * that same texture to the file it shares.
 */
#include "game/town_map/birthday_hall/birthday_flower_popups.h"

#include "engine/async/waits.h"
#include "engine/device/folders.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/fitters.h"
#include "game/app/api_client.h"
#include "game/app/extensions/texture_capture.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/player.h"
#include "game/app/sharing/social_connector_helper.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/map/birthday_masters.h"
#include "game/masters/text/town_map_texts.h"
#include "game/ui/popup/message.h"
#include "game/ui/widgets/input_field.h"
#include "pumice/popup/elements.h"
#include "pumice/popup/popup_creator.h"

namespace Game {

REGISTER(CommentInputPopup, _inputField, _inputWarning);
REGISTER(BirthdayHallPublicFlowerListCellView, _userName, _comment);
REGISTER(BirthdayHallPublicFlowerListView);
REGISTER(BirthdayHallPublicFlowerPopup, _list);
REGISTER(BirthdayHallPrivateFlowerShareView, _camera, _comment, _userName, _sceneImage, _cardImage, _ratioFitter);
REGISTER(BirthdayHallPrivateFlowerSharePopup, _picture, _shareButton, _commentButton, _closePopupButton);

using Shared::PublicBirthdayFlowerProfile;

namespace {

int CommentLimit() { return GetValue(CommonValueType::BirthdayFlowerCommentMaxLength); }

/// Opens the comment input over a popup that shows the comment.
Task<> AskForCommentAsync(int flowerId, std::string current, CommentStored onStored, std::function<void()> onClosed) {
  const auto input = co_await PopupCreator::CreateAsync<CommentInputPopup>();
  // Lasts until the input has gone. The lambda is kept by the input's own button, so it captures a
  // plain pointer: a Ref there would make the popup hold itself.
  co_await input->ShowAsync(current, GameText::BirthdayCommentLengthLimit,
                            CommonValueType::BirthdayFlowerCommentMaxLength,
                            [input = input.Get(), flowerId, current, onStored, onClosed](std::string comment) {
                              BirthdayHallHelper::DecideCommentAsync(input, flowerId, current, std::move(comment),
                                                                     onStored, onClosed)
                                  .Forget();
                            });
}

}  // namespace

Task<> CommentInputPopup::ShowAsync(std::string comment, DefinedGameTextType lengthText, CommonValueType limit,
                                    std::function<void(std::string)> onDecide) {
  // The field and the warning below take the same limit type, so the number shown is the one the
  // field is given.
  _inputField->SetCommonMaxLengthType(limit);
  _inputField->SetText(std::move(comment));
  SetTitle(GameText::EditComment);
  _inputWarning->SetText(lengthText.Format(GetValue(limit)));
  const auto cancel = co_await AddCloseButtonAsync(GameText::Cancel);
  const auto confirm = co_await AddBottomButtonAsync(/*isPrimary=*/true);
  confirm->SetText(GameText::Confirm);
  // Confirming only hands over the text and leaves the popup open. Hiding it is up to `onDecide`,
  // and until it is gone the wait at the end keeps this task running.
  AddSE(confirm->OnClick()).Subscribe(this, [this, onDecide] { onDecide(_inputField->GetText()); });
  co_await Base::ShowAsync();
  co_await WaitUntilDestroyed(this);
}

void CommentInputPopup::ActivateInputField() { _inputField->ActivateInputField(); }

Task<bool> BirthdayHallHelper::EditCommentAsync(int flowerId, std::string comment, int limit) {
  // The two codes named here come back as an answer to inspect. The length is not checked before
  // the call; `limit` only fills in the message.
  const auto answer = co_await ApiClient::Create<IBirthdayService>().EditBirthdayFlowerCommentAsync.Handling(
      ApiStatusCode::StringLengthNotCorrect, ApiStatusCode::StringNGWordIncluded)(flowerId, comment);
  if (!answer.IsRefused()) co_return true;
  if (answer.Is(ApiStatusCode::StringLengthNotCorrect)) {
    co_await ShowMessageAsync(GameText::BirthdayCommentLengthLimit.Format(limit));
  } else {
    // Of the two handled codes, only the one for improper words gets here.
    co_await ShowApiErrorAsync(answer.Refusal());
  }
  co_return false;
}

Task<> BirthdayHallHelper::DecideCommentAsync(Ref<CommentInputPopup> input, int flowerId, std::string current,
                                              std::string comment, CommentStored onStored,
                                              std::function<void()> onClosed) {
  // With "Hi" as the current comment, confirming "Hi" sends nothing and skips `onStored`, but
  // still runs `onClosed` and hides the input. Confirming "Hi!" sends it, and `onStored` receives
  // "Hi!" only after the server accepts it.
  if (comment != current) {
    if (!co_await EditCommentAsync(flowerId, comment, CommentLimit())) {
      // The player may have closed the input during the request. A refusal runs neither callback,
      // so the caller's copy keeps the old comment.
      if (!input->IsDestroyed()) input->ActivateInputField();
      co_return;
    }
    if (onStored) onStored(comment);
  }
  // Has to follow `onStored`: the public flower popup redraws its list here from the entry that
  // `onStored` has just changed.
  if (onClosed) onClosed();
  if (!input->IsDestroyed()) co_await input->HideAsync();
}

void BirthdayHallPublicFlowerListCellView::UpdateData(const Ref<PublicBirthdayFlowerProfile>& profile) {
  _userName->SetText(profile->Profile->Nickname);
  _comment->SetText(profile->Comment);
}

// For player 7 and the entries 3 (friend), 5, 7 and 9 (friend), the result is 7, 3, 9, 5. Both
// loops leave out the player's own entry, so it is not listed twice whatever its friend flag says.
Array<Ref<PublicBirthdayFlowerProfile>> BirthdayHallPublicFlowerPopup::Ordered(
    const Array<Ref<PublicBirthdayFlowerProfile>>& profiles, std::int64_t playerId) {
  const auto isOwn = [playerId](const auto& profile) { return profile->Profile->Id == playerId; };
  Array<Ref<PublicBirthdayFlowerProfile>> ordered = profiles.Where(isOwn);
  for (const auto& profile : profiles) {
    if (!isOwn(profile) && profile->IsFriend) ordered.Add(profile);
  }
  for (const auto& profile : profiles) {
    if (!isOwn(profile) && !profile->IsFriend) ordered.Add(profile);
  }
  return ordered;
}

Task<> BirthdayHallPublicFlowerPopup::ShowAsync(int flowerId, Array<Ref<PublicBirthdayFlowerProfile>> profiles) {
  SetTitle(GameText::PublicBirthdayFlower);
  const std::int64_t playerId = Player::Data()->Profile->Id;
  // Refers to the same object as the list's entry, not a copy, so changing its comment changes
  // what the list draws. It is null when the player has no entry, and the edit button is then
  // disabled.
  _ownData = profiles.FirstOrDefault([playerId](const auto& profile) { return profile->Profile->Id == playerId; });
  co_await AddCloseButtonAsync();
  const auto edit = co_await AddBottomButtonAsync(/*isPrimary=*/true);
  edit->SetText(GameText::EditComment);
  edit->GetButton()->SetInteractable(static_cast<bool>(_ownData));
  AddSE(edit->OnClick()).Subscribe(this, [this, flowerId] { return EditAsync(flowerId); });
  _list->Initialize();
  _list->SetList(Ordered(profiles, playerId));
  co_await Base::ShowAsync();
}

Task<> BirthdayHallPublicFlowerPopup::EditAsync(int flowerId) {
  if (!_ownData) co_return;
  // The callback holds the entry itself, so storing the comment works even if the popup has gone
  // by then.
  const auto own = _ownData;
  co_await AskForCommentAsync(
      flowerId, own->Comment, [own](std::string comment) { own->Comment = std::move(comment); },
      [popup = Weak<BirthdayHallPublicFlowerPopup>(this)] {
        // The entry already has its new text; the cells only need to be drawn again.
        if (const auto alive = popup.Lock(); alive && !alive->IsDestroyed()) alive->_list->UpdateViews();
      });
}

// Sets up a view of its own, outside the popup, whose camera draws into `target`. The caller owns
// the returned view: it must keep it for as long as the comment may be redrawn, and destroy it
// afterwards.
Task<Ref<BirthdayHallPrivateFlowerShareView>> BirthdayHallPrivateFlowerShareView::RenderAsync(
    std::string comment, std::string userName, Ref<CharacterMaster> character, Ref<Texture> screen,
    Ref<RenderTexture> target) {
  const auto view = Resources::Instantiate<BirthdayHallPrivateFlowerShareView>("Map/BirthdayHallPrivateFlowerShareView");
  view->_camera->SetTargetTexture(target);
  view->_comment->SetText(comment);
  view->_userName->SetText(userName);
  view->_sceneImage->SetTexture(screen);
  // Matches the shape of the captured screen, so it is not stretched: 1920 by 1080 gives about
  // 1.78. Without the casts, integer division would give 1.
  view->_ratioFitter->SetAspect(static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()));
  co_await BindAsync(MapBirthdayHallMaster::GetPrivateBirthdayFlowerShareImageAsync(character), view->_cardImage);
  // Gives the camera a frame to draw the texts and the bound picture before the view is handed
  // out.
  co_await NextFrame();
  co_return view;
}

void BirthdayHallPrivateFlowerShareView::RenderComment(const std::string& comment) { _comment->SetText(comment); }

// The name is fixed, so every share writes to the same path and no pictures pile up.
std::string BirthdayHallPrivateFlowerSharePopup::SharePicturePath() {
  return Folders::PersistentData() + "/birthdayhallprivateflowershare.png";
}

Task<> BirthdayHallPrivateFlowerSharePopup::ShowAsync(int flowerId, Ref<CharacterMaster> character,
                                                      std::string comment, Ref<Texture> screen,
                                                      CommentStored onSuccess) {
  _comment = std::move(comment);
  _character = character;
  SetTitle(GameText::CommentShare);
  // Has to exist before the view is rendered, since the view's camera takes it as its target.
  _texture = New<RenderTexture>(BirthdayHallPrivateFlowerShareView::Width, BirthdayHallPrivateFlowerShareView::Height);
  _shareView = co_await WhileAlive(BirthdayHallPrivateFlowerShareView::RenderAsync(
      _comment, Player::Data()->Profile->Nickname, character, screen, _texture));
  _picture->SetTexture(_texture);

  AddSE(_commentButton->OnClick()).Subscribe(this, [this, flowerId, onSuccess] {
    return AskForCommentAsync(
        flowerId, _comment,
        [popup = Weak<BirthdayHallPrivateFlowerSharePopup>(this), onSuccess](std::string comment) {
          // Runs before the popup is checked: the server already has the comment, so the caller's
          // copy must follow even if this popup has gone.
          if (onSuccess) onSuccess(comment);
          const auto alive = popup.Lock();
          if (!alive || alive->IsDestroyed()) return;
          // Drawn before the move below, which would leave `comment` without its text. `_comment`
          // is what the input opens with next time.
          alive->_shareView->RenderComment(comment);
          alive->_comment = std::move(comment);
        },
        {});
  });
  AddSE(_shareButton->OnClick()).Subscribe(this, [this] { return ShareAsync(); });
  AddSE(_closePopupButton->OnClick(), OutgameSE::Cancel).Subscribe(this, [this] { return HideAsync(); });
  SetTitleActive(false);
  FullScreenPopupContentBase::ShowAsync(/*hasCloseButton=*/false).Forget();
}

Task<> BirthdayHallPrivateFlowerSharePopup::ShareAsync() {
  const std::string path = SharePicturePath();
  // The file must be written before the share call, which is given only its path.
  SaveFile(ToTexture2D(_texture), path);
  // Not awaited, so the popup hides without waiting for the sharing to finish.
  SocialConnectorHelper::ShareWithScreenshotAsync(GameText::BirthdayhallPrivateFlowerShareComment, "", path,
                                                  std::string(_character->FirstName),
                                                  std::string(Player::Data()->Profile->Nickname),
                                                  std::string(_character->FullName),
                                                  ToString(DateTimeHelper::Now().Year()))
      .Forget();
  return HideAsync();
}

void BirthdayHallPrivateFlowerSharePopup::OnDestroy() {
  // The view was instantiated without a parent, so it does not go down with the popup. Destroying
  // it here also ends its camera's drawing into the texture.
  if (_shareView && !_shareView->IsDestroyed()) _shareView->DestroyObject();
  Base::OnDestroy();
}

}  // namespace Game
