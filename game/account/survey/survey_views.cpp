/*
 * Draws the questionnaire's answers and its result, and drives the animation that leads from one
 * to the other. The answer list fills hidden cells, which fade in when ShowCells is called and
 * pass the tapped id on. The animator class turns each step into flags on one state machine and
 * waits until the animation has played. The result view must render a card before it is shown,
 * because rendering downloads and loads what showing and the card reveal use. The list and the
 * result view hold the animator weakly, while the animator holds the list.
 */
#include "game/account/survey/survey_views.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/async/waits.h"
#include "engine/render/particle_system.h"
#include "engine/ui/controls.h"
#include "game/app/download/download_module.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/routes/cards.h"
#include "game/app/links/routes/story.h"
#include "game/app/sound/sound_player.h"
#include "game/app/texture_cache.h"
#include "game/gacha/animation/card_get_animator.h"
#include "game/gacha/animation/gacha_animation_model.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/story/chapter_masters.h"
#include "pumice/asset_management/asset_bundle_asset_loader.h"
#include "pumice/asset_management/revision_manager.h"
#include "pumice/config.h"
#include "pumice/extensions/list_extensions.h"
#include "pumice/scene/scene_manager.h"
#include "pumice/sound/cri_utility.h"
#include "shared/objects/card.h"
#include "shared/objects/episode.h"

