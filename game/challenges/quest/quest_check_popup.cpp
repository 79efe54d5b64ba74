/*
 * Shows what a quest block holds before it is played: its song and condition, the club's items,
 * the unit's cards and the option preset, with a running preview on the club stage. ShowAsync
 * fills the tabs from the block, copying pattern objects for rows of varying number, and then
 * starts the preview. The stage is kept in _stage until EndPreview lets it go, on closing or on
 * destruction, whichever comes first.
 */
#include "game/challenges/quest/quest_check_popup.h"

#include "game/challenges/quest/quest_mission_panel.h"
#include "game/club/items/club_item_list_popup.h"

#include "engine/serialization/json.h"
#include "engine/skeletal/lenient_json.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/toggle_extensions.h"
#include "game/app/settings/option.h"
#include "game/app/sound/sound_player.h"
#include "game/live/stage/club_background_module.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/challenges/quest_masters.h"
#include "game/masters/club/club_item_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/ui/card/card_icon.h"
#include "game/ui/music/music_detail_popup.h"
#include "game/ui/navigation/tab.h"
#include "pumice/popup/elements.h"
#include "shared/objects/club.h"

namespace Game {

REGISTER(QuestCheckPopup, _tab, _tabContents, _musicView, _missionText, _musicInfoButton, _clubImage, _itemBase,
         _itemEmptyMessage, _cardIcons, _optionTitle, _optionDescription, _optionCategoryBase, _optionItemBase);

// Turns a preset's description into headings with label and value pairs. For example, {"Notes":
// {"Speed": "8"}} gives the heading Notes with the pair Speed and 8. Text that is empty, or whose
// top level is not an object, gives no lines.
Array<std::pair<std::string, Array<std::pair<std::string, std::string>>>> QuestCheckPopup::DescriptionLines(
    const std::string& json) {
  Array<std::pair<std::string, Array<std::pair<std::string, std::string>>>> lines;
  if (json.empty()) return lines;
  Skeletal::JsonValue description;
  try {
    description = Skeletal::JsonValue::Parse(json);
  } catch (const std::exception&) {
    // A description that cannot be read shows no lines.
    return lines;
  }
  if (!description.IsObject()) return lines;
  for (const auto& [heading, items] : description.Members()) {
    // A heading that does not hold an object is left out, and the others are still read.
    if (!items.IsObject()) continue;
    Array<std::pair<std::string, std::string>> entries;
    // A value that is not a string keeps its label and shows blank, so a bare 8 without quotes
    // gives an empty text.
    for (const auto& [label, value] : items.Members()) entries.Add({label, value.IsString() ? value.AsString() : ""});
    lines.Add({heading, entries});
  }
  return lines;
}

Task<> QuestCheckPopup::ShowAsync(Ref<QuestBlockMaster> quest) {
  SetTitle(std::string(quest->Map()->Name) + " - " + quest->BlockName());
  SetTabContent(_tab->Create({"ライブ情報", "クラブ情報", "ユニット情報", "オプション情報"}), _tabContents);

  const auto chart = ChartMaster::Get(quest->ChartId);
  _musicView->SetData(quest);
  _missionText->SetText(Format(DisplayName(quest->ConditionType), quest->ConditionValue));
  const auto music = chart->Music();
  // The song's details can be opened only while the song is within its term.
  _musicInfoButton->SetInteractable(music->IsValidTerm());
  AddSE(_musicInfoButton->OnClick()).Subscribe(this, [music] { return ShowPopupAsync<MusicDetailPopup>(music); });

  const auto club = quest->GetClub();
  int items = 0;
  // Without a club the loop runs over an empty map, which leaves the count at 0 and brings up the
  // empty message.
  for (const auto& [spotId, clubItem] : club ? club->Items : Map<int, Ref<ClubItem>>{}) {
    // An empty spot, or an item whose id the masters do not know, is neither shown nor counted; a
    // club with nothing else therefore reads as empty.
    if (!clubItem || !ClubItemMaster::GetOrDefault(clubItem->Id)) continue;
    _itemBase->CloneInstanceAsync(spotId, clubItem).Forget();
    ++items;
  }
  // The pattern is switched off only after all the copies have been asked of it.
  _itemBase->SetActive(false);
  _itemEmptyMessage->SetActive(items == 0);

  const auto cards = quest->GetCards();
  for (int i = 0; i < _cardIcons.Count(); ++i) {
    // The icons are fixed in number: with 5 icons and 3 cards, the last two are hidden.
    _cardIcons[i]->SetActive(cards.HasIndex(i));
    if (cards.HasIndex(i)) _cardIcons[i]->SetDataAsync(cards[i]).Forget();
  }

  const auto preset = quest->Option();
  _optionTitle->SetText(preset ? std::string(preset->Name) : "");
  _optionDescription->SetText(preset ? std::string(preset->Description) : "");
  for (const auto& [heading, entries] : DescriptionLines(preset ? std::string(preset->DataDescription) : "")) {
    const auto category = InstantiateBeside(_optionCategoryBase);
    // The heading is set before any rows are added, as their texts will be children of the
    // category too.
    category->GetComponentInChildren<Text>()->SetText(heading);
    for (const auto& [label, value] : entries) {
      const auto texts = Instantiate(_optionItemBase, category)->GetComponentsInChildren<Text>();
      // The row pattern must hold at least two texts, the label first and the value second.
      texts[0]->SetText(label);
      texts[1]->SetText(value);
    }
  }
  // The patterns go once every copy is made, and also when there is no preset, so no placeholder
  // row remains.
  _optionCategoryBase->Destroy();
  _optionItemBase->Destroy();

  // The stage with the unit in their own costumes, and a note that falls as the preset sets it.
  const auto preview = Option::Load();
  // The preset's data is written over the loaded options for the preview, and nothing here saves
  // the result. Without a preset the note falls by the options as loaded.
  if (preset && !preset->Data.empty()) JsonSerializer::Overwrite(preview, std::string(preset->Data));
  _stage = co_await ClubBackgroundModule::GetInstanceAsync();
  const Array<int> clothIds =
      cards.Select([](const auto& card) { return CardMaster::Get(card->Id)->GetClothCardId(); });
  // Dressing the stage and starting the check live go on together and are not waited for, so the
  // popup opens without them.
  WhenAll(_stage->SetAsync(clothIds, club, Card::SDPose::Normal), _stage->StartCheckLiveAsync(preview, _clubImage))
      .Forget();

  const auto close = co_await AddCloseButtonAsync();
  // Closing ends the preview at once; OnDestroy covers a popup that goes away without its button.
  close->OnClick().Subscribe(this, [this] { EndPreview(); });
  co_await Base::ShowAsync();
}

void QuestCheckPopup::OnDestroy() {
  Base::OnDestroy();
  EndPreview();
}

void QuestCheckPopup::EndPreview() {
  // The exchange empties _stage before the call, so the second of the two callers finds null and
  // the check live is ended once. It also does nothing when no stage was ever taken.
  if (const auto stage = std::exchange(_stage, nullptr)) stage->EndCheckLive();
}

}  // namespace Game
