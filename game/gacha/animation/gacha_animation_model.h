#pragma once

#include <optional>

#include "engine/audio/cue_sheet.h"
#include "engine/core/random.h"
#include "engine/math/color.h"
#include "engine/serialization/record.h"
#include "game/prelude.h"
#include "shared/objects/card.h"

namespace Game {

/// The rarity ids that the draw's performance treats apart from the star rarities.
struct GachaAnimationConstValues {
  static constexpr int NavigationRarityId = 6;
  static constexpr int AnniversaryRarityId = 7;
  /// A card above it is a high-rarity card: it gets a reveal of its own, a voice and a flare that shows it.
  static constexpr int HighRarityBorder = 3;
};

/// The six colours of an anniversary card's climb, from its downloaded colour file; white where the file says none.
struct GachaAnimationCharacterColorData : RefCounted {
  NullableString mainColorCode;
  NullableString charaColorCode;
  NullableString charaBlackColorCode;
  NullableString charaWhiteColorCode;
  NullableString flareColorCode;
  NullableString particleColorCode;
  RECORD(GachaAnimationCharacterColorData, mainColorCode, charaColorCode, charaBlackColorCode, charaWhiteColorCode,
         flareColorCode, particleColorCode);

  Color MainColor() const { return Parsed(mainColorCode, _main); }
  Color CharaColor() const { return Parsed(charaColorCode, _chara); }
  Color CharaBlackColor() const { return Parsed(charaBlackColorCode, _charaBlack); }
  Color CharaWhiteColor() const { return Parsed(charaWhiteColorCode, _charaWhite); }
  Color FlareColor() const { return Parsed(flareColorCode, _flare); }
  Color ParticleColor() const { return Parsed(particleColorCode, _particle); }

 private:
  static Color Parsed(const NullableString& code, std::optional<Color>& cache);

  mutable std::optional<Color> _main, _chara, _charaBlack, _charaWhite, _flare, _particle;
};

/// One drawn card, ready to be revealed: who it is, how it climbs, and every picture and voice that its reveal shows,
/// loaded before the performance starts.
class GachaAnimationModel : public RefCounted {
 public:
  GachaAnimationModel(int cardId, bool isNew, bool isPickup);

  const Ref<Card> Card;
  const int RarityId;
  /// The rank-up steps still to show; the performance counts them down.
  int RankUpCount = 0;
  /// Her English name in capitals, one word a line.
  const std::string CharacterName;

  bool IsNew() const { return _isNew; }
  bool IsPickup() const { return _isPickup; }
  bool UpdateNewFlag(bool isNew) { return _isNew = isNew; }
  bool IsHighRarity() const { return RarityId > GachaAnimationConstValues::HighRarityBorder; }

  std::string AcbName() const;
  std::string CharaSilhouettePath() const;
  std::string AnnivCharaPath(int index) const;
  std::string AnnivColorPath() const;

  /// Every file that `LoadAsync` reads, for one download before the performance.
  Array<std::string> GetDownloadPaths() const;
  Task<> LoadAsync();

  Ref<Texture> CharaTexture;
  Ref<Texture> CharaSilhouette;
  Ref<Texture> AnnivCharaTexture0;
  Ref<Texture> AnnivCharaTexture1;
  Ref<Texture> CharaTransparent;
  Ref<CueSheet> Acb;
  Ref<GachaAnimationCharacterColorData> AnniversaryColorData;

 private:
  bool _isNew;
  bool _isPickup;
};

struct GachaAnimationUtility {
  /// The rarity a card is first shown at: its own (a navigation or anniversary card climbs to 4 first), less the steps
  /// that it will climb.
  static int CalculateInitialRarityId(int rarityId, int rankUpCount);
};

}  // namespace Game
