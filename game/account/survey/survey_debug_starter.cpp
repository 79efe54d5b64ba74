#include "game/account/survey/survey_presenter.h"
#include "game/app/modules/zvn_debug_starter.h"
#include "shared/services/survey_service.h"

namespace Game {
namespace {

/// Opens the questionnaire on a sample of its own, which no server knows: the answers go nowhere.
class SurveyDebugStarter : public ZVNDebugStarter<SurveyPresenter> {
  COMPONENT(SurveyDebugStarter, ZVNDebugStarter<SurveyPresenter>);

 protected:
  Task<> InitializeAsync(Ref<SurveyPresenter> presenter) override {
    const auto question = New<SurveyQuestionData>();
    question->QuestionText = "好きな音楽ジャンルは何ですか？";
    question->Category = SurveyQuestionCategory::Select;
    question->Answers = {{100, "ポップ"}, {101, "ロック"}};
    const auto survey = New<SurveyData>();
    survey->SurveyId = 1;
    survey->Title = "キャラ診断テスト";
    survey->Category = SurveyCategory::Character;
    survey->FirstQuestion = question;
    return presenter->InitializeAsync(survey, New<SurveyPresenter::Context>());
  }
};

}  // namespace

REGISTER(SurveyDebugStarter);

}  // namespace Game
