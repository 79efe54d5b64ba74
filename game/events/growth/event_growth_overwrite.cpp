/*
 * Writes a trained set of parameters and a skill over a card, and shows the card before and after.
 * Text helpers colour the numbers by their change, and the comparison views use them to set old
 * values beside new ones. The scene fetches the stored sets from the server, lists the event's
 * cards and locks those that fail a condition. Choosing a card puts its set on a clone, a popup
 * compares the clone with the original, and the card that the server returns then replaces the
 * player's. Separate popups settle which of two sets to keep for a card.
 */
#include "game/events/growth/event_growth_overwrite.h"

#include <regex>

#include "engine/serialization/message_pack.h"
#include "engine/text/icon.h"
#include "engine/text/rich_text.h"
#include "game/app/api_client.h"
#include "game/app/display/color_preset.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/player_cards.h"
#include "game/app/player_updates.h"
#include "game/app/sound/sound_player.h"
#include "game/app/term_filter.h"
#include "game/cards/list/card_icon_and_parameters_view.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/growth_card_masters.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_growth_texts.h"
#include "game/masters/text/events_texts.h"
#include "game/masters/text/live_texts.h"
#include "game/ui/card/card_icon.h"
#include "game/ui/card/card_views.h"
#include "game/ui/card/skill_parameter.h"
#include "game/ui/popup/message.h"
#include "game/ui/reward/condition_detail_popup.h"
#include "game/ui/reward/reward_icon.h"
#include "game/ui/widgets/graphic_effects.h"
#include "pumice/popup/elements.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(CardOverwriteParameterView, _baseImageUIGradient, _parameterIcon, _parameterName, _parameterValue,
         _parameterIcons, _skillIcons, _parameterBaseColors, _skillBaseColorGradientLeft, _skillBaseColorGradientRight);
REGISTER(CardOverwriteComparatorView, _beforeParameterView, _afterParameterView);
REGISTER(CardOverwriteComparator, _comparatorView);
REGISTER(CardParameterOverwriterCell, _stockIcon, _parametersView);
REGISTER(CardParameterOverwriterPopup, _confirmText, _cell);
REGISTER(CardParameterOverwriterSelectPopup, _toggles, _overwriterCells, _selectText);
REGISTER(CardParameterOverwriterSelectConfirmPopup, _confirmText, _cell);
REGISTER(EventGrowthOverwriteParameterPresenter, _beforeCardView, _afterCardView, _skillCompareView, _listView,
         _overwriteButton);
REGISTER(EventGrowthOverwriteParameterConfirmPopup, _description, _icon, _paramView, _skillCompareView,
         _overwriterIcon);

namespace {

IEventGrowthService Service() { return ApiClient::Create<IEventGrowthService>(); }

// Clamping keeps each channel within two hex digits, and rounding picks the nearest step: 1.0,
// 0.5, 0.0 become 255, 128, 0 and so "FF8000".
std::string Hex(Color color) {
  const auto byte = [](float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); };
  return Format("{0:X2}{1:X2}{2:X2}", byte(color.r), byte(color.g), byte(color.b));
}

// Takes a double so that whole and fractional differences both keep their sign; no difference is
// white.
Color ColourOf(double difference) {
  return difference > 0 ? ColorPreset::ParameterUp : difference < 0 ? ColorPreset::ParameterDown : Color::White;
}

std::string OverwriterName(int cardId) { return CardMaster::Get(cardId)->CardParameterOverwriterName(); }

/// The player's own card, or the card as it comes.
Ref<Card> CardOf(int cardId) {
  // Callers get a card even when the player lacks it, so a card from here proves nothing about
  // ownership. Whoever needs that must ask Player::Cards() again, as IsLocked does.
  const auto owned = Player::Cards().Find(cardId);
  return owned ? owned : Card::CreateMinimumCard(cardId, CardIllustType::Normal);
}

}  // namespace

