#pragma once

#include "game/app/modules/zvn_module_base.h"
#include "game/app/skip.h"
#include "game/masters/fwd.h"

namespace Game {

class NewMemberAnimationModel;
class NewMemberCardPerformance;
class NewMemberLogoPerformance;

/// Announces, once each, the featured cards of the gachas that have opened since the last visit.
class NewMemberAnimationModule : public ZVNModuleBase {
  COMPONENT(NewMemberAnimationModule, ZVNModuleBase);

 public:
  static bool HasPerformance();

  /// Downloads all that the performance needs, so that it never waits between cards.
  Task<> InitializeAsync() override;
  /// A tap ends the step that is playing, other than an intro.
  Task<> PlayAnimationAsync();

 private:
  struct Announcement {
    Ref<GachaMaster> Gacha;
    Array<Ref<NewMemberAnimationModel>> Models;

    int IntroIndex() const;
  };

  Task<> AnnounceAsync(Announcement announcement);

  /// For ordinary gachas and for revivals.
  Array<Ref<Animation>> _introAnimations;
  Ref<NewMemberCardPerformance> _memberAnimation;
  Ref<NewMemberLogoPerformance> _gachaSummeryAnimation;
  Ref<Button> _skipButton;

  Array<Announcement> _performanceDataList;
  Skip _skip;
};

}  // namespace Game
