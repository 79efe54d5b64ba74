#pragma once

#include "game/app/modules/fade_module_base.h"

namespace Game {

class LiveStartInfo;

/// Starts a story's live at once, without its unit screen: the unit's cut-in, then the live.
class ADVLiveStarter : public FadeModuleBase {
  COMPONENT(ADVLiveStarter, FadeModuleBase);

 public:
  MARKS(IgnoreBackScene{}, NeedsContext{});

  using Base::InitializeAsync;
  /// The start info carries the story's live; the picture of the screen that it comes from is not shown.
  Task<> InitializeAsync(Ref<LiveStartInfo> startInfo, Ref<Texture> capture);
  Task<> FinishOpenAsync() override;

 private:
  Ref<LiveStartInfo> _startInfo;
};

}  // namespace Game
