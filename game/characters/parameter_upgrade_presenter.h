#pragma once

#include "game/app/exp_models.h"
#include "game/cards/growth/upgrade_presenter_base.h"
#include "game/characters/character_scene_context.h"

namespace Game {

/// Her dig rank, and the parameter cap that it allows.
class CharacterRankView : public Component {
  COMPONENT(CharacterRankView, Component);

 public:
  /// Ends when the header picture is there.
  Task<> RenderAsync(Ref<CharacterMaster> character);

 private:
  Ref<Text> _rank;
  Ref<Text> _limit;
  Ref<RawImage> _image;
};

/// Spends parameter items on one of a character's three parameters, up to the cap that her dig rank sets. Every
/// card of hers gains the percentage of each level.
class ParameterUpgradePresenter : public UpgradePresenterBase {
  COMPONENT(ParameterUpgradePresenter, UpgradePresenterBase);
  MARKS(NeedsContext{});

 public:
  using Base::InitializeAsync;
  /// `index`: 0 heart, 1 technique, 2 physical.
  Task<> InitializeAsync(Ref<CharacterSceneContext> context, int index);
  Task<> FinishOpenAsync() override;

  static Task<> LoadAsync(Ref<CharacterSceneContext> context, int index = 0);

 protected:
  bool CanUseItem(const StockMaster& stock) const override;
  Ref<UseItemSelectModel> CreateModel(const Array<std::pair<int, int>>& items) const override;
  void UpdateView(int currentValue) override;
  Task<> ExecuteAsync() override;

 private:
  void ChangeIndex(int index);
  /// After an upgrade whose answer was lost: reads the player back, and shows the parameter anew if the items went.
  Task<> ReadBackAsync(int characterId, Ref<Level> before);
  const Ref<CharacterMaster>& Character() const { return _context->Character(); }

  Ref<Button> _characterSelectButton, _characterRankButton, _characterRankRewardButton;
  Ref<CharacterRankView> _rankView;
  Ref<Text> _limitText;
  Ref<Tab> _tab;
  Array<Ref<Text>> _parameterTexts;
  Array<Ref<GameObject>> _selectedFrames;
  Ref<Gauge> _gauge;
  Ref<Text> _nextLevelRemainingText, _beforeText, _afterText;
  /// By parameter, played when its level rises.
  Array<Ref<Animation>> _animations;
  /// Played when the items only fill the gauge.
  Ref<Animation> _animationNoLevelUp;

  Ref<CharacterSceneContext> _context;
  int _index = 0;
  Ref<ExpDiffModel> _diffModel;
  Ref<ParameterLevelMaster> _limitLevel;
};

}  // namespace Game
