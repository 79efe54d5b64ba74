#pragma once

#include "game/app/modules/fade_module_base.h"

namespace Shared {
struct SurveyData;
struct SurveyQuestionData;
}  // namespace Shared

namespace Game {

class SurveyAnswerListView;
class SurveyCharacterAnimator;
class SurveyCharacterResultView;

/// The character questionnaire: questions that a character asks, each next one chosen by the server from the answer,
/// until it names a result, one card. From the result the player may look at the character, start again, switch to
/// another result, or decide, which grants the card and ends at home. Deciding is the scene's only way out.
class SurveyPresenter : public FadeModuleBase {
  COMPONENT(SurveyPresenter, FadeModuleBase);
  MARKS(BGM{"bgm_gachatop"}, ProhibitMoveSceneFromPopup{});

 public:
  /// Made by the opener, and handed to the scene again whenever it comes back, so that it reopens on the result.
  struct Context : RefCounted {
    int ResultId = 0;
  };

  using FadeModuleBase::InitializeAsync;
  Task<> InitializeAsync(Ref<Shared::SurveyData> data, Ref<Context> context);
  Task<> FinishOpenAsync() override;

 private:
  bool IsResult() const { return _context->ResultId > 0; }
  void RenderQuestion(const Ref<Shared::SurveyQuestionData>& question);
  Task<> AnswerAsync(int answerId);
  Task<> DecideAsync(int resultId);
  Task<> DecideResultAsync(int resultId);
  /// Whether the server has closed the questionnaire to this player, as its decision does.
  Task<bool> IsDecidedAsync();
  /// Says that the questionnaire is over and goes home.
  Task<> FinishAsync();
  Task<> ResetAsync();
  Task<> ChangeCharacterAsync();

  Ref<Text> _title;
  Ref<SurveyAnswerListView> _listView;
  Ref<SurveyCharacterResultView> _resultView;
  Ref<SurveyCharacterAnimator> _animator;
  /// Who asks the questions.
  Ref<RawImage> _hostIllust;
  Ref<Shared::SurveyData> _data;
  Ref<Context> _context;
};

}  // namespace Game