// The names are picked by the enum's number, so their order must follow it. A value outside the
// table gives an empty text.
std::string ParameterName(CardParameter parameterType) {
  static const char* const names[] = {"ハート", "テクニック", "フィジカル"};
  const int index = static_cast<int>(parameterType);
  return index >= 0 && index < static_cast<int>(std::size(names)) ? names[index] : "";
}

// Pads to four digits, so 85 reads "0085", while zero counts as no value and reads "---".
std::string ParameterValueText(int value) { return value == 0 ? "---" : Format("{0:0000}", value); }

// Colours the first number in the text and leaves the rest as it is; a text without a number comes
// back unchanged. Just the sign of the difference counts, and zero still wraps the number, in
// white.
std::string ColourNumber(const std::string& part, int difference) {
  // The number is taken whole, decimal point and all, so that "6.75秒" stays 6.75.
  static const std::regex number("[0-9]+(\\.[0-9]+)?");
  std::smatch found;
  if (!std::regex_search(part, found, number)) return part;
  return found.prefix().str() + "<color=#" + Hex(ColourOf(difference)) + ">" + found.str() + "</color>" +
         found.suffix().str();
}

// Splits at the first "(" and the last ")" and colours each side by its own difference. For
// "300(6.75秒)" with differences of +20 and -0.5, 300 takes the colour for up and 6.75 the one for
// down, while the brackets and the unit stay plain. Text without such a pair of brackets is
// returned as it came.
std::string ColourSkillText(const std::string& text, int valueDifference, float secondsDifference) {
  const auto open = text.find('(');
  const auto close = text.rfind(')');
  if (open == std::string::npos || close == std::string::npos || close < open) return text;
  const std::string value = text.substr(0, open);
  const std::string seconds = text.substr(open + 1, close - open - 1);
  // The tolerance keeps float noise from showing as a change. ColourNumber takes an int, so the
  // sign is passed: a difference of 0.5 would be cut to 0 and lose its colour.
  const int secondsSign = secondsDifference > 0.001f ? 1 : secondsDifference < -0.001f ? -1 : 0;
  return ColourNumber(value, valueDifference) + "(" + ColourNumber(seconds, secondsSign) + ")" + text.substr(close + 1);
}

void CardOverwriteParameterView::ShowSkillName(SkillType skillType) {
  _baseImageUIGradient->SetColor(_skillBaseColorGradientLeft, _skillBaseColorGradientRight);
  _parameterIcon->SetIcon(_skillIcons.ElementAtOrDefault(static_cast<int>(skillType)));
  _parameterName->SetText(DisplayName(skillType));
}

void CardOverwriteParameterView::SetData(CardParameter parameterType, int value, std::optional<int> compareValue,
                                         bool isShowParamName) {
  const int index = static_cast<int>(parameterType);
  const Color base = _parameterBaseColors.HasIndex(index) ? _parameterBaseColors[index] : Color::White;
  _baseImageUIGradient->SetColor(base, base);
  _baseImageUIGradient->SetActive(isShowParamName);
  if (isShowParamName) {
    _parameterIcon->SetIcon(_parameterIcons.ElementAtOrDefault(index));
    _parameterName->SetText(ParameterName(parameterType));
  }
  // Several colours may be set in turn here, and the last one stands. Compared with 1000 and
  // without a name, 1200 is coloured as up and 900 as down.
  if (compareValue) SetValueColor(ColourOf(value - *compareValue));
  _parameterValue->SetText(ParameterValueText(value));
  if (isShowParamName) SetValueColor(ColorPreset::ParameterUp);
  // Must stay last: a zero, shown as "---", or a value with nothing to compare with is white
  // whatever was set above.
  if (value == 0 || !compareValue) SetValueColor(Color::White);
}

void CardOverwriteParameterView::SetData(SkillType skillType, const SkillParameter& parameter,
                                         bool isViewBeforeParameter) {
  _baseImageUIGradient->SetActive(true);
  ShowSkillName(skillType);
  SetValueColor(Color::White);
  _parameterValue->SetText(isViewBeforeParameter ? parameter.GetParameterUnitText(skillType) : "---");
}

