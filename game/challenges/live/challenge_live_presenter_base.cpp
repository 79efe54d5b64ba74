/*
 * Runs the live core through the scene's opening: the song's banner plays during OpenAsync, then
 * FinishOpenAsync plays the live under PlayId(), so a subclass must have its play id by then.
 */
#include "game/challenges/live/challenge_live_presenter_base.h"

#include "game/app/settings/assist_option.h"
#include "game/live/live_main_presenter.h"
#include "game/live/live_start_info.h"
#include "game/live/show/start/live_start_cutin_module.h"

namespace Game {

REGISTER(ChallengeLivePresenterBase, _mainModule);

Task<> ChallengeLivePresenterBase::OpenAsync() { return _mainModule->PlayMusicInfoAnimationAsync(); }

Task<> ChallengeLivePresenterBase::FinishOpenAsync() { return _mainModule->PlayAsync(PlayId()); }

void ChallengeLivePresenterBase::OnDestroy() {
  Base::OnDestroy();
  AssistOption::Discard();
}

Task<> ChallengeLivePresenterBase::ShowCutinAsync(const LiveStartInfo& startInfo, Ref<ModuleBase> caller) {
  // The deck must already be set on the start info.
  return LiveStartCutinModule::ShowForDeckAsync(startInfo.DeckId, caller);
}

}  // namespace Game
