/*
 * Runs the moving parts of the gacha stage: flares, beams and backdrop, the count down, the
 * rank-up burst and the silhouette of the next member. Flares and backdrop units work out their
 * look from base values and a few numbers that can change from frame to frame. The count down and
 * next-member pieces play timelines and pass their skip on to the pieces inside them. A flare has
 * to be initialized before its values show, and the next-member stage takes its own logo material
 * in Awake, before it is coloured.
 */
#include "game/gacha/animation/gacha_stage_pieces.h"

#include <cmath>
#include <numbers>

#include "engine/async/waits.h"
#include "engine/render/image.h"
#include "engine/render/particle_system.h"
#include "engine/render/shader.h"
#include "engine/text/text.h"
#include "game/app/sound/sound_player.h"
#include "game/gacha/animation/gacha_animation_model.h"
#include "game/ui/widgets/graphic_effects.h"
#include "pumice/sound/bgm_player.h"

namespace Game {

REGISTER(GachaFlare, _light, _axisCenter, _elements, _offsets, _hueTinted, _flareScale, _hue, _intensity);
REGISTER(GachaBackgroundUnit, OriginalScale, _renderer);
REGISTER(GachaBackground, _unitBase, _morphPlacements, _indexOffset, _morphOffset, _morphOffsetSpread, _morphRandomSeed,
         _masterScale, _masterColor);
REGISTER(GachaBeamLightUnit, _glow, _core);
REGISTER(GachaBeamLights, _lightSettings, _lights, _masterScale, _minThickness, _maxThickness, _thicknessOffset,
         _waveAnimationSpeed, _waveAnimationTime, _waveAmplitude, _waveFrequency, _usePositionMorph, _useRotationMorph,
         _useWaveAnimation);
REGISTER(GachaCircularFlare, _radius, _interval, _duration, _scaleAnimationCurve, _controllerBase, _flareGlow,
         _flareStreak, _flareShimmer, _flareAnimationDirector, _colors, _intensities, _scales);
REGISTER(GachaAnimationCountDownAnimation, _effect, _flare, _circularFlare, _flareColorAfter, _isRainbow,
         PlayCircularFlare, StopBGM, ChangeFlareColor, PlaySEShutdown);
REGISTER(GachaAnimationRankUpAnimation, _rankUpThunder, _thunderHueShifts, _particle, _particleColors);
REGISTER(GachaAnimationNextMemberAnimation, _canvas, _playableDirector, _rankUpAnimation, _background, _bgColors,
         _bgSprites, _flareGlow, _flareColors, _flareController, _flareAnimationDirector, _charaGradations,
         _shadowGradations, _charaImages, _gradationImage, _shadowImage, _texts, _coloredImages, _textColors,
         _textAnims, _colorChangeTexts, _tapDetector, _tapToNext, _particle, _silhouetteReflection, _rarity4Objects, _logoTexts,
         _logoMaterials, _anniversaryLogo, _logo3d, _distortion, _postEffect, PlayRankUpDistortion);

namespace {

// A silhouette in a rarity's light: its shape in a gradation from the bottom colour to the top one, times a colour that
// an anniversary card's own takes.
const Shader SilhouetteGradation("Gacha/SilhouetteGradation", R"(
  uniform vec4 _TopColor;
  uniform vec4 _BottomColor;
  uniform vec4 _RGBMulColor;
  vec4 Shade() {
    float shape = MainTexture(vUv).a * vColor.a;
    vec3 light = mix(_BottomColor.rgb, _TopColor.rgb, clamp(vUv.y, 0.0, 1.0)) * _RGBMulColor.rgb;
    return vec4(light * shape, shape);
  }
)",
                                 "_TopColor=#000; _BottomColor=#000; _RGBMulColor=#fff");

// The anniversary logo: its letters in the line colour.
const Shader AnniversaryLogo("Gacha/AnniversaryLogo", R"(
  uniform vec4 _LineColor;
  vec4 Shade() {
    vec4 color = Standard();
    return vec4(_LineColor.rgb * color.a, color.a);
  }
)",
                             "_LineColor=#FFFFFF");

