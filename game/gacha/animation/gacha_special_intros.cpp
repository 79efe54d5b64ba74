/*
 * Plays the longer card intros as async sequences around timelines. SetData fills an intro with
 * the card's pictures, colours, message and voice, and PlayAsync then shows it and drives its
 * timelines. In the navigation and silhouette intros a signal starts the voice, the typed message
 * and the closing fade, and the _fadeOuted flag tells the waiting PlayAsync that these are over.
 * PreparePlayable leaves a timeline held at its start, ready for the next play. The shaders here
 * colour the record and the character's pictures.
 */
#include "game/gacha/animation/gacha_special_intros.h"

#include "engine/async/waits.h"
#include "engine/core/format.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/shader.h"
#include "engine/text/text.h"
#include "game/app/settings/option.h"
#include "game/app/sound/sound_player.h"
#include "game/gacha/animation/gacha_animation_model.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/date_time_helper.h"
#include "pumice/sound/bgm_player.h"

namespace Game {

REGISTER(GachaAnimationWhoAreYouAnimation, _postEffect, _playableDirector, _root);
REGISTER(GachaAnimationTimelinePlayer, _director, _disableOnStop);
REGISTER(GachaAnimationAnniversaryFlavorText, _flavors, _charDuration);

namespace {

// Makes the copy visible again first, since the owner's OnDisable switches it off. The object is
// already active during the delay; only the typing waits for it.
Task<> TypeCopyAsync(Ref<Text> copy, Ref<KineticTypo::KineticTypoAnimationBase> typing, float delay,
                     float charDuration) {
  copy->SetAlpha(1);
  copy->SetActive(true);
  typing->SetDurationText(charDuration);
  co_await Delay(delay);
  co_await typing->PlayAsync({});
}

}  // namespace

void GachaAnimationAnniversaryFlavorText::FlavorText::Init(const std::string& text) {
  Flavor->SetText(text);
  TextAnimation->SetTotalDuration(GachaAnimationFlavorText::TotalDuration);
}

Task<> GachaAnimationAnniversaryFlavorText::FlavorText::PlayAsync(float charDuration) const {
  return TypeCopyAsync(Flavor, TextAnimation, Delay, charDuration);
}
REGISTER(GachaAnimationDigitalClock, _texts, _animationOffset);
REGISTER(GachaAnimationNavigationClockAnimation, _logoAnimation, _clockAnimation, _silhouetteAnimation, _flares,
         _flavor, _fadeOut, _charaColorImages, _charaImages, _coloredParticle, PlayVoiceForSignal, PlayClockTick);
REGISTER(GachaAnimationAnniversarySilhouette, _director, _root, _flavor, _fadeOut, _slideInCharaImage0,
         _slideInCharaImage1, _charaImages, _coloredImages, _coloredTexts, _coloredParticle, _coloredFlares, _djSymbol,
         _djSymbolCircles, PlayVoiceForSignal);

namespace {

// Must match the uniform's name in the shader below, as SetColor finds the value by this text.
constexpr char LineColorProperty[] = "_LineColor";

// A record seen from above, measured from its middle in halves of its size: the rim, the grooves, the label's rings,
// the spindle and one cue line from the label to the rim, all in the line colour.
const Shader DjSymbol("Gacha/DjSymbol", R"(
  uniform vec4 _LineColor;
  float Line(float distance, float halfWidth, float pixel) {
    return 1.0 - smoothstep(halfWidth - pixel, halfWidth + pixel, abs(distance));
  }
  vec4 Shade() {
    vec2 point = vParameters.x > 0.0 ? vUv1 / vParameters.xy : vUv * 2.0 - 1.0;
    float radius = length(point);
    float pixel = max(fwidth(radius), 1e-4);
    float grooves = radius > 0.44 && radius < 0.9 ? Line(fract(radius * 30.0) - 0.5, 0.06, pixel * 30.0) * 0.25 : 0.0;
    float lines = max(max(Line(radius - 0.96, 0.012, pixel), Line(radius - 0.92, 0.004, pixel)), grooves);
    lines = max(lines, max(Line(radius - 0.38, 0.01, pixel), Line(radius - 0.31, 0.004, pixel)));
    lines = max(lines, 1.0 - smoothstep(0.035 - pixel, 0.035 + pixel, radius));
    lines = max(lines, point.y > 0.38 && point.y < 0.96 ? Line(point.x, 0.006, pixel) : 0.0);
    return vec4(_LineColor.rgb, 1.0) * _LineColor.a * lines * Standard();
  }
)",
                      "_LineColor=#FFFFFF");

constexpr char RGBMulColorProperty[] = "_RGBMulColor";
constexpr char WhiteColorProperty[] = "_WhiteColor";
constexpr char BlackColorProperty[] = "_BlackColor";

// Her cut-out picture in her colour: every channel of the picture times the colour.
const Shader CharaTint("Gacha/CharaTint", R"(
  uniform vec4 _RGBMulColor;
  vec4 Shade() {
    vec4 color = Standard();
    return vec4(color.rgb * _RGBMulColor.rgb, color.a);
  }
)",
                       "_RGBMulColor=#FFFFFF");

