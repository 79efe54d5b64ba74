#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

class TipsCarousel;

/// Pages of explanation pictures. A base path is a format text: its pages are those numbered from 0 that the server
/// lists, up to the first gap. Without any, nothing is shown.
class TipsPopUp : public ZVNPopupContentBase {
  COMPONENT(TipsPopUp, ZVNPopupContentBase);

 public:
  using PathModifier = std::function<void(Array<std::string>& paths)>;
  /// Hears the "do not show again" box, which is there only when someone listens.
  using ToggleCallback = std::function<void(bool isOn)>;
  /// Runs as the player closes the pages, before they have gone: what remembers them is then saved at once.
  using CloseCallback = std::function<void()>;

  static bool Exists(const std::string& basePath);

  // These end when the popup has closed. With `forceRead` it cannot be closed before its last page.
  /// {0} is the page.
  static Task<> ShowAsync(std::string title, std::string basePath, bool forceRead = false, PathModifier modify = {},
                          ToggleCallback onToggle = {}, CloseCallback onClose = {});
  /// {0} is the group and {1} the page.
  static Task<> ShowMultiGroupAsync(std::string title, std::string basePath, Array<int> groupIds,
                                    bool forceRead = false, PathModifier modify = {});
  /// The groups that the master data gives the scene.
  static Task<> ShowMultiGroupAsync(std::string title, std::string basePath, std::string sceneName,
                                    bool forceRead = false, PathModifier modify = {});

  /// Ends when the popup has opened.
  Task<> ShowPagesAsync(Array<std::string> paths, bool forceRead = false, ToggleCallback onToggle = {},
                        CloseCallback onClose = {});
  const Ref<Toggle>& DoNotDisplayAgainToggle() const { return _doNotDisplayAgainToggle; }

 private:
  Ref<TipsCarousel> _carousel;
  Ref<Toggle> _doNotDisplayAgainToggle;
};

}  // namespace Game
