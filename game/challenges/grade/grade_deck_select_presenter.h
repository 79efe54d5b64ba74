#pragma once

#include "game/challenges/deck/saved_deck_choice.h"
#include "game/challenges/grade/grade_scene_base.h"
#include "game/masters/fwd.h"

namespace Game {

class ChartInfoView;
class ChampionshipDeckSelector;
class LiveDeckSelectSaveData;
class LiveStartInfo;

/// The door to a grade: its charts, its life and what each judgement does to it, and the deck that plays the run.
/// Opening it begins a new run; its start plays the first chart.
class GradeDeckSelectPresenter : public GradeSceneBase {
  COMPONENT(GradeDeckSelectPresenter, GradeSceneBase);

 public:
  MARKS(BGM{}, NeedsContext{});

  using Base::InitializeAsync;
  Task<> InitializeAsync(int gradeId);
  Task<> FinishOpenAsync() override;

  /// A judgement's change of life as the screen writes it: signed, and coloured by its sign.
  static std::string RateText(int rate);

 private:
  Task<> StartAsync();

  Ref<Button> _startButton;
  Ref<ChampionshipDeckSelector> _deckSelector;
  Ref<ChartInfoView> _chartInfoView;
  Ref<Button> _optionButton;
  Ref<Text> _maxHP;
  Array<Ref<Text>> _evaluationRate;
  Ref<Text> _startButtonText;

  Ref<GradeMusicListMaster> _grade;
  Ref<LiveStartInfo> _totalInfo;
  SavedDeckChoice _deckChoice;
};

}  // namespace Game
