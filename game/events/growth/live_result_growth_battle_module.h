#pragma once

#include "game/app/modules/fade_module_base.h"
#include "game/masters/fwd.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "shared/services/event_growth_service.h"

namespace Game {

class CardIcon;
class EventGrowthMemberDeckEditCell;
class LiveResultData;
class LiveStartGrowthInfo;

/// A member of the battle: the trained total against the total of the card at its best.
class LiveResultGrowthUserCard : public Component {
  COMPONENT(LiveResultGrowthUserCard, Component);

 public:
  void SetData(const Ref<Card>& card, int border);

 private:
  Ref<CardIcon> _cardIcon;
  Ref<Text> _totalPower;
  Ref<Text> _overwriteBorder;
};

/// Every member of the battle with their parameters and skill.
class GrowthScoreDetailPopup : public ZVNPopupContentBase {
  COMPONENT(GrowthScoreDetailPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync(Ref<LiveStartGrowthInfo> info);

 private:
  Array<Ref<EventGrowthMemberDeckEditCell>> _cell;
};

/// After a growth battle: the win or the loss against the enemy, in the look of a battle of the event's own or of a
/// collaboration; then the battle's scores and members, the enemy's rewards, the overwriters that the run gave and
/// the tips of a lost or a last battle.
class LiveResultGrowthBattleModule : public FadeModuleBase {
  COMPONENT(LiveResultGrowthBattleModule, FadeModuleBase);

 public:
  using FadeModuleBase::InitializeAsync;
  Task<> InitializeAsync(Ref<EventMaster> master, Ref<EventGrowthData> data, Ref<LiveResultData> result, bool animate);

 private:
  Task<> LoadTextureAsync(Ref<GrowthBattleEnemyMaster> enemy, bool isCleared);
  Task<> PlayAnimationAsync(Ref<GrowthBattleEnemyMaster> enemy, bool isCleared);
  Task<> PresentScoresAsync(Ref<EventGrowthData> data, Ref<LiveResultData> result);
  Task<> ShowPopupsAsync(Ref<EventMaster> master, Ref<EventGrowthData> data, Ref<LiveResultData> result,
                         bool isCleared);

  Ref<GameObject> _battle;
  Ref<GameObject> _normalLook;
  Ref<GameObject> _collaboLook;
  Ref<RawImage> _enemyImage;
  Ref<RawImage> _enemyName;
  Ref<GameObject> _winStamp;
  Ref<GameObject> _loseStamp;
  Ref<Button> _skipButton;
  Ref<GameObject> _scorePanel;
  Ref<Text> _score;
  Ref<Text> _totalScore;
  Ref<Text> _highScore;
  Ref<Button> _detailButton;
  Ref<Button> _closeButton;
  Array<Ref<LiveResultGrowthUserCard>> _userCards;
};

}  // namespace Game