void CardOverwriteParameterView::SetData(SkillType skillType, const SkillParameter& parameter,
                                         SkillType compareSkillType, const SkillParameter& compareParameter,
                                         bool isShowSkillName, bool isViewAfterParameter) {
  _baseImageUIGradient->SetActive(isShowSkillName);
  if (isShowSkillName) ShowSkillName(skillType);
  // Each side is read by its own skill type, so when the types differ the two strengths come from
  // different skills.
  const int e = parameter.GetParameterBySkillType(skillType);
  const int f = compareParameter.GetParameterBySkillType(compareSkillType);
  SetValueColor(e != 0 && e != f ? ColourOf(e - f) : Color::White);
  const std::string text = e != 0 && isViewAfterParameter ? parameter.GetParameterUnitText(skillType) : "---";
  // Strength and seconds can move in opposite directions, so one colour for the whole text will
  // not do. The base is set to white and ColourSkillText colours the two numbers with tags; "---"
  // has no bracket and never comes here.
  if (e != 0 && text.find('(') != std::string::npos) {
    SetValueColor(Color::White);
    _parameterValue->SetText(ColourSkillText(text, e - f, parameter.Seconds() - compareParameter.Seconds()));
    return;
  }
  // A shown name overrides the colour by sign: CompareSkill shows it when the skill type changes,
  // and a new skill's 300 against an old one's 500 is then still coloured as up.
  if (isShowSkillName) SetValueColor(ColorPreset::ParameterUp);
  _parameterValue->SetText(text);
}

void CardOverwriteComparatorView::CompareSkill(SkillType beforeSkillType, const SkillParameter& beforeParameter,
                                               SkillType afterSkillType, const SkillParameter& afterParameter,
                                               bool isViewBeforeParameter, bool isViewAfterParameter) {
  _beforeParameterView->SetData(beforeSkillType, beforeParameter, isViewBeforeParameter);
  // The new side names its skill only when the type differs from the old one; otherwise the name
  // on the old side serves for both.
  _afterParameterView->SetData(afterSkillType, afterParameter, beforeSkillType, beforeParameter,
                               beforeSkillType != afterSkillType, isViewAfterParameter);
}

void CardOverwriteComparatorView::CompareParameter(CardParameter parameterType, int beforeValue, int afterValue) {
  _beforeParameterView->SetData(parameterType, beforeValue, std::nullopt, /*isShowParamName=*/true);
  // The parameter is the same on both sides, so the new side leaves out the name and is coloured
  // by its difference from the old value.
  _afterParameterView->SetData(parameterType, afterValue, beforeValue, /*isShowParamName=*/false);
}

// Sorts the changes into groups and lays them out in a fixed order: replaced skills, changed
// values, leftover additions, leftover deletions, and last the unchanged ones. Deletions and
// additions are paired by position. With one skill deleted, two added and one changed, the rows
// are the deleted one against the first added, the changed one, and then the second added by
// itself.
Array<SkillComparisonRow> SkillComparisonRows(const Array<SkillChangedData>& differences) {
  Array<SkillChangedData> deleted, added, changed, unchanged;
  for (const auto& entry : differences) {
    switch (entry.ChangeStatus) {
      case SkillChangeResult::Delete: deleted.Add(entry); break;
      case SkillChangeResult::Add: added.Add(entry); break;
      case SkillChangeResult::ChangeValue: changed.Add(entry); break;
      case SkillChangeResult::NotChange: unchanged.Add(entry); break;
      default: break;
    }
  }
  Array<SkillComparisonRow> rows;
  const int pairs = std::min(deleted.Count(), added.Count());
  for (int i = 0; i < pairs; ++i) rows.Add({deleted[i].SkillType, added[i].SkillType, false});
  for (const auto& entry : changed) rows.Add({entry.SkillType, entry.SkillType, false});
  // What has no partner is set against its own type, so each row has a skill type on both sides.
  // At most one of these two loops adds anything, as the pairs use up the shorter list.
  for (const auto& entry : added.Skip(pairs)) rows.Add({entry.SkillType, entry.SkillType, false});
  for (const auto& entry : deleted.Skip(pairs)) rows.Add({entry.SkillType, entry.SkillType, false});
  for (const auto& entry : unchanged) rows.Add({entry.SkillType, entry.SkillType, true});
  return rows;
}

