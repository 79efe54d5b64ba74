/*
 * Shapes a story run to the game's own scripts, name plate and screen effects. The starter sets
 * the names of the scenes a script begins from, rejects a script without its start scene, and runs
 * the caller's closing task once the story is destroyed. Page counts and that closing task are
 * static, so they outlive the story object and are shared between stories. Films are loaded on
 * first show, kept by name, and moved between two layers as scripts ask.
 */
#include "game/story/adv_starter_zvn.h"

#include "engine/animation/tween.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/scene/game_object.h"
#include "engine/scene/resources.h"
#include "engine/text/text.h"
#include "game/masters/characters/character_master.h"
#include "pumice/adv/adv_asset_loader.h"
#include "pumice/adv/adv_scene_player.h"

namespace Game {

using namespace Pumice::ADV;

void ADVStarterZVN::Awake() {
  ADVStarter::Awake();
  _advConfig.StartSceneName = "MAIN";
  _advConfig.InitializeSceneName = "INITIALIZE";
}

// This is not a coroutine, so the throw leaves the call itself and does not arrive through a
// returned task.
Task<> ADVStarterZVN::OnFinishInitializeAsync() {
  // A script that lost the scene it starts from would show nothing and still count as read.
  if (!ScenePlayer()->SceneDataDictionary().ContainsKey(_advConfig.StartSceneName))
    throw IoError("ストーリーのシナリオがありません");
  return {};
}

Task<> ADVStarterZVN::OnFinishDestroyAsync() {
  if (!OnFinishTask) co_return;
  const auto finish = co_await OnFinishTask().Settled();
  if (finish.IsFaulted()) finish.Result();
  // Clearing the task after it has run keeps the next story from running it again.
  OnFinishTask = nullptr;
}

Task<> ADVMessageManagerZVN::ShowMessageAsync(std::string text, std::function<void()> onCancel,
                                              std::function<void()> onFinish) {
  // The wrapper is passed on even when `onFinish` is empty, so the message still counts. The count
  // rises after the caller's callback, which therefore sees the number without this message.
  return ADVMessageManager::ShowMessageAsync(std::move(text), std::move(onCancel), [onFinish] {
    if (onFinish) onFinish();
    ++ADVStarterZVN::ReadPages;
  });
}

void ADVViewSpeakerWindowZVN::UpdateSpeaker(const std::string& speakerName, int characterId) {
  // The plate to hide is the name text's parent. Hiding it leaves the window itself as it was.
  const auto holder = _nameText->GetGameObject()->Parent();
  if (speakerName.empty()) {
    holder->SetActive(false);
    return;
  }
  SetActive(true);
  holder->SetActive(true);
  _nameText->SetText(speakerName);
  const auto character = CharacterMaster::GetOrDefault(characterId);
  // A speaker without a character master, such as an id that is not found, keeps the plate but
  // loses the Latin name.
  _romanSpelling->GetGameObject()->Parent()->SetActive(static_cast<bool>(character));
  if (character) _romanSpelling->SetText(ToUpper(character->FirstNameEnglish));
}

void ADVViewSpeakerWindowZVN::Clear() {
  ADVViewSpeakerWindow::Clear();
  _romanSpelling->SetText("");
  _romanSpelling->GetGameObject()->Parent()->SetActive(false);
}

Task<> ADVFadeManager::FadeAsync(FadeType fadeType, std::string transitionColor, float duration) {
  const bool in = fadeType == FadeType::FadeIn;
  // The alpha starts at the end opposite to the fade's goal: 0 before covering, 1 before
  // uncovering. Another colour name leaves the image's colour and alpha as they stand.
  if (transitionColor == "黒") _sceneTransition->SetColor(Color::Black.WithAlpha(in ? 0 : 1));
  if (transitionColor == "白") _sceneTransition->SetColor(Color::White.WithAlpha(in ? 0 : 1));
  _sceneTransition->SetActive(true);
  co_await Tween::Fade(_sceneTransition, in ? 1 : 0, duration);
}

Task<> ADVEffectController::ShowAsync(float fadeTime) {
  SetActive(true);
  co_await FadeAsync(FadeType::FadeIn, fadeTime);
}

Task<> ADVEffectController::HideAsync(float fadeTime) {
  // The film stays active until the fade ends; switching it off first would make it vanish at
  // once.
  co_await FadeAsync(FadeType::FadeOut, fadeTime);
  SetActive(false);
}

Task<> ADVEffectManagerZVN::ShowEffectAsync(std::string effectName, ADVEffectLayer layer, float fadeTime) {
  auto controller = _effectDic.GetValueOrDefault(effectName);
  if (!controller) {
    // A film is one of the game's own templates, or else an object among the downloads.
    const auto original = Resources::Exists(effectName) ? Resources::Load(effectName)
                                                        : co_await ADVAssetLoader::LoadAsync<GameObject>(effectName);
    if (!original) {
      ADVDebugLog::LogError("フィルムを読み込めませんでした：" + effectName);
      co_return;
    }
    controller = InstantiateObject(*original, GetTransform())->GetComponent<ADVEffectController>();
    if (!controller) co_return;
    _effectDic.Set(effectName, controller);
  }
  // The parent is set on each show, so a kept film can come back in the other layer.
  controller->GetGameObject()->SetParent(layer == ADVEffectLayer::BeforeCharacter ? _beforeCharacter
                                                                                  : _behindCharacter);
  co_await controller->ShowAsync(fadeTime);
}

Task<> ADVEffectManagerZVN::HideEffectAsync(std::string effectName, float fadeTime) {
  // A name that was not shown before does nothing. A hidden film stays in the dictionary for its
  // next show.
  if (const auto controller = _effectDic.GetValueOrDefault(effectName)) co_await controller->HideAsync(fadeTime);
}

REGISTER(ADVStarterZVN);
REGISTER(ADVMessageManagerZVN);
REGISTER(ADVViewSpeakerWindowZVN, _romanSpelling);
REGISTER(ADVFadeManager, _sceneTransition);
REGISTER(ADVEffectController);
REGISTER(ADVEffectManagerZVN, _beforeCharacter, _behindCharacter);

}  // namespace Game
