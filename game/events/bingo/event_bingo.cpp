#include "game/events/bingo/event_bingo.h"

#include "engine/animation/playable_director.h"
#include "engine/core/random.h"
#include "engine/render/image.h"
#include "engine/ui/layout.h"
#include "game/app/android_back_key.h"
#include "game/app/api_client.h"
#include "game/app/extensions/native_size_binding.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/toggle_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/links/routes/home.h"
#include "game/app/links/routes/live.h"
#include "game/app/links/routes/multi.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/player_updates.h"
#include "game/app/player_wallet.h"
#include "game/app/sound/sound_player.h"
#include "game/app/term_filter.h"
#include "game/events/event_panels.h"
#include "game/events/event_top_presenter.h"
#include "game/live_result/event/live_result_event_presenter.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/events/bingo_masters.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/events/event_master.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_bingo_texts.h"
#include "game/masters/text/events_texts.h"
#include "game/missions/mission_completed_module.h"
#include "game/scaffold/character/character_voice_player.h"
#include "game/ui/navigation/tab.h"
#include "game/ui/popup/message.h"
#include "game/ui/popup/popup.h"
#include "game/ui/popup/simple_popup.h"
#include "game/ui/reward/reward_icon.h"
#include "game/ui/widgets/loop_text.h"
#include "pumice/popup/elements.h"
#include "pumice/popup/popup.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/scene/scene_manager.h"
#include "shared/logic/event_bingo.h"
#include "shared/objects/card.h"

