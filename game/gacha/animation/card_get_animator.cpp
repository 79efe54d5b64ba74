/*
 * Plays the reveal of a drawn card. The animator picks a reveal by the card's rarity id, gives it
 * the model, then waits while it plays; SetData must come before PlayAsync, which reads the model
 * throughout. A reveal fills in the name plate, places the figure, runs its timeline from the
 * start, and waits for taps before it fades to black and hides itself.
 */
#include "game/gacha/animation/card_get_animator.h"

#include <algorithm>

#include "engine/async/waits.h"
#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "game/app/sound/sound_player.h"
#include "game/gacha/animation/gacha_animation_model.h"
#include "game/gacha/gacha_animation_name_view.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_master.h"

namespace Game {

REGISTER(GachaAnimationCardAnimation, _rectTrans, _tapDetector, _director, _nameView, _charaImages, _texts, _foreground,
         _tapToNext, ShowNewIcon, PlaySEName);
REGISTER(CardGetAnimator, _cardAnimations);

// The width left after fixed margins of 375 is shared among the letters. A width of 1375 and 10
// letters give 1000 / 10 / 1.25 = 80; 5 letters would give 160 and are held to 110. An empty name
// counts as one letter, which avoids a division by zero.
float GachaAnimationCardAnimation::NameFontSize(float width, int nameLength) {
  const float size = (width - 260 - 115) / static_cast<float>(std::max(nameLength, 1)) / 1.25f;
  return std::clamp(size, MinFontSize, MaxFontSize);
}

std::optional<OutgameSE> GachaAnimationCardAnimation::CardGetSound(int rarityId) {
  if (rarityId == 2) return OutgameSE::GachaCardGet2;
  if (rarityId == 3) return OutgameSE::GachaCardGet3;
  return std::nullopt;
}

void GachaAnimationCardAnimation::SetData(Ref<GachaAnimationModel> model) {
  for (const auto& image : _charaImages) {
    image->SetTexture(model->CharaTexture);
    if (model->RarityId <= 2) image->SetNativeSize();
  }
  for (const auto& text : _texts) text->SetText(model->CharacterName);
  _model = std::move(model);
}

Task<> GachaAnimationCardAnimation::PlayAsync() {
  _tapToNext->SetActive(false);
  _foreground->SetAlpha(0);
  SetActive(true);

  const std::string& fullName = _model->Card->Master()->Character()->FullName;
  _nameView->Render(_model->Card, NameFontSize(_rectTrans->Width(), Utf16Length(fullName)));
  if (const auto sound = CardGetSound(_model->RarityId)) SoundPlayer::Play(*sound);

  co_await NextFrame();
  if (_model->RarityId >= 3) {
    for (const auto& image : _charaImages) _model->Card->AdjustCardIllustFullScreenPosition(*image->GetRectTransform());
  } else {
    StandClearOfName();
  }
  _director->SetTime(0);
  _director->Play();

  co_await WhenAny(Delay(WaitSecond), _tapDetector->WaitTapped());
  _tapToNext->SetActive(true);
  // The detector keeps a tap until it is reset, so without this the tap that ended the first wait
  // would also close the reveal.
  _tapDetector->Reset();
  co_await _tapDetector->WaitTapped();

  co_await Tween::Tint(_foreground, Color::Black, FadeOutSecond);
  _director->Stop();
  SetActive(false);
}

void GachaAnimationCardAnimation::StandClearOfName() {
  // A figure stands in the middle of her picture, her body and hair within about a sixth of its width either side.
  constexpr float FigureHalfShare = 0.17f;
  constexpr float Gap = 24;
  const RectTransform& plate = *_nameView->GetRectTransform();
  const RectTransform& area = *_nameView->GetGameObject()->Parent()->GetRectTransform();
  // In the reveal's own space, whose origin is its middle.
  const float plateRight =
      _rectTrans->InverseTransformPoint(area.WorldCorners()[0]).x + plate.Margin().Left + _nameView->PlateReach();
  for (const auto& image : _charaImages) {
    RectTransform& figure = *image->GetRectTransform();
    // With the plate's right edge at -100 and a picture 1000 wide, the step is -100 + 24 + 170 =
    // 94 to the right; with the edge at -300 it would be negative, so the figure stays in the
    // middle.
    const float step = std::max(plateRight + Gap + FigureHalfShare * figure.Width(), 0.0f);
    // Never so far that she leaves the screen.
    figure.SetAnchoredPosition(
        {std::min(step, (_rectTrans->Width() - figure.Width()) / 2 + FigureHalfShare * figure.Width()),
         figure.AnchoredPosition().y});
  }
}

// The two marks are independent: a card that is both new and picked up gets both, and the new one
// alone brings a sound.
void GachaAnimationCardAnimation::ShowNewIcon() {
  if (_model->IsNew()) {
    _nameView->ShowNewIcon();
    SoundPlayer::Play(OutgameSE::GachaNew);
  }
  if (_model->IsPickup()) _nameView->ShowPickupImage();
}

void GachaAnimationCardAnimation::PlaySEName() { SoundPlayer::Play(OutgameSE::GachaCharacterName); }

Task<> CardGetAnimator::PlayAsync(Ref<GachaAnimationModel> model) {
  if (model->RarityId < 0 || model->RarityId >= _cardAnimations.Count())
    throw ArgumentError(Format("No reveal for rarity {0}", model->RarityId));
  const Ref<GachaAnimationCardAnimation> reveal = _cardAnimations[model->RarityId];
  reveal->SetData(model);
  co_await reveal->PlayAsync();
}

}  // namespace Game