// A picture of hers redrawn between two colours of her own: its darks in the black colour, its lights in the white.
const Shader CharaGradation("Gacha/CharaGradation", R"(
  uniform vec4 _WhiteColor;
  uniform vec4 _BlackColor;
  vec4 Shade() {
    vec4 color = Standard();
    float light = color.a > 0.0 ? dot(color.rgb / color.a, vec3(0.299, 0.587, 0.114)) : 0.0;
    return vec4(mix(_BlackColor.rgb, _WhiteColor.rgb, clamp(light, 0.0, 1.0)) * color.a, color.a);
  }
)",
                            "_WhiteColor=#FFFFFF; _BlackColor=#000000");

/// The flare colour of a character whose colour cannot be read.
constexpr Color FallbackCharacterColor{1, 0.92156863f, 0.015686275f, 1};

// Changes only red, green and blue: a system that starts at alpha 0.4 keeps 0.4 in the new colour.
void SetStartRgb(ParticleSystem& particles, Color color) {
  particles.StartColor = color.WithAlpha(particles.StartColor.a);
}
float MusicVolume() { return Option::Current()->Volumes[0]; }

}  // namespace

// Play followed at once by Pause leaves the timeline started but held at time 0, instead of merely
// stopped.
void GachaAnimationWhoAreYouAnimation::PreparePlayable() {
  _playableDirector->SetTime(0);
  _playableDirector->Play();
  _playableDirector->Pause();
}

// Runs the timeline once from its start. The root is hidden before PreparePlayable rewinds, so the
// first frame does not flash up again after the end.
Task<> GachaAnimationWhoAreYouAnimation::PlayAsync() {
  _root->SetActive(true);
  _playableDirector->SetTime(0);
  SoundPlayer::Play(OutgameSE::AnniversaryGacha1);
  co_await _playableDirector->PlayAsync();
  _root->SetActive(false);
  PreparePlayable();
}

Task<> GachaAnimationTimelinePlayer::PlayAsync() {
  if (_disableOnStop) SetActive(true);
  _director->SetTime(0);
  co_await _director->PlayAsync();
  if (_disableOnStop) SetActive(false);
}

// Stops before it rewinds, so the next play begins at 0. With _disableOnStop the object is hidden
// too, as it is after a finished PlayAsync.
void GachaAnimationTimelinePlayer::Reset() {
  _director->Stop();
  _director->SetTime(0);
  if (_disableOnStop) SetActive(false);
}

void GachaAnimationAnniversaryFlavorText::SetFlavorText(std::string flavorText) {
  for (auto& copy : _flavors) copy.Init(flavorText);
}

// Ends when the last copy is typed: with delays of 0 and 0.2, the second copy trails the first by
// 0.2 seconds and decides the end.
Task<> GachaAnimationAnniversaryFlavorText::PlayAsync() {
  co_await WhenAll(_flavors.Select([&](const FlavorText& copy) { return copy.PlayAsync(_charDuration); }));
}

void GachaAnimationAnniversaryFlavorText::OnDisable() {
  for (const auto& copy : _flavors) copy.Disable();
}

// The offset is in seconds, so 3600 shows a time one hour ahead. Numbers are padded to a fixed
// width: hour 9 reads 09, and the text keeps its length from frame to frame.
void GachaAnimationDigitalClock::Update() {
  const DateTime now = DateTimeHelper::Now().AddSeconds(_animationOffset);
  for (const auto& text : _texts) {
    // A hidden text is skipped and takes the current time at the first update after it is switched
    // on.
    if (!text->IsActiveSelf()) continue;
    text->SetText(Format("{0:D4}:{1:D2}:{2:D2}:{3:D2}:{4:D2}:{5:D2}", now.Year(), now.Month(), now.Day(), now.Hour(),
                         now.Minute(), now.Second()));
  }
}

