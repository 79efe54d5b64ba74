/*
 * Lets the player pick a raid boss and start a solo or room fight against it. The presenter
 * fetches the active bosses, hands them to the list and routes both the first choice and later
 * taps through Choose, which moves the cursor, updates the deck's power and announces the boss.
 * The cells load their banners on their own and report through a shared flag when their size is
 * known. Only then does the list measure a cell, size and centre the row and place its cursor, so
 * layout runs a few frames behind the data.
 */
#include "game/events/raid/raid_boss_select_presenter.h"

#include "engine/core/format.h"
#include "engine/render/texture.h"
#include "engine/serialization/record_definition.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "game/app/api_client.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/events.h"
#include "game/app/links/routes/multi.h"
#include "game/app/player_cards.h"
#include "game/app/sound/sound_player.h"
#include "game/app/term_filter.h"
#include "game/cards/deck/deck_power_view.h"
#include "game/events/raid/raid_boss_music_select.h"
#include "game/events/raid/raid_special_caution_popup.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_raid_texts.h"
#include "game/ui/widgets/gauge.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

DEFINE_RECORD_AS(RaidBossSelectSaveData, "RaidBossSelectSaveData");

REGISTER(RaidBossSelectCell, _dropBonuses, _dropBonusView, _dropBonusMultiplier, _dropStockImage, _roomTypeHeader,
         _bossNumber, _hpPercentageBeforePoint, _gauge, _dimmerOverlay, _imageEffect, _backgroundImage,
         _showRankingButton);
REGISTER(RaidBossSelectListView, _cellCursor);
REGISTER(RaidBossSelectPresenter, _raidBossSelectListView, _deckPowerView, _deckPowerBossBonus, _joinButton,
         _createRoomButton, _findRoomButton, _totalDefeatCount);

namespace {

/// A link opens the solo fight of the raid event that is open now.
Task<> OpenCurrentAsync() {
  const auto event =
      EventMaster::Where([](const auto& e) { return e->Type == EventType::Raid && e->IsValidTerm(); }).FirstOrDefault();
  // No raid event is within its term, so there is no scene to open.
  if (!event) co_return co_await LeaveEndedEventAsync();
  co_await SceneManager::LoadSceneAsync<RaidBossSelectPresenter>(event, false);
}

const Route route = Route::ToScene<RaidBossSelectPresenter>(Routes::RaidBossSelect, &OpenCurrentAsync);
const Route eventRoute(Routes::RaidBosses, [](Ref<EventMaster> event, bool isMulti) {
  return SceneManager::LoadSceneAsync<RaidBossSelectPresenter>(event, isMulti);
});

// A bonus row with a value of 0 doesn't count. One positive bonus, for the character or for any
// card, is enough.
bool HasBonus(const RaidBossMaster& boss) {
  const auto character = boss.CharacterMatchParameterBonus();
  return (character && character->Value > 0) ||
         boss.CardMatchParameterBonuses().Any([](const auto& bonus) { return bonus->Value > 0; });
}

}  // namespace

void RaidBossSelectCell::UpdateData(const Ref<RaidBossInfo>& info) {
  Info = info;
  SetActive(true);
  const auto& context = Context();
  const auto boss = info->Master();
  // Only lists other than the boss select mark a past raid. The flag later dims the banner in
  // LoadBannerAsync.
  const bool isFinished = !context->IsBossSelect && info->IsPastRaid();
  _roomTypeHeader->GetGameObject()->Parent()->SetActive(context->IsBossSelect);
  _roomTypeHeader->SetText(context->IsMulti ? "Multi" : "Solo");
  _bossNumber->SetText(GameText::RaidBossNoWithFormat.Format(info->Number));
  _hpPercentageBeforePoint->SetText(boss ? boss->GetHpPercentageString(static_cast<float>(info->CurrentHp())) : "0");

  // Unset until the list has measured its first row. From then on a cell takes the measured size
  // before its own banner has loaded.
  if (context->ArtSize) BannerArea()->SetSize(*context->ArtSize);
  // Lowered for the new boss and raised again once its banner has loaded or failed. The gauge and
  // the list's measuring both wait for it, so every path that isn't cancelled has to raise it.
  _isNativeSize = false;
  _backgroundImage->SetActive(false);
  _dropStockImage->SetActive(false);
  // A recycled banner never keeps another boss's bonus.
  _dropBonusView->GetGameObject()->Parent()->SetActive(false);
  if (!boss) {
    // No banner will load for a boss without a master row, so the cell counts as ready at once.
    // Otherwise the list would wait for it without end.
    _isNativeSize = true;
    _gauge->SetFillAmount(0);
    return;
  }
  // Started first but finishes its work later: it waits for the flag that LoadBannerAsync raises.
  SetUpGaugeAsync(info, _updateGaugeCanceller.Token()).Forget();
  if (context->TodayAttackCounts) ShowDropBonus(*boss);
  LoadBannerAsync(boss, isFinished, _loadIconCanceller.Token()).Forget();
}

