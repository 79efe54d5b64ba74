/*
 * Lets the player take one offer of a treasure chest, sends the choice to the server and then
 * shows what came of it. The select popup wraps each offer in a cell data object, which the list,
 * the element view and the confirm popup all share. Selecting marks a cell and enables the decide
 * button; deciding sends that cell's index and repeats after a failure. Once the server has
 * answered, the same cell is passed to the confirm popup and the affected member goes back to the
 * caller.
 */
#include "game/events/growth/event_growth_treasure_reward.h"

#include "game/app/api_client.h"
#include "game/app/display/color_preset.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/player_updates.h"
#include "game/app/sound/sound_player.h"
#include "game/app/term_filter.h"
#include "game/events/growth/event_growth_overwrite.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_growth_texts.h"
#include "game/ui/reward/reward_icon.h"
#include "game/ui/stock/stock_amount_views.h"

namespace Game {

REGISTER(EventGrowthTreasureRewardSelectElement, _description, _icon, _skillRow, _skillLvBefore, _skillLvAfter,
         _comoparator, _stockRow, _stockElement, _selectedObj);
REGISTER(EventGrowthTreasureRewardSelectListView);
REGISTER(EventGrowthTreasureRewardSelectPopup, _listView);
REGISTER(EventGrowthTreasureRewardConfirmPopup, _description, _cell);

namespace {

IEventGrowthService Service() { return ApiClient::Create<IEventGrowthService>(); }

/// If the server has taken the board's treasure choice, the member as it left them.
Task<std::optional<Ref<GrowthMember>>> ReadTreasureChoiceBackAsync(int eventId, int targetCardId) {
  const auto board = co_await Service().GetMapStatusAsync(eventId);
  // A board that still waits for the choice shows that the server never took it, so there is
  // nothing to read back.
  if (board->CheckFlag == GrowthCheckFlag::TreasureCheck) co_return std::nullopt;
  auto member = board->Members.FirstOrDefault([&](const auto& each) { return each->CardId == targetCardId; });
  // A member missing from the board also counts as no answer, so a null member is not passed on as
  // a success.
  if (!member) co_return std::nullopt;
  co_return member;
}

}  // namespace

EventGrowthTreasureRewardSelectCellData::EventGrowthTreasureRewardSelectCellData(Ref<GrowthMember> member,
                                                                                 Ref<TreasureSelection> selection,
                                                                                 int index)
    : TargetMember(std::move(member)), Selection(std::move(selection)), Index(index) {
  // The owned count is taken once, here, and not again after the inventory update. With 5 held and
  // an offer of 3, both the select and the confirm popup therefore show 5 and 8. Offers that are
  // not stock keep 0.
  if (Selection->IsReward && Selection->Reward && Selection->Reward->Category == RewardCategory::Stock) {
    if (const auto stock = StockMaster::GetOrDefault(Selection->Reward->Id))
      OwnedStockNum = stock->GetStockNumOnConsume();
  }
}

// An equal level counts as up, as the same skill again.
bool EventGrowthTreasureRewardSelectCellData::IsSkillLvUp() const {
  return Selection->SkillLevel >= TargetMember->SkillLevel;
}

// The exact opposite of IsSkillLvUp: level 2 against a member's 3 is down, while 3 against 3 is
// not.
bool EventGrowthTreasureRewardSelectCellData::IsSkillLvDown() const {
  return Selection->SkillLevel < TargetMember->SkillLevel;
}

std::string EventGrowthTreasureRewardSelectCellData::GetDescription(bool isDone) const {
  if (Selection->IsReward) {
    const auto stock = StockMaster::GetOrDefault(Selection->Reward->Id);
    // An id that the stock master does not know gives an empty name, and the sentence is still
    // built.
    const std::string name = stock ? std::string(stock->Name) : "";
    return isDone ? GameText::EventGrowthGetRewardDone.Format(name) : GameText::EventGrowthGetReward.Format(name);
  }
  const std::string memberName = CardMaster::Get(TargetMember->CardId)->GetCardAndCharacterName();
  // The same skill id means that only the level moves, so going from 2 to 4 is worded as a level
  // up. A different id is worded as a change of skill, whatever the two levels are.
  if (Selection->SkillId == TargetMember->SkillId) {
    const std::string word = IsSkillLvUp() ? GameText::EventGrowthChangeSkillLevelUp.ToString()
                                           : GameText::EventGrowthChangeSkillLevelDown.ToString();
    return isDone ? GameText::EventGrowthChangeSkillLevelDone.Format(word)
                  : GameText::EventGrowthChangeSkillLevel.Format(memberName, word);
  }
  return isDone ? GameText::EventGrowthChangeSkillDone.ToString() : GameText::EventGrowthChangeSkill.Format(memberName);
}

void EventGrowthTreasureRewardSelectElement::UpdateData(const Ref<EventGrowthTreasureRewardSelectCellData>& data) {
  const auto& selection = *data->Selection;
  // Both rows are set on each update, so a view that is given another kind of offer does not keep
  // the row of the last one.
  _stockRow->SetActive(selection.IsReward);
  _skillRow->SetActive(!selection.IsReward);
  _selectedObj->SetActive(data->IsSelect);
  _description->SetText(data->GetDescription(false));
  if (selection.IsReward) {
    _icon->SetIconAsync(selection.Reward).Forget();
    if (const auto stock = StockMaster::GetOrDefault(selection.Reward->Id))
      _stockElement->Render(stock, data->OwnedStockNum, data->OwnedStockNum + selection.Reward->Num);
    // The level texts and the comparison below are for skill offers only; their row is hidden for
    // a reward.
    return;
  }
  _icon->SetIconAsync(Reward::Create(RewardCategory::Card, data->TargetMember->CardId, 1)).Forget();
  _skillLvBefore->SetText(GameText::LevelUnit.ToString() + ToString(data->TargetMember->SkillLevel));
  _skillLvAfter->SetText(GameText::LevelUnit.ToString() + ToString(selection.SkillLevel));
  // The colour follows the level alone, so an equal level is drawn as up even when the skill
  // itself differs.
  _skillLvAfter->SetColor(data->IsSkillLvUp() ? ColorPreset::ParameterUp : ColorPreset::ParameterDown);
  _comoparator->CompareOverwriteSkill(data->TargetMember->ToCard(), selection.SkillId, selection.SkillLevel,
                                      /*isViewBeforeParameter=*/true, /*isViewAfterParameter=*/true);
}

void EventGrowthTreasureRewardSelectListView::Select(const Ref<EventGrowthTreasureRewardSelectCellData>& cell) {
  // Each cell's mark is written, not just the chosen one's, which clears the previous choice. The
  // views read IsSelect, so they are refreshed after the marks are set.
  for (const auto& each : DataList()) each->UpdateSelect(each == cell);
  UpdateViews();
}

Task<Ref<GrowthMember>> EventGrowthTreasureRewardSelectPopup::ShowAsync(Ref<EventMaster> event,
                                                                        Ref<GrowthTreasureCandidate> data) {
  SetTitle("宝箱");
  Array<Ref<EventGrowthTreasureRewardSelectCellData>> cells;
  // The position in TreasureSelections becomes the cell's Index, which is what the server is sent.
  // Sorting or filtering the offers before this loop would make the player take a different one.
  for (int i = 0; i < data->TreasureSelections.Count(); ++i)
    cells.Add(New<EventGrowthTreasureRewardSelectCellData>(data->TargetMember, data->TreasureSelections[i], i));
  _listView->Initialize();
  _listView->SetList(cells);
  const auto decide = co_await AddBottomButtonAsync(/*isPrimary=*/true);
  decide->SetText(GameText::Decide);
  // Decide stays disabled until a cell is selected; the subscription below enables it.
  decide->GetButton()->SetInteractable(false);
  AddSE(_listView->OnSelected()).Subscribe(this, [this, decide](const auto& cell) {
    _listView->Select(cell);
    _selected = cell;
    decide->GetButton()->SetInteractable(cell != nullptr);
  });
  co_await ZVNPopupContentBase::ShowAsync();
  Ref<TreasureSelectResult> result;
  // A failed call leaves the popup for another try; the choice is made once the server has it.
  while (!result) {
    co_await decide->OnClick().FirstAsync();
    if (!_selected) continue;
    SoundPlayer::Play(OutgameSE::OK);
    // Settled turns the outcome into a value, so a failure can be examined here without leaving
    // the loop.
    const auto answer = co_await SelectRewardAsync(event, _selected->Index, data->TargetMember->CardId).Settled();
    // Cancellation is kept apart from failure: asking for the result lets it end this method,
    // while a fault goes back to wait for the next press.
    if (answer.IsCanceled()) answer.Result();
    if (answer.IsFaulted()) continue;
    result = answer.Result();
  }
  co_await HideAsync();
  // The confirm popup draws this same cell object, so its mark is taken off first or the selection
  // frame would show there too.
  _selected->UpdateSelect(false);
  co_await ShowPopupAsync<EventGrowthTreasureRewardConfirmPopup>(_selected);
  co_return result->AffectedMember;
}

Task<Ref<TreasureSelectResult>> EventGrowthTreasureRewardSelectPopup::SelectRewardAsync(Ref<EventMaster> event,
                                                                                        int selectIndex,
                                                                                        int targetCardId) {
  // An answer that came spoilt or never came may follow a choice that the server made: the board read back then no
  // longer waits for one, and holds the member as the choice left them. Choosing again would only be refused.
  const auto chosen = co_await Service().SelectTreasure.Handling(TermEnded).ReadingBack(
      [event, targetCardId] { return ReadTreasureChoiceBackAsync(event->Id, targetCardId); })(event->Id, selectIndex);
  if (chosen.IsReadBack()) {
    // This result carries only the member; the inventory update further down belongs to the direct
    // answer.
    const auto result = New<TreasureSelectResult>();
    result->AffectedMember = chosen.ReadBack();
    co_return result;
  }
  // Handling lets the ended term come back as a value, so the refusal has to be dealt with before
  // the result is unpacked below.
  if (chosen->IsRefused()) co_await LeaveEndedEventAsync(event);
  const Ref<TreasureSelectResult> result = **chosen;
  Player::UpdateInventory(result->Inventory);
  co_return result;
}

Task<> EventGrowthTreasureRewardConfirmPopup::ShowAsync(Ref<EventGrowthTreasureRewardSelectCellData> cell) {
  SetTitle(GameText::EventGrowthTreasureSelectDone);
  // The popup's own text uses the done wording, while the cell drawn by UpdateData keeps the
  // wording of the offer.
  _description->SetText(cell->GetDescription(true));
  _cell->UpdateData(cell);
  co_await AddCloseButtonAsync();
  co_await ZVNPopupContentBase::ShowAsync();
}

}  // namespace Game
