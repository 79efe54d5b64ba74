#include "game/characters/character_select_presenter.h"

#include <cctype>

#include "engine/animation/tween.h"
#include "engine/async/waits.h"
#include "engine/core/random.h"
#include "game/app/api_client.h"
#include "game/app/links/routes.h"
#include "game/app/player.h"
#include "game/app/sound/sound_player.h"
#include "game/characters/character_scene_context.h"
#include "game/characters/character_top_presenter.h"
#include "game/characters/character_views.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/story/chapter_masters.h"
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

REGISTER(CharacterNameView, _name, _englishName, _characterRank, _canvasGroup, _background, _button, _newBadge,
         _missionBadge, _storyButtonsView);
REGISTER(CharacterSelectPresenter, _backgroundView, _characters, _unitListView, _infoViews, _slots);
const Route characterSelectRoute = Route::ToScene<CharacterSelectPresenter>(
    Routes::CharacterSelect.Target, [](Route::Parameters) { return CharacterSelectPresenter::LoadAsync(); });

REGISTER(EpisodeCharacterSelectPresenter);
const Route episodeCharacterSelectRoute = Route::ToScene<EpisodeCharacterSelectPresenter>(
    Routes::EpisodeCharacterSelect.Target,
    [](Route::Parameters) { return EpisodeCharacterSelectPresenter::LoadAsync(); });

namespace {

constexpr float FadeSeconds = 0.2f;

}  // namespace

Task<> CharacterNameView::SetDataAsync(Ref<CharacterMaster> character, float fadeSeconds) {
  if (const auto color = ParseHtmlColor(character->LatestCharacter()->ColorCode)) _background->SetColor(*color);
  std::string english = character->FullNameEnglish;
  for (char& letter : english) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  _englishName->SetText(english);
  _characterRank->SetText(std::to_string(Player::GetCharacterRank(character->CharacterId())));
  const auto& history = character->IdHistories;
  if (_newBadge) {
    _newBadge->SetActive(HasNewEpisode(CharacterEpisodeMaster::GetList(history), std::numeric_limits<int>::max()) ||
                         HasNewEpisode(CardMaster::GetEpisodes(history), std::numeric_limits<int>::max()));
  }
  if (_storyButtonsView) _storyButtonsView->SetData(New<CharacterSceneContext>(character));
  _name->SetText(character->FullName);
  co_await Tween::Fade(_canvasGroup, 1, fadeSeconds);
}

Task<> CharacterNameView::HideAsync(float fadeSeconds) { co_await Tween::Fade(_canvasGroup, 0, fadeSeconds); }

void CharacterNameView::SetCharacterMissionBadge(int count) {
  if (_missionBadge) _missionBadge->SetUp(count);
}

Observable<> CharacterNameView::OnClick() const { return _button->OnClick(); }

Task<> CharacterSelectPresenter::LoadAsync(Ref<Context> context) {
  return SceneManager::LoadSceneAsync<CharacterSelectPresenter>(std::move(context));
}

Task<> CharacterSelectPresenter::InitializeAsync(Ref<Context> context) {
  _context = std::move(context);
  _missionBadges = co_await ApiClient::Create<IMissionService>().GetCharacterMissionNotRewardBadgesAsync();
  SetTitle(Category(), GameText::CharacterSelect);
  for (int slot = 0; slot < _infoViews.Count(); ++slot) {
    AddSE(_infoViews[slot]->OnClick()).Subscribe(this, [this, slot] {
      return LoadCharacterTopSceneAsync(_members.ElementAtOrDefault(slot));
    });
  }
  _unitListView->SetNewBadges();
  _unitListView->Select(_context->ImageIndex);
  _unitListView->OnUnitSelectChanged().Subscribe(this, [this](int imageIndex) {
    if (!std::exchange(_isFirstUnit, false)) SoundPlayer::Play(OutgameSE::Select);
    return ShowUnitAsync(imageIndex);
  });
}