// The stage's logo: its letters, with a slanted band of light that crosses the screen every 2.4 seconds.
const Shader LogoShine("Gacha/LogoShine", R"(
  uniform vec4 _ShineColor;
  vec4 Shade() {
    vec4 color = Standard();
    vec2 place = gl_FragCoord.xy / uTargetSize;
    float band = 1.0 - smoothstep(0.0, 0.05, abs(place.x + place.y * 0.3 - (fract(uTime / 2.4) * 1.6 - 0.3)));
    return color + vec4(_ShineColor.rgb, 1.0) * _ShineColor.a * band * color.a;
  }
)",
                       "_ShineColor=#0000");

// The count down's lens: red and blue part along the line from the middle, more towards the edges, which darken.
const Shader LensFringe("Gacha/LensFringe", R"(
  uniform float _Amount;
  vec4 Shade() {
    vec2 fromMiddle = gl_FragCoord.xy / uTargetSize - 0.5;
    vec2 apart = fromMiddle * _Amount * 2.0;
    vec4 color = SharpBackdrop(vec2(0.0));
    float red = SharpBackdrop(apart).r;
    float blue = SharpBackdrop(-apart).b;
    float shade = 1.0 - smoothstep(0.35, 0.75, length(fromMiddle * vec2(1.0, 0.8))) * 0.55;
    return vec4(vec3(red, color.g, blue) * shade, 1.0) * Standard().a;
  }
)",
                        "_Amount=0.01");

}  // namespace

// Records each element's scale and alpha as the base that OnFieldsChanged multiplies. If changes
// were applied to the current values instead, they would build on each other, and a flare scaled
// to 0 could not grow back.
void GachaFlare::Initialize() {
  _ownScales.clear();
  _ownAlphas.clear();
  for (const auto& element : _elements) {
    _ownScales.push_back(element->GetTransform()->LocalScale());
    _ownAlphas.push_back(element->Alpha());
  }
  // Set before the call below, which does nothing until the flare is initialized.
  _isInitialized = true;
  OnFieldsChanged();
}

void GachaFlare::SetHue(float hue) {
  _hue = hue;
  OnFieldsChanged();
}

void GachaFlare::SetScale(float scale) {
  _flareScale = scale;
  OnFieldsChanged();
}

void GachaFlare::SetIntensity(int intensity) {
  _intensity = intensity;
  OnFieldsChanged();
}

void GachaFlare::OnFieldsChanged() {
  // Values set before Initialize stay in their fields and are applied when it runs.
  if (!_isInitialized) return;
  const float brightness = static_cast<float>(_intensity) / IntensityUnit;
  for (size_t index = 0; index < _ownScales.size(); ++index) {
    const Ref<Drawable>& element = _elements[static_cast<int>(index)];
    element->GetTransform()->SetLocalScale(_ownScales[index] * _flareScale);
    // Half an IntensityUnit turns an own alpha of 0.8 into 0.4; twice the unit would give 1.6 and
    // is held at 1.
    element->SetAlpha(std::clamp(_ownAlphas[index] * brightness, 0.0f, 1.0f));
  }
  // Only the hue varies; the fixed saturation and full brightness keep the tinted parts equally
  // pale in every hue.
  for (const auto& tinted : _hueTinted) tinted->SetRgb(Color::FromHsv(_hue, 0.55f, 1));
}

void GachaFlare::Place() {
  if (!_isInitialized) return;
  const Vector3 light = _light->Position();
  const Vector3 center = _axisCenter->Position();
  for (int index = 0; index < _elements.Count(); ++index) {
    // Share 0 sits on the light, 1 on the axis centre, and more goes past it: with the light at x
    // 4 and the centre at 0, a share of 0.5 gives 2 and a share of 2 gives -4. Elements beyond the
    // end of the offsets stay on the light.
    const float share = index < _offsets.Count() ? _offsets[index] : 0;
    _elements[index]->GetTransform()->SetPosition(light + (center - light) * share);
  }
}

