// The character questionnaire: a tree of questions whose answers lead to further questions or to a result, which is a
// card. Each player answers it until deciding, which grants the chosen result's card once and ends the questionnaire.

#include "devserver/accounts/rewards.h"
#include "devserver/frame/handlers.h"
#include "devserver/home/home_data.h"
#include "engine/serialization/record_definition.h"
#include "shared/services/home_service.h"
#include "shared/services/survey_service.h"

namespace DevServer {
namespace {

constexpr int CharacterSurveyId = 1;

struct Answer {
  int Id;
  const char* Text;
  int NextQuestion;  // 0 when it ends in a result.
  int Result;        // A card id.
};

struct Question {
  int Id;
  const char* Text;
  std::vector<Answer> Answers;
};

const std::vector<Question>& Questions() {
  static const std::vector<Question> questions = {
      {1, "ライブで一番好きな瞬間は？",
       {{101, "イントロが鳴った瞬間", 2, 0}, {102, "サビでフロアが跳ぶとき", 3, 0}, {103, "最後の一音が消えるまで", 3, 0}}},
      {2, "休みの日の過ごし方は？", {{201, "ヘッドホンで新曲さがし", 0, 11002}, {202, "夜中まで曲づくり", 0, 12002}}},
      {3, "ステージで着たい衣装は？",
       {{301, "光るパーツのついた衣装", 0, 21002}, {302, "動きやすいストリート系", 4, 0}, {303, "いつもの服がいちばん", 0, 11002}}},
      {4, "最後に、あなたの合言葉は？", {{401, "低音は裏切らない", 0, 31002}, {402, "音にすれば、伝わる", 0, 12002}}},
  };
  return questions;
}

const Question& QuestionOf(int id) {
  for (const Question& question : Questions()) {
    if (question.Id == id) return question;
  }
  Refuse(ApiStatusCode::BadRequest);
}

Array<int> Results() {
  Array<int> results;
  for (const Question& question : Questions()) {
    for (const Answer& answer : question.Answers) {
      if (answer.Result != 0 && !results.Contains(answer.Result)) results.Add(answer.Result);
    }
  }
  return results;
}

Ref<SurveyQuestionData> DataOf(const Question& question) {
  const auto data = New<SurveyQuestionData>();
  data->QuestionText = question.Text;
  data->Category = SurveyQuestionCategory::Select;
  for (const Answer& answer : question.Answers) data->Answers.Add({answer.Id, answer.Text});
  return data;
}

/// Where one player stands: offered or not, the question asked now, the result reached, and whether it is decided.
struct SurveyProgress : RefCounted {
  bool IsOffered = false;
  int Question = 1;
  int Result = 0;
  bool IsDecided = false;
  RECORD(SurveyProgress, IsOffered, Question, Result, IsDecided);
};
DEFINE_RECORD(SurveyProgress);

Ref<SurveyProgress> OpenProgress(const Account& account, int surveyId) {
  const auto progress = account.Get<SurveyProgress>();
  Require(surveyId == CharacterSurveyId && progress->IsOffered && !progress->IsDecided);
  return progress;
}

}  // namespace

ON_HOME_DATA(OfferSurvey) {
  const auto progress = account.Get<SurveyProgress>();
  if (!progress->IsOffered || progress->IsDecided) return;
  const auto survey = New<SurveyData>();
  survey->SurveyId = CharacterSurveyId;
  survey->Title = "キャラ診断";
  survey->Category = SurveyCategory::Character;
  survey->FirstQuestion = DataOf(QuestionOf(1));
  data.DisplaySurvey = survey;
}

/// The answer must be one of the question asked now; the questions may be begun again from the first at any time.
HANDLE(ISurveyService, AnswerAsync, int surveyId, int answerId) {
  const auto progress = OpenProgress(call.Me(), surveyId);
  const Question* asked = &QuestionOf(progress->Result != 0 ? 1 : progress->Question);
  const auto fits = [&](const Question& question) {
    return std::ranges::any_of(question.Answers, [&](const Answer& answer) { return answer.Id == answerId; });
  };
  if (!fits(*asked)) asked = &QuestionOf(1);
  Require(fits(*asked));
  const Answer& answer = *std::ranges::find_if(asked->Answers, [&](const Answer& each) { return each.Id == answerId; });
  progress->Question = answer.NextQuestion != 0 ? answer.NextQuestion : 1;
  progress->Result = answer.Result;
  return {answer.NextQuestion != 0 ? DataOf(QuestionOf(answer.NextQuestion)) : New<SurveyQuestionData>(), answer.Result};
}

HANDLE(ISurveyService, GetAllResultAsync, int surveyId) {
  OpenProgress(call.Me(), surveyId);
  return Results();
}

/// Any of the results may be chosen once one has been reached, since the player may switch among them.
HANDLE(ISurveyService, DecideResultAsync, int surveyId, int resultId) {
  const Account me = call.Me();
  const auto progress = OpenProgress(me, surveyId);
  Require(progress->Result != 0 && Results().Contains(resultId));
  progress->IsDecided = true;
  Grant(me, RewardCategory::Card, resultId);
  return {me.Changes(), Reward::Create(RewardCategory::Card, resultId, 1)};
}

CONTROL_COMMAND(OfferSurveyCommand, "survey (the character questionnaire for the last one signed in)") {
  const auto progress = call.LastSignedIn().Get<SurveyProgress>();
  progress->IsOffered = true;
  progress->IsDecided = false;
  progress->Question = 1;
  progress->Result = 0;
  return "";
}

}  // namespace DevServer