void CardOverwriteComparator::CompareOverwriteSkill(const Ref<Card>& card, std::optional<int> overwriteSkillId,
                                                    std::optional<int> overwriteSkillLevel, bool isViewBeforeParameter,
                                                    bool isViewAfterParameter) {
  // Rows of an earlier call are removed first, or they would pile up. _comparatorView is spared,
  // because it is the hidden template that each row is copied from.
  for (const auto& row : GetComponentsInChildren<CardOverwriteComparatorView>(true))
    if (row != _comparatorView) row->GetGameObject()->Destroy();
  _comparatorView->SetActive(false);
  // A null card therefore just empties the comparison, which is how the scene clears it.
  if (!card) return;
  // The old side counts a skill that an earlier overwrite gave the card, so the comparison starts
  // from what the card has now.
  std::optional<int> ownSkill;
  if (card->OverwriteParameter && card->OverwriteParameter->SkillId) ownSkill = *card->OverwriteParameter->SkillId;
  const SkillParameter before(card, ownSkill);
  // Without a level, both sides read the same card and differ only in the skill id.
  Ref<Card> afterCard = card;
  if (overwriteSkillLevel) {
    afterCard = Clone(card);
    afterCard->SkillLevel->Value = *overwriteSkillLevel;
  }
  const SkillParameter after(afterCard, overwriteSkillId);
  for (const auto& each : SkillComparisonRows(GetParameterDifference(after.Values(), before.Values()))) {
    const auto row = InstantiateBeside(_comparatorView);
    row->SetActive(true);
    // The two flags matter for unchanged skills alone, where they can turn a side into "---"; a
    // row with a change has both flags set.
    row->CompareSkill(each.BeforeType, before, each.AfterType, after,
                      !each.IsUnchanged || isViewBeforeParameter, !each.IsUnchanged || isViewAfterParameter);
  }
}

Task<> CardParameterOverwriterCell::SetDataAsync(int id, Ref<CardOverwriteParameter> parameter) {
  const auto card = CardOf(id);
  _parametersView->SetEmpty();
  // The skill is worked out from a card, and CardOf supplies one even when the player does not own
  // it.
  _parametersView->SetData(parameter->Parameters, SkillParameter(card, parameter->SkillId));
  co_await _stockIcon->SetIconAsync(Reward::Create(RewardCategory::CardParameterOverwriter, id, 1));
}

Task<> CardParameterOverwriterPopup::ShowAsync(int id, Ref<CardOverwriteParameter> parameter) {
  SetTitle(GameText::RewardReceived);
  _confirmText->SetText(GameText::EventGrowthGetRewardDone.Format(OverwriterName(id)));
  co_await _cell->SetDataAsync(id, parameter);
  co_await AddCloseButtonAsync("OK", /*isPrimary=*/true);
  co_await ZVNPopupContentBase::ShowAsync();
}

Task<> CardParameterOverwriterSelectPopup::TryToShowCardParameterOverwriterSelectPopupAsync(
    int eventId, Ref<EventGrowthData> data) {
  if (!data) co_return;
  // The waiting choices are taken out of the data before the first popup opens. The loop then runs
  // over a list that nothing else holds, and a choice put off is not offered again from the same
  // data.
  const auto waiting = std::exchange(data->UnfixedCardOverwriteParameters, {});
  for (const auto& [cardId, diff] : waiting) {
    // With one side missing there is nothing to choose between, so the entry is passed over.
    if (!diff || !diff->OwnedParameter || !diff->AcquiredParameter) continue;
    co_await ShowPopupAsync<CardParameterOverwriterSelectPopup>(cardId, eventId, diff);
  }
}