// Builds one flare per rarity from the template and spaces them evenly round the ring. A rarity is
// used as an index into the colours, the intensities and, in PlayAsync, the scales, so it must lie
// within all three.
void GachaCircularFlare::Initialize(Array<int> rarities) {
  _rarities = std::move(rarities);
  _controllerBase->SetActive(false);
  const int count = _rarities.Count();
  Array<Ref<Transform>> nodes;
  for (int index = 0; index < count; ++index) {
    const int rarity = _rarities[index];
    const Color color = _colors[rarity];
    // The template is painted before it is copied, so each copy carries its rarity's colour and
    // the active state of the animation below.
    for (const auto& image : {_flareGlow, _flareStreak, _flareShimmer}) image->SetRgb(color);
    _flareAnimationDirector->SetActive(rarity > GachaAnimationConstValues::HighRarityBorder);

    const Ref<GachaFlare> flare = Instantiate(_controllerBase, this);
    flare->Initialize();
    flare->SetHue(HueOf(color));
    // A scale of 0 keeps the flare invisible until PlayAsync grows it.
    flare->SetScale(0);
    flare->SetIntensity(_intensities[rarity]);

    // Gathered before anything is moved, because afterwards the nodes no longer lie below the
    // flare. The search by name stays within this list too, as the copies share their node names.
    const Array<Ref<Transform>> own = flare->GetComponentsInChildren<Transform>(true);
    for (const auto& node : own) node->SetParent(this, /*keepWorldPlacement=*/true);
    nodes.AddRange(own);
    const auto named = [&](std::string_view name) {
      const auto found =
          own.FirstOrDefault([&](const Ref<Transform>& node) { return node->GetGameObject()->Name() == name; });
      // A template without the expected node fails here by name, instead of on the null reference
      // further down.
      if (!found) throw ArgumentError(Format("A flare of the ring has no node named {0}", name));
      return found;
    };
    // The first flare is at the top and the rest follow clockwise: of four, index 1 has angle 0
    // and lies to the right, index 2 at the bottom.
    const double angle = std::numbers::pi / 2 - 2 * std::numbers::pi * index / count;
    const Vector3 place{_radius * static_cast<float>(std::cos(angle)), _radius * static_cast<float>(std::sin(angle)),
                        0};
    // Local positions count from the ring's middle only because the nodes were moved directly
    // under the ring above.
    named(PositionObjectName)->SetLocalPosition(place);
    named(CenterObjectName)->SetLocalPosition(place);
    flare->SetActive(true);
    _flares.Add(flare);
  }
  // Moved to the front one after the other in the order of their names, the nodes of each name end up together.
  for (const auto& node : nodes.OrderBy([](const Ref<Transform>& node) { return node->GetGameObject()->Name(); }))
    node->GetGameObject()->SetAsFirstSibling();
}

Task<> GachaCircularFlare::PlayAsync() {
  for (int index = 0; index < _flares.Count(); ++index) {
    // The field is named by text, so this string and the flare's field have to change together.
    // The tween is not awaited, so neighbours grow at the same time when _duration is longer than
    // _interval.
    Tween::Field(_flares[index], "flareScale", _scales[_rarities[index]], _duration)
        .From(0.0f)
        .SetEase(_scaleAnimationCurve);
    // Waits after the last flare too: without a skip, ten flares at an interval of 0.1 take about
    // one second, whatever their duration.
    co_await _skip.Delay(_interval);
  }
}

void GachaAnimationCountDownAnimation::SetRarityIds(const Array<int>& rarityIds) {
  // With one or two ids no flares are made, so PlayCircularFlare has nothing to grow.
  if (rarityIds.Count() > 2) _circularFlare->Initialize(rarityIds);
}

void GachaAnimationCountDownAnimation::SkipBy(Skip skip) {
  // The ring gets its copy first, since the next line moves the skip away.
  _circularFlare->SkipBy(skip);
  GachaAnimationCommonPlayable::SkipBy(std::move(skip));
}

Task<> GachaAnimationCountDownAnimation::PlayAsync() {
  // Set both ways on each play and before the timeline starts, so the choice of an earlier play
  // does not linger.
  _director->SetTrackMuted(ToRainbowTrackName, !_isRainbow);
  co_await GachaAnimationCommonPlayable::PlayAsync();
}

void GachaAnimationCountDownAnimation::PlayCircularFlare() { _circularFlare->PlayAsync().Forget(); }

