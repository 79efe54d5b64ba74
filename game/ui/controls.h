#pragma once

// The game's own widgets that screens hold by `Ref`, declared ahead; `game/prelude.h` includes this.

namespace Game {

class AttributeIcon;
class CardIcon;
class CardSkillView;
class ClearRankIcon;
class Gauge;
class HoldButton;
class InputField;
class LoopText;
class NumberBadge;
class ProfileView;
class RankIcon;
class RarityStarIcon;
class RewardIcon;
class ShinyEffect;
class StockIcon;
class Tab;
class UnitLogo;

}  // namespace Game
