#pragma once

#include "game/prelude.h"
#include "pumice/scene/module_base.h"

namespace Game {

/// Names a scene's music: `MARKS(BGM{"bgm_0002"})`. A standard scene plays "bgm_0001" unless it names its own; with
/// `MARKS(BGM{})`, or without the mark, what plays plays on.
struct BGM {
  std::string FileName;
};

/// Marks a scene that popups must not offer to leave.
struct ProhibitMoveSceneFromPopup {};

/// A module that, once open, plays its music through the scene's filter and shows its tips on the first visit.
class ZVNModuleBase : public ModuleBase {
  COMPONENT(ZVNModuleBase, ModuleBase);

 public:
  Task<> FinishOpenAsync() override;

  /// The paths of the scene's tips, by their index from 0.
  std::string TipsPathFormat() const;

 protected:
  void ShowTipsOnce();

 private:
  std::string SceneName() const;
};

}  // namespace Game