void GachaAnimationNavigationClockAnimation::Start() {
  for (const auto& player : {_logoAnimation, _clockAnimation, _silhouetteAnimation}) player->Reset();
}

// Voice and ticking run in tasks that nothing awaits, so they have to be stopped here when the
// intro is switched off.
void GachaAnimationNavigationClockAnimation::OnDisable() {
  _voicePlayer.Stop();
  if (_clockTickCancellationTokenSource) _clockTickCancellationTokenSource->Cancel();
}

// Must run before PlayAsync: it stores the cue sheet that PlayVoiceAsync speaks from and fills in
// the message. A colour code that cannot be parsed gives the fixed yellow instead.
void GachaAnimationNavigationClockAnimation::SetData(Ref<GachaAnimationModel> model) {
  const Color color = ParseHtmlColor(model->Card->Master()->Character()->ColorCode).value_or(FallbackCharacterColor);
  for (const auto& flare : _flares) flare->SetRgb(color);
  for (const auto& image : _charaColorImages) image->SetRgb(color);
  for (const auto& image : _charaImages) image->SetTexture(model->CharaTransparent);
  for (const auto& particles : _coloredParticle) SetStartRgb(*particles, color);
  _voiceAcb = model->Acb;
  SetFlavorText(model->Card->Master()->GachaMessage);
}

void GachaAnimationNavigationClockAnimation::SetFlavorText(std::string flavorText) {
  _flavor->SetFlavorText(std::move(flavorText));
}

// Logo and clock run one after the other while the music is faded to 0; it returns for the
// silhouette. The flag is cleared before anything plays, so an end left over from the last run
// cannot finish this one.
Task<> GachaAnimationNavigationClockAnimation::PlayAsync() {
  _fadeOuted = false;
  SetActive(true);
  StartVolumeFadeAsync(SoundPlayer::BGM(), MusicVolume(), 0, 1).Forget();
  co_await _logoAnimation->PlayAsync();
  co_await _clockAnimation->PlayAsync();
  StartVolumeFadeAsync(SoundPlayer::BGM(), 0, MusicVolume(), 0.5f).Forget();
  // Not awaited, because the end of this timeline does not end the intro: the wait below does,
  // once PlayVoiceAsync has set the flag. PlayVoiceForSignal therefore has to be called during the
  // play, or the wait goes on.
  _silhouetteAnimation->PlayAsync().Forget();
  co_await WaitUntil([this] { return _fadeOuted; });
  _silhouetteAnimation->Reset();
  _fadeOut->SetActive(false);
  SetActive(false);
}

void GachaAnimationNavigationClockAnimation::PlayVoiceForSignal() { PlayVoiceAsync().Forget(); }

Task<> GachaAnimationNavigationClockAnimation::PlayVoiceAsync() {
  // The typing task is held and awaited after the voice, so the fade does not begin before both
  // are done.
  const Task<> typing = _flavor->PlayAsync();
  SoundPlayer::Play(OutgameSE::GachaMessageFadein);
  co_await SpeakAsync(_voicePlayer, _voiceAcb);
  co_await typing;
  if (_clockTickCancellationTokenSource) _clockTickCancellationTokenSource->Cancel();
  _fadeOut->SetActive(true);
  co_await _fadeOut->PlayAsync();
  // Set last, because it releases PlayAsync, which then hides the whole intro at once.
  _fadeOuted = true;
}

// Restarts the ticking. The old source is cancelled before emplace replaces it; otherwise its loop
// would keep ticking beside the new one.
void GachaAnimationNavigationClockAnimation::PlayClockTick() {
  if (_clockTickCancellationTokenSource) _clockTickCancellationTokenSource->Cancel();
  _clockTickCancellationTokenSource.emplace();
  TickAsync(_clockTickCancellationTokenSource->Token()).Forget();
}

// Ticks right first, then left, one second apart. The token is tested again after each wait, so a
// cancel during that second ends the loop without another sound.
Task<> GachaAnimationNavigationClockAnimation::TickAsync(CancellationToken token) {
  for (bool isRight = true; !token.IsCancellationRequested(); isRight = !isRight) {
    SoundPlayer::Play(isRight ? OutgameSE::GachaNVcard_clock_R : OutgameSE::GachaNVcard_clock_L);
    co_await Quietly(Delay(1, token), token);
  }
}

