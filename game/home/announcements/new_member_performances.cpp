/*
 * Stages the arrival of new gacha cards. For a single card, SetDataAsync has to finish first,
 * because it fills the texts, colours and textures that the face and card animations then show.
 * The summary builds one logo card per model inside a shared container, shifts each picture so
 * that its face falls within its share, and clears the container when it ends. Both run their
 * animations through a Skip, with the tidying up placed after the skippable steps.
 */
#include "game/home/announcements/new_member_performances.h"

#include "game/app/extensions/texture_extensions.h"
#include "game/gacha/gacha_animation_name_view.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/characters/unit_master.h"
#include "game/masters/gacha/gacha_master.h"
#include "game/ui/card/card_marks.h"
#include "pumice/sound/cri_utility.h"

namespace Game {

namespace {

/// She speaks as her face comes into view.
constexpr float VoiceDelayMilliseconds = 1150;
constexpr float SlideInSeconds = 0.3f;
constexpr float SummaryHoldTime = 3;
/// The head point that the master gives is the top of the face; the eyes, which the slit frames,
/// lie this share of the picture's height below it.
constexpr float FaceBelowHead = 0.07f;

}  // namespace

REGISTER(NewMemberCardPerformance, _animationFace, _animationCard, _background, _logos, _lights, _face, _card, _message,
         _nameView);
REGISTER(NewMemberLogoCard, _card, _slide);
REGISTER(NewMemberLogoPerformance, _characterBase, _container, _logo, _logoAnimation);

Task<> NewMemberCardPerformance::SetDataAsync(Ref<NewMemberAnimationModel> model) {
  _model = model;
  const Ref<CardMaster> master = model->Card->Master();
  const Ref<CharacterMaster> character = master->Character()->LatestCharacter();
  if (const auto color = ParseHtmlColor(character->Unit()->MainColorCode)) _background->SetColor(*color);
  for (const auto& logo : _logos) logo->Show(character->Unit());
  if (const auto color = ParseHtmlColor(character->ColorCode)) {
    for (const auto& light : _lights) light->SetColor(*color);
  }
  _message->SetText(master->GachaMessage);
  _message->SetActive(!master->GachaMessage.empty());
  _nameView->Render(model->Card);

  // The model's textures are awaited before the face takes one, and the face's native size is set
  // before its height is read for the position below.
  co_await model->LoadAsync();
  _face->SetTexture(model->CardLimitBreakTexture);
  _face->SetNativeSize();
  const Ref<RectTransform> face = _face->GetRectTransform();
  const float head = model->Card->GetCardIllustFocusDistance(Card::IllustFocusType::HeadY, /*isHome=*/false);
  // For example, a head value of 0.4 on a picture 1000 high gives 1000 * (0.07 - 0.2) = -130, so
  // the picture moves down by 130 to bring the eyes to the slit.
  face->SetAnchoredPosition({0, face->Height() * (FaceBelowHead - 0.5f * head)});
  _card->SetTexture(co_await _illust.LoadAsync(model->Card, /*isPaused=*/true));
}

Task<> NewMemberCardPerformance::PlayFaceAnimationAsync(Skip skip) {
  _animationFace->SetActive(true);
  co_await skip.Step(ShowFaceAsync(skip.Token()));
  _animationFace->SetActive(false);
  // Comes after the skippable step, so a voice that a skip cut short does not sound on into the
  // card animation.
  _voicePlayer.Stop();
}

Task<> NewMemberCardPerformance::ShowFaceAsync(CancellationToken skip) {
  Playback voice;
  if (_model->HasVoice()) {
    _voicePlayer.SetCue(CriUtility::GetOrAddAcb(_model->AcbName()), 0);
    // The delay belongs to the player, so the voice can be started ahead of the opening and still
    // come in while that plays. The closing then waits for the voice to finish.
    _voicePlayer.SetPreDelayTime(VoiceDelayMilliseconds);
    voice = _voicePlayer.Start();
  }
  co_await _animationFace->PlayAsync("Open", skip);
  co_await CriUtility::WaitFinishedAsync(voice, skip);
  co_await _animationFace->PlayAsync("Close", skip);
}

Task<> NewMemberCardPerformance::PlayCardAnimationAsync(Skip skip) {
  // SetDataAsync loads the illustration paused; it runs only while the card animation is on the
  // screen.
  _illust.SetPlaying(true);
  _animationCard->SetActive(true);
  _model->Card->AdjustCardIllustFullScreenPosition(*_card->GetRectTransform());
  co_await skip.Step(_animationCard->PlayAsync());
  _animationCard->SetActive(false);
  _illust.SetPlaying(false);
}

Ref<RectTransform> NewMemberLogoCard::Render(int index, const Ref<NewMemberAnimationModel>& model,
                                             bool enableMaskAnimation) {
  _card->SetTexture(model->CardLimitBreakTexture);
  if (enableMaskAnimation) {
    // What shows behind a card still on its way is the strip under the row, never a plate.
    _slide->SetAnchoredPosition({0, (index % 2 == 0 ? 1 : -1) * _slide->Height()});
    // Even cards start one slide height up and odd ones one height down; with a height of 600,
    // cards 0 and 1 start at 600 and -600. The move is not awaited, so Render returns at once.
    Tween::AnchoredMoveY(_slide, 0, SlideInSeconds);
  }
  return _card->GetRectTransform();
}

// Works in shares of the picture's length, for a pivot that starts in the middle. A picture 1000
// long that must reach 200 to both sides may shift by 0.5 - 0.2 = 0.3, so 0.45 becomes 0.3. One
// too short to fill its share gets a limit of 0 and stays centred, which also keeps the bounds of
// the clamp in order.
float NewMemberLogoPerformance::GetLimitedDistance(float distance, float pivotBoundLength, float imageLength) {
  const float limit = std::max(0.0f, 0.5f - pivotBoundLength / imageLength);
  return std::clamp(distance, -limit, limit);
}

Task<> NewMemberLogoPerformance::PlayAsync(Ref<GachaMaster> gacha, Array<Ref<NewMemberAnimationModel>> models,
                                           Skip skip) {
  co_await BindAsync(gacha->GetLogoTextureAsync(), _logo);
  SetActive(true);
  for (int index = 0; index < models.Count(); ++index) {
    // A card that is alone has no neighbour to alternate with, so it appears in place without
    // sliding.
    const auto picture = Instantiate(_characterBase, _container)->Render(index, models[index], models.Count() > 1);
    FaceCentering(models[index]->Card, picture, models.Count());
  }
  co_await skip.Step(_logoAnimation->PlayAsync());
  co_await skip.Step(Delay(SummaryHoldTime));
  SetActive(false);
  _container->GetGameObject()->DestroyChildren();
}

void NewMemberLogoPerformance::FaceCentering(const Ref<Card>& card, const Ref<RectTransform>& picture, int cardCount) {
  // Half of one card's share: three cards in a container 1200 wide give a horizontal reach of 200
  // each.
  const Vector2 reach{_container->Width() / static_cast<float>(cardCount) * 0.5f, _container->Height() * 0.5f};
  const float x = card->GetCardIllustFocusDistance(Card::IllustFocusType::CenterX, /*isHome=*/false) * 0.5f;
  const float y = card->GetCardIllustFocusDistance(Card::IllustFocusType::HeadY, /*isHome=*/false) * 0.5f;
  picture->SetPivot(picture->Pivot() + Vector2{GetLimitedDistance(x, reach.x, picture->Width()),
                                               GetLimitedDistance(y, reach.y, picture->Height())});
  // With the offset at zero the pivot itself lies on the anchor, so the pivot moved towards the
  // face is what brings the face to the middle.
  picture->SetAnchoredPosition({});
}

}  // namespace Game
