#pragma once

#include "engine/math/color.h"
#include "engine/reactive/subject.h"
#include "game/masters/events/rave_masters.h"
#include "game/prelude.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "pumice/auto_cancellation_token_source.h"
#include "shared/objects/card.h"

namespace Game {

class LoopText;
class SDCharacter;
class UnitLogo;

/// A standing figure with a name plate, in the lounge and on the rave deck select.
class RaveLoungeSD : public Component {
  COMPONENT(RaveLoungeSD, Component);

 public:
  /// Without a card the figure is hidden; without a name, so is the plate.
  void SetCharacterIconData(Ref<Card> card, const std::string& name, Card::SDPose pose, bool useUserCloth);

 private:
  Task<> LoadFigureAsync(int clothId, Card::SDPose pose);

  Ref<SDCharacter> _sdCharacter;
  Ref<GameObject> _namePlate;
  Ref<Text> _nameText;
};

/// The club's two battle backgrounds, the player's side and the opponent's, behind the rave deck select.
class LopugeBackground : public Component {
  COMPONENT(LopugeBackground, Component);

 public:
  Task<> SetBackgroundAsync(int clubId);

 private:
  Ref<RawImage> _playerBackground;
  Ref<RawImage> _enemyBackground;
};

/// What a tap on a trend's icon tells: where it is, and its words.
struct TrendTap {
  Ref<Transform> Target;
  std::string Text;
  /// The song of a jacket; 0 for a member trend.
  int MusicId = 0;
};

/// The songs in trend in a shift, by trend group, each a jacket to tap for its name.
class TrendMusicButton;
class TrendMemberButton;

class LoungeTrendMusic : public Component {
  COMPONENT(LoungeTrendMusic, Component);

 public:
  /// Replaces the jackets shown before.
  void ShowTrend(const Map<int, Array<int>>& musicHintIds);
  Observable<TrendTap> OnTapIcon() const { return _onTapIcon; }

 private:
  Ref<TrendMusicButton> _trendViewBase;
  /// The edge of a jacket of each trend group, by group id.
  Array<int> _iconSizes;
  Array<Ref<GameObject>> _icons;
  Subject<TrendTap> _onTapIcon;
};

/// The member trends of a shift, each an icon to tap for its description.
class LoungeTrendMember : public Component {
  COMPONENT(LoungeTrendMember, Component);

 public:
  void ShowTrend(const Array<int>& masterIds);
  Observable<TrendTap> OnTapIcon() const { return _onTapIcon; }

 private:
  Ref<TrendMemberButton> _trendViewBase;
  Subject<TrendTap> _onTapIcon;
};

/// The one-line hint on a tapped trend: a second tap on the same icon, or on the hint, closes it.
class TrendTextHint : public Component {
  COMPONENT(TrendTextHint, Component);

 public:
  /// Sets the hint on `target`, then hangs it from `baseParent` where it stands on screen, so that it draws above
  /// the icons' row rather than inside it.
  void ShowText(Ref<Transform> baseParent, Ref<Transform> target, const std::string& text);
  void HideText();

 private:
  void Awake() override;

  Ref<LoopText> _hintText;
  Ref<Button> _button;
  Ref<Transform> _nowTarget;
};

/// The marks of the song trend groups: mark i is group i + 1's.
class RaveMapClubTrendRank : public Component {
  COMPONENT(RaveMapClubTrendRank, Component);

 public:
  /// Shows only that group's mark; none for a group without one.
  void SetRank(int setId);
  void SetFadeOut(bool isFadeOut);

 private:
  Array<Ref<Image>> _trendRankImages;
  Array<Color> _baseColors;
};

/// The trending songs of a club's shift as jackets, each with its trend group's mark; a jacket tells its song.
class RaveMapClubTrend : public Component {
  COMPONENT(RaveMapClubTrend, Component);

 public:
  /// Fills the jackets group by group in the map's order; songs beyond the last jacket are left out.
  Task<> ShowTrendAsync(Map<int, Array<int>> musicHintIds);
  Observable<int> OnClickJacket() const { return _onClickJacket; }

 private:
  Task<> ShowJacketAsync(int slot, Ref<MusicMaster> music, int groupId, CancellationToken token);

  Array<Ref<RawImage>> _jackets;
  Array<Ref<RaveMapClubTrendRank>> _jacketRanks;
  Array<Ref<Button>> _buttons;
  Array<int> _musicIds;
  /// The jacket loads of the trends shown last: showing others, or the pin's end, leaves none of them to land.
  Pumice::AutoCancellationTokenSource _jacketCanceller;
  Subject<int> _onClickJacket;
  bool _isListening = false;
};

/// A trending kind of member as its icon, dimmed when it is not in play.
class RaveMapClubMemberTrend : public Component {
  COMPONENT(RaveMapClubMemberTrend, Component);

