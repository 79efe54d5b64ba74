/*
 * Shows one unit at a time as a row of animated characters over name plates, in two scenes that
 * differ in their plates and titles. A choice in the unit list runs ShowUnitAsync, which clears
 * the old stands and plates, rebuilds _members and lets StandAsync fill the slots. Slot numbers
 * tie the arrays together: the character, the member and the plate at one index belong to each
 * other. A derived InitializeAsync does its own setup before calling the base one, because the
 * base subscribes to the unit list and units can be shown from then on.
 */
#include "game/characters/character_select_presenter.h"

#include <cctype>

#include "engine/animation/tween.h"
#include "engine/async/waits.h"
#include "engine/core/random.h"
#include "game/app/api_client.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/cards.h"
#include "game/app/links/routes/story.h"
#include "game/app/player_cards.h"
#include "game/app/sound/sound_player.h"
#include "game/characters/character_scene_context.h"
#include "game/characters/character_top_presenter.h"
#include "game/characters/character_views.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/story/chapter_masters.h"
#include "game/masters/text/characters_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/scaffold/character/live2d_character.h"
#include "game/ui/in_scene_loading.h"
#include "game/ui/widgets/hold_button.h"
#include "game/ui/widgets/number_badge.h"
#include "game/ui/widgets/unit_list_view.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/live2d/live2d_character_controller.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/mission_service.h"