Task<> CardParameterOverwriterSelectPopup::ShowAsync(int id, int eventId, Ref<CardOverwriteParametersDiff> diff) {
  SetTitle(GameText::Confirm);
  _selectText->SetText(GameText::CardParameterOverwriterSelectText.Format(OverwriterName(id)));
  // Place 0 is the owned set and place 1 the acquired one; the toggles are read by the same order.
  co_await _overwriterCells[0]->SetDataAsync(id, diff->OwnedParameter);
  co_await _overwriterCells[1]->SetDataAsync(id, diff->AcquiredParameter);
  // A way out, so that a choice that cannot be saved traps no one: it then waits for the next visit.
  const auto later = co_await AddBottomButtonAsync();
  later->SetText(GameText::Cancel);
  const auto decide = co_await AddBottomButtonAsync(/*isPrimary=*/true);
  decide->SetText(GameText::Decide);
  co_await ZVNPopupContentBase::ShowAsync();
  // Asks again until the choice is saved or put off. The popup stays open meanwhile, as it is
  // hidden only on the ways out.
  while (true) {
    // The result is the place of the task that finished first: 0 for the cancel button, 1 for the
    // decision.
    const int chosen = co_await WhenAny(later->OnClick().FirstAsync(), decide->OnClick().FirstAsync());
    SoundPlayer::Play(chosen == 0 ? OutgameSE::Cancel : OutgameSE::OK);
    if (chosen == 0) {
      co_await HideAsync();
      co_return;
    }
    // Just the second toggle is read, so with it off the owned set is kept.
    const bool keepNew = _toggles[1]->IsOn();
    const auto kept = keepNew ? diff->AcquiredParameter : diff->OwnedParameter;
    // Declining the confirmation leads back to the choice, with nothing sent.
    if (!co_await ShowPopupAsync<CardParameterOverwriterSelectConfirmPopup>(id, kept)) continue;
    // Settled gives the outcome back as a value, so a failed request can be examined here. A fault
    // returns to the open popup, where the player can try again or cancel.
    const auto saved = co_await Service().UpdateCardOverwriteParameterAsync.Handling(TermEnded)(eventId, id, keepNew)
                           .Settled();
    if (saved.IsFaulted()) continue;
    if (saved.IsSucceeded() && saved.Result().IsRefused()) {
      co_await HideAsync();
      co_await LeaveEndedEventAsync();
    }
    saved.Result();
    co_await HideAsync();
    co_return;
  }
}

Task<bool> CardParameterOverwriterSelectConfirmPopup::ShowAsync(int id, Ref<CardOverwriteParameter> parameter) {
  SetTitle(GameText::Confirm);
  _confirmText->SetText(GameText::CardParameterOverwriterConfirmText.Format(OverwriterName(id)));
  co_await _cell->SetDataAsync(id, parameter);
  const auto no = co_await AddCloseButtonAsync(GameText::Cancel);
  const auto yes = co_await AddCloseButtonAsync("OK", /*isPrimary=*/true);
  co_await ZVNPopupContentBase::ShowAsync();
  // The buttons' order in WhenAny decides the answer: cancel is 0 and gives false, OK is 1 and
  // gives true.
  co_return co_await WhenAny(no->OnClick().FirstAsync(), yes->OnClick().FirstAsync()) == 1;
}

// A card is open only if the player owns it, a set is stored for it, and it can neither level up
// nor break its limit. An owned card at its current level cap that still has a limit break left is
// therefore locked. Nothing is cached, so the answer changes as soon as the player's cards or
// _overwriteItems do.
bool EventGrowthOverwriteParameterPresenter::IsLocked(const Ref<Card>& card) const {
  const bool owned = Player::Cards().Find(card->Id) != nullptr;
  const bool hasOverwriter = _overwriteItems.ContainsKey(card->Id);
  const bool levelMax = !card->CanLevelUp() && !card->CanLimitBreak();
  return !(owned && hasOverwriter) || !levelMax;
}

