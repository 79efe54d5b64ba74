#pragma once

#include "game/app/modules/fade_module_base.h"

namespace Game {

class LiveResultCommonModule;
class LiveResultData;
class LiveRoomModule;

/// One scene in the chain of a live's results. All of them share the frame, the room and one `LiveResultData`.
class LiveResultPresenterBase : public FadeModuleBase {
  COMPONENT(LiveResultPresenterBase, FadeModuleBase);

 public:
  MARKS(IgnoreBackScene{}, NeedsContext{}, Uninterruptible{});

  template <class Presenter>
  static Task<> LoadAsync(const Ref<LiveResultData>& data) {
    return LoadAsync(TypeOf<Presenter>(), data);
  }

  using FadeModuleBase::InitializeAsync;
  Task<> InitializeAsync(Ref<LiveResultData> data);
  /// Presents the scene, and then offers the way on even if that has failed.
  Task<> FinishOpenAsync() final;
  /// What the live's rewards were converted into, for a scene that follows the results to show.
  Task<> ShowConvertedRewardsPopupAsync() const;
  const Ref<LiveResultData>& Data() const { return _data; }

 protected:
  const Type& ModuleTypeFor(const RefBase& slot, const Type& declared) const override;
  virtual Task<> InitializeInternalAsync() = 0;
  virtual Task<> PresentAsync() = 0;
  /// Shows the scene's own buttons, and the frame's leave buttons if the chain ends here.
  virtual void ShowButtons() {}
  bool IsInRoom() const;

  Module<LiveResultCommonModule> _commonModule;
  Module<LiveRoomModule> _holder;
  Ref<LiveResultData> _data;

 private:
  static Task<> LoadAsync(const Type& presenter, const Ref<LiveResultData>& data);
};

}  // namespace Game
