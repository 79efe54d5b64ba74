#pragma once

#include "game/app/modules/fade_module_base.h"

namespace Game {

/// The name of the screen, and a help button when the server has tips for it.
class TitleHeaderModule : public FadeModuleBase {
  COMPONENT(TitleHeaderModule, FadeModuleBase);

 public:
  void UpdateData(const std::string& categoryName, const std::string& sceneName = {});
  /// Gives the help button the group tips of `sceneName`, through the next scene change.
  void OverrideInfoButtonTips(std::string title, std::string basePath, std::string sceneName, bool forceRead = false);

 private:
  void Start() override;
  void OfferTipsOf(const Ref<ZVNModuleBase>& scene);

  Ref<Text> _categoryText;
  Ref<Text> _sceneNameText;
  Ref<Button> _tipsButton;
  std::function<Task<>()> _showTips;
  bool _isOverrideTips = false;
};

}  // namespace Game
