#pragma once

#include <string>

#include "shared/prelude.h"

namespace Shared {

/// The numbers of a live that client and server agree on.
struct LiveConsts {
  static constexpr int MedleyMusicCount = 4;
  static constexpr int DefaultUseVoltageCount = 1;
  static constexpr int MaxMultiplierVoltageCount = 5;
  static constexpr float FeverMultiplier = 2.0f;
  static constexpr float DJSimulatorMinimumSeconds = 120.0f;
  static constexpr int TotalSkillCount = 5;
};

/// What one card adds to the rank of its character.
struct CharacterRankConsts {
  static constexpr int AffectionBorder = 100;
  static constexpr int LevelMultiplier = 1;
  static constexpr int SkillLevelMultiplier = 4;
  static constexpr int PassiveSkillLevelMultiplier = 4;
  static constexpr int MaxParameterIndex = 3;

  static constexpr bool IsCharacterRankTarget(int affection) { return affection >= AffectionBorder; }
  static constexpr int CalculateCharacterRank(int affection, int level, int skillLevel, int passiveSkillLevel) {
    if (!IsCharacterRankTarget(affection)) return 0;
    return level * LevelMultiplier + skillLevel * SkillLevelMultiplier +
           passiveSkillLevel * PassiveSkillLevelMultiplier;
  }
};

/// Wishes and gifts of songs.
struct MusicShopConsts {
  static constexpr int MaxWishlistCount = 4;

  /// Who an official gift is from when its song belongs to no regular unit.
  static std::string AllPresentNickname();
};

/// The lengths of a transfer code and its password.
struct TransferConsts {
  static constexpr int TransferCodeLength = 16;
  static constexpr int TransferPasswordMinLength = 8;
  static constexpr int TransferPasswordMaxLength = 16;
  /// Wrong passwords in a row that a code takes before it rests, and how long it rests: guessing stays hopeless.
  static constexpr int TransferPasswordTries = 5;
  static constexpr int TransferRestMinutes = 30;
};

/// Hours of the day with a meaning.
struct TimeConsts {
  static constexpr int MidnightEndHour = 6;
};

/// Names this application to the push service. The nil identifiers belong to the local stand-in.
struct PushNotificationConsts {
  static constexpr const char* ProdOneSignalAppId = "00000000-0000-0000-0000-000000000000";
  static constexpr const char* DevOneSignalAppId = "00000000-0000-0000-0000-000000000000";
};

}  // namespace Shared
