#pragma once

#include "engine/core/map.h"
#include "game/masters/fwd.h"
#include "game/prelude.h"
#include "pumice/save_data/save_data.h"

namespace Game {

/// The chat lines that each character has spoken on one game day.
class Live2DCharacterChatSaveData : public SaveData<Live2DCharacterChatSaveData> {
 public:
  static Ref<Live2DCharacterChatSaveData> Instance() { return Cached(); }

  /// An earlier day's lines count as spoken until the next `SaveTalk`.
  bool IsNewTalkToday(const Ref<Live2DUIChatMaster>& chat) const;
  void SaveTalk(int characterId, int chatId);

  void OnBeforeSerialize();
  void OnAfterDeserialize();
  RECORD(Live2DCharacterChatSaveData, _chatCharacterIds, _chatIdsTotalLength, _chatIdValues, _chatLastUpdatedDate);

 private:
  /// Character id to chat ids. It is stored as the three lists below.
  Map<int, Array<int>> _playedTalkTodayDictionary;
  Array<int> _chatCharacterIds;
  Array<int> _chatIdsTotalLength;
  Array<int> _chatIdValues;
  std::string _chatLastUpdatedDate;
};

}  // namespace Game
