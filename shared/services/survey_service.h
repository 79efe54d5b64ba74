#pragma once

#include "engine/rpc/service.h"
#include "engine/serialization/record.h"
#include "shared/enums/user_enums.h"
#include "shared/objects/inventory.h"
#include "shared/objects/reward.h"

namespace Shared {

/// One question with its answers.
struct SurveyQuestionData : RefCounted {
  NullableString QuestionText;
  SurveyQuestionCategory Category{};
  Array<std::pair<int, NullableString>> Answers;  // Id, text.
  RECORD(SurveyQuestionData, QuestionText, Category, Answers);
};

/// A questionnaire that the home screen offers.
struct SurveyData : RefCounted {
  int SurveyId = 0;
  NullableString Title;
  SurveyCategory Category{};
  Ref<SurveyQuestionData> FirstQuestion;
  RECORD(SurveyData, SurveyId, Title, Category, FirstQuestion);
};

/// The questionnaire that matches the player with a character.
struct ISurveyService : Service<ISurveyService> {
  /// The next question, or a result id above 0.
  OPERATION(AnswerAsync, std::pair<Ref<SurveyQuestionData>, int>(int surveyId, int answerId));
  MARKED_OPERATION(UseRequestToken, DecideResultAsync, std::pair<Ref<Inventory>, Ref<Reward>>(int surveyId, int resultId));
  OPERATION(GetAllResultAsync, Array<int>(int surveyId));
};

}  // namespace Shared
