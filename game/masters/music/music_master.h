#pragma once

#include "game/masters/master.h"
#include "pumice/asset_management/master_forward_reference.h"
#include "shared/enums/music_enums.h"

namespace Game {

/// One song: what its file holds, its credits, pictures, sound and key. Who may see, play, earn or buy it is asked of
/// music_rules.h.
struct MusicMaster : MasterBase<int, MusicMaster>, ITermMaster<MusicMaster> {
  int Id = 0;
  NullableString Name;
  NullableString ReadName;  ///< The title's reading, for sorting.
  NullableString Lyrist;
  NullableString Composer;
  NullableString Arranger;
  NullableString SpecialUnitName;  ///< Shown in place of the unit's name unless empty.
  MusicCategory Category{};
  MASTER_FORWARD_REFERENCE(UnitMaster, Unit);
  int DefaultOrder = 0;
  float MusicBpm = 0.0f;
  int OpenKey = 0;                  ///< The key's number on the open-key wheel.
  ChartSectionType SectionTrend{};  ///< The place in a medley that suits the song; Full for any.
  DateTime StartDate;
  DateTime EndDate;
  bool HasMovie = false;
  MASTER_FORWARD_REFERENCES(RewardMaster, PurchaseBonuses);
  bool IsHidden = false;  ///< Never listed, yet counted as owned.
  bool ExcludeChallenge = false;
  bool CanFairUse = false;
  DateTime UnlockDate;  ///< Until then only its owners see it.
  MASTER(MusicMaster, (Id), Id, Name, ReadName, Lyrist, Composer, Arranger, SpecialUnitName, Category, UnitPrimaryKey,
         DefaultOrder, MusicBpm, OpenKey, SectionTrend, StartDate, EndDate, HasMovie, PurchaseBonusesPrimaryKey,
         IsHidden, ExcludeChallenge, CanFairUse, UnlockDate);

  static constexpr int LessonId = 1;
  static constexpr const char* HiddenJacketPath = "music_jacket/music_jacket_hidden.jpg";
  static constexpr const char* ExpiredJacketPath = "music_jacket/music_jacket_expired.jpg";

  bool IsLesson() const { return Id == LessonId; }
  int CompareTo(const MusicMaster& other) const { return (Id > other.Id) - (Id < other.Id); }
  std::string UnitName() const;
  std::string GetNameOrHiddenString() const;
  /// The credits, with the roles of one person merged: "作詞・作曲：A", the separator, "編曲：B".
  std::string GetAuthors(std::string_view separator) const;

  /// The key of the song's cue sheet. The server is asked once, however many callers wait; after a failure, again.
  Task<uint64_t> GetEncryptKeyAsync(CancellationToken token = {}) const;
  /// Starts the preview on the scene's music player, unless the song is out of term.
  Task<> PlayPreviewAsync(CancellationToken token = {}) const;
  /// The sharing behind `GetEncryptKeyAsync`; `request` asks the server.
  Task<uint64_t> ShareKeyRequestAsync(std::function<Task<uint64_t>()> request, CancellationToken token = {}) const;

  std::string MusicFileName() const;
  std::string MoviePath() const;
  std::string JacketPathTermUnchecked() const;
  /// The song's jacket while it is in term, else a stand-in.
  std::string GetJacketPath(bool forceShow = false) const;
  TextureTask GetTextureAsync(bool forceShow = false) const { return LoadMasterTexture(GetJacketPath(forceShow)); }

  /// The row that awards the song, once `MusicRules::UnlockMaster` has looked for it; null when none does.
  mutable std::optional<Ref<RefCounted>> UnlockMasterCache;

 private:
  mutable std::optional<Task<uint64_t>> _keyRequest;
};

/// One reason for recommending a song after a live.
struct MusicRecommendMaster : MasterBase<int, MusicRecommendMaster> {
  int Id = 0;
  NullableString Description;  ///< A format; {0} is the song's performer.
  bool IsClientOnly = false;   ///< The client picks this reason itself.
  bool IsChooseAbsolutely = false;
  bool IsInsurance = false;  ///< Used once the other reasons have run out.
  MASTER(MusicRecommendMaster, (Id), Id, Description, IsClientOnly, IsChooseAbsolutely, IsInsurance);
};

/// One song offered for the tutorial's live; `Id` is the song's.
struct TutorialMusicMaster : MasterBase<int, TutorialMusicMaster>, ITermMaster<TutorialMusicMaster> {
  int Id = 0;
  int Order = 0;
  DateTime StartDate;
  DateTime EndDate;
  MASTER(TutorialMusicMaster, (Id), Id, Order, StartDate, EndDate);
};

}  // namespace Game
