/*
 * Runs what the town's downloaded objects do when touched. A MapObjectBehaviour plays sounds,
 * vibrates, or opens a popup with one cell per scene it leads to; the cell's data comes back as
 * the popup's result and LoadSceneAsync turns it into a route. A MapPrefabObject instead places a
 * loaded template, and on a tap asks the server for a link to follow.
 */
#include "game/town_map/map_object_behaviour.h"

#include "engine/async/waits.h"
#include "engine/device/device.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/custom_href_command.h"
#include "game/app/links/routes/challenges.h"
#include "game/app/links/routes/events.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/challenges/quest_masters.h"
#include "game/masters/challenges/tower_master.h"
#include "game/masters/map/map_object_master.h"
#include "game/masters/profile/stamp_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/town_map_texts.h"
#include "pumice/asset_management/asset_bundle_asset_loader.h"
#include "pumice/popup/elements.h"
#include "shared/services/home_service.h"

namespace Game {

REGISTER(MapObjectBehaviour, _loadScenes, _popupTitles, _button, ShowLoadSceneSelectPopup, PlayMapSound, PlayStampVoice,
         PlayOutGameSE, Vibrate);
REGISTER(MapLoadSceneSelectCellView, _bannerImage, _button, _text);
REGISTER(MapLoadSceneSelectPopup, _viewBase);
REGISTER(MapPrefabObject);

using LoadSceneType = MapObjectBehaviour::LoadSceneType;

void MapObjectBehaviour::Start() {
  // Without a button of its own, the object opens the popup only when something else calls
  // ShowLoadSceneSelectPopup.
  if (_button) AddSE(_button->OnClick()).Subscribe(this, [this] { ShowLoadSceneSelectPopup(); });
}

void MapObjectBehaviour::ShowLoadSceneSelectPopup() {
  // Only the first title is read; an empty list or an empty first entry falls back to the general
  // confirm title.
  const bool hasTitle = _popupTitles.Any() && !_popupTitles[0].empty();
  // The scene changes once the popup has gone.
  [](std::string title, Array<LoadSceneData> choices) -> Task<> {
    // The lambda captures nothing: title and choices are parameters, which the coroutine keeps in
    // its own frame. Captures would be lost with the temporary lambda at the first wait, and this
    // object may be gone by the time the scene changes.
    const auto choice = co_await ShowPopupAsync<MapLoadSceneSelectPopup>(std::move(title), std::move(choices));
    if (choice) co_await MapLoadSceneSelectPopup::LoadSceneAsync(*choice);
  }(hasTitle ? _popupTitles[0] : std::string(GameText::Confirm), _loadScenes).Forget();
}

void MapObjectBehaviour::PlayMapSound(int soundId) { SoundPlayer::PlayMap(soundId); }

void MapObjectBehaviour::PlayStampVoice(int stampId) {
  // An id without a row plays nothing.
  if (const auto stamp = StampMaster::GetOrDefault(stampId)) SoundPlayer::PlayStamp(stamp);
}

void MapObjectBehaviour::Vibrate() { Device::Vibrate(); }

void MapObjectBehaviour::PlayOutGameSE(int soundId) {
  // The number comes from outside the enum, so one that matches no enumerator is dropped here and
  // never reaches the player.
  if (IsDefined(OutgameSE(soundId))) SoundPlayer::Play(OutgameSE(soundId));
}

std::string MapLoadSceneSelectCellView::BannerPath(MapObjectBehaviour::LoadSceneData data) {
  if (data.SceneType == LoadSceneType::Tower) {
    // A tower that the tables lack still leads to the towers' list, under an empty banner.
    const auto tower = TowerMaster::GetOrDefault(data.Id);
    return tower ? tower->GetBannerPath() : std::string();
  }
  if (data.SceneType == LoadSceneType::Quest) return QuestMapMaster::QuestBannerUrl(data.Id);
  return {};
}

void MapLoadSceneSelectCellView::Setup(MapObjectBehaviour::LoadSceneData data) {
  _data = data;
  std::string label;
  if (data.SceneType == LoadSceneType::Tower) label = GameText::Tower;
  if (data.SceneType == LoadSceneType::Quest) label = GameText::QuestTitle;
  _text->SetText(label);
  // With no path the image is left as the template has it. The load is not awaited, so the cell
  // can show before its banner.
  if (const std::string banner = BannerPath(data); !banner.empty()) BindAsync(banner, _bannerImage).Forget();
}

Observable<MapObjectBehaviour::LoadSceneData> MapLoadSceneSelectCellView::OnClick() const {
  // The data is read at the tap, not at the subscription, so a tap gives what the latest Setup
  // stored.
  return AddSE(_button->OnClick()).Select([this] { return _data; });
}

Task<std::optional<MapObjectBehaviour::LoadSceneData>> MapLoadSceneSelectPopup::ShowAsync(
    std::string title, Array<MapObjectBehaviour::LoadSceneData> choices) {
  SetTitle(std::move(title));
  Array<Task<MapObjectBehaviour::LoadSceneData>> picks;
  for (const auto& choice : choices) {
    // A skipped entry adds no pick either, so picks counts the cells and not the choices. From
    // None, Quest, Tower come two picks, with Tower at index 1.
    if (choice.SceneType == LoadSceneType::None) continue;
    const auto cell = InstantiateBeside(_viewBase);
    cell->Setup(choice);
    picks.Add(cell->OnClick().FirstAsync());
  }
  // The pattern is hidden only after the copying, since nothing here switches a copy on.
  _viewBase->SetActive(false);
  const auto close = co_await AddCloseButtonAsync();
  std::vector<Task<>> answers{close->OnClick().FirstAsync()};
  // Close stands first, so answer 0 is close and answer n is picks[n - 1]. In the example above,
  // touching Tower answers 2 and reads picks[1].
  answers.insert(answers.end(), picks.begin(), picks.end());
  const auto answer = WhenAny(answers);
  co_await Base::ShowAsync();
  const int touched = co_await answer;
  if (touched == 0) co_return std::nullopt;
  // Waiting for the popup to go before returning lets the caller change the scene straight away.
  co_await HideAsync();
  co_return picks[touched - 1].Result();
}

Task<> MapLoadSceneSelectPopup::LoadSceneAsync(MapObjectBehaviour::LoadSceneData data) {
  switch (data.SceneType) {
    case LoadSceneType::Tower: {
      const auto tower = TowerMaster::GetOrDefault(data.Id);
      // A tower that has no row or is out of its term leads to the list of towers instead of its
      // own stages.
      return tower && tower->IsValidTerm() ? Routes::TowerStageSelect.OpenAsync(tower) : Routes::TowerSelect.OpenAsync();
    }
    // The id plays no part here: every quest choice opens the same quest map route.
    case LoadSceneType::Quest: return Routes::QuestMap.OpenAsync();
    default: return {};
  }
}

Task<> MapPrefabObject::CreateAsync() {
  GetGameObject()->SetName(Data()->Master->FileName);
  // The template is not waited for, so this object counts as created while it is still empty.
  LoadTemplateAsync().Forget();
  return {};
}

Task<> MapPrefabObject::LoadTemplateAsync() {
  const auto original =
      co_await WhileAlive(AssetBundleAssetLoader::Instance->LoadAsync<GameObject>(Data()->Master->FileName));
  if (!original) co_return;
  const auto made = Instantiate(original, this);
  const auto button = made->GetComponentInChildren<Button>(true);
  if (!button) co_return;
  // The id is copied out so that the tap handler needs neither this object nor its data.
  const int id = Data()->Master->Id;
  button->OnClick().Subscribe(this, [id]() -> Task<> {
    // The id is passed as a parameter so that it lives in the coroutine's frame while the server
    // is asked, whatever happens to the handler that started it.
    return [](int id) -> Task<> {
      const std::string link = co_await ApiClient::Create<IHomeService>().TapMapObjectAsync(id);
      // An empty link means that the tap leads nowhere.
      if (!link.empty()) CustomHrefCommand::Execute(link);
    }(id);
  });
}

}  // namespace Game
