#pragma once

#include "engine/audio/audio_player.h"
#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "game/app/sound/outgame_se.h"
#include "game/prelude.h"
#include "game/ui/list/reusable_list.h"
#include "pumice/auto_cancellation_token_source.h"

namespace Engine {
class Animator;
}

namespace Shared {
struct Card;
}

namespace Game {

class CardGetAnimator;
struct CharacterMaster;
class GachaAnimationModel;
class SurveyCharacterAnimator;

/// One answer's button, which fades in and out.
class SurveyAnswerCellView : public Component {
  COMPONENT(SurveyAnswerCellView, Component);

 public:
  /// The answer's id at each click.
  Observable<int> OnAnswer() const { return _onAnswer; }
  void SetData(int answerId, std::string text);
  Task<> ShowAsync(float duration);
  Task<> HideAsync(float duration);

 private:
  void Awake() override;

  Ref<CanvasGroup> _canvasGroup;
  Ref<Button> _button;
  Ref<Text> _text;
  int _answerId = 0;
  Subject<int> _onAnswer;
};

/// The answers of the question asked, in an order of chance, each under an anchor of the group for their number.
class SurveyAnswerListView : public ReusableList<SurveyAnswerCellView> {
  COMPONENT(SurveyAnswerListView, ReusableList);

 public:
  struct Group {
    Array<Ref<GameObject>> Positions;
    GROUP_FIELDS(Group, Positions);
  };

  Observable<int> OnAnswer() const { return _onAnswer; }
  void Initialize(Ref<SurveyCharacterAnimator> animator);
  void SetData(Array<std::pair<int, NullableString>> answers);
  /// Fades the answers in, all together; the character's animation calls it.
  void ShowCells();
  /// The character's question-hiding animation and the answers' fade-out together; then the answers are cleared.
  Task<> HideAsync();

 protected:
  void InitializeCell(const Ref<SurveyAnswerCellView>& cell) override;

 private:
  static constexpr float FadeSeconds = 0.2f;

  Array<Group> _groups;
  Ref<GameObject> _answeredEffectParent;
  Array<Ref<ParticleSystem>> _answeredEffects;
  int _dataLength = 0;
  Weak<SurveyCharacterAnimator> _animator;
  Subject<int> _onAnswer;
};

/// The character who asks the questions and presents the result, played by one animator through a few parameters.
/// Its clips call back to fade the answers in, to sound, and to speak the result's voice.
class SurveyCharacterAnimator : public Component {
  COMPONENT(SurveyCharacterAnimator, Component);

 public:
  void Initialize();
  void SetQuestionNumber(int number);
  /// On a result, the intro ends in the result's state.
  Task<> PlayIntroAsync(bool onResult);
  Task<> ShowQuestionAsync();
  Task<> HideQuestionAsync();
  Task<> ShowResultAsync(Ref<CueSheet> voice);
  Task<> ChangeCharacterAsync();
  Task<> RestartQuestionAsync();

  // Called by the clips.
  void ShowCells();
  void PlaySE(OutgameSE sound);
  void PlayVoice();

 private:
  /// The current state of layer 0 played through, tested once a frame.
  Task<> WaitPlayedAsync();

  Ref<SurveyAnswerListView> _buttonListView;
  Ref<GameObject> _blackPanel;
  Ref<Animator> _animator;
  AudioPlayer _playerCache;
  int _questionNumber = 0;
  Ref<CueSheet> _voiceAcb;
};

/// The result: the character's picture, her card and message, her name and unit, and five ways on.
class SurveyCharacterResultView : public Component {
  COMPONENT(SurveyCharacterResultView, Component);

 public:
  static constexpr char ImagePath[] = "ondemand/survey/character";

  Observable<int> OnDecideResult() const { return _onDecideResult; }
  Observable<> OnReset() const;
  Observable<> OnChangeCharacter() const;

  void Initialize(Ref<SurveyCharacterAnimator> animator);
  Task<> RenderAsync(int resultId);
  Task<> ShowAsync();
  Task<> HideAsync(bool restart);
  Task<> PlayCardGetAnimationAsync(bool isNew);
  /// Once the server has decided, the result stays without the ways to decide or change it.
  void ShowAsDecided();
  /// The result of the character picked; the shown one's when the list is closed without a pick.
  Task<int> ShowCharacterSelectPopupAsync(Array<int> resultIds);

 private:
  Task<> PlayIntroductionAsync();
  Task<> LoadCardIllustrationAsync(Ref<Shared::Card> card);

  Ref<RawImage> _characterIllust;
  Ref<Text> _textMessage;
  Ref<RawImage> _cardIllust;
  Ref<Button> _buttonProfile;
  Ref<Button> _buttonIntroduction;
  Ref<Button> _buttonDecide;
  Ref<Button> _buttonChangeCharacter;
  Ref<Button> _buttonReset;
  Ref<CardGetAnimator> _cardAnimator;
  Ref<RawImage> _characterName;
  Ref<RawImage> _unitName;
  Array<Ref<RawImage>> _unitBackgroundNames;

  int _resultId = 0;
  Ref<CharacterMaster> _character;
  Weak<SurveyCharacterAnimator> _animator;
  Ref<GachaAnimationModel> _model;
  Subject<int> _onDecideResult;
};

}  // namespace Game
