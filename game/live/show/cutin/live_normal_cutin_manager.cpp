/*
 * Shows a cut-in as panels with portraits, and decides whether one may start at all. Skills come
 * in through Play and combo milestones through OnEvaluated, which ends in Play too, so both pass
 * the same checks. The base class picks the speakers and keeps the time, then calls PlayAnimation
 * for each turn and PlayHideAnimation at the end. Portraits are kept in deck order, because
 * Speakers() holds places in the deck.
 */
#include "game/live/show/cutin/live_normal_cutin_manager.h"
#include "game/live/live_mode.h"

#include "game/app/settings/option.h"
#include "game/app/sound/sound_player.h"
#include "game/app/texture_cache.h"
#include "game/live/fever/fever_manager.h"
#include "game/live/live_main_presenter.h"
#include "game/live/live_model.h"
#include "game/live/show/start/live_start_pictures.h"
#include "game/live/skills/skill_manager.h"
#include "game/live/sound/sound_manager.h"
#include "game/masters/cards/card_master.h"
#include "shared/objects/card.h"

namespace Game {

namespace {

constexpr float QuietEndingSeconds = 10;
// Matches no card of the deck, so the base class casts two speakers and no skill member.
constexpr int NoCard = -1;

Ref<Sprite> SpriteOf(const Ref<Texture>& texture) { return texture ? New<Sprite>(texture) : nullptr; }

void ShowSprite(Image& image, const Ref<Sprite>& sprite) {
  image.SetSprite(sprite);
  // A missing picture switches its image off, so the previous member's picture does not linger in
  // the panel.
  image.SetEnabled(sprite != nullptr);
}

}  // namespace

REGISTER(CutinObject, _animation, _figure, _name, _emblem, _shadows, OnHidden);
REGISTER(LiveNormalCutinManager, _objects, _unitShadowColors);

void CutinObject::Show(const CutinPortrait& portrait) {
  ShowSprite(*_figure, portrait.Figure);
  ShowSprite(*_name, portrait.NamePlate);
  ShowSprite(*_emblem, portrait.Emblem);
  for (const auto& shadow : _shadows) shadow->SetTint(portrait.UnitColor);
  _isShowing = true;
  SetActive(true);
  _animation->Restart("Cutin_Show");
}

void CutinObject::Hide() {
  // Clearing the flag as it is read lets Hide be called on a panel that has already closed without
  // its closing animation starting again.
  if (std::exchange(_isShowing, false)) _animation->Restart("Cutin_Hide");
}

Task<> LiveNormalCutinManager::InitializeAsync(Array<Ref<Card>> cards) {
  co_await Base::InitializeAsync(cards);
  _portraits = co_await WhenAll(cards.Select([this](const Ref<Card>& card) { return LoadPortraitAsync(card); }));
}

Task<CutinPortrait> LiveNormalCutinManager::LoadPortraitAsync(Ref<Card> card) {
  const auto character = card->Master()->Character();
  const auto figure = card->LoadTransparentImageAsync();
  const auto name = TextureCache::Instance().GetOrLoadAsync(LiveStartPicturePath(*character, "Name"));
  const int unit = character->LatestUnit()->ImageIndex();
  // A unit whose index lies beyond the colour table takes colour 0, so the table needs at least
  // one entry.
  co_return CutinPortrait{.Figure = SpriteOf(co_await figure),
                          .NamePlate = SpriteOf(co_await name),
                          .Emblem = Sprite::Load(Format("unit/emblem_{0}.png", unit)),
                          .UnitColor = _unitShadowColors[unit < _unitShadowColors.Count() ? unit : 0]};
}

Array<Ref<Sprite>> LiveNormalCutinManager::Sprites() const {
  return _portraits.Select([](const CutinPortrait& portrait) { return portrait.Figure; });
}

void LiveNormalCutinManager::Play(int cardId) {
  const auto live = GetComponentInParent<LiveMainPresenter>();
  // A request that comes at a bad moment is dropped, not queued for later.
  if (IsRunning() || live->IsMovieMode() || live->GetFeverManager()->WillDisplayAnimation(ReservedSeconds)) return;
  if (live->GetSoundManager()->RemainingTime() >= QuietEndingSeconds) Base::Play(cardId);
}

void LiveNormalCutinManager::OnEvaluated(const Ref<Note>& note, Evaluation) {
  if (note->IsAssisted() || !Option::Current()->ShowComboCutin) return;
  const auto live = GetComponentInParent<LiveMainPresenter>();
  if (live->IsLesson() || !live->Rules().ShowsComboCutins) return;
  const int combo = live->Model()->Combo();
  const int trigger = live->Model()->EffectTriggerComboCount();
  // A combo of 0 would pass the remainder test, and a trigger of 0 would divide by zero, so both
  // are ruled out first. With a trigger of 50, combos 50, 100 and 150 count.
  const bool isMilestone = combo > 0 && trigger > 0 && combo % trigger == 0;
  // A skill due within the reserved time goes first, since a combo cut-in running by then would
  // make Play refuse the skill's.
  if (isMilestone && !live->GetSkillManager()->WillInvoke(ReservedSeconds)) Play(NoCard);
}

void LiveNormalCutinManager::PlayAnimation(int panel) {
  if (panel == 0) {
    SoundPlayer::Play(OutgameSE::CutinIn);
  } else {
    // The previous speaker leaves as the next one comes up, so panels take over from each other in
    // order.
    _objects[panel - 1]->Hide();
  }
  PlayVoice(panel);
  _objects[panel]->Show(_portraits[Speakers()[panel]]);
}

void LiveNormalCutinManager::PlayHideAnimation() {
  // Earlier panels have been hidden by their successors, so in a full run the last one alone still
  // animates here.
  for (const auto& panel : _objects) panel->Hide();
  SoundPlayer::Play(OutgameSE::CutinOut);
}

}  // namespace Game
