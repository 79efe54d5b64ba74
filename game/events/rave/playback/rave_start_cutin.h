#pragma once

#include "engine/core/date_time.h"
#include "game/live/show/start/live_start_cutin_module_base.h"
#include "game/masters/events/rave_masters.h"
#include "game/prelude.h"
#include "shared/objects/card.h"

namespace Game {

struct RaveOpponentModel;

/// What one side's flyer shows: its front member large and the other three small, its four songs, its DJ, the club
/// and the day on which the shift began, in the colours of the front member's unit.
struct RaveStartCutinFlyerModel : RefCounted {
  Ref<Texture> MainCharaImage;
  std::string MainCharaName;
  std::string MainCharaCardName;
  Ref<Texture> BgImage;
  Ref<Texture> OverCharaInnerImage;
  Ref<Texture> OverCharaOuterImage;
  Array<Ref<Texture>> SubCharaImages;
  Color FontColor;
  Color ShadowFontColor;
  Array<std::string> MusicNames;
  std::string PlayerName;
  std::string ClubName;
  Ref<Texture> ClubLogo;
  std::string YearText;
  std::string MonthText;
  std::string DayText;

  /// `cards` are the front members, the first the main one.
  RaveStartCutinFlyerModel(Array<Ref<Card>> cards, const Array<Ref<MusicMaster>>& musics,
                           const std::string& playerName, Ref<EventRaveClubMaster> club, DateTime date,
                           Color fontColor, Color shadowColor, bool isLeft);
  /// The pictures, one after another.
  Task<> LoadAsync();

 private:
  Array<Ref<Card>> _cards;
  Ref<EventRaveClubMaster> _clubMaster;
  bool _isLeft = false;
};

/// One flyer of the cut-in. Its DJ's name shrinks with the flyer, which is at most `MaxFlyerWidth` wide.
class RaveStartCutinFlyerView : public Component {
  COMPONENT(RaveStartCutinFlyerView, Component);

 public:
  static constexpr float MaxFlyerWidth = 960;

  /// A scale for each flyer width between two: the one of the nearer end beyond them, when clamped there.
  struct ScaleSetting {
    struct ScaleWithTargetFactor {
      float Scale = 1;
      float TargetFactor = 0;
    };
    ScaleWithTargetFactor Min{0.8f, 720};
    ScaleWithTargetFactor Max{1, MaxFlyerWidth};
    bool ClampMin = true;
    bool ClampMax = true;

    float CalcScale(float factor) const;
  };

  void SetData(const RaveStartCutinFlyerModel& model);
  void SetWidth(float width);
  Ref<RectTransform> RectTransform() const;

 private:
  Ref<RawImage> _charaImage;
  Ref<Text> _cardNameText;
  Ref<Text> _charaNameText;
  Array<Ref<RawImage>> _bgImages;
  Ref<RawImage> _overCharaInnerImage;
  Ref<RawImage> _overCharaOuterImage;
  Array<Ref<RawImage>> _subMemberImages;
  Array<Ref<Text>> _musicNameTexts;
  Ref<Transform> _playerNameRoot;
  Array<Ref<Text>> _playerNameTexts;
  Array<Ref<Text>> _clubNameTexts;
  Array<Ref<Text>> _shadowTexts;
  Ref<RawImage> _clubIconImage;
  Ref<Text> _yearText;
  Ref<Text> _monthText;
  Ref<Text> _dayText;
  ScaleSetting _playerNameScaleSetting;
};

/// The two clubs' flyers that open a rave once the server has decided it: the player's on the left, the opponent's on
/// the right. It stays until the scene changes, and its closing hides the screen that called it.
class RaveStartCutinModule : public LiveStartCutinModuleBase {
  COMPONENT(RaveStartCutinModule, LiveStartCutinModuleBase);

 public:
  /// Input is blocked from the load until the opening has played; a picture that fails ends it with that failure.
  static Task<> ShowAsync(Ref<RaveOpponentModel> raveModel, Ref<ModuleBase> caller);
  Task<> InitializeAsync(Ref<RaveOpponentModel> raveModel);
  Task<> CloseAsync() override;

 private:
  void Start() override;
  Color FontColorOf(const Ref<Card>& front, const Array<Color>& colors) const;

  Ref<RaveStartCutinFlyerView> _leftFlyerView;
  Ref<RaveStartCutinFlyerView> _rightFlyerView;
  /// By the image index of the front member's unit.
  Array<Color> _fontColors;
  Array<Color> _shadowColors;
};

}  // namespace Game
