/*
 * Shows the category and screen name, and offers a help button for the current scene. What the
 * button opens is held in `_showTips`, replaced either when the scene changes or by
 * `OverrideInfoButtonTips`. An override is kept through one scene change, after which the scenes'
 * own tips return.
 */
#include "game/scaffold/title_header_module.h"

#include "game/app/sound/sound_player.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/tips/tips_pop_up.h"
#include "pumice/scene/scene_manager.h"

namespace Game {
namespace {

// The category is the heading when it stands alone, and a small line over the screen's name otherwise.
constexpr float HeadingSize = 44;
constexpr float OverlineSize = 24;

}  // namespace

REGISTER(TitleHeaderModule, _categoryText, _sceneNameText, _tipsButton);

void TitleHeaderModule::Start() {
  // Goes through the member at each click, so a later replacement of `_showTips` takes effect
  // without subscribing again.
  AddSE(_tipsButton->OnClick()).Subscribe(this, [this] { return _showTips(); });
  // The loading test comes first on purpose: during a change the exchange is not reached, so an
  // override set meanwhile is not used up. Otherwise the flag is cleared, and that one change
  // leaves the overriding tips in place.
  EveryValueChanged(&SceneManager::CurrentScene).Subscribe(this, [this](const Ref<ModuleBase>& scene) {
    // While a change runs, the current scene is still the one being left.
    if (!SceneManager::IsLoading() && !std::exchange(_isOverrideTips, false)) OfferTipsOf(scene.As<ZVNModuleBase>());
  });
}

void TitleHeaderModule::UpdateData(const std::string& categoryName, const std::string& sceneName) {
  SetActive(true);
  _categoryText->SetText(categoryName);
  _categoryText->SetFontSize(sceneName.empty() ? HeadingSize : OverlineSize);
  _categoryText->SetColor(Resources::Constant<Color>(sceneName.empty() ? "text" : "accent"));
  _sceneNameText->SetText(sceneName);
  _sceneNameText->SetActive(!sceneName.empty());
}

void TitleHeaderModule::OverrideInfoButtonTips(std::string title, std::string basePath, std::string sceneName,
                                               bool forceRead) {
  _isOverrideTips = true;
  _tipsButton->SetActive(true);
  // Captures copies, because the function runs at some later click, when the arguments are gone.
  _showTips = [=] { return TipsPopUp::ShowMultiGroupAsync(title, basePath, sceneName, forceRead); };
}

void TitleHeaderModule::OfferTipsOf(const Ref<ZVNModuleBase>& scene) {
  const std::string pages = scene ? scene->TipsPathFormat() : "";
  // Without a scene, or without pages at its path, the button is hidden.
  _tipsButton->SetActive(scene && TipsPopUp::Exists(pages));
  _showTips = [pages] { return TipsPopUp::ShowAsync(GameText::Help, pages); };
}

}  // namespace Game
