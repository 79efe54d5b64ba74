/*
 * Shows one animated character beside the menus, moves her, lets her speak and offers camera
 * gestures for a close look. A show removes whoever else is there, moves the panel, creates the
 * model, connects its camera and only then sets _loadedCharacter, which the gestures check before
 * they touch that camera. Tokens are checked after the waits, since a later request may have taken
 * over by then. Speech runs beside this with its own token source, and RemoveAsync stops it.
 */
#include "game/scaffold/character/character_module.h"

#include "engine/animation/ease.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/canvas.h"
#include "engine/render/hit_test.h"
#include "engine/render/screen.h"
#include "engine/text/rich_text.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/links/routes/cards.h"
#include "game/app/save_data/adv_user_config_save_data.h"
#include "game/app/save_data/favorite_card_save_data.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/live2d_ui_chat_master.h"
#include "game/ui/widgets/hold_button.h"
#include "pumice/adv/adv_table.h"
#include "pumice/live2d/live2d_character_controller.h"
#include "pumice/scene/scene_manager.h"

namespace Game {
namespace {

using Pumice::ADV::ADVPlayParams;
using Pumice::ADV::ADVTable;

/// How long the window stays once a line has been typed and spoken.
constexpr float MessageStaySeconds = 3;
constexpr float MinZoomSize = 0.29f;
constexpr float MaxZoomSize = 1.16f;
// Finger distances, in pixels, that move and zoom the camera by a unit.
constexpr float SwipePixels = 1280;
constexpr float PinchPixels = 1920;
constexpr float FacePixelsPerUnit = 1000;

// The two middle places lie halfway between the centre and the outer ones.
float PanelX(Live2DUIPosition position) {
  switch (position) {
    case Live2DUIPosition::Left: return -525;
    case Live2DUIPosition::Right: return 525;
    case Live2DUIPosition::MiddleLeft: return -262.5f;
    case Live2DUIPosition::MiddleRight: return 262.5f;
    default: return 0;
  }
}

DressedCharacter Dress(const Ref<CardMaster>& card, bool useUserCloth) {
  return {card->Character(), card->GetClothCardId(useUserCloth)};
}

Array<DressedCharacter> Favorites() {
  return FavoriteCardSaveData::Load()->GetCandidateCards(false).Select(
      [](const CandidateCard& candidate) { return Dress(candidate.Card->Master(), candidate.UseUserCloth); });
}

Array<DressedCharacter> CafePeople() { return {{CharacterMaster::CafeStaff()}, {CharacterMaster::CafeMaster()}}; }

// Only a mark on the scene can hide the window, so without a current scene it is shown.
bool SceneShowsWindow() {
  const Type* scene = SceneManager::CurrentSceneType();
  return !scene || !scene->FindMark<CharacterModule::HideMessageWindow>();
}

float SceneWindowShift() {
  const Type* scene = SceneManager::CurrentSceneType();
  const auto* shift = scene ? scene->FindMark<CharacterModule::MessageWindowShift>() : nullptr;
  return shift ? shift->X : 0;
}

bool IsPortrait() { return Screen::Orientation() == ScreenOrientation::Portrait; }

}  // namespace

REGISTER(CharacterModule, _characterPanel, _character, _characterName, _characterNameSpelling, _messageWindow, _message,
         _canvasScaler);

// A screen squarer than 16:9 has a taller canvas than the one that she was drawn for: she stands as tall in it as on
// a wide one, while her place across it and the window of her lines keep their size.
void CharacterModule::LateUpdate() {
  if (IsPortrait()) return;
  // Never below 1: if the standard height were 1080, a panel of 1440 would give 1.33 and one of
  // 1000 would give 1.
  const float scale = std::max(_characterPanel->Height() / CanvasScaler::StandardResolution.y, 1.0f);
  if (_character->GetTransform()->LocalScale().x != scale) _character->GetTransform()->SetLocalScale(scale);
}

Task<> CharacterModule::ShowAsync(int characterId, Greeting greeting, Live2DUIPosition position) {
  const auto candidates = Favorites().Where(
      [&](const DressedCharacter& favorite) { return characterId == 0 || favorite.Character->IsAnyOf({characterId}); });
  // Falls back on a default card of the character asked for when no favourite matches.
  return ShowAsync(
      candidates.Any() ? Random::Pick(candidates) : Dress(CardMaster::GetLatestUnitDefaultCard(characterId), true),
      greeting, position);
}

Task<> CharacterModule::ShowAsync(CandidateCard card, Greeting greeting, Live2DUIPosition position) {
  return ShowAsync(Dress(card.Card->Master(), card.UseUserCloth), greeting, position);
}

Task<> CharacterModule::ShowRandomAsync(Live2DUIPosition position, bool reloadSpecialCharacter) {
  const auto isLoaded = [this](const DressedCharacter& person) {
    return person.Character == _loadedCharacter->Character;
  };
  // The costume plays no part in this check: a cafe person counts as one in whatever she wears.
  if (_loadedCharacter && !(reloadSpecialCharacter && CafePeople().Any(isLoaded))) return MoveAsync(position);
  return ShowAsync(0, Live2DUIChatCategory::MenuCommon, position);
}

Task<> CharacterModule::ShowAsync(DressedCharacter character, Greeting greeting, Live2DUIPosition position) {
  _loadingCharacter = character;
  const CancellationToken token = _showCanceller.Token();
  // The comparison includes the costume, so the same character in other clothes is removed and
  // created anew. With nobody loaded, this still waits for a fade-out under way.
  if (_loadedCharacter != character) co_await RemoveAsync();
  if (token.IsCancellationRequested()) co_return;
  co_await MoveAsync(position, token);
  // If she is still loaded here she was the one asked for, so the move was all there was to do and
  // no greeting follows.
  if (token.IsCancellationRequested() || _loadedCharacter) co_return;

  co_await CreateAsync(character, token);
  // A load that was cancelled or came to nothing must not be recorded, as there would be no camera
  // or hold button to connect.
  if (token.IsCancellationRequested() || !_character->IsLoaded()) co_return;
  ConnectDisplay(character.Character);
  _loadedCharacter = character;
  if (greeting) TalkAsync(*greeting).Forget();
}

// The login bonus stands over whichever scene the day changed on, so neither that scene's wish to hide her window nor
// its shift of it applies: her window stands under her, as after a sign-in.
Task<Task<>> CharacterModule::ShowLoginBonusAsync() {
  // Cancels a show in progress too, which could otherwise bring its own character in over this
  // one.
  co_await HideAsync();
  // _loadedCharacter stays unset for her, so the gestures ignore her and the next ShowAsync
  // removes her first, even when it asks for the same character.
  co_await CreateAsync(Random::Pick(Favorites().Concat(CafePeople())));
  co_return SpeakAsync(Live2DUIChatCategory::LoginBonus, /*forcePlayNext=*/false, /*showWindow=*/true, /*windowShift=*/0);
}

Task<> CharacterModule::MoveAsync(Live2DUIPosition position, CancellationToken token) {
  Tween::KillAll(_characterPanel);
  // With no model on show the panel jumps to its place; otherwise it glides there.
  return Tween::LocalMoveX(_characterPanel, PanelX(position), _character->IsLoaded() ? FadeTime : 0).KillOn(token);
}

Task<> CharacterModule::CreateAsync(DressedCharacter character, CancellationToken token) {
  _characterName->SetText(character.Character->FirstName);
  _characterNameSpelling->SetText(ToUpper(character.Character->FirstNameEnglish));
  co_await _character->ShowAsync(character.Character, character.ClothId, FadeTime, token);
  if (token.IsCancellationRequested()) co_return;
  // A line still being typed would go on changing the visible length of the new character's
  // message.
  _messageTween.Kill();
  _message->SetText("");
  _messageWindow->SetLocalScale(0);
}

// Has to run for each new model, as the camera and the hold button come from its display. The
// height and size read here are what ResetCamera returns to, and the height is also the base of
// the swipe's limits.
void CharacterModule::ConnectDisplay(const Ref<CharacterMaster>& character) {
  _live2DCamera = _character->Controller()->CrossFader()->Live2DCharaCamera();
  _cameraInitPosY = _live2DCamera->GetTransform()->LocalPosition().y;
  _defaultOrthographicSize = _live2DCamera->OrthographicSize();
  _holdButton = _character->Controller()->GetComponentInDisplay<HoldButton>();
  _holdButton->OnClick().Subscribe(this, [this] { TalkAsync(Live2DUIChatCategory::MenuCommon).Forget(); });
  _holdButton->OnHold().Subscribe(this, [this, character] { OpenCharacterTop(character); });
}

void CharacterModule::OpenCharacterTop(const Ref<CharacterMaster>& character) {
  const Type* scene = SceneManager::CurrentSceneType();
  if (scene && scene->FindMark<HeldToMove>()) return;
  if (!TutorialManager::IsBeginnerTutorial() && character->HasCard()) Routes::CharacterTop.OpenAsync(character).Forget();
}

Task<> CharacterModule::HideAsync() {
  _showCanceller.Cancel();
  return RemoveAsync();
}

// A model that has begun to fade out cannot be brought back, so nothing cancels this.
Task<> CharacterModule::RemoveAsync() {
  _talkCanceller.Cancel();
  // Cleared at the start of the fade, so the gestures let go of her camera at once and a new show
  // does not take her for present.
  _loadedCharacter.reset();
  if (_character->IsLoaded()) _removal = WhenAll(_character->RemoveAsync(FadeTime), HideMessageWindowAsync());
  return _removal;
}

Task<> CharacterModule::HideMessageWindowAsync(CancellationToken token) {
  Tween::KillAll(_messageWindow);
  return Tween::Scale(_messageWindow, 0, FadeTime).KillOn(token);
}

Task<> CharacterModule::TalkAsync(Live2DUIChatCategory category, bool forcePlayNext, std::optional<bool> showWindow) {
  // The caller's choice overrules the scene's mark for showing the window, but not the scene's
  // shift.
  return SpeakAsync(category, forcePlayNext, showWindow.value_or(SceneShowsWindow()), SceneWindowShift());
}

Task<> CharacterModule::SpeakAsync(Live2DUIChatCategory category, bool forcePlayNext, bool showWindow,
                                   float windowShift) {
  if (IsMessagePlaying()) {
    _messageTween.Complete();
    // The talk that was typing goes on from its own wait and closes the window itself.
    if (!forcePlayNext) co_return;
  }
  const CancellationToken token = _talkCanceller.Token();
  const auto speech = _character->Talk(category);
  // The voice has been started by now; only the window is left out.
  if (!speech.Chat || !showWindow) co_return;

  // A closing animation still under way would shrink the window while it opens.
  Tween::KillAll(_messageWindow);
  const Vector3 place = _messageWindow->LocalPosition();
  _messageWindow->SetLocalPosition({windowShift, place.y, place.z});
  Tween::Scale(_messageWindow, 1, FadeTime).SetEase(Ease::OutBack);
  _messageTween = TypeMessage(speech.Chat->Message).CompleteOn(token);
  co_await _messageTween;
  // A voice longer than the typing keeps the window open, and the stay is counted from its end.
  co_await WaitUntil([&] { return token.IsCancellationRequested() || speech.Voice.IsRemoved(); });
  co_await Tween::Sequence(this).AppendInterval(MessageStaySeconds).KillOn(token);
  // A cancelled talk leaves the window to whoever cancelled it; RemoveAsync, for one, hides it
  // itself.
  if (!token.IsCancellationRequested()) HideMessageWindowAsync().Forget();
}

Tween CharacterModule::TypeMessage(const std::string& message) {
  ADVPlayParams& pace = ADVPlayParams::Instance();
  pace.UserConfig = ADVUserConfigSaveData::Load()->UserConfig;
  // Counts the parsed characters, so markup in the message adds no typing time.
  const auto length = static_cast<int>(RichText::Parse(message, 0).Characters.size());
  _message->SetText(message);
  _message->SetMaxVisibleCharacters(0);
  // The time grows with the length, so each character takes equally long: at a text speed of 0.05
  // and a view speed of 1, 40 characters take 2 seconds.
  return Tween::Count(this, 0, length, pace.TextSpeed() * static_cast<float>(length) * pace.ViewSpeed(),
                      [this](int64_t count) { _message->SetMaxVisibleCharacters(static_cast<int>(count)); })
      .SetEase(Ease::Linear);
}

void CharacterModule::RescaleCharacterSize() {
  SwapScreenResolution(_canvasScaler);
  if (!IsPortrait()) {
    // Back in landscape she stands where she stood, also on the next screen, which keeps her as she is.
    const auto pose = std::exchange(_landscapePose, std::nullopt);
    // The saved pose is used up here, and has no effect if its picture is gone.
    if (const auto image = pose ? pose->Display.Lock() : nullptr) {
      image->GetRectTransform()->SetLocalPosition(pose->Position);
      image->GetRectTransform()->SetLocalScale(pose->Scale);
    }
    return;
  }
  if (!_character->IsLoaded()) return;
  const Ref<RawImage>& image = _character->Controller()->CrossFader()->CharaDisplay();
  RectTransform* display = image->GetRectTransform();
  // Saved once for each picture; a second call in portrait would otherwise store the raised pose
  // as the landscape one.
  if (!_landscapePose || _landscapePose->Display != Weak<RawImage>(image)) {
    _landscapePose = Pose{image, display->LocalPosition(), display->LocalScale()};
  }
  // With a reference width of 1080 on a screen of 1080 by 2400, the canvas is 2400 high; a display
  // of 1600 is then scaled by 1.5 and its middle set at 1200.
  const float canvasHeight = _canvasScaler->ReferenceResolution().x * Screen::Size().y / Screen::Size().x;
  // She stands on the panel's foot, so her middle goes half the screen up.
  const float scale = std::max(canvasHeight / display->Height(), 1.f);
  display->SetLocalPosition({0, display->Height() * scale / 2, 0});
  display->SetLocalScale(scale);
}

void CharacterModule::SwipeMove() {
  if (!_loadedCharacter || Input::TouchCount() == 0) return;
  const Touch& touch = Input::Touches()[0];
  const float touchY = ScreenToLocalPoint(*_characterPanel, touch.Position).value_or(Vector2::Zero).y;
  // A new touch sets its own starting point, or the camera would jump by the distance from where
  // the last one ended.
  if (touch.Phase == TouchPhase::Began) _characterSwipeMovePreviousPosY = touchY;
  if (!_holdButton->IsPressed()) return;

  const Vector2 face = ADVTable::CharacterFacePosition.GetValueOrDefault(_loadedCharacter->Character->FirstName);
  // From a camera height of 1 and a face.y of 200 the face lies at 1.2, so in landscape the camera
  // may go from 0.4 to 1.3.
  const float faceHeight = _cameraInitPosY + face.y / FacePixelsPerUnit;
  const float highest = faceHeight + (IsPortrait() ? 0.4f : 0.1f);
  const float lowest = faceHeight - (IsPortrait() ? 0.7f : 0.8f);

  Vector3 position = _live2DCamera->GetTransform()->LocalPosition();
  // The camera moves against the finger, so she follows it: at a size of 1, 128 up lowers the
  // camera by 0.1. Zoomed in, the size is smaller and so is the step.
  const float wanted =
      position.y - _live2DCamera->OrthographicSize() * (touchY - _characterSwipeMovePreviousPosY) / SwipePixels;
  position.y = Clamp(wanted, lowest, highest);
  _live2DCamera->GetTransform()->SetLocalPosition(position);
  // At a limit the starting point stays, so the finger has to come back to it before the camera
  // moves the other way.
  if (position.y == wanted) _characterSwipeMovePreviousPosY = touchY;
}

void CharacterModule::PinchScaleCharacter() {
  if (!_loadedCharacter || !_holdButton->IsPressed() || Input::TouchCount() < 2) return;
  const Touch& first = Input::Touches()[0];
  const Touch& second = Input::Touches()[1];
  // The last distance is rebuilt from the touches' own deltas, so nothing is kept between frames.
  // Fingers that close from 692 to 500 add 192 / 1920 = 0.1 to the size, which zooms out;
  // spreading them zooms in.
  const float before = Distance(first.Position - first.DeltaPosition, second.Position - second.DeltaPosition);
  const float closed = before - Distance(first.Position, second.Position);
  _live2DCamera->SetOrthographicSize(
      Clamp(_live2DCamera->OrthographicSize() + closed / PinchPixels, MinZoomSize, MaxZoomSize));
}

void CharacterModule::ResetCamera() {
  if (!_loadedCharacter) return;
  Tween::LocalMoveY(_live2DCamera, _cameraInitPosY, FadeTime);
  Tween::Field(_live2DCamera, "orthographicSize", _defaultOrthographicSize, FadeTime);
}

}  // namespace Game
