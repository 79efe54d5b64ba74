#pragma once

#include "game/masters/gacha/box_gacha_master.h"
#include "game/scaffold/character/character_module.h"
#include "game/scaffold/standard_scene_base.h"
#include "shared/services/box_gacha_service.h"

namespace Game {

class BoxGachaInformationView;
class BoxGachaResultView;

/// A finite box of prizes, emptied draw by draw: the jackpot chosen first, then draws, then the next box.
class BoxGachaPresenter : public StandardSceneBase {
  COMPONENT(BoxGachaPresenter, StandardSceneBase);
  MARKS(BGM{"bgm_0001"}, CharacterModule::HideMessageWindow{});

 public:
  Task<> InitializeAsync() override;
  /// The event's box gacha, over the event's background; an empty path keeps the standard one.
  Task<> InitializeAsync(Ref<BoxGachaMaster> master, std::string backgroundImagePath);
  Task<> OpenAsync() override;

  /// The chosen row id; 0 when nothing was chosen.
  static Task<int> CreateSelectJackpotPopupAsync(Ref<BoxGachaMaster> master);

 private:
  BackgroundModule::Mode BackgroundMode() const override;
  std::string BackgroundTexturePath() const override { return _backgroundImagePath; }

  Task<> ShowHostAsync();
  Task<> UpdateStatusAsync(Ref<BoxGachaMaster> master);
  Task<> SelectJackpotAsync();
  Task<> SetJackpotAsync(int boxGachaId, int jackpotId);
  Task<> ShiftNextBoxAsync(int boxGachaId);
  Task<> DrawAsync(int boxGachaId, int drawCount);
  Task<> BackToInformationAsync();

  Module<CharacterModule> _characterModule;
  Ref<BoxGachaInformationView> _infoView;
  Ref<BoxGachaResultView> _resultView;

  Ref<BoxGachaMaster> _boxGachaMaster;
  Ref<Shared::BoxGachaStatus> _gachaStatus;
  std::string _backgroundImagePath;
};

}  // namespace Game