namespace Game {

REGISTER(UnitCharacterInformationViewBase, _name, _canvasGroup);
REGISTER(CharacterNameView, _background, _englishName, _button, _characterRank, _newBadge, _missionBadge);
REGISTER(EpisodeCharacterSelectCell, _background, _englishName, _characterRank, _storyButtonsView);
REGISTER(UnitLive2DSelectScene, _backgroundView, _characters, _unitListView, _slots);
REGISTER(CharacterSelectPresenter);
REGISTER(EpisodeCharacterSelectPresenter);

// Opened by a route, either scene gets the default context of its LoadAsync and so starts on
// ImageIndex 1.
const Route characterSelectRoute = Route::ToScene<CharacterSelectPresenter>(
    Routes::CharacterSelect.Target, [](Route::Parameters) { return CharacterSelectPresenter::LoadAsync(); });
const Route episodeCharacterSelectRoute = Route::ToScene<EpisodeCharacterSelectPresenter>(
    Routes::EpisodeCharacterSelect.Target,
    [](Route::Parameters) { return EpisodeCharacterSelectPresenter::LoadAsync(); });

namespace {

// Stands and plates share this length, so that they come and go together.
constexpr float FadeSeconds = 0.2f;

/// Both plates show her names on her colour.
void PaintNames(Image& background, Text& englishName, const CharacterMaster& character) {
  // A colour code that does not parse leaves the background in the colour it had.
  if (const auto color = ParseHtmlColor(character.LatestCharacter()->ColorCode)) background.SetColor(*color);
  std::string english = character.FullNameEnglish;
  // A plain char can be negative for bytes above 127, and std::toupper is undefined for such
  // values, hence the cast.
  for (char& letter : english) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  englishName.SetText(english);
}

std::string RankText(const CharacterMaster& character) {
  return std::to_string(Player::Cards().GetCharacterRank(character.CharacterId()));
}

}  // namespace

Task<> UnitCharacterInformationViewBase::SetDataAsync(Ref<CharacterMaster> character, float fadeSeconds) {
  _name->SetText(character->FullName);
  co_await Tween::Fade(_canvasGroup, 1, fadeSeconds);
}

Task<> UnitCharacterInformationViewBase::HideAsync(float fadeSeconds) {
  co_await Tween::Fade(_canvasGroup, 0, fadeSeconds);
}

Task<> CharacterNameView::SetDataAsync(Ref<CharacterMaster> character, float fadeSeconds) {
  PaintNames(*_background, *_englishName, *character);
  _characterRank->SetText(RankText(*character));
  // The whole id history is searched, so a new story under one of her earlier ids lights the mark
  // too.
  const auto& history = character->IdHistories;
  _newBadge->SetActive(HasNewEpisode(CharacterEpisodeMaster::GetList(history), std::numeric_limits<int>::max()) ||
                       HasNewEpisode(CardMaster::GetEpisodes(history), std::numeric_limits<int>::max()));
  // The plate is filled first, then the base sets her name and fades it in. The move has to come
  // last, since the lines above still read the character.
  return Base::SetDataAsync(std::move(character), fadeSeconds);
}

void CharacterNameView::SetCharacterMissionBadge(int count) { _missionBadge->SetUp(count); }

Observable<> CharacterNameView::OnClick() const { return _button->OnClick(); }

Task<> EpisodeCharacterSelectCell::SetDataAsync(Ref<CharacterMaster> character, float fadeSeconds) {
  PaintNames(*_background, *_englishName, *character);
  _characterRank->SetText(RankText(*character));
  _storyButtonsView->SetData(New<CharacterSceneContext>(character));
  return Base::SetDataAsync(std::move(character), fadeSeconds);
}

Task<> UnitLive2DSelectScene::InitializeAsync(Ref<Context> context) {
  _context = std::move(context);
  _unitListView->SetNewBadges();
  _unitListView->Select(_context->ImageIndex);
  _unitListView->OnUnitSelectChanged().Subscribe(this, [this](int imageIndex) {
    // The exchange returns true just once, so the first unit shown is silent and later choices
    // play the sound.
    if (!std::exchange(_isFirstUnit, false)) SoundPlayer::Play(OutgameSE::Select);
    return ShowUnitAsync(imageIndex);
  });
  return {};
}

Task<> CharacterSelectPresenter::LoadAsync(Ref<Context> context) {
  return SceneManager::LoadSceneAsync<CharacterSelectPresenter>(std::move(context));
}

Task<> CharacterSelectPresenter::InitializeAsync(Ref<Context> context) {
  // The counts must be here before the base starts showing units, because the plates read them.
  // They are fetched once and stay the same for as long as the scene lives.
  _missionBadges = co_await ApiClient::Create<IMissionService>().GetCharacterMissionNotRewardBadgesAsync();
  SetTitle(GameText::Character, GameText::CharacterSelect);
  // Wired once: each plate opens the top of whoever stands over it at the time.
  for (int slot = 0; slot < _infoViews.Count(); ++slot) {
    // The slot is captured and the member looked up at the tap, since _members is replaced with
    // each unit. A slot past its end gives null, which LoadCharacterTopSceneAsync ignores.
    AddSE(_infoViews[slot]->OnClick()).Subscribe(this, [this, slot] {
      return LoadCharacterTopSceneAsync(_members.ElementAtOrDefault(slot));
    });
  }
  co_await Base::InitializeAsync(std::move(context));
}

Task<> CharacterSelectPresenter::SetCharacterInformationViewAsync(int slot, Ref<CharacterMaster> character) {
  // A character with no entry in the map gets a count of 0.
  _infoViews[slot]->SetCharacterMissionBadge(_missionBadges.GetValueOrDefault(character->CharacterId()));
  return _infoViews[slot]->SetDataAsync(std::move(character), FadeSeconds);
}

Task<> EpisodeCharacterSelectPresenter::LoadAsync(Ref<Context> context) {
  return SceneManager::LoadSceneAsync<EpisodeCharacterSelectPresenter>(std::move(context));
}

Task<> EpisodeCharacterSelectPresenter::InitializeAsync(Ref<Context> context) {
  SetTitle(GameText::Story, GameText::CharacterSelect);
  return Base::InitializeAsync(std::move(context));
}

Task<> EpisodeCharacterSelectPresenter::SetCharacterInformationViewAsync(int slot, Ref<CharacterMaster> character) {
  return _infoViews[slot]->SetDataAsync(std::move(character), FadeSeconds);
}

// Swaps the whole unit: the old members leave, the new ones are chosen, then they stand up. The
// input block and the loading display are held by locals, so they last until the coroutine ends,
// early return included.
Task<> UnitLive2DSelectScene::ShowUnitAsync(int imageIndex) {
  _context->ImageIndex = imageIndex;
  const auto block = InputBlockController::BlockWhileHeld();
  const auto loading = InSceneLoading::ShowWithUsing();
  // A matching image index is not enough: the row must also be the latest unit of a character with
  // an in-term card.
  const auto unit = UnitMaster::FirstOrDefault([&](const auto& row) {
    return row->ImageIndex() == imageIndex && CardMaster::Any([&](const auto& card) {
             return card->IsValidTerm() && card->Character()->LatestUnit() == row;
           });
  });
  // Without such a unit the members already standing stay as they are.
  if (!unit) co_return;
  if (_backgroundView) _backgroundView->SetData(unit);

  // The removals are gathered and awaited together, so the change takes one fade and not one for
  // each slot.
  std::vector<Task<>> removals;
  for (int slot = 0; slot < _characters.Count(); ++slot) {
    removals.push_back(_characters[slot]->RemoveAsync(FadeSeconds));
    if (slot < PlateCount()) removals.push_back(Plate(slot).HideAsync(FadeSeconds));
  }
  co_await WhenAll(removals);

  // Several rows can share a CharacterId, and one of them is kept. Rows with the ids 7, 3 and 7
  // give the members 3 and 7, in slots 0 and 1.
  _members = CharacterMaster::Where([&](const auto& row) {
               return row->Unit()->Id == unit->Id && row->HasCard();
             }).DistinctBy([](const auto& row) {
                 return row->CharacterId();
               }).OrderBy([](const auto& row) { return row->CharacterId(); });
  std::vector<Task<>> stands;
  for (int slot = 0; slot < _characters.Count(); ++slot) {
    // With 5 slots and 4 members, slot 4 is switched off together with the parent of its plate.
    const bool isUsed = slot < _members.Count();
    _characters[slot]->SetActive(isUsed);
    if (slot < PlateCount()) Plate(slot).GetGameObject()->Parent()->SetActive(isUsed);
    // Sending the slots to the end one by one restores their drawing order after a tap has brought
    // someone forward. From 0, 2, 1 the loop moves 0, then 1, then 2, and leaves 0, 1, 2.
    _characters[slot]->GetGameObject()->SetAsLastSibling();
    if (isUsed) stands.push_back(StandAsync(slot, _members[slot]));
  }
  co_await WhenAll(stands);
}
Task<> UnitLive2DSelectScene::StandAsync(int slot, Ref<CharacterMaster> member) {
  const Ref<Live2DCharacter> stand = _characters[slot];
  // The costume that the player chose for her, else her everyday clothes.
  const int clothId = Player::Cards().CharacterClothes().GetValueOrDefault(member->CharacterId());
  const auto controller = co_await stand->CreateAsync(member, clothId);
  // Her plate is filled at the end of this method, so without a controller it stays faded out.
  if (!controller) co_return;
  const auto button = controller->GetComponentInDisplay<HoldButton>();
  if (button) {
    button->OnClick().Subscribe(this, [stand] {
      stand->GetGameObject()->SetAsLastSibling();
      stand->Talk(Live2DUIChatCategory::MenuCommon);
    });
    button->OnHold().Subscribe(this, [this, member] { return LoadCharacterTopSceneAsync(member); });
  }
  // Not awaited, so that she fades in while her plate does.
  controller->ShowAsync(FadeSeconds).Forget();
  const auto motions = controller->GetAllMotions(false, false);
  if (!motions.IsEmpty()) controller->PlayAnimation(Random::Pick(motions), true);
  co_await SetCharacterInformationViewAsync(slot, member);
}

// Reached by a tap on a plate or a long press on a character. Voices are stopped so that a line
// being spoken does not run on during the change, and the next scene is loaded once the stands are
// gone.
Task<> UnitLive2DSelectScene::LoadCharacterTopSceneAsync(Ref<CharacterMaster> character) {
  if (!character) co_return;
  std::vector<Task<>> removals;
  for (const auto& stand : _characters) {
    // Slots without a member may have nothing loaded, so the controller is asked for only after
    // this check.
    if (stand->IsLoaded()) stand->Controller()->StopVoice();
    removals.push_back(stand->RemoveAsync(FadeSeconds));
  }
  co_await WhenAll(removals);
  co_await CharacterTopPresenter::LoadAsync(character);
}

}  // namespace Game
