#pragma once

#include "game/app/skip.h"
#include "game/masters/fwd.h"
#include "game/prelude.h"
#include "pumice/auto_cancellation_token_source.h"
#include "shared/services/event_bingo_service.h"

namespace Engine {
class PlayableDirector;
}  // namespace Engine

namespace Game {

class BingoBallContainer;
class CharacterVoicePlayer;
class RewardIcon;

/// One numbered square of a bingo card: covered while its number is still to come.
class BingoSquare : public Component {
  COMPONENT(BingoSquare, Component);

 public:
  void Render(std::uint8_t number);
  const Ref<Animation>& OpenAnimation() const { return _openAnimation; }
  const Ref<Animation>& ReachAnimation() const { return _reachAnimation; }

 private:
  Ref<Text> _numberText;
  Ref<GameObject> _closeImage;
  Ref<Animation> _openAnimation;
  Ref<Animation> _reachAnimation;
  Array<Ref<GameObject>> _resetObjects;
  /// What the cover hides, drawn only once the square is open or opening.
  Array<Ref<GameObject>> _underCover;
};

/// The card as the player sees it, and the draw played on it: balls open, squares open, new lines flash and reaches
/// are pointed out, while one of the cast calls them.
class BingoCard : public Component {
  COMPONENT(BingoCard, Component);

 public:
  static constexpr int BallNumInFrame = 10;
  static constexpr int ColumnBallNumInFrame = 2;
  static constexpr int RowBallNumInFrame = 5;
  static constexpr float BallFrameMargin = 25;

  /// Draws the card of the model; with a lottery, lays out its balls face down.
  Task<> RenderAsync(Ref<BingoModel> model, Ref<BingoLottery> lottery);
  /// Plays the draw of a card rendered with the same lottery, and opens the hit squares in the model.
  Task<> PlayLotteryAnimationAsync(Ref<EventMaster> eventMaster, Ref<BingoModel> model, Ref<BingoLottery> lottery);
  /// Hides the character, removes the balls and the frames added for them, and puts the lines' flashes out.
  void Clear();
  void ClearCardNumbers();
  void UpdateRemainingBallNum(int number);

  /// What the card's heading says of the next bonus card, and in which of its two styles.
  struct BonusHeading {
    std::string Text;
    int Style = 1;
    bool IsShown = false;
  };
  static BonusHeading BonusHeadingOf(const BingoModel& model);

  /// The voice of a draw: its kind and level.
  struct Voice {
    int Type = 0;  // CharacterVoiceType.
    int Level = 0;
  };
  static Voice ChooseVoice(int newBingoLines, int reachLines, bool hasNewReach);
  /// The squares that a reach points out: those still covered on any reach line, once each, in line order.
  static Array<int> ReachSquares(const Bytes& numbers, const Set<int>& reachLines);
  /// How many frames a draw of so many balls adds below the first ten.
  static int AddedFrames(int balls);

 private:
  Task<> PrepareCharacterAsync(Ref<EventMaster> eventMaster, bool hasNewBingo, Voice voice);
  void React(int type, bool withPerformance);
  /// Awaits the step, or jumps it to its end on a tap of the skip button.
  Task<bool> StepAsync(Task<> step);

  Ref<Text> _bingoCardNumText;
  Ref<RawImage> _bingoCardImage;
  Ref<Text> _bonusCardHeaderText;
  Ref<Image> _bonusCardHeaderImage;
  Ref<Text> _bingoBallRemaining;
  /// By style: cards to go before a bonus card, and the bonus card itself.
  Array<Ref<Sprite>> _bonusCardHeaderSprites;
  Array<Color> _bonusCardHeaderTextColors;
  Ref<RewardIcon> _completeRewardIcon;
  /// The complete reward's icon of the card shown last, so that an older card's slower picture does not come over it.
  AutoCancellationTokenSource _iconCanceller;
  Ref<Text> _completeRewardCardText;
  Ref<Text> _completeRewardNameText;
  Ref<Text> _completeRewardNumText;
  Array<Ref<BingoSquare>> _squares;
  Array<Ref<Animation>> _bingoEffects;
  Ref<PlayableDirector> _bingoAnimation;
  Ref<Text> _bingoCountText;
  Ref<PlayableDirector> _reachAnimation;
  Ref<Text> _reachCountText;
  Ref<BingoBallContainer> _ballContainer;
  Ref<RectTransform> _scrollContent;
  Ref<RectTransform> _framesParent;
  Ref<RectTransform> _bingoBallFrameBase;
  Ref<RawImage> _sdCharacter;
  Ref<Button> _animationSkipButton;

  Ref<CharacterVoicePlayer> _voicePlayer;
  Voice _voice;
  /// The skip button's, made anew for each step that it cuts short.
  Skip _animationCancel;
};

}  // namespace Game