namespace Game {

REGISTER(SurveyAnswerCellView, _canvasGroup, _button, _text);
REGISTER(SurveyAnswerListView, _groups, _answeredEffectParent, _answeredEffects);
REGISTER(SurveyCharacterAnimator, _buttonListView, _blackPanel, _animator, ShowCells, PlaySE, PlayVoice);
REGISTER(SurveyCharacterResultView, _characterIllust, _textMessage, _cardIllust, _buttonProfile, _buttonIntroduction,
         _buttonDecide, _buttonChangeCharacter, _buttonReset, _cardAnimator, _characterName, _unitName,
         _unitBackgroundNames);

// An answer.

void SurveyAnswerCellView::Awake() {
  // The id is read at the tap, since SetData gives the cell a new one with another question.
  AddSE(_button->OnClick(), OutgameSE::GachaCharacterName).Subscribe(this, [this] { _onAnswer.OnNext(_answerId); });
}

void SurveyAnswerCellView::SetData(int answerId, std::string text) {
  _answerId = answerId;
  _text->SetText(std::move(text));
}

Task<> SurveyAnswerCellView::ShowAsync(float duration) {
  _button->SetInteractable(true);
  // Made transparent before it is activated, so that the cell does not flash at its old opacity
  // for a frame.
  _canvasGroup->SetAlpha(0);
  SetActive(true);
  co_await Tween::Fade(_canvasGroup, 1, duration);
}

Task<> SurveyAnswerCellView::HideAsync(float duration) {
  // Disabled before the fade, so that a cell on its way out takes no tap; it is deactivated only
  // afterwards, as doing so earlier would cut the fade short.
  _button->SetInteractable(false);
  co_await Tween::Fade(_canvasGroup, 0, duration);
  SetActive(false);
}

// The answers.

void SurveyAnswerListView::Initialize(Ref<SurveyCharacterAnimator> animator) {
  _animator = animator;
  _cellBase->HideAsync(0).Forget();
}

void SurveyAnswerListView::SetData(Array<std::pair<int, NullableString>> answers) {
  _dataLength = answers.Count();
  // The state machine learns the number of answers before the question is shown, as
  // ShowQuestionAsync passes no number itself.
  _animator.Lock()->SetQuestionNumber(_dataLength);
  Clear();
  // Id and text move as one pair, so the shuffle changes only where an answer stands, not which id
  // its tap sends.
  Shuffle(answers);
  // The layout is chosen by the number of answers: three answers use _groups[3] and its positions
  // 0 to 2. A question therefore needs an entry for its count, with at least that many positions.
  const Array<Ref<GameObject>>& anchors = _groups[_dataLength].Positions;
  for (int index = 0; index < answers.Count(); ++index) {
    const Ref<SurveyAnswerCellView> cell = GetCell();
    cell->SetData(answers[index].first, answers[index].second);
    cell->GetTransform()->SetParent(anchors[index]->GetTransform(), false);
    cell->GetRectTransform()->SetAnchoredPosition({0, 0});
  }
}

void SurveyAnswerListView::InitializeCell(const Ref<SurveyAnswerCellView>& cell) {
  // Cells start out hidden and wait for ShowCells, so that filling the list does not show the
  // answers ahead of the animation.
  cell->SetActive(false);
  cell->OnAnswer().Subscribe(this, [this, picked = cell.Get()](int answerId) {
    // One set of effects serves all the cells, so it is moved under the tapped one first.
    _answeredEffectParent->GetTransform()->SetParent(picked->GetTransform(), false);
    for (const auto& effect : _answeredEffects) {
      // Stopped first, so that an effect still running from an earlier answer starts over.
      effect->Stop();
      effect->Play();
    }
    _onAnswer.OnNext(answerId);
  });
}

void SurveyAnswerListView::ShowCells() {
  // The lower of the two counts keeps the loop inside both the current answers and the existing
  // cells. The fades are not awaited, so they run side by side.
  for (int index = 0; index < std::min(_dataLength, Cells().Count()); ++index) Cells()[index]->ShowAsync(FadeSeconds).Forget();
}

Task<> SurveyAnswerListView::HideAsync() {
  // The question's animation and the cells' fades run together. Clear has to wait for them all, or
  // cells would be taken away in mid-fade.
  Array<Task<>> hiding{_animator.Lock()->HideQuestionAsync()};
  for (const auto& cell : Cells()) {
    hiding.Add(cell->HideAsync(FadeSeconds));
  }
  co_await WhenAll(hiding);
  Clear();
}

// The character.

void SurveyCharacterAnimator::Initialize() { _blackPanel->SetActive(true); }

void SurveyCharacterAnimator::SetQuestionNumber(int number) {
  _questionNumber = number;
  _animator->SetInteger("questionNumber", number);
}

Task<> SurveyCharacterAnimator::WaitPlayedAsync() { co_await _animator->WaitFinishedAsync(0, 1); }

Task<> SurveyCharacterAnimator::PlayIntroAsync(bool onResult) {
  // Set before isInitialized, so that when the state machine starts on a reopened result, it
  // already knows that the questions are over.
  if (onResult) _animator->SetBool("choiceAllOver", true);
  _animator->SetBool("isInitialized", true);
  // A flag takes effect when the animator next updates. Without this frame, the wait below could
  // see the previous animation as finished and return at once; the other steps wait a frame for
  // the same reason.
  co_await NextFrame();
  // The panel that Initialize put up covers the scene until the intro has had its first frame.
  _blackPanel->SetActive(false);
  co_await WaitPlayedAsync();
}

Task<> SurveyCharacterAnimator::ShowQuestionAsync() {
  _animator->SetBool("choosedOne", false);
  co_await NextFrame();
  co_await WaitPlayedAsync();
}

Task<> SurveyCharacterAnimator::HideQuestionAsync() {
  _animator->SetBool("choosedOne", true);
  co_await NextFrame();
  co_await WaitPlayedAsync();
}

Task<> SurveyCharacterAnimator::ShowResultAsync(Ref<CueSheet> voice) {
  // Stored before the flags change, because PlayVoice can be called while the result's animation
  // runs.
  _voiceAcb = std::move(voice);
  _animator->SetBool("choiceAllOver", true);
  // Clears what ChangeCharacterAsync left set; otherwise the result would come in with the change
  // still asked for.
  _animator->SetBool("charaChange", false);
  co_await NextFrame();
  co_await WaitPlayedAsync();
}

Task<> SurveyCharacterAnimator::ChangeCharacterAsync() {
  _animator->SetBool("charaChange", true);
  co_await NextFrame();
  co_await WaitPlayedAsync();
}

Task<> SurveyCharacterAnimator::RestartQuestionAsync() {
  // Undoes both result flags. choosedOne stays as the last answer left it, until ShowQuestionAsync
  // clears it once the first question has been rendered.
  _animator->SetBool("choiceAllOver", false);
  _animator->SetBool("charaChange", false);
  co_await NextFrame();
  co_await WaitPlayedAsync();
}

// ShowQuestionAsync does not call this: it only starts the animation, and the answers stay hidden
// until this method is called.
void SurveyCharacterAnimator::ShowCells() { _buttonListView->ShowCells(); }

void SurveyCharacterAnimator::PlaySE(OutgameSE sound) { SoundPlayer::Play(sound); }

void SurveyCharacterAnimator::PlayVoice() {
  // Without a voice the result is shown silently.
  if (!_voiceAcb) return;
  // Ends a voice that is still speaking, so that two results do not talk over each other.
  _playerCache.Stop();
  _playerCache.SetCue(_voiceAcb, 0);
  _playerCache.Start();
}

// The result.

Observable<> SurveyCharacterResultView::OnReset() const { return AddSE(_buttonReset->OnClick()); }
Observable<> SurveyCharacterResultView::OnChangeCharacter() const { return AddSE(_buttonChangeCharacter->OnClick()); }

// When the scene reopens on a result, the presenter calls this after RenderAsync, so it must not
// reset _resultId, _model or _character.
void SurveyCharacterResultView::Initialize(Ref<SurveyCharacterAnimator> animator) {
  _animator = animator;
  // Sends the id rendered last, which after a change of character is the new one.
  AddSE(_buttonDecide->OnClick()).Subscribe(this, [this] { _onDecideResult.OnNext(_resultId); });
  AddSE(_buttonProfile->OnClick()).Subscribe(this, [this] {
    return Routes::BareCharacterProfile.OpenAsync(_character);
  });
  AddSE(_buttonIntroduction->OnClick()).Subscribe(this, [this] { return PlayIntroductionAsync(); });
}

// Takes away the buttons that could still alter the result; the profile and the introduction stay.
void SurveyCharacterResultView::ShowAsDecided() {
  _buttonDecide->SetActive(false);
  _buttonReset->SetActive(false);
  _buttonChangeCharacter->SetActive(false);
}

Task<> SurveyCharacterResultView::RenderAsync(int resultId) {
  _resultId = resultId;
  const Ref<CardMaster> card = CardMaster::Get(resultId);
  _model = New<GachaAnimationModel>(resultId, false, false);
  // The result speaks, whatever its rarity.
  const std::string voice = _model->AcbName();
  Array<std::string> paths = _model->GetDownloadPaths();
  // The voice is added to the model's own paths, so that its file is there when the sheet is
  // opened at the end of this method.
  paths.Add(Config::Instance().SoundFilePath + "/" + voice + ".acb");
  co_await AssetBundleAssetLoader::Instance->UpdateListAsync();
  // Has to finish before the loads below, which use these files.
  co_await DownloadModule::DownloadAsync(RevisionManager::Instance->GetNeedsDownloadFiles(paths), 8, false);

  const Ref<CharacterMaster> character = card->Character();
  _character = character;
  _textMessage->SetText(card->GachaMessage);
  // The standing picture comes from the character's card whose RarityPrimaryKey is 2, not from the
  // result's card. First has no fallback here, so each character that can be a result needs such a
  // card.
  const Ref<CardMaster> standing = CardMaster::GetList().First([&](const Ref<CardMaster>& each) {
    return each->Character()->CharacterId() == character->CharacterId() && each->RarityPrimaryKey == 2;
  });
  co_await BindAsync(Card::CreateMinimumCard(standing->Id, CardIllustType::Normal)->LoadTransparentImageAsync(),
                     _characterIllust);

  const int unit = character->LatestUnit()->Id;
  // The loads run together, and the method returns only after the last, so ShowAsync never starts
  // on a half-filled panel.
  Array<Task<>> loads{_model->LoadAsync(), LoadCardIllustrationAsync(Card::CreateMinimumCard(resultId, CardIllustType::LimitBreak)),
                      BindAsync(Format("{0}/character_name/survey_character_{1}.png", ImagePath, character->CharacterId()),
                                _characterName),
                      BindAsync(Format("{0}/unit_name/survey_character_unit_{1}.png", ImagePath, unit), _unitName)};
  // The backgrounds share one picture, chosen by the unit: unit 3 gives
  // survey_character_unit_background_3.png.
  for (const auto& background : _unitBackgroundNames) {
    loads.Add(BindAsync(Format("{0}/background/survey_character_unit_background_{1}.png", ImagePath, unit), background));
  }
  co_await WhenAll(loads);
  // Checked only after LoadAsync, which may have set the sheet itself. ShowAsync hands this sheet
  // to the animator.
  if (!_model->Acb) _model->Acb = CriUtility::GetOrAddAcb(voice);
}

Task<> SurveyCharacterResultView::LoadCardIllustrationAsync(Ref<Card> card) {
  co_await BindAsync(card->LoadCardImageAsync(), _cardIllust);
  card->AdjustCardIllustFullScreenPosition(*_cardIllust->GetRectTransform());
}

Task<> SurveyCharacterResultView::ShowAsync() { co_await _animator.Lock()->ShowResultAsync(_model->Acb); }

Task<> SurveyCharacterResultView::HideAsync(bool restart) {
  // The strong reference keeps the animator alive across both waits.
  const auto animator = _animator.Lock();
  co_await animator->ChangeCharacterAsync();
  // A restart goes on to the questions; otherwise the animation stays at the change, until
  // ShowAsync brings in the next result.
  if (restart) co_await animator->RestartQuestionAsync();
}

Task<> SurveyCharacterResultView::PlayCardGetAnimationAsync(bool isNew) {
  // The model dates from RenderAsync, before the decision, so the flag can be set only now that
  // the reward is known.
  _model->UpdateNewFlag(isNew);
  co_await _cardAnimator->PlayAsync(_model);
}

Task<int> SurveyCharacterResultView::ShowCharacterSelectPopupAsync(Array<int> resultIds) {
  Map<int, int> resultOfCharacter;
  Array<Ref<CharacterMaster>> characters;
  for (const int resultId : resultIds) {
    const Ref<CharacterMaster> character = CardMaster::Get(resultId)->Character();
    // The popup returns a character, not a card, so a character may stand for one result only. If
    // cards 501 and 502 were both of character 7, the pick could not tell them apart, and the
    // second one throws.
    if (!resultOfCharacter.TryAdd(character->CharacterId(), resultId)) {
      throw InvalidOperationError(Format("Two results of the questionnaire are of character {0}.", character->CharacterId()));
    }
    characters.Add(character);
  }
  // Closed without a pick, the result stays as it is.
  const auto picked = co_await Routes::PickCharacter.AskAsync(characters, _character->CharacterId());
  // The current id equals the one in the presenter's context, which then returns without playing
  // the change.
  co_return picked ? resultOfCharacter.GetValueOrDefault(picked->CharacterId()) : _resultId;
}

Task<> SurveyCharacterResultView::PlayIntroductionAsync() {
  const auto chapters = CharacterEpisodeMaster::GetList(_character->IdHistories);
  const auto first = chapters.FirstOrDefault([](const auto& chapter) { return chapter->IsFirstChapter(); });
  // A character without a first chapter opens nothing.
  if (!first) co_return;
  // The episode is passed as already read, whatever the player's own progress in it.
  co_await Routes::ReadEpisodes.AskAsync(
      {Episode::Create(first->GetCategory(), first->Id, EpisodeStatus::ReadCompleted)}, true);
}

}  // namespace Game