std::string CharacterSelectPresenter::Category() const { return GameText::Character; }

Task<> EpisodeCharacterSelectPresenter::LoadAsync(Ref<Context> context) {
  return SceneManager::LoadSceneAsync<EpisodeCharacterSelectPresenter>(std::move(context));
}

std::string EpisodeCharacterSelectPresenter::Category() const { return GameText::Story; }

Task<> CharacterSelectPresenter::ShowUnitAsync(int imageIndex) {
  _context->ImageIndex = imageIndex;
  const auto block = InputBlockController::BlockWhileHeld();
  const auto loading = InSceneLoading::ShowWithUsing();
  const auto unit = UnitMaster::FirstOrDefault([&](const auto& row) {
    return row->ImageIndex() == imageIndex && CardMaster::Any([&](const auto& card) {
             return card->IsValidTerm() && card->Character()->LatestUnit() == row;
           });
  });
  if (!unit) co_return;
  _backgroundView->SetData(unit);

  std::vector<Task<>> removals;
  for (int slot = 0; slot < _characters.Count(); ++slot) {
    removals.push_back(_characters[slot]->RemoveAsync(FadeSeconds));
    removals.push_back(_infoViews[slot]->HideAsync(FadeSeconds));
  }
  co_await WhenAll(removals);

  _members = CharacterMaster::Where([&](const auto& row) {
               return row->Unit()->Id == unit->Id && row->HasCard();
             }).DistinctBy([](const auto& row) {
                 return row->CharacterId();
               }).OrderBy([](const auto& row) { return row->CharacterId(); });
  std::vector<Task<>> stands;
  for (int slot = 0; slot < _characters.Count(); ++slot) {
    const bool isUsed = slot < _members.Count();
    _characters[slot]->GetGameObject()->SetActive(isUsed);
    _infoViews[slot]->GetGameObject()->Parent()->SetActive(isUsed);
    _characters[slot]->GetGameObject()->SetAsLastSibling();
    if (isUsed) stands.push_back(StandAsync(slot, _members[slot]));
  }
  co_await WhenAll(stands);
}

Task<> CharacterSelectPresenter::StandAsync(int slot, Ref<CharacterMaster> member) {
  const Ref<Live2DCharacter> stand = _characters[slot];
  // The costume that the player chose for her, else her everyday clothes.
  const int clothId = Player::Cards().CharacterClothes().GetValueOrDefault(member->CharacterId());
  const auto controller = co_await stand->CreateAsync(member, clothId);
  if (!controller) co_return;
  const auto button = controller->GetComponentInDisplay<HoldButton>();
  if (button) {
    button->OnClick().Subscribe(this, [stand] {
      stand->GetGameObject()->SetAsLastSibling();
      stand->Talk(Live2DUIChatCategory::MenuCommon);
    });
    button->OnHold().Subscribe(this, [this, member] { return LoadCharacterTopSceneAsync(member); });
  }
  controller->ShowAsync(FadeSeconds).Forget();
  const auto motions = controller->GetAllMotions(false, false);
  if (!motions.IsEmpty()) controller->PlayAnimation(Random::Pick(motions), true);
  _infoViews[slot]->SetCharacterMissionBadge(_missionBadges.GetValueOrDefault(member->CharacterId()));
  co_await _infoViews[slot]->SetDataAsync(member, FadeSeconds);
}

Task<> CharacterSelectPresenter::LoadCharacterTopSceneAsync(Ref<CharacterMaster> character) {
  if (!character) co_return;
  std::vector<Task<>> removals;
  for (const auto& stand : _characters) {
    if (stand->IsLoaded()) stand->Controller()->StopVoice();
    removals.push_back(stand->RemoveAsync(FadeSeconds));
  }
  co_await WhenAll(removals);
  co_await CharacterTopPresenter::LoadAsync(character);
}

}  // namespace Game
