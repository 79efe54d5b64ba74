#include "game/gacha/animation/gacha_stage_pieces.h"

#include <cmath>
#include <numbers>

#include "engine/async/waits.h"
#include "engine/render/particle_system.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "game/app/sound/sound_player.h"
#include "game/gacha/animation/gacha_animation_model.h"
#include "game/ui/widgets/graphic_effects.h"
#include "pumice/sound/bgm_player.h"

namespace Game {

REGISTER(GachaFlare, _tinted, _glint);
REGISTER(GachaCircularFlare, _radius, _interval, _duration, _flareBase, _colors, _scales);
REGISTER(GachaAnimationCountDownAnimation, _effect, _flare, _circularFlare, _flareColorAfter, _isRainbow,
         PlayCircularFlare, StopBGM, ChangeFlareColor, PlaySEShutdown);
REGISTER(GachaAnimationRankUpAnimation, _rankUpThunder, _thunderHueShifts, _particle, _particleColors);
REGISTER(GachaAnimationNextMemberAnimation, _canvas, _playableDirector, _rankUpAnimation, _background, _bgColors,
         _flareGlow, _flareColors, _charaImages, _texts, _coloredImages, _textColors, _textAnims, _tapDetector,
         _particle, _silhouetteReflection, _rarity4Objects, _logoTexts, _anniversaryLogo, _distortion, _postEffect,
         PlayRankUpDistortion);

namespace {

void SetRgb(Drawable& drawable, Color color) { drawable.SetColor(color.WithAlpha(drawable.Alpha())); }

}  // namespace

void GachaFlare::Render(Color color, bool isHigh) {
  for (const auto& tinted : _tinted) tinted->SetColor(color.WithAlpha(tinted->Alpha()));
  _glint->SetActive(isHigh);
}

void GachaCircularFlare::Initialize(Array<int> rarities) {
  _rarities = std::move(rarities);
  _flareBase->SetActive(false);
  const int count = _rarities.Count();
  for (int index = 0; index < count; ++index) {
    const int rarity = std::clamp(_rarities[index], 0, _colors.Count() - 1);
    const Ref<GachaFlare> flare = Instantiate(_flareBase, this);
    flare->Render(_colors[rarity], rarity > GachaAnimationConstValues::HighRarityBorder);
    const double angle = std::numbers::pi / 2 - 2 * std::numbers::pi * index / count;
    flare->GetRectTransform()->SetAnchoredPosition(
        {_radius * static_cast<float>(std::cos(angle)), _radius * static_cast<float>(std::sin(angle))});
    flare->GetTransform()->SetLocalScale(Vector3{0, 0, 1});
    flare->SetActive(true);
    _flares.Add(flare);
  }
}

Task<> GachaCircularFlare::PlayAsync(CancellationToken token) {
  for (int index = 0; index < _flares.Count(); ++index) {
    const int rarity = std::clamp(_rarities[index], 0, _scales.Count() - 1);
    Tween::Scale(_flares[index], _scales[rarity], _duration).From(0.0f).SetEase(Ease::OutBack);
    co_await Quietly(Delay(_interval, token), token);
  }
}

void GachaAnimationCountDownAnimation::SetRarityIds(const Array<int>& rarityIds) {
  if (rarityIds.Count() > 2) _circularFlare->Initialize(rarityIds);
}

Task<> GachaAnimationCountDownAnimation::PlayAsync(CancellationToken token) {
  _director->SetTrackMuted(ToRainbowTrackName, !_isRainbow);
  co_await GachaAnimationCommonPlayable::PlayAsync(token);
}

void GachaAnimationCountDownAnimation::PlayCircularFlare() { _circularFlare->PlayAsync({}).Forget(); }

void GachaAnimationCountDownAnimation::StopBGM() { SoundPlayer::BGM()->SetVolume(0); }

void GachaAnimationCountDownAnimation::ChangeFlareColor() { SetRgb(*_flare, _flareColorAfter); }

void GachaAnimationCountDownAnimation::PlaySEShutdown() { SoundPlayer::Play(OutgameSE::GachaShutdown); }

void GachaAnimationRankUpAnimation::SetRarity(int rarityId) {
  const Vector3 shift = _rankUpThunder->Hsb();
  _rankUpThunder->SetHsb({_thunderHueShifts[rarityId], shift.y, shift.z});
  _particle->StartColor = _particleColors[rarityId];
}

void GachaAnimationRankUpAnimation::SetColor(float targetThunderHue, Color particleColor) {
  const Vector3 shift = _rankUpThunder->Hsb();
  _rankUpThunder->SetHsb({240 - 360 * targetThunderHue, shift.y, shift.z});
  _particle->StartColor = particleColor;
}

Task<> GachaAnimationRankUpAnimation::PlayAsync(CancellationToken token) {
  SetActive(true);
  _particle->Emit(BurstCount);
  co_await GachaAnimationCommonPlayable::PlayAsync(token);
}

void GachaAnimationNextMemberAnimation::PreparePlayable() {
  SetRarity(3);
  _playableDirector->SetTime(0);
  _playableDirector->Play();
  _playableDirector->Pause();
  _rankUpAnimation->PreparePlayable();
}

void GachaAnimationNextMemberAnimation::SetData(int rarityId, Ref<Texture> silhouette, bool isAnniversaryRankUp) {
  SetRarity(rarityId);
  for (const auto& image : _charaImages) {
    image->SetTexture(silhouette);
    image->SetNativeSize();
  }
  _isAnniversaryRankUp = isAnniversaryRankUp;
}

void GachaAnimationNextMemberAnimation::SetRarity(int rarityId) {
  // A climb may start below the first look that the stage has colours for.
  const int look = std::clamp(rarityId, 0, _bgColors.Count() - 1);
  _currentRarity = rarityId;
  _background->SetColor(_bgColors[look]);
  for (const auto& text : _texts) SetRgb(*text, _textColors[look]);
  for (const auto& image : _coloredImages) SetRgb(*image, _textColors[look]);
  for (const auto& player : _textAnims) player->ChangeTextColors(_textColors[look]);
  _flareGlow->SetColor(_flareColors[look]);
  for (const auto& object : _rarity4Objects) object->SetActive(rarityId == 4);
  _silhouetteReflection->SetActive(rarityId > 2);
}

Task<> GachaAnimationNextMemberAnimation::PlayFirstRarityAsync(CancellationToken token) {
  if (token.IsCancellationRequested()) co_return;
  _canvas->SetActive(true);
  _tapDetector->SetEnabled(true);
  _particle->SetActive(true);
  _playableDirector->SetTime(0);
  _playableDirector->Play();
  SoundPlayer::Play(OutgameSE::GachaNextMember);
  for (const auto& player : _textAnims) player->PlayAsync(token).Forget();
  co_await Quietly(Delay(1, token), token);
  _tapDetector->Reset();
  co_await Quietly(_tapDetector->WaitTapped(token), token);
}

Task<> GachaAnimationNextMemberAnimation::PlayRarityUpAsync(int newRarityId, CancellationToken token) {
  if (token.IsCancellationRequested()) co_return;
  SetRarity(newRarityId);
  SoundPlayer::Play(OutgameSE::GachaNextMemberUpper);
  _rankUpAnimation->SetRarity(newRarityId);
  co_await _rankUpAnimation->PlayAsync(token);
}

Task<> GachaAnimationNextMemberAnimation::PlayAnniversaryRarityUpAsync(Ref<GachaAnimationCharacterColorData> colorData,
                                                                        CancellationToken token) {
  if (token.IsCancellationRequested()) co_return;
  SetRarity(GachaAnimationConstValues::AnniversaryRarityId);
  _rankUpAnimation->SetRarity(GachaAnimationConstValues::AnniversaryRarityId);
  const Color main = colorData->MainColor();
  SetRgb(*_background, main);
  const auto silhouetteColors = _charaImages.Select([](const Ref<RawImage>& image) { return image->GetColor(); });
  for (const auto& image : _charaImages) image->SetColor(colorData->CharaColor().WithAlpha(image->Alpha()));
  for (const auto& text : _texts) SetRgb(*text, main);
  for (const auto& image : _coloredImages) SetRgb(*image, main);
  for (const auto& player : _textAnims) player->ChangeTextColors(main);
  _flareGlow->SetColor(colorData->FlareColor().WithAlpha(_flareGlow->Alpha()));
  _rankUpAnimation->SetColor(HueOf(main), colorData->ParticleColor());
  for (const auto& logo : _logoTexts) logo->SetActive(false);
  _anniversaryLogo->SetActive(true);
  SoundPlayer::Play(OutgameSE::GachaNextMemberUpper);
  const auto burst = co_await _rankUpAnimation->PlayAsync(token).Settled();
  for (const auto& logo : _logoTexts) logo->SetActive(true);
  _anniversaryLogo->SetActive(false);
  _distortion->SetActive(false);
  for (int index = 0; index < _charaImages.Count(); ++index) _charaImages[index]->SetColor(silhouetteColors[index]);
  burst.Result();
}

void GachaAnimationNextMemberAnimation::PlayRankUpDistortion() {
  const bool isOn = _isAnniversaryRankUp && _currentRarity == 3;
  _distortion->SetActive(isOn);
  if (isOn) SoundPlayer::Play(OutgameSE::AnniversaryGachaNoise);
}

void GachaAnimationNextMemberAnimation::Hide() {
  _canvas->SetActive(false);
  _tapDetector->SetEnabled(false);
  _particle->SetActive(false);
  PreparePlayable();
  for (const auto& player : _textAnims) player->SetActive(false);
}

}  // namespace Game