void GachaAnimationCountDownAnimation::StopBGM() { SoundPlayer::BGM()->SetVolume(0); }

void GachaAnimationCountDownAnimation::ChangeFlareColor() { _flare->SetRgb(_flareColorAfter); }

void GachaAnimationCountDownAnimation::PlaySEShutdown() { SoundPlayer::Play(OutgameSE::GachaShutdown); }

void GachaAnimationRankUpAnimation::SetRarity(int rarityId) {
  // Read back so that only the hue is replaced and saturation and brightness stay.
  const Vector3 shift = _rankUpThunder->Hsb();
  _rankUpThunder->SetHsb({_thunderHueShifts[rarityId], shift.y, shift.z});
  _particle->StartColor = _particleColors[rarityId];
}

void GachaAnimationRankUpAnimation::SetColor(float targetThunderHue, Color particleColor) {
  const Vector3 shift = _rankUpThunder->Hsb();
  // The target is a hue from 0 to 1, and the shift is in degrees counted back from 240: blue at
  // 2/3 gives 0, green at 1/3 gives 120 and red at 0 gives 240.
  _rankUpThunder->SetHsb({240 - 360 * targetThunderHue, shift.y, shift.z});
  _particle->StartColor = particleColor;
}

Task<> GachaAnimationRankUpAnimation::PlayAsync() {
  SetActive(true);
  _particle->Emit(BurstCount);
  co_await GachaAnimationCommonPlayable::PlayAsync();
}

// Puts the stage back to the look of rarity 3 and holds both its own timeline and the burst's
// ready to play. Hide calls it again after each use.
void GachaAnimationNextMemberAnimation::PreparePlayable() {
  SetRarity(3);
  _playableDirector->SetTime(0);
  _playableDirector->Play();
  _playableDirector->Pause();
  _rankUpAnimation->PreparePlayable();
}

void GachaAnimationNextMemberAnimation::Awake() {
  _flareController->Initialize();
  // A copy of its own, because the anniversary climb writes the card's line colour into it.
  _logo3d->SetMaterial(_logo3d->GetMaterial()->Clone());
}

void GachaAnimationNextMemberAnimation::SetData(int rarityId, Ref<Texture> silhouette, bool isAnniversaryRankUp) {
  SetRarity(rarityId);
  for (const auto& image : _charaImages) {
    image->SetTexture(silhouette);
    // Comes after the texture, whose size it takes.
    image->SetNativeSize();
  }
  _isAnniversaryRankUp = isAnniversaryRankUp;
}

// The look is clamped by the number of background colours alone, so that list must not be empty
// and the others read with it need at least as many entries. With five colours, 7 uses look 4 and
// -1 uses look 0. The switches for the flare animation, the extra objects and the reflection
// compare rarityId itself, not the look.
void GachaAnimationNextMemberAnimation::SetRarity(int rarityId) {
  // A climb may start below the first look that the stage has colours for.
  const int look = std::clamp(rarityId, 0, _bgColors.Count() - 1);
  _currentRarity = rarityId;
  _gradationImage->SetMaterial(_charaGradations[look]);
  _shadowImage->SetMaterial(_shadowGradations[look]);
  _background->SetColor(_bgColors[look]);
  _background->SetSprite(_bgSprites[look]);
  for (const auto& text : _texts) text->SetRgb(_textColors[look]);
  for (const auto& text : _logoTexts) text->SetMaterial(_logoMaterials[look]);
  for (const auto& image : _coloredImages) image->SetRgb(_textColors[look]);
  for (const auto& player : _colorChangeTexts) player->ChangeTextColors(_textColors[look]);
  _flareGlow->SetColor(_flareColors[look]);
  _flareAnimationDirector->SetActive(rarityId == 4);
  for (const auto& object : _rarity4Objects) object->SetActive(rarityId == 4);
  _silhouetteReflection->SetActive(rarityId > 2);
  _flareController->SetHue(HueOf(_flareColors[look]));
}

void GachaAnimationNextMemberAnimation::SkipBy(Skip skip) {
  // Copied to the burst before the next line moves the skip away.
  _rankUpAnimation->SkipBy(skip);
  GachaSkippedPiece::SkipBy(std::move(skip));
}

