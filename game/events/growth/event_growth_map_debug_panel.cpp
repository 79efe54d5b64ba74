/*
 * Hands most of the panel's buttons out as observables, each passed through AddSE, and leaves the
 * acting to whoever subscribes. The block kind and the two number fields are read only when asked
 * for: CurrentADVBlock joins the chosen kind with the typed number, while GoVsLive uses the number
 * alone. Awake has to run before CurrentADVBlock, because it fills the list of kinds that the
 * index points into.
 */
#include "game/events/growth/event_growth_map_debug_panel.h"

#include "engine/ui/button.h"
#include "engine/text/text.h"
#include "engine/ui/toggle.h"
#include "game/app/sound/sound_player.h"
#include "game/events/growth/event_growth_music_select.h"
#include "game/ui/widgets/input_field.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(EventGrowthMapDebugPanel, _moveButton, _changeBlockButton, _checkStoryButton, _goVsLiveButton,
         _showMessageButton, _memberBuffAnimationButton, _treasureSelectButton, _cardDecideButton, _addNewCardButton,
         _resetHandsButton, _vsPopupButton, _moveCountInput, _buffToggle, _blockCategoryButton, _blockCategoryLabel,
         _blockInfoInput);

namespace {

/// The typed whole number, or none.
std::optional<int> TypedNumber(const InputField& input) {
  const std::string& text = input.GetText();
  // Nine digits at most keep the value at 999999999 or less, within an int, so std::stoi cannot
  // throw for range. Signs, spaces and letters give none: "007" is 7, "-1" and "12a" are nothing.
  if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return std::stoi(text);
}

}  // namespace

void EventGrowthMapDebugPanel::Awake() {
  _categories = EnumValues<GrowthBlockCategory>();
  // Reads `_categories`, so the list must be filled first.
  ChooseCategory(0);
  AddSE(_blockCategoryButton->OnClick()).Subscribe(this, [this] {
    // Wraps round after the last kind: with three kinds, index 2 goes to (2 + 1) % 3 = 0.
    ChooseCategory((_categoryIndex + 1) % _categories.Count());
  });
  _goVsLiveButton->SetInteractable(false);
  _blockInfoInput->OnEndEdit().Subscribe(this, [this](const std::string&) {
    _goVsLiveButton->SetInteractable(BlockInfo() > 0);
  });
}

void EventGrowthMapDebugPanel::ChooseCategory(int index) {
  _categoryIndex = index;
  _blockCategoryLabel->SetText(DisplayName(_categories[index]));
  // What a block holds means something else for each kind.
  _blockInfoInput->SetText("");
  // An emptied field counts as 0, so the button goes off here as well, without waiting for an edit
  // to end.
  _goVsLiveButton->SetInteractable(false);
}

Observable<> EventGrowthMapDebugPanel::OnMove() const { return AddSE(_moveButton->OnClick()); }
Observable<> EventGrowthMapDebugPanel::OnChangeBlock() const { return AddSE(_changeBlockButton->OnClick()); }
Observable<> EventGrowthMapDebugPanel::OnCheckStory() const { return AddSE(_checkStoryButton->OnClick()); }
Observable<> EventGrowthMapDebugPanel::OnShowMessage() const { return AddSE(_showMessageButton->OnClick()); }
Observable<> EventGrowthMapDebugPanel::OnMemberBuffAnimation() const {
  return AddSE(_memberBuffAnimationButton->OnClick());
}
Observable<> EventGrowthMapDebugPanel::OnTreasureSelect() const { return AddSE(_treasureSelectButton->OnClick()); }
Observable<> EventGrowthMapDebugPanel::OnCardDecide() const { return AddSE(_cardDecideButton->OnClick()); }
Observable<> EventGrowthMapDebugPanel::OnAddNewCard() const { return AddSE(_addNewCardButton->OnClick()); }
Observable<> EventGrowthMapDebugPanel::OnResetHands() const { return AddSE(_resetHandsButton->OnClick()); }
Observable<> EventGrowthMapDebugPanel::OnVsPopup() const { return AddSE(_vsPopupButton->OnClick()); }

// Only a missing number becomes 1; a typed 0 stays 0.
int EventGrowthMapDebugPanel::MoveCount() const { return TypedNumber(*_moveCountInput).value_or(1); }

bool EventGrowthMapDebugPanel::IsBuff() const { return _buffToggle->IsOn(); }

// 0 stands for nothing typed, which is why the battle button asks for more than 0.
int EventGrowthMapDebugPanel::BlockInfo() const { return TypedNumber(*_blockInfoInput).value_or(0); }

Ref<GrowthBlock> EventGrowthMapDebugPanel::CurrentADVBlock() const {
  // A new block for each call, with only the kind and the number set here.
  const auto block = New<GrowthBlock>();
  block->Category = _categories[_categoryIndex];
  block->ExtraInfo = BlockInfo();
  return block;
}

Task<> EventGrowthMapDebugPanel::GoVsLive(Ref<EventMaster> master, Array<Ref<GrowthMember>> members) const {
  return SceneManager::LoadSceneAsync<EventGrowthMusicSelectPresenter>(master, BlockInfo(), members);
}

}  // namespace Game