namespace Game {

REGISTER(BingoSquare, _numberText, _closeImage, _openAnimation, _reachAnimation, _resetObjects, _underCover);
REGISTER(BingoBallView, _hideImage, _numberText, _openAnimation);
REGISTER(BingoBallContainer, _ballBase, _container);
REGISTER(BingoCard, _bingoCardNumText, _bingoCardImage, _bonusCardHeaderText, _bonusCardHeaderImage,
         _bingoBallRemaining, _bonusCardHeaderSprites, _bonusCardHeaderTextColors, _completeRewardIcon,
         _completeRewardCardText, _completeRewardNameText, _completeRewardNumText, _squares, _bingoEffects,
         _bingoAnimation, _bingoCountText, _reachAnimation, _reachCountText, _ballContainer, _scrollContent,
         _framesParent, _bingoBallFrameBase, _sdCharacter, _animationSkipButton);
REGISTER(BingoCardPanel, _bingoCard, _rewardsButton, _nextCardButton, _closeButton, _specialBingoIcon, _header);
REGISTER(BingoCardTypeSelectPopup, _normalCard, _specialCard);
REGISTER(BingoRewardPhaseSelectButton, _button, _selectedLabel, _unselectedLabel);
REGISTER(BingoRewardPhaseSelector);
REGISTER(BingoRewardCell, _itemIcon, _name, _amount, _amountInBox);
REGISTER(BingoRewardList);
REGISTER(BingoRewardConfirmPopup, _cardNumber, _phaseSelector, _categoryToggleBase, _rewardList, _cardTypeTab);
REGISTER(BingoAcquiredRewardsPopup, _rewardsContainers, _rewardViewBase);

namespace {

constexpr int Balls = EventBingo::BingoMaxNumber;

Array<Ref<BingoCardMaster>> PhasesOf(BingoCardType type) {
  return BingoCardMaster::Where([&](const auto& row) { return row->CardType == type; }).OrderBy([](const auto& row) {
    return row->MinCardNumber;
  });
}

bool IsKnownCard(const BingoModel& card) {
  return card.Numbers.Count() == 24 && card.Numbers.All([](std::uint8_t number) { return number <= Balls; }) &&
         card.RemainingBingoBallNum >= 0 && card.RemainingBingoBallNum <= Balls && card.RestPoint >= 0 &&
         card.GotRewards.Values().All([](int count) { return count >= 0; }) &&
         BingoCardMaster::Any([&](const Ref<BingoCardMaster>& row) {
           return row->CardType == card.CardType && row->MinCardNumber <= card.CardNumber;
         });
}

}  // namespace

bool BingoCardPanel::CanShow(const BingoCardTypeData* cards, const BingoLottery* lottery) {
  if (!cards || !cards->CurrentBingoModel() ||
      !cards->BingoModels.All([](const Ref<BingoModel>& card) { return card && IsKnownCard(*card); }))
    return false;
  if (!lottery) return true;
  return lottery->BallNumbers.Count() <= Balls &&
         lottery->BallNumbers.All([](std::uint8_t ball) { return ball >= 1 && ball <= Balls; }) &&
         lottery->Rewards.Keys().All([&](int id) {
           const int count = lottery->Rewards.At(id);
           return count >= 0 && count <= 100 && BingoRewardMaster::ContainsKey(id);
         });
}

Task<> RefuseUnlessShowable(Ref<BingoCardTypeData> cards, Ref<BingoLottery> lottery) {
  if (!BingoCardPanel::CanShow(cards.Get(), lottery.Get()))
    co_await ErrorHandlingFilter::RefuseAnswerAsync("a bingo card");
}

bool HoldsSpecialBingoCard() { return Player::Wallet().GetStockNum(StockMaster::SpecialBingoCardId) > 0; }

Ref<Reward> ToReward(const BingoRewardMaster& row) {
  return Reward::Create(row.RewardCategory, row.RewardId, row.RewardAmount);
}

Ref<BingoRewardMaster> CompleteRewardOf(const BingoCardMaster& card) {
  return BingoRewardMaster::FirstOrDefault([&](const Ref<BingoRewardMaster>& row) {
    return row->RewardPhaseId == card.RewardPhaseId && row->Category == BingoRewardCategory::Complete;
  });
}

namespace {

RandomSource& CharacterChance() {
  static RandomSource chance(20'241'224);
  return chance;
}

}  // namespace

// Squares and balls.

void BingoSquare::Render(std::uint8_t number) {
  for (const auto& object : _resetObjects) object->SetActive(false);
  _closeImage->SetActive(number != 0);
  for (const auto& object : _underCover) object->SetActive(number == 0);
  if (number != 0) _numberText->SetText(std::to_string(number));
}

void BingoBallView::RenderHidingNumber(std::uint8_t number) {
  _numberText->SetText(std::to_string(number));
  _numberText->SetActive(false);
  _hideImage->SetActive(true);
}

void BingoBallView::OpenImmediately() {
  _numberText->SetActive(true);
  _hideImage->SetActive(false);
}

void BingoBallContainer::RenderHidingNumbers(const Bytes& numbers) {
  Clear();
  for (const std::uint8_t number : numbers) {
    const auto ball = Instantiate(_ballBase, _container);
    ball->RenderHidingNumber(number);
    ball->SetActive(true);
    _balls.Add(ball);
  }
}

void BingoBallContainer::AllOpenImmediately() {
  for (const auto& ball : _balls) ball->OpenImmediately();
}

void BingoBallContainer::Clear() {
  for (const auto& ball : _balls) ball->GetGameObject()->Destroy();
  _balls.Clear();
}

Array<Ref<Animation>> BingoBallContainer::OpenAnimations() const {
  return _balls.Select([](const Ref<BingoBallView>& ball) { return ball->OpenAnimation(); });
}

// The card.

BingoCard::BonusHeading BingoCard::BonusHeadingOf(const BingoModel& model) {
  const auto own = EventBingo::GetBingoCardMaster(model.CardNumber, model.CardType);
  const auto next =
      PhasesOf(model.CardType).FirstOrDefault([&](const auto& row) { return row->MinCardNumber > model.CardNumber; });
  if (!next) return {"", 1, false};
  if (next->MinCardNumber - own->MinCardNumber >= 2)
    return {GameText::BingoBonusCardRemainingX.Format(next->MinCardNumber - model.CardNumber), 0, true};
  return {std::string(GameText::BingoBonusCard), 1, true};
}

int BingoCard::AddedFrames(int balls) {
  if (balls <= BallNumInFrame) return 0;
  return (balls - BallNumInFrame + RowBallNumInFrame - 1) / RowBallNumInFrame * RowBallNumInFrame;
}

BingoCard::Voice BingoCard::ChooseVoice(int newBingoLines, int reachLines, bool hasNewReach) {
  if (newBingoLines >= 1) return {static_cast<int>(CharacterVoiceType::Bingo), std::min(newBingoLines, 3)};
  if (reachLines > 3 || hasNewReach) return {static_cast<int>(CharacterVoiceType::Reach), std::min(reachLines, 4)};
  return {static_cast<int>(CharacterVoiceType::NoReach), 0};
}

Array<int> BingoCard::ReachSquares(const Bytes& numbers, const Set<int>& reachLines) {
  Array<int> lines = reachLines.ToArray();
  lines.Sort();
  Array<int> squares;
  for (const int line : lines) {
    for (const int cell : EventBingo::BingoIndexes()[line]) {
      if (numbers[cell] != 0 && !squares.Contains(cell)) squares.Add(cell);
    }
  }
  return squares;
}

Task<> BingoCard::RenderAsync(Ref<BingoModel> model, Ref<BingoLottery> lottery) {
  const auto master = EventBingo::GetBingoCardMaster(model->CardNumber, model->CardType);
  co_await BindAsync(master->GetTextureAsync(model->CardNumber), _bingoCardImage);

  const BonusHeading heading = BonusHeadingOf(*model);
  _bonusCardHeaderText->SetText(heading.Text);
  _bonusCardHeaderImage->SetActive(heading.IsShown);
  if (heading.Style < _bonusCardHeaderTextColors.Count())
    _bonusCardHeaderText->SetColor(_bonusCardHeaderTextColors[heading.Style]);
  if (heading.Style < _bonusCardHeaderSprites.Count())
    _bonusCardHeaderImage->SetSprite(_bonusCardHeaderSprites[heading.Style]);

  _bingoCardNumText->SetText(GameText::BingoCardNo.Format(model->CardNumber));
  if (const auto complete = CompleteRewardOf(*master)) {
    const auto reward = ToReward(*complete);
    _completeRewardIcon->SetIconAsync(reward, false, _iconCanceller.Token()).Forget();
    _completeRewardCardText->SetText(GameText::BingoCardNo.Format(model->CardNumber));
    _completeRewardNameText->SetText(reward->Name());
    _completeRewardNumText->SetText("×" + std::to_string(reward->Num));
  }
  UpdateRemainingBallNum(model->RemainingBingoBallNum);
  for (int i = 0; i < _squares.Count() && i < model->Numbers.Count(); ++i) _squares[i]->Render(model->Numbers[i]);

  if (!lottery) co_return;
  const int frames = AddedFrames(lottery->BallNumbers.Count());
  for (int i = 0; i < frames; ++i) Instantiate(_bingoBallFrameBase, _framesParent)->SetActive(true);
  if (frames > 0) {
    co_await Yield(Phase::LateUpdate);
    Layout::Flush();
    _scrollContent->SetHeight(_framesParent->Height() + BallFrameMargin);
  }
  _ballContainer->RenderHidingNumbers(lottery->BallNumbers);
}

void BingoCard::Clear() {
  _sdCharacter->SetActive(false);
  _ballContainer->Clear();
  const auto frames = _framesParent->GetGameObject()->Children();
  if (frames.Count() <= BallNumInFrame) return;
  for (int i = BallNumInFrame; i < frames.Count(); ++i) frames[i]->Destroy();
  _scrollContent->SetAnchoredPosition({_scrollContent->AnchoredPosition().x, 0});
}

void BingoCard::ClearCardNumbers() {
  for (const auto& square : _squares) square->Render(0);
}

void BingoCard::UpdateRemainingBallNum(int number) { _bingoBallRemaining->SetText(Format("{0} / {1}", number, Balls)); }

Task<> BingoCard::PrepareCharacterAsync(Ref<EventMaster> eventMaster, bool hasNewBingo, Voice voice) {
  _voice = voice;
  Array<int> candidates = eventMaster->EpisodeCharacters;
  if (const auto bonus = EventSpecificBonusMaster::FirstOrDefault(
          [&](const auto& row) { return row->EventPrimaryKey == eventMaster->Id; });
      bonus && bonus->CharacterIds.Any())
    candidates = bonus->CharacterIds;
  if (candidates.IsEmpty()) co_return;
  const int character = CharacterChance().Pick(candidates);
  _voicePlayer = co_await CharacterVoicePlayer::CreateAsync(character);
  const auto card = CardMaster::FirstOrDefault([&](const Ref<CardMaster>& row) {
    return row->IsValidTerm() && row->Character()->IdHistories.Contains(character) && row->RarityPrimaryKey < 3;
  });
  if (!card) co_return;
  const auto picture = co_await Card::CreatePerfectCard(card->Id, CardIllustType::Normal)
                           ->LoadSDImageAsync(hasNewBingo ? Card::SDPose::Good : Card::SDPose::Normal, false);
  if (!picture || _sdCharacter->IsDestroyed()) co_return;
  _sdCharacter->SetTexture(picture);
  _sdCharacter->SetNativeSize();
}

void BingoCard::React(int type, bool withPerformance) {
  if (type != _voice.Type) return;
  _sdCharacter->SetActive(true);
  Tween::KillAll(_sdCharacter);
  _sdCharacter->SetAlpha(1);
  if (_voicePlayer) _voicePlayer->Play(static_cast<CharacterVoiceType>(_voice.Type), _voice.Level);
  if (!withPerformance) Tween::Fade(_sdCharacter, 0, 0.2f).SetDelay(1.5f);
}

Task<bool> BingoCard::StepAsync(Task<> step) {
  co_await _animationCancel.Step(std::move(step));
  const bool skipped = _animationCancel.IsPressed();
  _animationCancel.Rearm();
  co_return skipped;
}

Task<> BingoCard::PlayLotteryAnimationAsync(Ref<EventMaster> eventMaster, Ref<BingoModel> model,
                                            Ref<BingoLottery> lottery) {
  const auto before = EventBingo::CheckBingo(model->Numbers);
  Bytes opened = model->Numbers;
  for (auto& cell : opened) {
    if (lottery->BallNumbers.Contains(cell)) cell = 0;
  }
  const auto after = EventBingo::CheckBingo(opened);
  Array<int> newLines;
  for (const int line : after.Completed)
    if (!before.Completed.Contains(line)) newLines.Add(line);
  bool hasNewReach = false;
  for (const int line : after.Reach) hasNewReach = hasNewReach || !before.Reach.Contains(line);
  const Voice voice = ChooseVoice(newLines.Count(), after.Reach.Count(), hasNewReach);
  co_await PrepareCharacterAsync(eventMaster, newLines.Any(), voice);

  Array<Ref<Animation>> squareOpenings;
  for (int i = 0; i < model->Numbers.Count() && i < _squares.Count(); ++i) {
    if (model->Numbers[i] == 0 || !lottery->BallNumbers.Contains(model->Numbers[i])) continue;
    model->Numbers[i] = 0;
    squareOpenings.Add(_squares[i]->OpenAnimation());
  }
  _animationCancel = Skip(_animationSkipButton);
  _animationSkipButton->SetActive(true);

  // The balls and the squares they hit.
  const auto openings = squareOpenings.Concat(_ballContainer->OpenAnimations());
  for (const auto& animation : openings) animation->Restart();
  SoundPlayer::Play(OutgameSE::BingoOpenBall);
  UpdateRemainingBallNum(model->RemainingBingoBallNum - lottery->BallNumbers.Count());
  React(static_cast<int>(CharacterVoiceType::NoReach), false);
  if (co_await StepAsync(Delay(1.0f)))
    for (const auto& animation : openings) animation->JumpToEnd();

  // New lines.
  if (newLines.Any()) {
    for (const int line : newLines)
      if (line < _bingoEffects.Count()) _bingoEffects[line]->Restart();
    _bingoCountText->SetText(GameText::BingoLineCount.Format(newLines.Count()));
    React(static_cast<int>(CharacterVoiceType::Bingo), true);
    SoundPlayer::Play(OutgameSE::BingoBingoLine);
    _bingoAnimation->SetActive(true);
    if (co_await StepAsync(_bingoAnimation->PlayAsync())) {
      for (const int line : newLines)
        if (line < _bingoEffects.Count()) _bingoEffects[line]->JumpToEnd();
      _bingoAnimation->Stop();
    }
    _bingoAnimation->SetActive(false);
    _sdCharacter->SetActive(false);
  }

  // Reaches, when the draw changed something.
  if (after.Reach.Count() > 0 && (newLines.Any() || hasNewReach)) {
    const auto reach = ReachSquares(model->Numbers, after.Reach);
    _reachCountText->SetText(GameText::BingoLineReach.Format(after.Reach.Count()));
    SoundPlayer::Play(OutgameSE::BingoReachSquare);
    Array<Task<>> pointing;
    for (const int cell : reach) pointing.Add(_squares[cell]->ReachAnimation()->PlayAsync());
    if (co_await StepAsync(WhenAll(pointing)))
      for (const int cell : reach) _squares[cell]->ReachAnimation()->JumpToEnd();
    SoundPlayer::Play(OutgameSE::BingoReachLine);
    React(static_cast<int>(CharacterVoiceType::Reach), true);
    _reachAnimation->SetActive(true);
    if (co_await StepAsync(_reachAnimation->PlayAsync())) _reachAnimation->Stop();
    _reachAnimation->SetActive(false);
    _sdCharacter->SetActive(false);
  } else {
    React(static_cast<int>(CharacterVoiceType::Reach), false);
  }
  _animationSkipButton->SetActive(false);
}

// The panel.

bool BingoCardPanel::CanMoveToNextCard(const BingoModel& model) {
  return !EventBingo::CheckBingo(model.Numbers).Completed.IsEmpty();
}

void BingoCardPanel::UpdateNextCardButton(const BingoModel& model) {
  _nextCardButton->SetInteractable(CanMoveToNextCard(model));
}

void BingoCardPanel::UpdateSpecialBingoIcon() {
  _specialBingoIcon->SetActive(_existSpecialBingo && HoldsSpecialBingoCard());
}

void BingoCardPanel::UpdateCardView() {
  _bingoCard->Clear();
  const auto model = _data->CurrentBingoModel();
  _header->SetText(GameText::BingoCardPanelTitle.Format(DisplayName(_data->CurrentCardType)));
  _bingoCard->RenderAsync(model, nullptr).Forget();
  UpdateNextCardButton(*model);
  UpdateSpecialBingoIcon();
  _onNextCard.OnNext(model);
}

void BingoCardPanel::Hide() {
  if (_isClosed) return;
  _isClosed = true;
  HideAsync().Forget();
  _closed.OnNext();
}

Task<> BingoCardPanel::WaitCloseAsync() {
  if (_isClosed) co_return;
  co_await _closed.FirstAsync();
}

Task<> BingoCardPanel::ShowAsync(Ref<EventMaster> eventMaster, Ref<BingoCardTypeData> cardTypeData,
                                 Ref<BingoLottery> lottery) {
  // A card that cannot be fetched or drawn takes the panel away with it, so that nothing unseen covers the screen.
  const auto shown = co_await ShowCardAsync(eventMaster, cardTypeData, lottery).Settled();
  if (shown.Failure()) Hide();
  co_await shown;
}

Task<> BingoCardPanel::ShowCardAsync(Ref<EventMaster> eventMaster, Ref<BingoCardTypeData> cardTypeData,
                                     Ref<BingoLottery> lottery) {
  SetTitle("");
  _data =
      cardTypeData ? cardTypeData : co_await ApiClient::Create<IEventBingoService>().GetBingoCardAsync(eventMaster->Id);
  co_await RefuseUnlessShowable(_data, lottery);
  _header->SetText(GameText::BingoCardPanelTitle.Format(DisplayName(_data->CurrentCardType)));
  _existSpecialBingo = EventBingo::ExistBingoCard(BingoCardType::Special);
  const auto model = _data->CurrentBingoModel();
  _rewardsButton->SetInteractable(false);
  _nextCardButton->SetInteractable(false);
  _closeButton->SetInteractable(false);
  co_await _bingoCard->RenderAsync(model, lottery);
  // What the draw pays is laid out, icons and all, before the card shows, so that it opens at once when the balls
  // have dropped.
  if (lottery && !lottery->Rewards.IsEmpty()) {
    _acquiredRewards = co_await PopupCreator::CreateAsync<BingoAcquiredRewardsPopup>();
    co_await _acquiredRewards->PrepareAsync(lottery->Rewards);
  }
  AndroidBackKey::RegisterClickCallback(_closeButton);
  co_await FullScreenPopupContentBase::ShowAsync(/*hasCloseButton=*/false);
  co_await AnimateAsync(eventMaster, model, lottery);

  AddSE(_rewardsButton->OnClick()).Subscribe(this, [this] { ShowPopupAsync<BingoRewardConfirmPopup>(_data).Forget(); });
  _rewardsButton->SetInteractable(true);
  AddSE(_nextCardButton->OnClick()).Subscribe(this, [this, eventMaster] { return NextCardAsync(eventMaster); });
  UpdateNextCardButton(*_data->CurrentBingoModel());
  UpdateSpecialBingoIcon();
  AddSE(_closeButton->OnClick(), OutgameSE::Cancel).Subscribe(this, [this] { Hide(); });
  _closeButton->SetInteractable(true);
}

Task<> BingoCardPanel::AnimateAsync(Ref<EventMaster> eventMaster, Ref<BingoModel> model, Ref<BingoLottery> lottery) {
  if (!lottery) co_return;
  co_await Delay(0.5f);
  co_await _bingoCard->PlayLotteryAnimationAsync(eventMaster, model, lottery);
  MissionCompletedModule::NotifyRefType(AchievementNotifyType::BingoCard);
  if (!_acquiredRewards) co_return;
  ShowPopupAsync(std::exchange(_acquiredRewards, nullptr)).Forget();
  bool completes = false;
  for (const auto& [id, count] : lottery->Rewards) {
    model->GotRewards.GetOrAdd(id) += count;
    const auto row = BingoRewardMaster::GetOrDefault(id);
    completes = completes || (row && row->Category == BingoRewardCategory::Complete);
  }
  if (!completes) co_return;
  // A full card: every square open, and the close button leads to the next card first.
  _bingoCard->ClearCardNumbers();
  _closeButton->SetInteractable(true);
  co_await _closeButton->OnClick().FirstAsync();
  SoundPlayer::Play(OutgameSE::OK);
  co_await Popup(GameText::BingoCardSwitchConfirm)
      .MainButtonAlone()
      .ShowOkPopupAsync(std::string(GameText::CurrentBingoCardCompleted), "OK");
  const auto next = co_await ApiClient::Create<IEventBingoService>().GetBingoCardAsync(eventMaster->Id);
  co_await RefuseUnlessShowable(next, nullptr);
  _data = next;
  UpdateCardView();
}

Task<> BingoCardPanel::NextCardAsync(Ref<EventMaster> eventMaster) {
  const auto confirm = co_await PopupCreator::CreateAsync<SimplePopup>();
  co_await confirm->AddTextAsync(std::string(GameText::MoveToNextBingoCardConfirm));
  const auto rewards = co_await confirm->AddBottomButtonAsync();
  rewards->SetText(std::string(GameText::RewardsConfirm));
  AddSE(rewards->OnClick()).Subscribe(this, [this] { ShowPopupAsync<BingoRewardConfirmPopup>(_data).Forget(); });
  co_await confirm->AddCloseButtonAsync();
  const auto next = co_await confirm->AddBottomButtonAsync(/*isPrimary=*/true);
  next->SetText(std::string(_existSpecialBingo ? GameText::ToSelectCard : GameText::ToNextCard));
  confirm->ShowAsync().Forget();
  // Closing the type choice leaves the confirmation open for another try.
  BingoCardType chosenType = BingoCardType::Normal;
  while (true) {
    co_await AddSE(next->OnClick()).FirstAsync();
    if (!_existSpecialBingo) break;
    const auto chosen = co_await ShowPopupAsync<BingoCardTypeSelectPopup>(eventMaster->Id);
    if (!chosen) continue;
    chosenType = *chosen;
    break;
  }
  confirm->HideAsync().Forget();
  const auto [card, inventory] =
      co_await ApiClient::Create<IEventBingoService>().UpdateBingoCardAsync(eventMaster->Id, chosenType);
  Player::UpdateInventory(inventory);
  if (!card || !IsKnownCard(*card)) co_await ErrorHandlingFilter::RefuseAnswerAsync("a bingo card");
  _data->CurrentCardType = card->CardType;
  _data->BingoModels = _data->BingoModels.Select(
      [&](const Ref<BingoModel>& model) { return model->CardType == card->CardType ? card : model; });
  UpdateCardView();
}

Task<> ShowBingoCardPanelAsync(Ref<EventMaster> master, Ref<BingoCardTypeData> cards, Ref<BingoLottery> lottery,
                               std::function<void(Ref<BingoModel>)> onNextCard) {
  const auto panel = co_await FullScreenPopupCreator::CreateAsync<BingoCardPanel>();
  if (onNextCard) panel->OnNextCard().Subscribe(panel, onNextCard);
  co_await panel->ShowAsync(master, cards, lottery);
}

// The card type choice.

Task<std::optional<BingoCardType>> BingoCardTypeSelectPopup::ShowAsync(int eventId) {
  AddSE(_normalCard->OnClick()).Subscribe(this, [this] {
    _result = BingoCardType::Normal;
    HideAsync().Forget();
  });
  AddSE(_specialCard->OnClick()).Subscribe(this, [this] {
    _result = BingoCardType::Special;
    HideAsync().Forget();
  });
  co_await BindAtNativeSizeAsync(Format(ImageFilePathFormat, "normal", eventId),
                                 _normalCard->GetComponentInChildren<RawImage>());
  co_await BindAtNativeSizeAsync(Format(ImageFilePathFormat, "special", eventId),
                                 _specialCard->GetComponentInChildren<RawImage>());
  co_await AddCloseButtonAsync();
  // The two pictures name the types themselves; an empty title band above them would only look broken.
  Frame()->HeaderArea()->SetActive(false);
  _specialCard->SetInteractable(HoldsSpecialBingoCard());
  co_await ZVNPopupContentBase::ShowAsync();
  co_await WaitHideAsync();
  co_return _result;
}

// The rewards.

std::string BingoRewardPhaseSelectData::Label() const {
  if (!NextMaster) return GameText::BingoCardLoopNo.Format(Master->MinCardNumber);
  if (NextMaster->MinCardNumber - Master->MinCardNumber < 2) return GameText::BingoCardNo.Format(Master->MinCardNumber);
  return GameText::BingoCardLoopNo.Format(Master->MinCardNumber) +
         GameText::BingoCardNo.Format(NextMaster->MinCardNumber - 1);
}

bool BingoRewardPhaseSelectData::IsSelectable() const {
  return Master->MinCardNumber >= EventBingo::GetBingoCardMaster(CardNumber, CardType)->MinCardNumber;
}

void BingoRewardPhaseSelectButton::UpdateContent(const BingoRewardPhaseSelectData& data, bool isSelected) {
  const std::string label = data.Label();
  _selectedLabel->SetText(label);
  _unselectedLabel->SetText(label);
  SetActiveFromParent(_selectedLabel, isSelected);
  _button->SetInteractable(data.IsSelectable());
}

Observable<> BingoRewardPhaseSelectButton::OnClick() const { return _button->OnClick(); }

void BingoRewardCell::UpdateData(const BingoRewardCellModel& model) {
  const auto reward = ToReward(*model.Master);
  _itemIcon->SetIconAsync(reward).Forget();
  _name->SetText(reward->Name());
  _amount->SetText("×" + std::to_string(model.Master->RewardAmount));
  _amountInBox->SetText(Format("{0}/{1}", model.RemainingNum, model.Master->MaxCount));
}

Array<BingoRewardCellModel> BingoRewardConfirmPopup::CellModels(const BingoModel& model, int phaseIndex,
                                                                BingoRewardCategory category) {
  const auto phases = PhasesOf(model.CardType);
  if (phaseIndex < 0 || phaseIndex >= phases.Count()) return {};
  const auto phase = phases[phaseIndex];
  const bool isShownPhase =
      phase->MinCardNumber == EventBingo::GetBingoCardMaster(model.CardNumber, model.CardType)->MinCardNumber;
  return BingoRewardMaster::Where(
             [&](const auto& row) { return row->RewardPhaseId == phase->RewardPhaseId && row->Category == category; })
      .Select([&](const Ref<BingoRewardMaster>& row) {
        const int got = isShownPhase ? model.GotRewards.GetValueOrDefault(row->Id) : 0;
        return BingoRewardCellModel{row, row->MaxCount - got};
      });
}

void BingoRewardConfirmPopup::Refill() {
  if (!_shown) return;
  _rewardList->SetList(CellModels(*_shown, _phaseIndex, _category));
}

void BingoRewardConfirmPopup::RenderView(const Ref<BingoModel>& model) {
  _shown = model;
  _cardNumber->SetText(GameText::BingoCardNo.Format(model->CardNumber));
  const auto phases = PhasesOf(model->CardType);
  Array<BingoRewardPhaseSelectData> data;
  for (int i = 0; i < phases.Count(); ++i)
    data.Add({phases[i], i + 1 < phases.Count() ? phases[i + 1] : nullptr, model->CardNumber, model->CardType});
  _phaseSelector->SetData(data);
  const int own = EventBingo::GetBingoCardMaster(model->CardNumber, model->CardType)->MinCardNumber;
  const int index = phases.IndexOf(phases.FirstOrDefault([&](const auto& row) { return row->MinCardNumber == own; }));
  _phaseSelector->Select(std::min(phases.Count() - 1, std::max(index, 0)));
}

Task<> BingoRewardConfirmPopup::ShowAsync(Ref<BingoCardTypeData> cardTypeData) {
  SetTitle(GameText::RewardsConfirm);
  _data = cardTypeData;
  const auto& models = cardTypeData->BingoModels;
  // A tab for each card type the player has, when there is more than one.
  Array<std::string> types;
  for (const auto& model : models) {
    if (!types.Contains(DisplayName(model->CardType))) types.Add(DisplayName(model->CardType));
  }
  const auto tabs = _cardTypeTab->Create(types.Select([](const std::string& name) { return Tab::Caption(name); }));
  _cardTypeTab->SetActive(models.Count() > 1);
  for (int i = 0; i < tabs.Count() && i < models.Count(); ++i) {
    AddSE(tabs[i]->OnChange(), OutgameSE::Select).Subscribe(this, [this, i](bool isOn) {
      if (isOn) RenderView(_data->BingoModels[i]);
    });
  }
  _phaseSelector->OnSelectChanged().Subscribe(this, [this](int index) {
    _phaseIndex = index;
    Refill();
  });
  const auto categories =
      CloneToggles(_categoryToggleBase,
                   EnumValues<BingoRewardCategory>().Select([](BingoRewardCategory c) { return DisplayName(c); }), 0);
  for (int i = 0; i < categories.Count(); ++i) {
    AddSE(categories[i]->OnChange(), OutgameSE::Select).Subscribe(this, [this, i](bool isOn) {
      if (!isOn) return;
      _category = static_cast<BingoRewardCategory>(i);
      Refill();
    });
  }
  _rewardList->Initialize();
  const int current = models.IndexOf(cardTypeData->CurrentBingoModel());
  if (current >= 0 && current < tabs.Count()) tabs[current]->SetIsOnWithoutNotify(true);
  RenderView(cardTypeData->CurrentBingoModel());
  co_await AddCloseButtonAsync();
  co_await ZVNPopupContentBase::ShowAsync();
}

Task<> BingoAcquiredRewardsPopup::PrepareAsync(Map<int, int> rewards) {
  SetTitle(GameText::AcquiredRewards);
  Array<Task<>> icons;
  for (const auto& [id, count] : rewards) {
    const auto row = BingoRewardMaster::GetOrDefault(id);
    if (!row) continue;
    const int category = ToInt(row->Category);
    if (category >= _rewardsContainers.Count()) continue;
    for (int i = 0; i < count; ++i) {
      const auto view = Instantiate(_rewardViewBase, _rewardsContainers[category]);
      view->SetActive(true);
      icons.Add(view->RenderAsync(ToReward(*row)));
    }
    _rewardsContainers[category]->GetGameObject()->SetActive(true);
  }
  _rewardViewBase->GetGameObject()->Destroy();
  co_await AddCloseButtonAsync();
  co_await WhenAll(std::move(icons));
}

}  // namespace Game