Task<> GachaAnimationNextMemberAnimation::PlayFirstRarityAsync() {
  // A skip pressed beforehand returns here, before anything is shown or heard.
  if (_skip.IsPressed()) co_return;
  _canvas->SetActive(true);
  _tapDetector->SetEnabled(true);
  _particle->SetActive(true);
  _playableDirector->SetTime(0);
  _playableDirector->Play();
  SoundPlayer::Play(OutgameSE::GachaNextMember);
  for (const auto& player : _textAnims) player->PlayAsync(_skip.Token()).Forget();
  co_await _skip.Delay(1);
  // Drops taps made during the first second, so the wait below answers only to one made from now
  // on, when the prompt shows.
  _tapDetector->Reset();
  _tapToNext->SetActive(true);
  co_await _skip.WaitUntil([this] { return _tapDetector->IsTapped(); });
  _tapToNext->SetActive(false);
}

Task<> GachaAnimationNextMemberAnimation::PlayRarityUpAsync(int newRarityId) {
  if (_skip.IsPressed()) co_return;
  // The stage takes its new look before the burst plays, so the burst already runs over the new
  // colours.
  SetRarity(newRarityId);
  SoundPlayer::Play(OutgameSE::GachaNextMemberUpper);
  _rankUpAnimation->SetRarity(newRarityId);
  co_await _rankUpAnimation->PlayAsync();
}

Task<> GachaAnimationNextMemberAnimation::PlayAnniversaryRarityUpAsync(Ref<GachaAnimationCharacterColorData> colorData) {
  if (_skip.IsPressed()) co_return;
  // Comes first because it assigns the rarity's stock materials and colours, and the card's own
  // are then written over them. In the other order it would wipe them, and the multiplying colour
  // would land in the material of the previous look.
  SetRarity(GachaAnimationConstValues::AnniversaryRarityId);
  _rankUpAnimation->SetRarity(GachaAnimationConstValues::AnniversaryRarityId);
  const Color main = colorData->MainColor();
  _background->SetRgb(main);
  for (const auto& image : {_gradationImage, _shadowImage})
    image->GetMaterial()->SetColor(RGBMulColor, colorData->CharaColor());
  for (const auto& text : _texts) text->SetRgb(main);
  for (const auto& image : _coloredImages) image->SetRgb(main);
  for (const auto& player : _colorChangeTexts) player->ChangeTextColors(main);
  _flareGlow->SetRgb(colorData->FlareColor());
  _flareController->SetHue(HueOf(colorData->FlareColor()));
  // Has to follow the burst's SetRarity above, which sets the same hue and particle colour from
  // the rarity's tables.
  _rankUpAnimation->SetColor(HueOf(main), colorData->ParticleColor());
  _logo3d->GetMaterial()->SetColor(LineColor, main);
  for (const auto& logo : _logoTexts) logo->SetActive(false);
  _anniversaryLogo->SetActive(true);
  SoundPlayer::Play(OutgameSE::GachaNextMemberUpper);
  // Settled keeps a failure or a cancel in its result instead of throwing, so the usual logos
  // return and the distortion ends in either case. Result then passes the failure on to the
  // caller.
  const auto burst = co_await _rankUpAnimation->PlayAsync().Settled();
  for (const auto& logo : _logoTexts) logo->SetActive(true);
  _anniversaryLogo->SetActive(false);
  _distortion->SetActive(false);
  burst.Result();
}

void GachaAnimationNextMemberAnimation::PlayRankUpDistortion() {
  // The distortion shows only while an anniversary climb stands at rarity 3; a call at another
  // rarity switches it off and makes no sound.
  const bool isOn = _isAnniversaryRankUp && _currentRarity == 3;
  _distortion->SetActive(isOn);
  if (isOn) SoundPlayer::Play(OutgameSE::AnniversaryGachaNoise);
}

void GachaAnimationNextMemberAnimation::Hide() {
  _canvas->SetActive(false);
  _tapDetector->SetEnabled(false);
  _tapToNext->SetActive(false);
  _particle->SetActive(false);
  // Rewinds once the canvas is hidden, so the return to rarity 3 is not seen.
  PreparePlayable();
  for (const auto& player : _textAnims) player->SetActive(false);
}