void RaidBossSelectCell::ShowDropBonus(const RaidBossMaster& boss) {
  // Today's number of fights is also the index of the next one's multiplier: 0 takes the first
  // entry, 1 the second, and from 2 on no bonus is shown. A boss missing from the counts has 0.
  const int attacks = Context()->TodayAttackCounts->GetValueOrDefault(Info->BossId);
  if (attacks > 1 || !boss.DailyRewardMultipliers.HasIndex(attacks) || !_dropBonuses.HasIndex(attacks)) return;
  _dropBonusView->GetGameObject()->Parent()->SetActive(true);
  _dropBonusView->SetSprite(_dropBonuses[attacks]);
  _dropBonusMultiplier->SetText(Format("×{0}", boss.DailyRewardMultipliers[attacks]));
  const auto rows = EventRaidResourceOverwriteMaster::Where([&](const auto& row) { return row->EventId == boss.EventId; });
  // Without rows of its own the event keeps the sprite set above.
  if (rows.IsEmpty()) return;
  const auto type = attacks == 0 ? RaidResourceType::FirstTimeDrop : RaidResourceType::SecondTimeDrop;
  // The lambda captures nothing and takes all it needs as parameters. The coroutine outlives the
  // temporary lambda, so captures would dangle after the first suspension, while parameters are
  // kept in the coroutine's frame.
  [](Ref<Image> view, Array<Ref<EventRaidResourceOverwriteMaster>> rows, RaidResourceType type) -> Task<> {
    co_await OverwriteResourceImageAsync(rows, view, type);
    if (!view->IsDestroyed()) view->SetNativeSize();
  }(_dropBonusView, rows, type).Forget();
}

Task<> RaidBossSelectCell::LoadBannerAsync(Ref<RaidBossMaster> boss, bool isFinished, CancellationToken token) {
  // Settled turns a failed load into a value, so the code below still runs and can raise the flag.
  const auto loaded = co_await BindAsync(boss->GetRoomBannerTextureAsync(), _backgroundImage, token).Settled();
  // A cancelled load leaves everything alone, the flag included, since the cell may show another
  // boss by now.
  if (token.IsCancellationRequested() || IsDestroyed()) co_return;
  // Without a picture the banner stays hidden, but the cell still counts as ready so that the row
  // can be laid out.
  if (loaded.Failure() || !_backgroundImage->GetTexture()) {
    _isNativeSize = true;
    co_return;
  }
  _backgroundImage->SetActive(true);
  _dimmerOverlay->SetActive(isFinished);
  _imageEffect->SetEnabled(isFinished);
  _backgroundImage->SetNativeSize();
  _isNativeSize = true;
  FitBanner();
  // A tall banner carries the stock that its fights drop over its foot.
  const Vector2 size = _backgroundImage->GetRectTransform()->Size();
  // Only a banner taller than wide goes on: 300 by 400 gives 0.75 and loads the stock, while 400
  // by 300 or a square stops here.
  if (size.x / size.y >= 1) co_return;
  const auto stock = co_await BindAsync(boss->GetRoomBannerDropStockTextureAsync(), _dropStockImage, token).Settled();
  if (stock.Failure() || token.IsCancellationRequested() || IsDestroyed() || !_dropStockImage->GetTexture()) co_return;
  _dropStockImage->SetActive(true);
  _dropStockImage->SetNativeSize();
}

// Gives the texture's own size, not the scaled size that FitBanner leaves on the image, because
// the list sizes its cells from it. Before loading, or without a texture, it is the size of the
// area.
Vector2 RaidBossSelectCell::BannerSize() const {
  const auto texture = _backgroundImage->GetTexture();
  if (_isNativeSize && texture) return texture->Size();
  return BannerArea()->Size();
}

Ref<RectTransform> RaidBossSelectCell::BannerArea() const {
  return _backgroundImage->GetGameObject()->Parent()->GetRectTransform();
}

void RaidBossSelectCell::FitBanner() {
  const auto texture = _backgroundImage->GetTexture();
  if (!texture) return;
  const Vector2 own = texture->Size();
  const Vector2 room = BannerArea()->Size();
  // The smallest factor keeps the proportions and fits both sides, and the 1 stops small art from
  // growing. Art of 600 by 800 in an area of 300 by 600 gets min(1, 0.5, 0.75) = 0.5 and is shown
  // at 300 by 400.
  const float scale = std::min({1.0f, room.x / own.x, room.y / own.y});
  _backgroundImage->GetRectTransform()->SetSize(own * scale);
}