// Fetches the stored sets and leaves the rest to the other overload, which also serves a caller
// that already has them.
Task<> EventGrowthOverwriteParameterPresenter::InitializeAsync(Ref<EventMaster> eventMaster) {
  auto overwriteItems = co_await UnlessEventEndedAsync(
      Service().GetCardOverwriteParametersAsync.Handling(TermEnded)(eventMaster->Id), eventMaster);
  co_await InitializeAsync(eventMaster, std::move(overwriteItems));
}

Task<> EventGrowthOverwriteParameterPresenter::InitializeAsync(Ref<EventMaster> eventMaster,
                                                               Map<int, Ref<CardOverwriteParameter>> overwriteItems) {
  _master = eventMaster;
  SetTitle(GameText::EventGrowthTitle, GameText::CardParameterOverwriteTitle);
  _overwriteItems = std::move(overwriteItems);
  co_await _beforeCardView->SetDataAsync(nullptr);
  _afterCardView->SetDataAsync(nullptr).Forget();
  // Stays off until Choose has set both the card and its clone.
  _overwriteButton->SetInteractable(false);
  const int eventId = eventMaster->Id;
  // Each unlock row that names this event gives one candidate, owned or not; unowned ones are
  // listed as locked.
  const auto candidates =
      GrowthUnlockMaster::Where([&](const auto& row) { return row->EventsPrimaryKey.Contains(eventId); })
          .Select([](const Ref<GrowthUnlockMaster>& row) { return CardOf(row->LockMemberPrimaryKey); });
  const auto context = New<EventGrowthCardListContext>();
  // Both tests ask IsLocked when they are called, so the list follows later changes once its views
  // are updated.
  context->IsSelectable = [this](const Ref<Card>& card) { return !IsLocked(card); };
  context->IsLock = [this](const Ref<Card>& card) { return IsLocked(card); };
  // The lock alone marks a card that cannot be chosen, and its conditions say what it lacks, ownership first: the
  // level cap and ownership marks stay off, as a level mark on a card not owned would ask for what cannot be done.
  _listView->Initialize(context);
  _listView->SetList(candidates);
  // The lock is tested again at the tap, since Choose counts on an owned card with a stored set.
  AddSE(_listView->OnSelected()).Subscribe(this, [this](const Ref<Card>& card) {
    if (!IsLocked(card)) Choose(card);
  });
  AddSE(_listView->OnSelectedLock()).Subscribe(this, [this](const Ref<Card>& card) { return ShowConditionsAsync(card); });
  AddSE(_overwriteButton->OnClick()).Subscribe(this, [this] { return OverwriteAsync(); });
  _skillCompareView->CompareOverwriteSkill(nullptr, std::nullopt, std::nullopt, true, true);
}

void EventGrowthOverwriteParameterPresenter::Choose(const Ref<Card>& card) {
  _selectedCard = card;
  // The new set goes onto a clone, so the selected card still holds its present one and the two
  // can be compared side by side.
  _overwriteCardData = Clone(card);
  const auto owned = Player::Cards().Find(card->Id);
  _overwriteCardData->StackCount = owned ? owned->StackCount : 0;
  _overwriteCardData->OverwriteParameter = _overwriteItems.GetValueOrDefault(card->Id);
  _beforeCardView->SetDataAsync(_selectedCard).Forget();
  _afterCardView->SetDataAsync(_overwriteCardData, _selectedCard).Forget();
  const auto& overwrite = _overwriteCardData->OverwriteParameter;
  // No level is given, so the comparison shows the change of skill alone.
  _skillCompareView->CompareOverwriteSkill(_selectedCard, overwrite ? overwrite->SkillId : std::nullopt, std::nullopt,
                                           true, true);
  _overwriteButton->SetInteractable(true);
}