 public:
  Task<> SetIconAsync(Ref<EventRaveMemberTrendMaster> trend, bool enable);

 private:
  Ref<RawImage> _trendIcon;
  /// Shown while the icon loads.
  Ref<GameObject> _background;
  Ref<CanvasGroup> _canvasGroup;
  AutoCancellationTokenSource _loadCanceller;
};

/// A song in trend as its jacket, marked with the song's trend group.
class TrendMusic : public Component {
  COMPONENT(TrendMusic, Component);

 public:
  /// Binds the jacket without waiting, marks trend group `rank`, and makes the icon `size` on each side.
  void ShowTrend(Ref<MusicMaster> music, int rank, int size);

 private:
  Ref<RawImage> _jacketImage;
  Ref<RaveMapClubTrendRank> _jacketRank;
};

/// What makes a trend's icon one to tap: its button, and the place beside which the hint shows.
class TrendTapTarget {
 public:
  Observable<> OnClick() const;
  Ref<Transform> HintTarget() const { return _hintTarget; }

 protected:
  Ref<Button> _button;
  Ref<Transform> _hintTarget;
};

/// A trend jacket to tap for the song's name.
class TrendMusicButton : public TrendMusic, public TrendTapTarget {
  COMPONENT(TrendMusicButton, TrendMusic);
};

/// A member trend's icon to tap for its description.
class TrendMemberButton : public RaveMapClubMemberTrend, public TrendTapTarget {
  COMPONENT(TrendMemberButton, RaveMapClubMemberTrend);
};

/// A club as a pin: its logo and name, its open hours, the player's tier, audience and ranks there.
struct RaveMapClubData {
  int ClubId = 0;
  std::string ClubName;
  Ref<EventRaveShiftMaster> Shift;
  /// Now (0) or next (1).
  int TurnDisplayType = 0;
  /// Below 0 when not known yet, as for the next club.
  int AudienceCount = 0;
  RAVEClubTierType TierType = RAVEClubTierType::Rookie;
  std::optional<int> ShiftRank;
  std::optional<int> ChallengerRank;
  /// The shift's trending songs by trend group, and its trending kinds of member.
  Map<int, Array<int>> MusicTrendIds;
  Array<int> MemberTrendIds;
  /// On the club map, from its bottom left corner.
  Vector2 Position;
};

/// A tier's badge: one picture for each tier, by the tier's value; a value without one shows none.
class RaveTierIcon : public Component {
  COMPONENT(RaveTierIcon, Component);

 public:
  void SetData(RAVEClubTierType type);
  /// Silent where the badge is only shown, not touched.
  Observable<> OnClick() const;

 private:
  OptionalRef<Button> _button;
  Ref<Image> _icon;
  /// By the tier's value; the first is never shown.
  Array<Ref<Sprite>> _sprites;
};

class RaveMapClubObject : public Component {
  COMPONENT(RaveMapClubObject, Component);

 public:
  Task<> ShowAsync(RaveMapClubData data);
  Observable<> OnClick() const;
  /// What a tap on the pin lands on.
  Ref<Button> TapTarget() const { return _button; }
  const RaveMapClubData& Data() const { return _data; }

 private:
  Ref<RawImage> _logo;
  Ref<Text> _clubName;
  Ref<Text> _term;
  Ref<GameObject> _nowTag;
  Ref<GameObject> _nextTag;
  Ref<Text> _tier;
  Ref<RaveTierIcon> _tierIcon;
  Ref<Text> _audience;
  /// The player's place in the shift and among the club's challengers, each with its caption.
  Ref<GameObject> _shiftPlace;
  Ref<Text> _shiftRank;
  Ref<GameObject> _challengerPlace;
  Ref<Text> _challengerRank;
  Ref<Button> _button;
  /// The club map's pins show the shift's trends; the lounge's own pin leaves them to the lounge.
  OptionalRef<RaveMapClubTrend> _trend;
  Array<Ref<RaveMapClubMemberTrend>> _memberTrends;
  RaveMapClubData _data;
};

/// The player's tier in a club, what the next one needs, or for the top tiers their rank among the challengers.
class EventRaveTierCheckPopup : public ZVNPopupContentBase {
  COMPONENT(EventRaveTierCheckPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync(RaveMapClubData clubData);
  /// The audience still needed for the next tier up to Resident; none from Resident on, or without a row above.
  static std::optional<int> AudienceToNextTier(const RaveMapClubData& clubData);

 private:
  Ref<RaveTierIcon> _tierIcon;
  Ref<Text> _tierName;
  Ref<RawImage> _clubLogo;
  Ref<GameObject> _nextAudience;
  Ref<Text> _nexAudienceNumText;
  Ref<Text> _rankingText;
  Ref<Text> _rankingDescription;
};

/// A tier's name as the pins and the tier popup show it.
std::string TierName(RAVEClubTierType tier);

}  // namespace Game