Task<> RaidBossSelectCell::SetUpGaugeAsync(Ref<RaidBossInfo> info, CancellationToken token) {
  // The gauge stands empty while the banner loads, so a recycled cell doesn't show the previous
  // boss's HP.
  _gauge->SetFillAmount(0);
  while (!_isNativeSize && !token.IsCancellationRequested()) co_await NextFrame();
  if (token.IsCancellationRequested() || IsDestroyed()) co_return;
  const auto boss = info->Master();
  _gauge->Initialize(info);
  _gauge->SetFillAmount(boss->GetHpRate(static_cast<float>(info->CurrentHp())));
}

Observable<> RaidBossSelectCell::OnShowRanking() const { return _showRankingButton->OnClick(); }

void RaidBossSelectListView::InitializeView(const Ref<RaidBossSelectCell>& view) {
  // The banner's boss when it is tapped, whichever the recycled banner shows by then.
  AddSE(view->OnShowRanking()).Subscribe(this, [this, view = view.Get()] {
    return Routes::RaidBossRanking.OpenAsync(DataOf(*view));
  });
}

void RaidBossSelectListView::SetList(Array<Ref<RaidBossInfo>> bosses, float contentPosition) {
  // Hidden until UpdateCellSize has the final cell size and can place it again.
  if (_cellCursor) _cellCursor->SetActive(false);
  Base::SetList(std::move(bosses), contentPosition);
  UpdateCellSize(_measureCanceller.Token()).Forget();
}

// Every banner shown takes its art's size; then the first of them gives the row its cells' size, and a row that fits
// stands in the middle.
Task<> RaidBossSelectListView::UpdateCellSize(CancellationToken token) {
  // Taken only before the first measurement, because the centring below overwrites _padding.x.
  // Reading it again later would add one centring on top of another.
  if (!_chrome) _layoutPadding = _padding;
  // A lambda, so that each frame of the wait looks at the views active at that moment.
  const auto shown = [this] { return Views().Where([](const auto& view) { return view->IsActiveSelf(); }); };
  if (shown().IsEmpty()) co_return;
  while (!token.IsCancellationRequested() && shown().Any([](const auto& view) { return !view->IsNativeSize(); })) {
    co_await NextFrame();
  }
  if (token.IsCancellationRequested() || IsDestroyed()) co_return;
  // What a cell holds besides its art is the same at any size, so a laid-out cell tells it once for all.
  const auto first = shown().First();
  // A cell of 320 by 460 around an area of 300 by 400 has 20 by 60 besides its art. Art of 600 by
  // 800 then makes an item of 620 by 860.
  if (!_chrome) _chrome = first->GetRectTransform()->Size() - first->BannerArea()->Size();

  const Vector2 art = first->BannerSize();
  const Vector2 item = art + *_chrome;
  // Set before the list is filled again, because the cells read it from the context in UpdateData.
  _context->ArtSize = art;
  _listItem->SetSize(item);
  const auto place = PlaceRow(_viewPort->Size().x, item.x, _spacing.x, DataList().Count(), _layoutPadding.x);
  _padding.x = place.LeftPadding;
  GetScrollRect()->SetHorizontal(place.Scrolls);
  if (_cellCursor) _cellCursor->SetSize(item);
  // The base's SetList, since this class's own would start another measurement. The current scroll
  // position is kept.
  Base::SetList(DataList(), GetContentPosition());
  PlaceCursor();
}

// With a viewport of 1000, padding 30, spacing 20 and items of 200, three items make a row of 640
// and leave 300 free, so the left padding is 30 + 150 = 180 without scrolling. Five make 1080,
// leave -140 and scroll from padding 30. A row that fits exactly scrolls too.
RaidBossSelectListView::RowPlace RaidBossSelectListView::PlaceRow(float viewportWidth, float itemWidth, float spacing,
                                                                  int count, float layoutPadding) {
  const float row = (itemWidth + spacing) * static_cast<float>(count) - spacing;
  const float free = viewportWidth - 2 * layoutPadding - row;
  if (free > 0) return {layoutPadding + free * 0.5f, false};
  return {layoutPadding, true};
}

void RaidBossSelectListView::Select(const Ref<RaidBossInfo>& boss) {
  // With fewer than two views there is nothing to tell apart, and the choice isn't remembered for
  // the cursor.
  if (!_cellCursor || Views().Count() < 2) return;
  _selectBoss = boss;
  PlaceCursor();
}

