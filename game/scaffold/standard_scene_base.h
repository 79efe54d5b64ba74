#pragma once

#include <optional>
#include <string>
#include <utility>

#include "game/app/modules/fade_module_base.h"
#include "game/scaffold/background_module.h"

namespace Game {

class BackButtonModule;
class MenuButtonModule;
class StatusHeaderModuleBase;
class TitleHeaderModule;

/// Base of most screens: the shared background, back button, title, status header and menu button. Its template is a
/// `<Canvas>` whose content lies in a `<SceneBody>`, below the headers. The status header is the everyday one unless
/// the screen chooses another kind, as a gacha's result shows the shop's. What a feature's screens do otherwise (their
/// background, its kind, the status header's kind, the kind of any slot, the title, the music) they say by overriding
/// the hooks below in their own folder, and nothing of one feature is written here.
class StandardSceneBase : public FadeModuleBase {
  COMPONENT(StandardSceneBase, FadeModuleBase);
  // The menus' music, unless the scene names its own.
  MARKS(BGM{"bgm_0001"});

 public:
  Task<> OpenAsync() override;

 protected:
  virtual BackgroundModule::Mode BackgroundMode() const { return BackgroundModule::Mode::Basic; }
  /// A picture, which takes the place of the mode's background.
  virtual std::string BackgroundTexturePath() const { return {}; }
  /// The kind of background, which the scene manager loads into `_backgroundModule`: a feature may dress its screens
  /// in a background of its own.
  virtual const Type& BackgroundModuleType() const;

  /// Shows the screen's name, under its category. Set while the screen loads, it waits until the screen opens, so
  /// the screen being left keeps its own name meanwhile, and for good if the new one fails to load.
  void SetTitle(const std::string& categoryName, const std::string& sceneName = {});

  /// The kind of status header that the screen shows, which the scene manager loads into `_statusHeaderModule`.
  virtual const Type& StatusHeaderType() const;
  /// The status header as the kind that the screen chose. Throws when it is of another.
  template <class T>
  Ref<T> StatusHeaderAs() const {
    const Type& shown = ShownStatusHeaderType();
    if (!shown.Is<T>()) throw InvalidCastError(shown.Name() + " is not a " + TypeOf<T>().Name());
    return _statusHeaderModule.Cast<T>();
  }

  Module<BackgroundModule> _backgroundModule;
  Module<BackButtonModule> _backButtonModule;
  Module<TitleHeaderModule> _titleHeaderModule;
  Module<StatusHeaderModuleBase> _statusHeaderModule;
  Module<MenuButtonModule> _menuButtonModule;

  /// A screen that fills a slot of its own with a kind of its choosing asks this for the rest.
  const Type& ModuleTypeFor(const RefBase& slot, const Type& declared) const override;

 private:
  const Type& ShownStatusHeaderType() const;

  std::optional<std::pair<std::string, std::string>> _pendingTitle;
  bool _isOpen = false;
};

}  // namespace Game
