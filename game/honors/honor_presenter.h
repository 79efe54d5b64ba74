#pragma once

#include "game/scaffold/disable_transition_scene_base.h"

namespace Game {

class HonorEquipmentTab;
class HonorListScrollView;
class HonorModel;

/// The screen on which the player chooses the honors that the profile shows.
class HonorPresenter : public DisableTransitionSceneBase {
  COMPONENT(HonorPresenter, DisableTransitionSceneBase);

 public:
  Task<> InitializeAsync() override;

 private:
  bool IsChanged() const override;
  void Refresh();
  Task<> SaveAsync();

  Ref<HonorEquipmentTab> _equipmentTab;
  Ref<Tab> _typeTab;
  Ref<HonorListScrollView> _scrollView;
  Ref<Button> _okButton;
  Ref<HonorModel> _model;
};

}  // namespace Game
