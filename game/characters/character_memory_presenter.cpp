/*
 * Builds a character's memories from the masters and the player's episodes, and plays the one that
 * is tapped. The four tabs' entries are made once, when the scene initializes, and a tap then
 * travels from cell to list to presenter. Play chooses the path by whether the entry has an
 * Episode: with one, the story player takes over; without one, PlayLinesAsync stands the speakers
 * up and goes through the lines. Cue names may depend on the loaded sheet, so each line carries a
 * function that is asked for its cue only during playback.
 */
#include "game/characters/character_memory_presenter.h"

#include "engine/async/waits.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/toggle_extensions.h"
#include "game/app/player_episodes.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/characters/live2d_ui_chat_master.h"
#include "game/masters/live/live_cutin_master.h"
#include "game/masters/map/map_master.h"
#include "game/masters/story/episode_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/story/adv_player.h"
#include "game/ui/in_scene_loading.h"
#include "game/ui/list/scroll_position_memory.h"
#include "game/ui/navigation/tab.h"
#include "pumice/asset_management/revision_manager.h"
#include "pumice/config.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/live2d/live2d_character_manager.h"
#include "pumice/sound/cri_utility.h"

namespace Game {

using Pumice::Addons::Live2D::Live2DCharacterController;
using Pumice::Addons::Live2D::Live2DCharacterManager;

REGISTER(CharacterMemoryListCell, _text, _button, _characterIcons);
REGISTER(CharacterMemoryListView);
REGISTER(CharacterMemoryPresenter, _tab, _listView, _characterManager, _live2dBg);

namespace {

constexpr float FadeSeconds = 0.2f;
/// Between the characters of one memory, and from the middle.
constexpr float CharacterSpacing = 600;

/// The voice of an exchange's turn is the cue numbered as the turn.
std::function<std::string(const std::vector<CueInfo>&)> CueOfTurn(int slot) {
  // Slots count from 0, so the second speaker's voice is the cue with Id 1. With no such cue the
  // name is empty.
  return [slot](const std::vector<CueInfo>& cues) {
    const auto found = std::find_if(cues.begin(), cues.end(), [&](const CueInfo& cue) { return cue.Id == slot; });
    return found == cues.end() ? std::string() : found->Name;
  };
}

/// A character's lines alone share her sheet, in the order of their rows: the k-th of those for her turn.
std::function<std::string(const std::vector<CueInfo>&)> GeneralCue(int slot, int position) {
  // The name carries the turn counted from 1, between underscores: slot 1 with position 2 gives
  // the third cue whose name contains "_2_". The closing underscore keeps "_1_" from matching
  // "_10_".
  return [turn = Format("_{0}_", slot + 1), position](const std::vector<CueInfo>& cues) {
    int seen = 0;
    for (const CueInfo& cue : cues) {
      // The count moves only on a matching name, because && skips `seen++` for the cues of other
      // turns.
      if (cue.Name.find(turn) != std::string::npos && seen++ == position) return cue.Name;
    }
    return std::string();
  };
}

/// Along the line, centred: one at 0, two at -300 and 300, three at -600, 0 and 600.
float PlaceOf(int index, int count) {
  // The last half spacing centres the figures themselves: index 0 of 2 gives 0 - 600 + 300 = -300.
  // Without it the whole row would stand 300 too far left.
  return static_cast<float>(index) * CharacterSpacing - static_cast<float>(count) * CharacterSpacing / 2 +
         CharacterSpacing / 2;
}

// The figure is created under the character's FullName, the same key that PlayLinesAsync later
// looks it up by. The id is padded to three digits, so 7 gives "live2d_chara_0070001".
Task<> StandAsync(Ref<Live2DCharacterManager> manager, Ref<CharacterMaster> character, std::string voice, float x) {
  const auto controller = co_await manager->CreateCharacterAsync(
      character->FullName, Format("live2d_chara_{0:D3}0001", character->CharacterId()), std::move(voice));
  if (controller) controller->SetPositionX(x);
}

/// The turn of a general row's one character.
int SlotOf(const LiveCutinMaster& row) { return row.CharacterId1 >= 1 ? 0 : row.CharacterId2 >= 1 ? 1 : 2; }

}  // namespace

bool CharacterMemories::IsHer(int characterId) const { return characterId == _character->CharacterId(); }

// Callers pass pairs for the whole cast, and the ones without her are dropped here. The order of
// the pairs is kept, and an entry shows everyone in its episode, not her alone.
CharacterMemories::Entries CharacterMemories::CreateAdvData(EpisodeCategory category, const Pairs& pairs) const {
  Entries entries;
  for (const auto& [id, characters] : pairs) {
    if (!characters.Any([&](const auto& character) { return IsHer(character->CharacterId()); })) continue;
    // A row whose story the masters lack has no title to show and nothing to play.
    if (!EpisodeMaster::GetOrDefault({category, id})) continue;
    auto entry = New<CharacterMemoryListData>();
    entry->Episode = Player::Episodes().GetOrCreateEpisode(category, id, EpisodeStatus::Unlocked);
    entry->Text = entry->Episode->Master()->Title;
    entry->Characters = characters;
    entries.Add(std::move(entry));
  }
  return entries;
}

Ref<CharacterMemoryListData> CharacterMemories::CreateLive2dData(std::string text, std::string voiceFilePath,
                                                                 Array<CharacterMemoryLine> lines) {
  auto entry = New<CharacterMemoryListData>();
  entry->Text = std::move(text);
  entry->VoiceFilePath = std::move(voiceFilePath);
  // A speaker with several lines is listed once, at her first line. Playback relies on this, since
  // it creates one figure per listed character and places it by its index here.
  for (const auto& line : lines) {
    if (!entry->Characters.Contains(line.Character)) entry->Characters.Add(line.Character);
  }
  entry->Lines = std::move(lines);
  return entry;
}

CharacterMemories::Entries CharacterMemories::MapEpisodes() const {
  Pairs pairs;
  for (const auto& row : MapEventMaster::GetList()) {
    if (Player::Episodes().IsEpisodeRead(EpisodeCategory::Map, row->Id)) pairs.Add({row->Id, row->Characters()});
  }
  return CreateAdvData(EpisodeCategory::Map, pairs);
}

CharacterMemories::Entries CharacterMemories::UIChats() const {
  Entries entries;
  for (const auto& row : Live2DUIChatMaster::GetList()) {
    if (!IsHer(row->Character()->CharacterId())) continue;
    // The row already names its cue, so the getter ignores the sheet. It holds its own copy of the
    // name, as it is called long after this loop.
    entries.Add(CreateLive2dData(row->Message, _character->VoiceFilePath(),
                                 {{_character, row->Motion, [cue = row->CueName()](const auto&) { return cue; }}}));
  }
  return entries;
}

CharacterMemories::Entries CharacterMemories::CreateLiveCutinData() const {
  const auto rows = LiveCutinMaster::Where([&](const Ref<LiveCutinMaster>& row) {
    return (IsHer(row->CharacterId1) || IsHer(row->CharacterId2) || IsHer(row->CharacterId3)) && row->IsValidTerm() &&
           row->IsAvailable();
  });
  // An exchange is titled with her own words, not the first speaker's. Falling through to Text3
  // relies on the filter above, which lets in only rows where she holds one of the three places.
  const auto textOf = [&](const LiveCutinMaster& row) -> std::string {
    return IsHer(row.CharacterId1) ? row.Text1 : IsHer(row.CharacterId2) ? row.Text2 : row.Text3;
  };
  Entries exchanges;
  for (const auto& row : rows.Where([](const auto& row) { return !row->IsGeneral(); })) {
    Array<CharacterMemoryLine> lines;
    for (int slot = 0; slot < 3; ++slot) {
      // An empty place is skipped but the numbering stays: with places 0 and 2 filled, the cues
      // looked for are 0 and 2, not 0 and 1.
      if (row->Item(slot) != 0) lines.Add({CharacterMaster::Get(row->Item(slot)), row->GetMotion(slot), CueOfTurn(slot)});
    }
    exchanges.Add(CreateLive2dData(textOf(*row), Format("voice/ondemand/live/live_chat_{0:D8}", row->Id), lines));
  }
  // Her lines alone, grouped by her turn in the order the turns first come; within one, in the table's order.
  Array<int> slots;
  for (const auto& row : rows.Where([](const auto& row) { return row->IsGeneral(); })) {
    if (!slots.Contains(SlotOf(*row))) slots.Add(SlotOf(*row));
  }
  Entries generals;
  for (const int slot : slots) {
    // Restarts for each turn, since GeneralCue counts only within one turn. General rows with
    // turns 1, 0, 1 are listed as first, third, second, with positions 0, 1, 0.
    int position = 0;
    for (const auto& row : rows) {
      if (!row->IsGeneral() || SlotOf(*row) != slot) continue;
      generals.Add(CreateLive2dData(textOf(*row), _character->LiveVoiceFilePath(),
                                    {{_character, row->GetMotion(slot), GeneralCue(slot, position++)}}));
    }
  }
  exchanges.AddRange(generals);
  return exchanges;
}

CharacterMemories::Entries CharacterMemories::LiveResultEpisodes() const {
  return CreateAdvData(EpisodeCategory::LiveResult, LiveResultEpisodeMaster::GetList().Select([](const auto& row) {
    return std::pair(row->Id, row->Characters());
  }));
}

void CharacterMemoryListCell::Start() {
  AddSE(_button->OnClick()).Subscribe(this, [this] {
    // Subscribed once, but the entry is read at the tap, so a cell that has been given another
    // entry plays the new one. Before the first UpdateData a tap does nothing.
    if (_entry) _onPlay.OnNext(_entry);
  });
}

void CharacterMemoryListCell::UpdateData(const Ref<CharacterMemoryListData>& entry) {
  _entry = entry;
  _text->SetText(entry->Text);
  // Goes over the icons, not the characters, so that icons left on from an earlier entry are
  // switched off. Characters beyond the number of icons are not shown.
  for (int index = 0; index < _characterIcons.Count(); ++index) {
    const bool isShown = index < entry->Characters.Count();
    _characterIcons[index]->SetActive(isShown);
    if (isShown) BindAsync(entry->Characters[index]->LoadCharacterIconImageAsync(), _characterIcons[index]).Forget();
  }
}

void CharacterMemoryListView::InitializeView(const Ref<CharacterMemoryListCell>& view) {
  view->OnPlay().Subscribe(this, [this](const Ref<CharacterMemoryListData>& entry) { _onPlay.OnNext(entry); });
}

Task<> CharacterMemoryPresenter::InitializeInternalAsync() {
  SetTitle(GameText::Character, "メモリー");
  const CharacterMemories memories(Character());
  // The order must match the tab labels below, because the selected tab's index picks the entries.
  _entries = {memories.MapEpisodes(), memories.UIChats(), memories.CreateLiveCutinData(), memories.LiveResultEpisodes()};
  _characterManager->SetActive(false);
  const auto toggles = _tab->Create({"マップADV", "UI会話", "ライブ掛け合い", "ライブ後ADV"});
  const auto showTab = ScrollToggleExtensions::Bind(toggles, _listView);
  OnSelectChanged(toggles).Subscribe(this, [this, showTab](int tab) { showTab(_entries[tab], tab); });
  _listView->OnPlay().Subscribe(this, [this](const Ref<CharacterMemoryListData>& entry) { Play(entry); });
  return {};
}

void CharacterMemoryPresenter::Play(const Ref<CharacterMemoryListData>& entry) {
  if (entry->Episode) {
    AdvPlayer::PlayImmediatelyAsync(entry->Episode).Forget();
  } else {
    PlayLinesAsync(entry).Forget();
  }
}

// The entry is taken by value so that it outlives the awaits. The guards are released in reverse
// order on any exit, failure included: the sheet is removed, the figures are hidden, and input is
// given back last.
Task<> CharacterMemoryPresenter::PlayLinesAsync(Ref<CharacterMemoryListData> entry) {
  const auto block = InputBlockController::BlockWhileHeld();
  // A playback that failed may have left someone standing, whose name a new one could not take.
  if (!_characterManager->CharacterControllers().IsEmpty()) co_await _characterManager->RemoveAllCharactersAsync(0);
  _characterManager->SetActive(true);
  // Held weakly, since the manager may be gone by the time playback ends.
  const Disposable hideCharacters([manager = Weak<Live2DCharacterManager>(_characterManager)] {
    if (manager) manager->SetActive(false);
  });
  {
    // Lives only in this block, so the loading display ends once the sheet is downloaded and all
    // speakers are created, before the first line.
    const auto loading = InSceneLoading::ShowWithUsing(100);
    co_await RevisionManager::Instance->DownloadAsync(Config::Instance().SoundFilePath + "/" + entry->VoiceFilePath +
                                                      ".acb");
    const int count = entry->Characters.Count();
    co_await WhenAll(entry->Characters.SelectIndexed([&](const Ref<CharacterMaster>& character, int index) {
      return StandAsync(_characterManager, character, entry->VoiceFilePath, PlaceOf(index, count));
    }));
  }
  const Ref<CueSheet> sheet = CriUtility::GetOrAddAcb(entry->VoiceFilePath);
  const Disposable removeSheet([path = entry->VoiceFilePath] { Audio::RemoveCueSheet(path); });
  for (const CharacterMemoryLine& line : entry->Lines) {
    const Ref<Live2DCharacterController> controller = _characterManager->GetCharacter(line.Character->FullName);
    // A speaker whose figure could not be created has her lines passed over, without waiting for a
    // tap.
    if (!controller) continue;
    // Speakers appear one by one, each at her first line; a later line finds her visible and does
    // not fade her in again. The fade is not awaited, so the motion starts along with it.
    if (controller->CrossFader()->Opacity() == 0) controller->ShowAsync(FadeSeconds).Forget();
    controller->PlayAnimation(line.Motion, false);
    // Without a sheet the line still plays its motion and goes straight to waiting for the tap.
    if (sheet) co_await CriUtility::WaitFinishedAsync(controller->PlayVoice(line.CueNameGetter(sheet->Cues()), true));
    // The tap that goes on is read from the screen itself, since every control is blocked.
    co_await WaitUntil(&Input::PrimaryDown);
  }
  // Awaited before the guards run, since hiding the manager earlier would cut the fade short.
  co_await _characterManager->RemoveAllCharactersAsync(FadeSeconds);
}

}  // namespace Game
