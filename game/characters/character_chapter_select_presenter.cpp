/*
 * Shows a character's episodes in two tabs and lets a link open the screen. The route parses its
 * parameters in LoadFromLinkAsync, which picks a character and loads the scene with a new context.
 * Initialisation restores the tab from that context, and each change of tab goes through ShowTab,
 * which swaps the info panel and renders that tab's episodes. CardChapterInfoView is the panel
 * that draws a card's illustration.
 */
#include "game/characters/character_chapter_select_presenter.h"

#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/toggle_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/story.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/story/chapter_masters.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/story/chapter_select/chapter_select_presenter.h"
#include "game/ui/navigation/tab.h"
#include "pumice/scene/scene_manager.h"
#include "shared/objects/card.h"

namespace Game {

REGISTER(CardChapterInfoView, _background, _cardImage, _lockedView);
REGISTER(CharacterChapterSelectPresenter, _characterSelectButton, _tab, _chapterSelectView, _infoViews);

namespace {

constexpr float BackgroundFadeSeconds = 0.3f;

// Takes its target from Routes::CharacterChapterSelect and supplies the handler that reads the raw
// parameters.
const Route route = Route::ToScene<CharacterChapterSelectPresenter>(
    Routes::CharacterChapterSelect.Target, [](Route::Parameters parameters) {
      return CharacterChapterSelectPresenter::LoadFromLinkAsync(std::move(parameters));
    });

}  // namespace

// Stops a fade still running before starting at full alpha; otherwise quick changes of card would
// leave two fades working on one background.
void CardChapterInfoView::SetData(const Ref<ChapterSelectableEpisode>& entry, CancellationToken token) {
  Tween::KillAll(_background);
  _background->SetAlpha(1);
  Tween::Fade(_background, 0, BackgroundFadeSeconds);
  _lockedView->SetActive(entry->Status == EpisodeStatus::Locked);
  // The card's normal illustration, whatever the player's copy shows.
  auto card = New<Card>();
  // The episode master's id serves as the card id, so this panel fits card episodes only.
  card->Id = entry->Master->GetId();
  BindAsync(card->LoadCardImageAsync(), _cardImage, token).Forget();
}

Task<> CharacterChapterSelectPresenter::LoadFromLinkAsync(Array<std::string> parameters) {
  // A link written by hand may name nobody, or nobody known: then the first character with cards.
  const int characterId = parameters.HasIndex(0) ? TryParseInt(parameters[0]).value_or(0) : 0;
  // No parameter, "abc" and "-3" all end with no character here and take the fallback below.
  Ref<CharacterMaster> character = characterId > 0 ? CharacterMaster::GetOrDefault(characterId) : nullptr;
  if (!character) character = CharacterMaster::GetList().FirstOrDefault([](const auto& row) { return row->HasCard(); });
  if (!character) co_return;
  co_await SceneManager::LoadSceneAsync<CharacterChapterSelectPresenter>(New<CharacterSceneContext>(character));
}

Task<> CharacterChapterSelectPresenter::InitializeInternalAsync() {
  SetTitle(Character()->FullName, GameText::ChapterSelect);
  AddSE(_characterSelectButton->OnClick()).Subscribe(this, [this] { _context->ShowCharacterSelectPopup(); });
  _chapterSelectView->Initialize();
  const auto toggles = _tab->Create(EnumHelper::GetValues<CharacterChapterSelectTab>().Select(
      [](CharacterChapterSelectTab tab) { return Tab::Caption(EnumHelper::GetName(tab)); }));
  // Clamps the stored tab to those that exist: with two tabs, 5 becomes 1 and -1 becomes 0.
  ResetTogglesWithoutNotify(toggles, std::clamp(_context->SelectedIndex, 0, toggles.Count() - 1));
  OnSelectChanged(toggles).Subscribe(this, [this](int tab) { ShowTab(tab); });
  return {};
}

// `tab` indexes _infoViews directly, so the panels must follow the order of
// CharacterChapterSelectTab. The choice is stored in the context first, and the panel is swapped
// before its episodes are rendered.
void CharacterChapterSelectPresenter::ShowTab(int tab) {
  _context->SelectedIndex = tab;
  for (int index = 0; index < _infoViews.Count(); ++index) _infoViews[index]->SetActive(index == tab);
  _chapterSelectView->ReplaceChapterInfoView(_infoViews[tab]);
  // Episodes are looked up by the whole id history, not by the current id alone.
  const auto& history = Character()->IdHistories;
  if (tab == ToInt(CharacterChapterSelectTab::CharacterEpisode)) {
    _chapterSelectView->Render(CharacterEpisodeMaster::GetList(history), ChapterSelectPresenter::AnyEventPoints);
  } else {
    _chapterSelectView->Render(CardMaster::GetEpisodes(history));
  }
}

}  // namespace Game
