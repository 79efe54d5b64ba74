/*
 * Runs the parameter upgrade scene around one character context and one selected parameter index.
 * InitializeAsync derives the cap from the character's rank and fills the figures, then
 * ChangeIndex points the item model and the level comparison at the chosen parameter. UpdateView
 * redraws the gauge, the figures and the confirm button for a given experience total. ExecuteAsync
 * sends the selected items, checks the answer against the level table, stores it in Player and
 * loads the scene again, so the new display is built from the stored state.
 */
#include "game/characters/parameter_upgrade_presenter.h"

#include "engine/animation/animation.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/toggle_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/cards.h"
#include "game/app/player_cards.h"
#include "game/app/player_updates.h"
#include "game/app/sound/sound_player.h"
#include "game/characters/character_rank_check_presenter.h"
#include "game/characters/character_rank_detail_popup.h"
#include "game/masters/cards/exp_masters.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/text/characters_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/scaffold/back_button_module.h"
#include "game/scaffold/title_header_module.h"
#include "game/ui/navigation/tab.h"
#include "game/ui/popup/message.h"
#include "game/ui/stock/use_item_select_model.h"
#include "game/ui/widgets/gauge.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/character_service.h"
#include "shared/services/user_response.h"

namespace Game {

REGISTER(CharacterRankView, _rank, _limit, _image);
REGISTER(ParameterUpgradePresenter, _characterSelectButton, _characterRankButton, _characterRankRewardButton, _rankView,
         _limitText, _tab, _parameterTexts, _selectedFrames, _gauge, _nextLevelRemainingText, _beforeText, _afterText,
         _animations, _animationNoLevelUp);

namespace {

/// The highest level that a rank allows: the last row of the table that it reaches.
Ref<ParameterLevelMaster> CeilingOf(int rank) {
  // The last match in table order is the highest level only while the rows are sorted by rising
  // level. The result is null when the rank reaches no row.
  return ParameterLevelMaster::LastOrDefault([&](const auto& row) { return row->NeedsCharacterRank <= rank; });
}

Ref<ParameterLevelMaster> RowAt(int level) {
  // A level beyond the end of the table gets the last row, and one below the first row gets null.
  return ParameterLevelMaster::LastOrDefault([&](const auto& row) { return row->Level <= level; });
}

/// Whether the table has the level, and its experience is what that level takes.
bool IsReachable(const Ref<Level>& level) {
  if (!level) return false;
  const auto reached =
      ParameterLevelMaster::LastOrDefault([&](const auto& row) { return row->TotalExp <= level->Exp; });
  // If level 1 starts at 0 and level 2 at 100 experience, a level 2 with 150 passes, while a level
  // 3 with 150 fails because the table gives 2 for it.
  return reached && reached->Level == level->Value;
}

Ref<Level> ParameterLevel(int characterId, int index) {
  return Player::Cards().ReadParameterLevels(characterId)[index];
}

const Route route(Routes::ParameterUpgrade, [](Ref<CharacterMaster> character, bool offersOthers) {
  return ParameterUpgradePresenter::LoadAsync(New<CharacterSceneContext>(std::move(character), offersOthers));
});

}  // namespace

Task<> CharacterRankView::RenderAsync(Ref<CharacterMaster> character) {
  const int rank = Player::Cards().GetCharacterRank(character->CharacterId());
  _rank->SetText(std::to_string(rank));
  // A rank that reaches no row leaves the limit text as it was.
  if (const auto ceiling = CeilingOf(rank)) _limit->SetText(GameText::CharacterRankEffect.Format(ceiling->EffectValue));
  co_await BindAsync(character->LoadCharacterRankHeaderAsync(), _image, {}, true);
}

Task<> ParameterUpgradePresenter::LoadAsync(Ref<CharacterSceneContext> context, int index) {
  return SceneManager::LoadSceneAsync<ParameterUpgradePresenter>(std::move(context), index);
}

Task<> ParameterUpgradePresenter::InitializeAsync(Ref<CharacterSceneContext> context, int index) {
  _context = std::move(context);
  SetTitle(Character()->FullName, GameText::ParameterUpgrade);
  const int rank = Player::Cards().GetCharacterRank(Character()->CharacterId());
  // The texts, the item model and UpdateView all read this row, so the table must hold one that
  // the character's rank reaches.
  _limitLevel = CeilingOf(rank);

  // The next rank that allows more, and the best that it allows.
  const auto rows = ParameterLevelMaster::GetList();
  // The first row above the rank belongs to the nearest higher rank only if the table is sorted by
  // needed rank.
  const auto next = rows.FirstOrDefault([&](const auto& row) { return row->NeedsCharacterRank > rank; });
  if (next) {
    // Several rows can need the same rank, so the best effect among them is taken. At rank 3, with
    // rows that need 3, 5, 5 and 8, the text names rank 5 and the larger effect of its two rows.
    const float best = rows.Where([&](const auto& row) { return row->NeedsCharacterRank == next->NeedsCharacterRank; })
                           .Max([](const auto& row) { return row->EffectValue; });
    _limitText->SetText(GameText::ParameterUpgradeNext.Format(next->NeedsCharacterRank, best));
  } else {
    _limitText->SetText(GameText::ParameterUpgradeLimit.Format(_limitLevel->EffectValue));
  }

  const auto levels = Player::Cards().ReadParameterLevels(Character()->CharacterId());
  for (int parameter = 0; parameter < _parameterTexts.Count(); ++parameter) {
    _parameterTexts[parameter]->SetText(RowAt(levels[parameter]->Value)->EffectValueText());
  }

  // CreateModel reads _limitLevel and CanUseItem reads the character, so both are set before the
  // base is initialised.
  Initialize();
  const auto toggles = _tab->Create({"ハート", "テクニック", "フィジカル"});
  ResetToggles(toggles, index);
  OnSelectChanged(toggles).Subscribe(this, [this](int selected) { ChangeIndex(selected); });
  // The opening parameter is set up by a direct call, so it does not depend on the toggles
  // reporting their first selection.
  ChangeIndex(index);

  AddSE(_characterSelectButton->OnClick()).Subscribe(this, [this] { _context->ShowCharacterSelectPopup(); });
  AddSE(_characterRankButton->OnClick()).Subscribe(this, [this] {
    // The callback holds its own reference to the context, so it does not reach through this
    // presenter while the other scene loads.
    return SceneManager::LoadSceneAsync<CharacterRankCheckPresenter>([context = _context](auto scene) {
      scene->HideUpgradeButton();
      return scene->InitializeAsync(context);
    });
  });
  AddSE(_characterRankRewardButton->OnClick()).Subscribe(this, [this] {
    return ShowPopupAsync<CharacterRankDetailPopUp>(Character()->IdHistories);
  });
  co_await _rankView->RenderAsync(Character());
}

Task<> ParameterUpgradePresenter::FinishOpenAsync() {
  _context->OnLoad();
  return Base::FinishOpenAsync();
}

bool ParameterUpgradePresenter::CanUseItem(const StockMaster& stock) const {
  // A BuffCharacterId of 0 marks an item that suits every character; any other value has to match
  // this one.
  return stock.Category == StockCategory::ParameterLevelUp &&
         (stock.BuffCharacterId == 0 || Character()->IsAnyOf({stock.BuffCharacterId}));
}

Ref<UseItemSelectModel> ParameterUpgradePresenter::CreateModel(const Array<std::pair<int, int>>& items) const {
  // The cap is passed as total experience and not as a level, the same scale in which ChangeIndex
  // resets the model.
  return New<StandardUseItemSelectModel>(0, _limitLevel->TotalExp, items);
}

void ParameterUpgradePresenter::ChangeIndex(int index) {
  const Ref<Level> before = ParameterLevel(Character()->CharacterId(), index);
  // The comparison is replaced before the model is reset, so a redraw caused by the reset measures
  // from this parameter's level and not from the one selected before.
  _diffModel = New<ExpDiffModel>(before, &ParameterLevelMaster::LevelToExp);
  _beforeText->SetText(RowAt(before->Value)->EffectValueText());
  _index = index;
  _model->Reset(before->Exp);
  for (int frame = 0; frame < _selectedFrames.Count(); ++frame) _selectedFrames[frame]->SetActive(frame == index);
}

void ParameterUpgradePresenter::UpdateView(int currentValue) {
  // Until ChangeIndex has run there is no level to compare with, so an earlier call leaves the
  // view alone.
  if (!_diffModel) return;
  const auto reached =
      ParameterLevelMaster::LastOrDefault([&](const auto& row) { return row->TotalExp <= currentValue; });
  // The value is total experience; a total below the first row counts as level 1.
  const auto after = Level::Create(reached ? reached->Level : 1, currentValue);
  _diffModel->UpdateLevel(after);
  _confirmButton->SetInteractable(_diffModel->GetExp() > 0);
  // At the cap the gauge is drawn full with 0 remaining, even if the table goes on to levels that
  // a higher rank would open.
  const bool atCap = after->Value == _limitLevel->Level;
  _gauge->SetFillAmount(atCap ? 1 : _diffModel->After().Progress);
  _nextLevelRemainingText->SetText(std::to_string(atCap ? 0 : _diffModel->After().ExpToNextLevel));
  _afterText->SetText(RowAt(after->Value)->EffectValueText());
  _afterText->SetActive(_diffModel->IsLevelUp());
  SetActiveFromParent(_limitText, atCap);
}

Task<> ParameterUpgradePresenter::ReadBackAsync(int characterId, Ref<Level> before) {
  co_await Player::InitializeAsync();
  // Experience is compared, not the level, because items can add experience without raising the
  // level. If the total is unchanged the scene is not reloaded, which keeps the selection.
  if (ParameterLevel(characterId, _index)->Exp != before->Exp) co_await LoadAsync(_context, _index);
}

Task<> ParameterUpgradePresenter::ExecuteAsync() {
  if (!co_await ShowConfirmAsync(GameText::ConsumeItemsToUpgradeConfirm.Format(GameText::LevelUp))) {
    co_return;
  }
  const int characterId = Character()->CharacterId();
  // Read before the request is sent, since ReadBackAsync needs the old total to tell whether the
  // upgrade took place.
  const Ref<Level> before = ParameterLevel(characterId, _index);
  // An answer damaged on its way may hide an upgrade that the server made, so what it holds is read back, and shown if
  // the items went; otherwise the selection stays for another try.
  const auto answer =
      co_await ApiClient::Create<ICharacterService>().UpgradeParameterAsync.ReadingBack(
          [this, characterId, before] { return ReadBackAsync(characterId, before); })(characterId, _index,
                                                                                       _model->GetUsedStocks());
  if (!IsReachable(answer->Level)) {
    // A level that its experience does not reach, as only a damaged answer gives, is not kept: the message explains
    // it, and what the server made of the items is read back.
    co_await ShowMessageAsync(GameText::ServerErrorOccurred);
    co_await Player::InitializeAsync();
    co_return co_await LoadAsync(_context, _index);
  }
  // Player is updated before the reload at the end, because InitializeAsync takes the levels it
  // shows from there.
  Player::UpdateParameterLevel(characterId, _index, answer->Level);
  Player::UpdateStocks(answer->Stocks);
  {
    // The inner braces limit the block to the sound and the animation, so it is released before
    // the scene loads again.
    const auto block = InputBlockController::BlockWhileHeld();
    // The old level comes from the comparison model, as Player already holds the new one by now.
    const bool isLevelUp = _diffModel->Before().Level->Value != answer->Level->Value;
    SoundPlayer::Play(isLevelUp ? OutgameSE::CardOverDriveParameterUp : OutgameSE::CardOverDrive);
    // The figure that swells is the one just reached.
    if (isLevelUp) _parameterTexts[_index]->SetText(RowAt(answer->Level->Value)->EffectValueText());
    co_await (isLevelUp ? _animations[_index] : _animationNoLevelUp)->PlayAsync();
  }
  co_await LoadAsync(_context, _index);
}

}  // namespace Game