// Needs the materials that Awake makes, since SetColor writes into them, and a model that has
// AnniversaryColorData, which is dereferenced.
void GachaAnimationAnniversarySilhouette::SetData(Ref<GachaAnimationModel> model) {
  _voiceAcb = model->Acb;
  SetFlavorText(model->Card->Master()->GachaMessage);
  // Her cut-out picture, in her colour; her pictures slide in beside it, the second one square.
  for (const auto& image : _charaImages) image->SetTexture(model->CharaTransparent);
  _slideInCharaImage0->SetTexture(model->AnnivCharaTexture0);
  _slideInCharaImage1->SetTexture(model->AnnivCharaTexture1);
  RectTransform* const square = _slideInCharaImage1->GetRectTransform();
  // The width delta stays as it is and the height delta takes the laid-out width: a picture laid
  // out 400 wide gets 400.
  square->SetSizeDelta({square->SizeDelta().x, square->GetRect().width});
  SetColor(*model->AnniversaryColorData);
}

void GachaAnimationAnniversarySilhouette::Awake() {
  // Cloned so that SetColor colours this record alone and not other images that share the
  // material.
  _djSymbol->SetMaterial(_djSymbol->GetMaterial()->Clone());
  // Each picture gets a material of its own, which its colours then set.
  for (const auto& image : _charaImages) image->SetMaterial(New<Material>(CharaTint.Name()));
  for (const auto& image : {_slideInCharaImage0, _slideInCharaImage1}) image->SetMaterial(New<Material>(CharaGradation.Name()));
}

// Texts take only red, green and blue and keep their own alpha, and so do the particles; circles,
// images and flares take the colour with its alpha. Each material written here must already be the
// one from Awake, whose shader has the named value.
void GachaAnimationAnniversarySilhouette::SetColor(const GachaAnimationCharacterColorData& colors) {
  _djSymbol->GetMaterial()->SetColor(LineColorProperty, colors.MainColor());
  for (const auto& image : _charaImages) image->GetMaterial()->SetColor(RGBMulColorProperty, colors.CharaColor());
  for (const auto& image : {_slideInCharaImage0, _slideInCharaImage1}) {
    image->GetMaterial()->SetColor(WhiteColorProperty, colors.CharaWhiteColor());
    image->GetMaterial()->SetColor(BlackColorProperty, colors.CharaBlackColor());
  }
  for (const auto& text : _coloredTexts) text->SetRgb(colors.MainColor());
  for (const auto& circle : _djSymbolCircles) circle->SetColor(colors.MainColor());
  for (const auto& image : _coloredImages) image->SetColor(colors.MainColor());
  for (const auto& particles : _coloredParticle) SetStartRgb(*particles, colors.ParticleColor());
  for (const auto& flare : _coloredFlares) flare->SetColor(colors.FlareColor());
}

void GachaAnimationAnniversarySilhouette::SetFlavorText(std::string flavorText) {
  _flavor->SetFlavorText(std::move(flavorText));
}

void GachaAnimationAnniversarySilhouette::PreparePlayable() {
  _director->SetTime(0);
  _director->Play();
  _director->Pause();
}

// The timeline is started without being awaited, because the flag decides the end: the voice may
// outlast the timeline. Stop then ends whatever still plays, and PreparePlayable readies the next
// run behind the hidden root.
Task<> GachaAnimationAnniversarySilhouette::PlayAsync() {
  _root->SetActive(true);
  _fadeOuted = false;
  _director->SetTime(0);
  _director->Play();
  SoundPlayer::Play(OutgameSE::AnniversaryGacha2);
  co_await WaitUntil([this] { return _fadeOuted; });
  _director->Stop();
  _root->SetActive(false);
  PreparePlayable();
}

// Sets the flag only after voice, typing and fade are all over, as PlayAsync hides the root as
// soon as it sees it.
Task<> GachaAnimationAnniversarySilhouette::PlayVoiceAsync() {
  const Task<> typing = _flavor->PlayAsync();
  SoundPlayer::Play(OutgameSE::GachaMessageFadein);
  co_await SpeakAsync(_voicePlayer, _voiceAcb);
  co_await typing;
  co_await _fadeOut->PlayAsync();
  _fadeOuted = true;
}

}  // namespace Game
