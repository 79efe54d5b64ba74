/*
 * Shows the units of one season and leads to the chapters of the chosen one. Routes load the scene
 * with a season, and Initialize then fills the unit buttons and subscribes to them. Choosing a
 * button stores the unit id and refreshes the info view, which plays the old pictures out, waits
 * for the new ones and plays them in. The confirm button reads that same stored id. View updates
 * share one canceller and check their token after each wait, so that a cancelled update stops
 * before it changes the view further.
 */
#include "game/story/story_select/story_select_presenter.h"

#include "engine/animation/animation.h"
#include "engine/core/format.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "game/app/android_back_key.h"
#include "game/app/exp_models.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/story.h"
#include "game/app/player_cards.h"
#include "game/app/player_profile.h"
#include "game/app/sound/sound_player.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/masters/cards/exp_masters.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/characters/unit_master.h"
#include "game/masters/story/chapter_masters.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/story_texts.h"
#include "game/story/chapter_select/chapter_select_presenter.h"
#include "game/ui/movie/movie_player.h"
#include "game/ui/widgets/gauge.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/scene/scene_manager.h"
#include "shared/objects/action_codes.h"

namespace Game {

REGISTER(StorySelectUnitButtonView, _toggle, _active, _inactive, _unitRank, _expToNextLevel, _unitRankGauge, _rankMax,
         _newBadge);
REGISTER(StorySelectUnitInfoAnimation, _images, _animation, _inAnimation, _outAnimation);
REGISTER(BlockDistortionEffect, _pass);

void BlockDistortionEffect::LateUpdate() {
  UpdateMaterial();
  // The material is refreshed first and then handed over, even on frames where DistortionX is 0
  // and the pass is switched off.
  _pass->SetMaterial(EffectMaterial());
  _pass->SetActive(DistortionX != 0);
}
REGISTER(StorySelectUnitInfoView, _unitCharacterIds, _unitName, _unitSummary, _unitSummaryBackground,
         _unitSummaryBackgroundColors, _dividedAnimation, _unifiedAnimation);
REGISTER(UnitMovieSelectPopup, _buttons, _closeButton);
REGISTER(StorySelectPresenter, _unitInfoView, _unitButtonViews, _confirmButton, _movieSelectButton);

namespace {

/// A link names the season, "scene:StorySelect,2"; the first without one.
const Route route = Route::ToScene<StorySelectPresenter>(Routes::StorySelect.Target, [](Route::Parameters parameters) {
  return StorySelectPresenter::LoadAsync(parameters.HasIndex(0) ? ParseInt(parameters[0]) : 1);
});
// Opens season 1, while the route below passes on the season it is given. The unary plus turns the
// lambda into a plain function pointer.
const Route plainRoute(Routes::StorySelect, +[] { return StorySelectPresenter::LoadAsync(1); });
const Route seasonRoute(Routes::UnitStorySelect, &StorySelectPresenter::LoadAsync);

bool IsTeaserTutorial() { return Player::Profile().TutorialPhase() == TutorialPhase::FinishCardUpgrade; }

}  // namespace

void StorySelectUnitButtonView::Start() {
  // Only the toggle that turns on emits a selection. When the choice moves from one unit to
  // another, the one turning off just swaps its two looks.
  AddSE(_toggle->OnValueChanged(), OutgameSE::Select, 1).Subscribe(this, [this](bool isOn) {
    _active->SetActive(isOn);
    _inactive->SetActive(!isOn);
    if (isOn) _selectSubject.OnNext();
  });
}

void StorySelectUnitButtonView::SetData(const Ref<Level>& level, bool isNew) {
  _newBadge->SetActive(isNew);
  // The badge is set before this check, so a unit without a level still shows whether it has
  // something new.
  if (!level) return;
  // One model feeds all the rank parts, so they agree with each other. Each part may be absent,
  // hence the separate checks; at the highest level the remaining experience is hidden.
  const ExpGaugeModel gauge(level, &UnitExpMaster::LevelToExp);
  if (_unitRank) _unitRank->SetText(ToString(level->Value));
  if (_expToNextLevel) {
    _expToNextLevel->SetActive(!gauge.IsMaxLevel);
    _expToNextLevel->SetText(ToString(gauge.ExpToNextLevel));
  }
  if (_rankMax) _rankMax->SetActive(gauge.IsMaxLevel);
  if (_unitRankGauge) _unitRankGauge->SetFillAmount(gauge.Progress);
}

void StorySelectUnitInfoAnimation::PlayIn(const Array<Ref<Texture>>& textures) {
  // The shorter of the two arrays sets the limit: four textures for five images fill images 0 to 3
  // and leave image 4 as it was.
  for (int index = 0; index < std::min(textures.Count(), _images.Count()); ++index) {
    _images[index]->SetTexture(textures[index]);
  }
  _animation->Restart(_inAnimation);
}

Task<> StorySelectUnitInfoAnimation::PlayOutAsync() { return _animation->PlayAsync(_outAnimation); }

Array<TextureTask> StorySelectUnitInfoView::LoadCharacterTexturesAsync(int unitId) const {
  // The list is indexed by the unit id itself, unlike the button arrays, so unit 1 reads element
  // 1. An id past the end gives no textures.
  if (unitId >= _unitCharacterIds.Count()) return {};
  return _unitCharacterIds[unitId].CharacterIds.Select([](int id) {
    return LoadMasterTexture(CharacterMaster::Get(id)->StandUpIllustPath());
  });
}

Array<TextureTask> StorySelectUnitInfoView::LoadUnitTexturesAsync(int unitId) const {
  return {LoadMasterTexture(Format("ondemand/unit/story_select_unit_{0}.png", unitId))};
}

Task<> StorySelectUnitInfoView::UpdateViewAsync(int season, int unitId, CancellationToken token) {
  const bool isDivided = season == 1;
  const auto animation = isDivided ? _dividedAnimation : _unifiedAnimation;
  (isDivided ? _unifiedAnimation : _dividedAnimation)->SetActive(false);
  animation->SetActive(true);
  // The textures are requested before the out clip plays, so that loading can overlap with it.
  const auto loads = isDivided ? LoadCharacterTexturesAsync(unitId) : LoadUnitTexturesAsync(unitId);
  // The first view has nothing to play out. The flag is set only once textures have arrived, so if
  // the first update is cancelled, the next one skips the out clip too.
  if (_isInitialized) {
    co_await animation->PlayOutAsync();
    if (token.IsCancellationRequested()) co_return;
  }
  const auto textures = co_await WhenAll(loads);
  // The choice may have changed while the textures loaded; a cancelled update must not put its
  // pictures and texts over the newer ones.
  if (token.IsCancellationRequested()) co_return;
  _isInitialized = true;
  animation->PlayIn(textures);

  const auto unit = UnitMaster::Get(unitId);
  _unitName->SetText(unit->Name);
  // Season 1 reads summary 0. With two summaries, season 3 asks for index 2, which is past the
  // end, and the text is emptied.
  _unitSummary->SetText(season - 1 < unit->Summaries.Count() ? std::string(unit->Summaries[season - 1]) : "");
  // Indexed by the unit id as well; an id without a colour keeps the one already shown.
  if (unitId < _unitSummaryBackgroundColors.Count()) {
    _unitSummaryBackground->SetColor(_unitSummaryBackgroundColors[unitId]);
  }
}

std::string UnitMovieSelectPopup::MoviePath(int unitId) {
  // The number is padded to two digits, so unit 3 gives unit_introduction_03.usm.
  return Format("plain/movie/ondemand/unit_introduction_{0:00}.usm", unitId);
}

Task<> UnitMovieSelectPopup::ShowAsync() {
  SetTitleActive(false);
  for (int index = 0; index < _buttons.Count(); ++index) {
    // Button 0 stands for unit 1. The id is captured by value because the handler runs long after
    // the loop has ended.
    const int unitId = index + 1;
    AddSE(_buttons[index]->OnClick()).Subscribe(this, [unitId] {
      // The press is reported only in this tutorial phase, and without waiting, so the movie
      // prompt follows at once.
      if (IsTeaserTutorial()) {
        TutorialActionId::SendTutorialActionAsync(TutorialActionType::ReadUnitTeaser, unitId).Forget();
      }
      const auto unit = UnitMaster::Get(unitId);
      MoviePlayer::ShowAsync(GameText::PlayMoviePreviewConfirm.Format(unit->Name), MoviePath(unitId)).Forget();
    });
  }
  AddSE(_closeButton->OnClick(), OutgameSE::Cancel).Subscribe(this, [this] {
    if (IsTeaserTutorial()) TutorialActionId::SendTutorialActionAsync(TutorialActionType::CloseTeaser).Forget();
    return HideAsync();
  });
  AndroidBackKey::RegisterClickCallback(_closeButton);
  return FullScreenPopupContentBase::ShowAsync(/*hasCloseButton=*/false);
}

Task<> StorySelectPresenter::LoadAsync(int season) {
  // The season is captured by value, since the callback may run after this call has returned.
  return SceneManager::LoadSceneAsync<StorySelectPresenter>(
      [season](Ref<StorySelectPresenter> scene) { scene->Initialize(season); });
}

void StorySelectPresenter::Initialize(int season) {
  SetTitle(GameText::Story, GameText::UnitStorySelect);
  for (int index = 0; index < _unitButtonViews.Count(); ++index) {
    const int unitId = index + 1;
    const auto& view = _unitButtonViews[index];
    const auto chapters = UnitEpisodeMaster::GetList(season, unitId);
    view->SetActive(chapters.Any());
    // A unit with no chapters in this season has its button hidden and gets no subscription, so it
    // cannot be chosen here.
    if (chapters.IsEmpty()) continue;
    view->SetData(Player::Cards().UnitLevels().GetValueOrDefault(unitId),
                  HasNewEpisode(chapters, ChapterSelectPresenter::AnyEventPoints));
    view->OnSelect().Subscribe(this, [this, season, unitId] {
      // Stored before the view update starts, so confirming while the pictures are still changing
      // already opens the new unit's chapters.
      _currentSelectUnitId = unitId;
      return _unitInfoView->UpdateViewAsync(season, unitId, _updateUnitInfoViewCanceller.Token());
    });
  }
  // Fills the view for the stored unit, 1 by default, without a button press. Initialize is not a
  // task, so the update runs on by itself.
  _unitInfoView->UpdateViewAsync(season, _currentSelectUnitId, _updateUnitInfoViewCanceller.Token()).Forget();
  AddSE(_confirmButton->OnClick()).Subscribe(this, [this, season] {
    // The unit id is read at the time of the click, while the season stays the one this scene was
    // initialised with.
    return ChapterSelectPresenter::LoadUnitEpisodesAsync(season, _currentSelectUnitId);
  });
  // The introduction movies are offered only in season 1 and outside the beginner tutorial.
  _movieSelectButton->SetActive(!TutorialManager::IsBeginnerTutorial() && season == 1);
  AddSE(_movieSelectButton->OnClick()).Subscribe(this, [this] { return ShowMovieSelectPopup(); });
}

Task<> StorySelectPresenter::ShowMovieSelectPopup() {
  const auto popup = co_await FullScreenPopupCreator::CreateAsync<UnitMovieSelectPopup>();
  co_await popup->ShowAsync();
}

}  // namespace Game