// The background.

void GachaBackgroundUnit::Render(Vector3 position, Vector3 eulerAngles, Vector3 scale) {
  const Ref<Transform> transform = GetTransform();
  // Position and angles are set in world space, but the scale is local and multiplied axis by
  // axis: (2, 2, 1) on an OriginalScale of (0.5, 1, 1) gives (1, 2, 1).
  transform->SetPosition(position);
  transform->SetEulerAngles(eulerAngles);
  transform->SetLocalScale({scale.x * OriginalScale.x, scale.y * OriginalScale.y, scale.z * OriginalScale.z});
}

void GachaBackgroundUnit::SetColor(Color color) {
  // Looked up on first use when the field is empty; a unit without a Drawable is left uncoloured.
  if (!_renderer) _renderer = GetComponent<Drawable>();
  if (_renderer) _renderer->SetColor(color);
}

// Spreads the units from 0 to 1 along a path and shifts them round by the offset, one OffsetUnit
// being a full round. Of five units, index 1 has 0.25; half a round moves it to 0.75, and takes
// index 3 from 0.75 past the end to 0.25. A lone unit starts at 0.
float GachaBackground::IndexFactor(int index, int count, float indexOffset) {
  float factor = count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0;
  const float offset = indexOffset / OffsetUnit;
  const float whole = std::floor(offset);
  const float tolerance =
      std::max(1e-6f * std::max(std::abs(offset), std::abs(whole)), 8 * std::numeric_limits<float>::min());
  // Whole rounds skip the wrap: fmod would turn the last unit's 1 into 0 and throw it from the end
  // of the path back to the start.
  if (std::abs(offset - whole) >= tolerance) factor = std::fmod(factor + offset, 1.0f);
  // fmod keeps the sign, so 0.25 shifted back by half a round gives -0.25, which becomes 0.75.
  return factor < 0 ? factor + 1 : factor;
}

// Gives the first path of a pair and how far to go towards the second. With three placements a
// share of 0.75 makes position 1.5, so pair 1 and morph 0.5. A full OffsetUnit wraps to share 0,
// back on the first path.
std::pair<int, float> GachaBackground::MorphPosition(float morphOffset, float spread, int placementCount) {
  float share = std::fmod(morphOffset / OffsetUnit + spread / OffsetUnit, 1.0f);
  if (share < 0) share += 1;
  const float position = share * static_cast<float>(placementCount - 1);
  // Its pair is this path and the next, so the last path is reached as the end of the pair before it.
  const int pair = std::clamp(FloorToInt(position), 0, std::max(0, placementCount - 2));
  return {pair, std::clamp(position - static_cast<float>(pair), 0.0f, 1.0f)};
}

void GachaBackground::Awake() {
  // The units are the template's siblings; the template itself is left out, so it is neither
  // placed nor coloured here.
  for (const auto& child : _unitBase->GetGameObject()->Parent()->Children()) {
    if (child == _unitBase->GetGameObject()) continue;
    if (const auto unit = child->GetComponent<GachaBackgroundUnit>()) _units.Add(unit);
  }
}