void RaidBossSelectListView::PlaceCursor() {
  if (!_cellCursor) return;
  // Looked up anew each time, because a new list may have moved the boss or dropped it. In the
  // latter case the cursor is hidden.
  const int index = _selectBoss ? DataList().IndexOf(_selectBoss) : -1;
  _cellCursor->SetActive(index >= 0 && DataList().Count() >= 2);
  if (index < 0) return;
  // Anchors and pivot are all at the top left, so the item's position can be used for the cursor
  // as it is.
  _cellCursor->SetAnchors({0, 1}, {0, 1});
  _cellCursor->SetPivot({0, 1});
  _cellCursor->SetSize(_itemSize);
  _cellCursor->SetAnchoredPosition(GetListItemPosition(index));
  // The last sibling is drawn on top, so the cursor isn't covered by the banners.
  _cellCursor->GetGameObject()->SetAsLastSibling();
}

Task<> RaidBossSelectPresenter::InitializeAsync(Ref<EventMaster> master, bool isMulti) {
  _isMulti = isMulti;
  _master = master;
  SetTitle(GameText::RaidBossSelectTitle, isMulti ? GameText::MultiInvestigationLive : GameText::SoloInvestigationLive);
  const auto answer = co_await UnlessEventEndedAsync(
      ApiClient::Create<IEventRaidService>().GetActiveBossesAsync.Handling(TermEnded)(master->Id), master);
  _totalDefeatCount->SetText(std::to_string(answer->TotalDefeatCount));
  // Bosses without a master row or out of their term are dropped here. The code below and Choose
  // use Master() without a check and depend on it.
  const auto bosses = answer->Bosses.Where([](const auto& boss) {
    const auto row = boss->Master();
    return row && row->IsValidTerm();
  });

  // The context has to be filled and handed over before SetList, as the cells read the mode and
  // the attack counts from it.
  const auto context = New<RaidBossSelectListContext>();
  context->IsMulti = isMulti;
  context->TodayAttackCounts = answer->TodayAttackCounts;
  _raidBossSelectListView->Initialize(context);
  _raidBossSelectListView->SetList(bosses);
  _joinButton->SetInteractable(bosses.Any());
  _createRoomButton->SetActive(isMulti);
  _findRoomButton->SetActive(isMulti);

  const auto saved = RaidBossSelectSaveData::Load();
  const auto first =
      bosses.FirstOrDefault([&](const auto& boss) { return boss->Master()->RoomId == saved->SelectRoomId; });
  // The room saved last wins, then the first boss. The subscription that saves comes later, so
  // this automatic choice isn't written to the save data, though Choose does announce it.
  if (const auto initial = first ? first : bosses.FirstOrDefault()) Choose(initial);

  AddSE(_raidBossSelectListView->OnSelected()).Subscribe(this, [this](const Ref<RaidBossInfo>& boss) {
    Choose(boss);
    const auto record = RaidBossSelectSaveData::Load();
    record->SelectRoomId = boss->Master()->RoomId;
    record->Save();
  });
  AddSE(_joinButton->OnClick()).Subscribe(this, [this] { return JoinAsync(); });
  AddSE(_createRoomButton->OnClick()).Subscribe(this, [this] {
    return Routes::CreatePrivateRoom.OpenAsync(_currentBossInfo->Master()->RoomId, _master);
  });
  AddSE(_findRoomButton->OnClick()).Subscribe(this, [] { return Routes::JoinPrivateRoom.OpenAsync(); });
}

void RaidBossSelectPresenter::Choose(const Ref<RaidBossInfo>& boss) {
  _currentBossInfo = boss;
  _raidBossSelectListView->Select(boss);
  const auto row = boss->Master();
  // The main deck's power is worked out with the event's bonuses against this boss, so it has to
  // be redone for each choice.
  const auto detail =
      Player::Cards().GetMainDeckParameterDetail(EventSpecificBonusMaster::GetOrDefault(_master->Id), row);
  _deckPowerView->SetData(detail);
  _deckPowerBossBonus->SetActive(HasBonus(*row));
  _onSelect.OnNext(boss->BossId);
}

Task<> RaidBossSelectPresenter::FinishOpenAsync() {
  co_await Base::FinishOpenAsync();
  // Waits for the base to finish opening, so the caution comes up over a scene that is already
  // open.
  co_await RaidSpecialCautionPopup::ShowConfirmAsync(_master);
}

Task<> RaidBossSelectPresenter::JoinAsync() {
  // Nothing has been chosen if the event had no active boss.
  if (!_currentBossInfo) co_return;
  const auto boss = _currentBossInfo->Master();
  // A room is opened by the boss's room id together with the event, while the solo fight goes on
  // to choosing a song.
  if (_isMulti) co_return co_await Routes::EventRoom.OpenAsync(boss->RoomId, _master);
  co_await OpenRaidBossMusicSelectAsync(boss);
}

}  // namespace Game
