/*
 * Opens a screen together with its background, and holds back a title set too early. It also
 * answers which module type belongs in the status header and background slots, through hooks that
 * derived screens can override.
 */
#include "game/scaffold/standard_scene_base.h"

#include "game/scaffold/back_button_module.h"
#include "game/scaffold/menu_button_module.h"
#include "game/scaffold/status_header_module.h"
#include "game/scaffold/title_header_module.h"

namespace Game {

REGISTER(StandardSceneBase, _backgroundModule, _backButtonModule, _titleHeaderModule, _statusHeaderModule,
         _menuButtonModule);

Task<> StandardSceneBase::OpenAsync() {
  // Must come before the title is applied, or `SetTitle` would store it as pending once more.
  _isOpen = true;
  // The exchange empties the pending title, so a later opening does not bring it back.
  if (const auto title = std::exchange(_pendingTitle, std::nullopt)) SetTitle(title->first, title->second);
  return WhenAll(Base::OpenAsync(), _backgroundModule->ShowAsync(BackgroundMode(), BackgroundTexturePath()));
}

const Type& StandardSceneBase::StatusHeaderType() const { return TypeOf<StatusHeaderModule>(); }

const Type& StandardSceneBase::ShownStatusHeaderType() const { return _statusHeaderModule->GetType(); }

const Type& StandardSceneBase::BackgroundModuleType() const { return TypeOf<BackgroundModule>(); }

const Type& StandardSceneBase::ModuleTypeFor(const RefBase& slot, const Type& declared) const {
  // Slots are told apart by address, so `slot` has to be the member itself and not a copy.
  if (&slot == &_statusHeaderModule) return StatusHeaderType();
  if (&slot == &_backgroundModule) return BackgroundModuleType();
  return Base::ModuleTypeFor(slot, declared);
}

void StandardSceneBase::SetTitle(const std::string& categoryName, const std::string& sceneName) {
  if (!_isOpen) {
    _pendingTitle.emplace(categoryName, sceneName);
    return;
  }
  _titleHeaderModule->UpdateData(categoryName, sceneName);
}

}  // namespace Game