void GachaBackground::LateUpdate() {
  // A pair of placements is read below, so fewer than two leave nothing to mix.
  if (_units.Count() < 2 || _morphPlacements.Count() < 2) return;
  // Seeded anew each frame, so a unit draws the same spread every time and does not jitter. Values
  // are drawn in the order of the units, so a unit that drops out shifts those of the units after
  // it. The casts keep a negative seed within 32 bits: -1 becomes 4294967295.
  RandomSource chance(static_cast<std::uint64_t>(static_cast<std::uint32_t>(_morphRandomSeed)));
  const auto along = [](const PlacementInfo& placement, float factor) {
    const Ref<Transform> first = placement.FirstTrans->GetTransform();
    const Ref<Transform> last = placement.LastTrans->GetTransform();
    return std::array<Vector3, 3>{Lerp(first->Position(), last->Position(), factor),
                                  Lerp(first->EulerAngles(), last->EulerAngles(), factor),
                                  Lerp(first->LocalScale(), last->LocalScale(), factor)};
  };
  for (int index = 0; index < _units.Count(); ++index) {
    const Ref<GachaBackgroundUnit>& unit = _units[index];
    if (!unit || unit->IsDestroyed()) continue;
    const float factor = IndexFactor(index, _units.Count(), _indexOffset);
    const auto [pair, morph] =
        MorphPosition(_morphOffset, chance.Value() * _morphOffsetSpread, _morphPlacements.Count());
    // Both paths are sampled at the same factor, and morph then mixes the two samples: first along
    // the paths, then across them.
    const auto from = along(_morphPlacements[pair], factor);
    const auto to = along(_morphPlacements[pair + 1], factor);
    const Vector3 scale = Lerp(from[2], to[2], morph);
    unit->Render(Lerp(from[0], to[0], morph), Lerp(from[1], to[1], morph),
                 {scale.x * _masterScale.x / OffsetUnit, scale.y * _masterScale.y / OffsetUnit,
                  scale.z * _masterScale.z / OffsetUnit});
    unit->SetColor(_masterColor);
  }
}

// The beams.

void GachaBeamLightUnit::Render(Vector3 masterScale, float thickness, const GachaBeamLightSetting& setting) {
  // Thickness acts on x alone; y and z follow the master scale.
  GetTransform()->SetLocalScale(
      {masterScale.x / ScaleUnit * thickness / ThicknessUnit, masterScale.y / ScaleUnit, masterScale.z / ScaleUnit});
  _glow->SetColor(setting.GlowColor());
  _core->SetColor(setting.CoreColor());
}

// Adds the offset to a sine along the row, or to a flat 100 without the wave, and holds the sum
// between the limits. With amplitude 50, frequency 1 and time 0, a share of 0.25 is at the crest,
// 50; an offset of 60 makes 110, which a maximum of 100 cuts to 100.
float GachaBeamLights::Thickness(float share, bool useWave, float waveTime, float speed, float amplitude,
                                 float frequency, float offset, float minThickness, float maxThickness) {
  const float wave =
      useWave ? amplitude * std::sin(waveTime * speed + share * frequency * 2 * std::numbers::pi_v<float>) : 100;
  const float thickness = wave + offset;
  if (thickness < minThickness) return minThickness;
  return thickness > maxThickness ? maxThickness : thickness;
}

void GachaBeamLights::LateUpdate() {
  if (_lights.Count() < 2) return;
  const Ref<Transform> first = _lights.First()->GetTransform();
  const Ref<Transform> last = _lights.Last()->GetTransform();
  // The outer beams are read once, before the loop, as the ends between which the others are laid.
  const Vector3 firstAngles = first->LocalEulerAngles(), lastAngles = last->LocalEulerAngles();
  const Vector3 firstPosition = first->LocalPosition(), lastPosition = last->LocalPosition();
  const int count = _lights.Count();
  for (int index = 0; index < count; ++index) {
    // The check for two beams keeps the divisor at 1 or more; of five beams, index 1 has a share
    // of 0.25.
    const float share = static_cast<float>(index) / static_cast<float>(count - 1);
    // The settings are read with the same index, so there must be one for each beam.
    _lights[index]->Render(_masterScale,
                           Thickness(share, _useWaveAnimation, _waveAnimationTime, _waveAnimationSpeed, _waveAmplitude,
                                     _waveFrequency, _thicknessOffset, _minThickness, _maxThickness),
                           _lightSettings[index]);
    // The outer beams get their colours and thickness but keep their places, since the others are
    // measured from them.
    if (index == 0 || index == count - 1) continue;
    const Ref<Transform> light = _lights[index]->GetTransform();
    // The shorter way round: angles read back between 0 and 360, and −50 is 310.
    if (_useRotationMorph) {
      light->SetLocalEulerAngles({LerpAngle(firstAngles.x, lastAngles.x, share),
                                  LerpAngle(firstAngles.y, lastAngles.y, share),
                                  LerpAngle(firstAngles.z, lastAngles.z, share)});
    }
    if (_usePositionMorph) light->SetLocalPosition(Lerp(firstPosition, lastPosition, share));
  }
}

}  // namespace Game