// The tests are those of IsLocked, one line for each that fails, so the two must be changed
// together or a locked card could open an empty list. An owned card below its cap with no stored
// set gets two lines: the level and the missing item.
Task<> EventGrowthOverwriteParameterPresenter::ShowConditionsAsync(Ref<Card> card) {
  Array<std::string> conditions;
  const std::string name = card->Master()->GetCardAndCharacterName();
  if (!Player::Cards().Find(card->Id)) conditions.Add(GameText::CardParameterOverwriteConditionOwned.Format(name));
  if (card->CanLevelUp() || card->CanLimitBreak())
    conditions.Add(GameText::CardParameterOverwriteConditionLevelMax.Format(name));
  if (!_overwriteItems.ContainsKey(card->Id))
    conditions.Add(GameText::CardParameterOverwriteConditionOwned.Format(OverwriterName(card->Id)));
  ShowPopupAsync<ConditionDetailPopup>(GameText::CardParameterOverwriteUpdateCondition.ToString(), conditions).Forget();
  // This is a plain function and not a coroutine: it returns a finished task while the popup is
  // still open.
  return {};
}

Task<> EventGrowthOverwriteParameterPresenter::OverwriteAsync() {
  if (!_selectedCard) co_return;
  // Local references keep the same pair for the question, the request and the closing popup, even
  // if the fields change during a wait.
  const auto base = _selectedCard;
  const auto overwrite = _overwriteCardData;
  if (!co_await ShowPopupAsync<EventGrowthOverwriteParameterConfirmPopup>(base, overwrite, false)) co_return;
  const Ref<Card> written = co_await UnlessEventEndedAsync(
      Service().OverwriteCardParameterAsync.Handling(TermEnded)(_master->Id, base->Id), _master);
  // The player's cards take the card the server returned, not the clone made for the preview.
  Player::UpdateCards({{written->Id, written}});
  // The set is used up, so the card counts as locked from here on; ClearChoice then redraws the
  // list to show it.
  _overwriteItems.Remove(base->Id);
  co_await ShowPopupAsync<EventGrowthOverwriteParameterConfirmPopup>(base, overwrite, true);
  ClearChoice();
}

void EventGrowthOverwriteParameterPresenter::ClearChoice() {
  _selectedCard = nullptr;
  _overwriteCardData = nullptr;
  // Goes off together with the selection, so the button cannot be pressed with no card chosen.
  _overwriteButton->SetInteractable(false);
  _listView->UpdateViews();
  _skillCompareView->CompareOverwriteSkill(nullptr, std::nullopt, std::nullopt, true, true);
  _beforeCardView->SetDataAsync(nullptr).Forget();
  _afterCardView->SetDataAsync(nullptr).Forget();
}

// Serves as the question before the overwrite and as the notice after it. The notice has a single
// button and returns false, which OverwriteAsync ignores.
Task<bool> EventGrowthOverwriteParameterConfirmPopup::ShowAsync(Ref<Card> baseCard, Ref<Card> overwriteCard,
                                                               bool isDone) {
  SetTitle(GameText::CardParameterOverwriteTitle);
  _description->SetText(isDone ? GameText::CardParameterOverwriteDone : GameText::CardParameterOverwriteConfirm);
  _paramView->SetData(baseCard, overwriteCard, /*forceShowDifference=*/true);
  const auto& overwrite = overwriteCard->OverwriteParameter;
  _skillCompareView->CompareOverwriteSkill(baseCard, overwrite ? overwrite->SkillId : std::nullopt, std::nullopt, true,
                                           true);
  _icon->SetDataAsync(baseCard).Forget();
  _overwriterIcon->SetIconAsync(Reward::Create(RewardCategory::CardParameterOverwriter, overwriteCard->Id, 1)).Forget();
  if (isDone) {
    co_await AddCloseButtonAsync("OK", /*isPrimary=*/true);
    co_await ZVNPopupContentBase::ShowAsync();
    co_return false;
  }
  const auto cancel = co_await AddCloseButtonAsync(GameText::Cancel);
  const auto decide = co_await AddCloseButtonAsync(GameText::Decide, /*isPrimary=*/true);
  co_await ZVNPopupContentBase::ShowAsync();
  // Only the decide button, second in the order, gives true; OverwriteAsync sends nothing
  // otherwise.
  co_return co_await WhenAny(cancel->OnClick().FirstAsync(), decide->OnClick().FirstAsync()) == 1;
}

}  // namespace Game
