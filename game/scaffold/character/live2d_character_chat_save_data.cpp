/*
 * Remembers which chat lines each character has spoken on the day last saved. `SaveTalk` writes
 * the map that `IsNewTalkToday` reads, and the two serialization hooks flatten it into parallel
 * lists and rebuild it.
 */
#include "game/scaffold/character/live2d_character_chat_save_data.h"

#include "engine/serialization/record_definition.h"
#include "game/masters/characters/live2d_ui_chat_master.h"
#include "game/masters/date_time_helper.h"

namespace Game {

DEFINE_RECORD(Live2DCharacterChatSaveData);

bool Live2DCharacterChatSaveData::IsNewTalkToday(const Ref<Live2DUIChatMaster>& chat) const {
  return !_playedTalkTodayDictionary.GetValueOrDefault(chat->Character()->CharacterId()).Contains(chat->Id);
}

void Live2DCharacterChatSaveData::SaveTalk(int characterId, int chatId) {
  const std::string today = DateTimeHelper::GetNowStringJP("yyyyMMdd");
  // A new day clears every character's lines. The early return below cannot then skip the new
  // date, because the cleared list holds no line.
  if (_chatLastUpdatedDate != today) _playedTalkTodayDictionary.Clear();
  Array<int>& spoken = _playedTalkTodayDictionary.GetOrAdd(characterId);
  if (spoken.Contains(chatId)) return;
  spoken.Add(chatId);
  _chatLastUpdatedDate = today;
  // Lost to a disk that refuses it, a line is only said again.
  SaveSoon();
}

void Live2DCharacterChatSaveData::OnBeforeSerialize() {
  _chatCharacterIds = _playedTalkTodayDictionary.Keys();
  _chatCharacterIds.Sort();
  _chatIdsTotalLength.Clear();
  _chatIdValues.Clear();
  for (const int characterId : _chatCharacterIds) {
    const Array<int>& spoken = _playedTalkTodayDictionary[characterId];
    _chatIdsTotalLength.Add(spoken.Count());
    _chatIdValues.AddRange(spoken);
  }
}

void Live2DCharacterChatSaveData::OnAfterDeserialize() {
  _playedTalkTodayDictionary.Clear();
  Array<int> remaining = _chatIdValues;
  for (int index = 0; index < _chatCharacterIds.Count(); ++index) {
    // Reads the lists in the order they were written; an id without a length gets 0 and so no
    // lines.
    const int count = _chatIdsTotalLength.ElementAtOrDefault(index);
    _playedTalkTodayDictionary.GetOrAdd(_chatCharacterIds[index]) = remaining.Take(count);
    remaining = remaining.Skip(count);
  }
}

}  // namespace Game
