/*
 * Draws a club's pin, the trends and opponents of its lounge, and the popup about its tier.
 * RaveMapClubObject::ShowAsync spreads one RaveMapClubData over texts, tags, jackets and icons,
 * and a tap on the tier icon hands the same data to EventRaveTierCheckPopup. The lounge's trend
 * views build their icons from a template and pass taps on through _onTapIcon, for the receiver to
 * show with TrendTextHint. Several pictures load in tasks that nobody awaits, so a view can be
 * visible before its picture is in. Trend ids without a master row are skipped.
 */
#include "game/events/rave/lounge/rave_lounge_views.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/events/rave/rave_state.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_rave_texts.h"
#include "game/masters/text/events_texts.h"
#include "game/ui/widgets/loop_text.h"
#include "game/ui/widgets/sd_character.h"

namespace Game {

REGISTER(RaveLoungeSD, _sdCharacter, _namePlate, _nameText);
REGISTER(LopugeBackground, _playerBackground, _enemyBackground);
REGISTER(LoungeTrendMusic, _trendViewBase, _iconSizes);
REGISTER(LoungeTrendMember, _trendViewBase);
REGISTER(TrendTextHint, _hintText, _button);
REGISTER(TrendMusic, _jacketImage, _jacketRank);
REGISTER(TrendMusicButton, _button, _hintTarget);
REGISTER(TrendMemberButton, _button, _hintTarget);
REGISTER(RaveMapClubTrendRank, _trendRankImages);
REGISTER(RaveMapClubTrend, _jackets, _jacketRanks, _buttons);
REGISTER(RaveMapClubMemberTrend, _trendIcon, _background, _canvasGroup);
REGISTER(RaveTierIcon, _button, _icon, _sprites);
REGISTER(RaveMapClubObject, _trend, _memberTrends, _logo, _clubName, _term, _nowTag, _nextTag, _tier, _tierIcon,
         _audience, _shiftPlace, _shiftRank, _challengerPlace, _challengerRank, _button);
REGISTER(EventRaveTierCheckPopup, _tierIcon, _tierName, _clubLogo, _nextAudience, _nexAudienceNumText, _rankingText,
         _rankingDescription);

std::string TierName(RAVEClubTierType tier) { return ToString(tier); }

void RaveLoungeSD::SetCharacterIconData(Ref<Card> card, const std::string& name, Card::SDPose pose, bool useUserCloth) {
  // A missing card, or one whose id is not in the card masters, hides the whole figure. The check
  // must come before Master() is used below.
  if (!card || !CardMaster::ContainsKey(card->Id)) {
    GetGameObject()->SetActive(false);
    return;
  }
  const int clothId = card->Master()->GetClothCardId(useUserCloth);
  // The figure loads on its own, so the name plate is set without waiting for it.
  LoadFigureAsync(clothId, pose).Forget();
  _namePlate->SetActive(!name.empty());
  _nameText->SetText(name);
}

Task<> RaveLoungeSD::LoadFigureAsync(int clothId, Card::SDPose pose) {
  // The idle motion starts only after the load, when there is a figure to play it.
  co_await _sdCharacter->LoadAsync(clothId, pose);
  _sdCharacter->PlayIdle();
}

Task<> LopugeBackground::SetBackgroundAsync(int clubId) {
  return EventRaveClubHelper::SetBackgroundAsync(clubId, _playerBackground, _enemyBackground);
}

void TrendMusic::ShowTrend(Ref<MusicMaster> music, int rank, int size) {
  BindAsync(music->GetTextureAsync(), _jacketImage).Forget();
  _jacketRank->SetRank(rank);
  GetComponent<RectTransform>()->SetSize({static_cast<float>(size), static_cast<float>(size)});
}

Observable<> TrendTapTarget::OnClick() const { return _button->OnClick(); }

// Can be called again: the icons of the last call are destroyed, and the template is merely
// hidden, so it remains available for new copies.
void LoungeTrendMusic::ShowTrend(const Map<int, Array<int>>& musicHintIds) {
  for (const auto& icon : _icons) icon->Destroy();
  _icons.Clear();
  _trendViewBase->GetGameObject()->SetActive(false);
  for (const auto& [groupId, musicIds] : musicHintIds) {
    for (const int musicId : musicIds) {
      const auto music = MusicMaster::GetOrDefault(musicId);
      if (!music) continue;
      const auto icon = InstantiateBeside(_trendViewBase);
      icon->GetGameObject()->SetActive(true);
      // The group id indexes the sizes directly, and ids past the end take the last size. With
      // sizes for 0, 1 and 2, group 5 is drawn at the size of entry 2. The rank mark counts
      // differently: group 1 lights its first image.
      const int size = groupId < _iconSizes.Count() ? _iconSizes[groupId] : _iconSizes.LastOrDefault();
      icon->ShowTrend(music, groupId, size);
      _icons.Add(icon->GetGameObject());
      // The target, name and id are copied into the handler, so a tap does not depend on this
      // loop's variables.
      const Ref<Transform> target = icon->HintTarget();
      const std::string name = music->Name;
      AddSE(icon->OnClick()).Subscribe(this, [this, target, name, musicId] {
        _onTapIcon.OnNext({target, name, musicId});
      });
    }
  }
}

void LoungeTrendMember::ShowTrend(const Array<int>& masterIds) {
  for (const int id : masterIds) {
    const auto trend = EventRaveMemberTrendMaster::GetOrDefault(id);
    if (!trend) continue;
    const auto icon = InstantiateBeside(_trendViewBase);
    icon->GetGameObject()->SetActive(true);
    icon->SetIconAsync(trend, /*enable=*/true).Forget();
    const Ref<Transform> target = icon->HintTarget();
    const std::string text = trend->Description;
    AddSE(icon->OnClick()).Subscribe(this, [this, target, text] { _onTapIcon.OnNext({target, text}); });
  }
  // The template is destroyed rather than hidden, so one instance can be filled only once; a
  // second call would have nothing to copy. The music row keeps its template.
  _trendViewBase->GetGameObject()->Destroy();
}

void TrendTextHint::Awake() {
  HideText();
  AddSE(_button->OnClick()).Subscribe(this, [this] { HideText(); });
}

void TrendTextHint::ShowText(Ref<Transform> baseParent, Ref<Transform> target, const std::string& text) {
  // A second tap on the same icon closes the hint. HideText clears _nowTarget, so a third tap
  // opens it again.
  if (target == _nowTarget) return HideText();
  _nowTarget = target;
  // The hint stands on the icon's top edge, and is kept inside the base: an icon at either end of the row would
  // otherwise push half of it off the panel, and one at its top would lift it over what lies above.
  const auto transform = GetRectTransform();
  // The hint is parented to the icon first so that its local position is measured from there. It
  // then moves under the base with its place in the world kept, ready for the bounds check.
  transform->SetParent(target);
  const auto targetRect = target->GetGameObject()->GetRectTransform();
  transform->SetLocalPosition({0, targetRect ? targetRect->GetRect().YMax() : 0, 0});
  _hintText->SetText(text);
  transform->SetParent(baseParent, true);
  if (const auto baseRect = baseParent->GetGameObject()->GetRectTransform()) {
    // Corners: bottom left, top left, top right, bottom right.
    const auto area = baseRect->WorldCorners();
    const auto hint = transform->WorldCorners();
    // Into the base along one axis, the low edge first when it cannot hold all of it.
    const auto into = [](float low, float high, float areaLow, float areaHigh) {
      // Against a base from 0 to 100, a hint from -10 to 30 moves by 10, and one from 80 to 120 by
      // -20. One from 20 to 150 is too wide: the larger of -50 and -20 is taken, so its low edge
      // lands on 0 and the rest overhangs the high end.
      if (low < areaLow) return areaLow - low;
      if (high > areaHigh) return std::max(areaHigh - high, areaLow - low);
      return 0.0f;
    };
    // Moved in the world's units: the base's scale is not the hint's own, which a button's press may change.
    auto position = transform->Position();
    position.x += into(hint[0].x, hint[2].x, area[0].x, area[2].x);
    position.y += into(hint[0].y, hint[2].y, area[0].y, area[2].y);
    transform->SetPosition(position);
  }
  // Shown only after it has been placed, so it does not appear at its former position.
  GetGameObject()->SetActive(true);
  _hintText->Play(-1);
}

void TrendTextHint::HideText() {
  _nowTarget = nullptr;
  GetGameObject()->SetActive(false);
}

void RaveMapClubTrendRank::SetRank(int setId) {
  // Set ids count from 1: id 2 lights the second image. An id of 0 or one beyond the images turns
  // all of them off.
  for (int index = 0; index < _trendRankImages.Count(); ++index) _trendRankImages[index]->SetActive(setId == index + 1);
}

void RaveMapClubTrendRank::SetFadeOut(bool isFadeOut) {
  // The marks are tinted in their groups' colours; a faded one is tinted half as bright.
  if (_baseColors.IsEmpty()) _baseColors = _trendRankImages.Select([](const auto& image) { return image->GetColor(); });
  const float shade = isFadeOut ? 0.5f : 1;
  for (int index = 0; index < _trendRankImages.Count(); ++index) {
    // The shade is applied to the colours remembered at the first call, not to the present ones,
    // so fading twice does not darken twice: 0.8 becomes 0.4 and stays 0.4. The alpha is kept.
    const Color base = _baseColors[index];
    _trendRankImages[index]->SetColor(Color(base.r * shade, base.g * shade, base.b * shade, base.a));
  }
}

Task<> RaveMapClubTrend::ShowTrendAsync(Map<int, Array<int>> musicHintIds) {
  // The buttons are subscribed on the first call only, or each refill would make one tap report
  // several times. The handler looks the music up when tapped, so it follows later refills.
  if (!std::exchange(_isListening, true)) {
    for (int index = 0; index < _buttons.Count(); ++index) {
      AddSE(_buttons[index]->OnClick()).Subscribe(this, [this, index] {
        // A slot holding 0 has no jacket and ignores taps. The index check covers having more
        // buttons than jackets.
        if (_musicIds.HasIndex(index) && _musicIds[index] != 0) _onClickJacket.OnNext(_musicIds[index]);
      });
    }
  }
  _musicIds = Array<int>::Repeat(0, _jackets.Count());
  const CancellationToken token = _jacketCanceller.Token();
  for (const auto& jacket : _jackets) SetActiveFromParent(jacket, false);
  Array<Task<>> loads;
  for (const auto& [groupId, musicIds] : musicHintIds) {
    for (const int musicId : musicIds) {
      // The slot is the number of loads begun so far, so an unknown music leaves no gap: ids 10,
      // 99 and 11 with 99 unknown fill slots 0 and 1. Musics beyond the last jacket are dropped.
      const int slot = loads.Count();
      const auto music = MusicMaster::GetOrDefault(musicId);
      if (slot >= _jackets.Count() || !music) continue;
      _musicIds[slot] = musicId;
      loads.Add(ShowJacketAsync(slot, music, groupId, token));
    }
  }
  co_await WhenAll(std::move(loads));
}

Task<> RaveMapClubTrend::ShowJacketAsync(int slot, Ref<MusicMaster> music, int groupId, CancellationToken token) {
  // The jackets load all at once, each shimmering until its picture is in.
  SetActiveFromParent(_jackets[slot], true);
  // There may be fewer rank marks than jackets; a jacket without one shows just its picture.
  if (_jacketRanks.HasIndex(slot)) _jacketRanks[slot]->SetRank(groupId);
  co_await BindAsync(music->GetTextureAsync(), _jackets[slot], token);
}

Task<> RaveMapClubMemberTrend::SetIconAsync(Ref<EventRaveMemberTrendMaster> trend, bool enable) {
  _background->SetActive(true);
  _trendIcon->GetGameObject()->SetActive(false);
  _canvasGroup->SetAlpha(enable ? 1 : 0.25f);
  const CancellationToken token = _loadCanceller.Token();
  co_await BindAsync(trend->LoadTrendIconAsync(), _trendIcon, token);
  // A cancelled load must not touch the view, which may by now be showing another trend's loading
  // state.
  if (token.IsCancellationRequested()) co_return;
  _background->SetActive(false);
  _trendIcon->GetGameObject()->SetActive(true);
}

void RaveTierIcon::SetData(RAVEClubTierType type) {
  const int value = ToInt(type);
  // The tier's number is its sprite's index, and entry 0 is never shown. With six sprites, tiers 1
  // to 5 have an icon, and any other value hides it.
  const bool isShown = value >= 1 && value < _sprites.Count();
  _icon->GetGameObject()->SetActive(isShown);
  if (isShown) _icon->SetSprite(_sprites[value]);
}

// An icon without a button gives an empty observable, so callers can subscribe without checking.
Observable<> RaveTierIcon::OnClick() const { return _button ? _button->OnClick() : Observable<>(); }

Task<> RaveMapClubObject::ShowAsync(RaveMapClubData data) {
  _data = data;
  _clubName->SetText(data.ClubName.empty() ? std::string() : GameText::ClubName.Format(data.ClubName));
  _nowTag->SetActive(data.TurnDisplayType == 0);
  _nextTag->SetActive(data.TurnDisplayType != 0);
  _term->SetText(data.Shift ? EventRaveClubHelper::OpenTimeText(*data.Shift) : std::string());
  _tier->SetText(TierName(data.TierType));
  _tierIcon->SetData(data.TierType);
  AddSE(_tierIcon->OnClick()).Subscribe(this, [data] { return ShowPopupAsync<EventRaveTierCheckPopup>(data); });
  // A negative count is written as "---", while 0 is shown as a real audience of none.
  if (data.AudienceCount < 0) {
    _audience->SetText("---");
  } else {
    SetInt(_audience, data.AudienceCount);
  }
  // A place shows only once the player has one: before a first rave in the shift there is none to tell.
  const auto showPlace = [](const Ref<GameObject>& place, const Ref<Text>& text, std::optional<int> rank) {
    const bool isPlaced = rank && *rank > 0;
    place->SetActive(isPlaced);
    text->SetText(isPlaced ? GameText::RankValue.Format(*rank) : std::string());
  };
  showPlace(_shiftPlace, _shiftRank, data.ShiftRank);
  showPlace(_challengerPlace, _challengerRank, data.ChallengerRank);
  if (_trend) _trend->ShowTrendAsync(data.MusicTrendIds).Forget();
  for (const auto& icon : _memberTrends) icon->GetGameObject()->SetActive(false);
  // Here the position follows the id's index, so an unknown trend leaves its icon hidden and the
  // later ones keep their places, unlike the jackets, which close up.
  for (int index = 0; index < std::min(data.MemberTrendIds.Count(), _memberTrends.Count()); ++index) {
    const auto trend = EventRaveMemberTrendMaster::GetOrDefault(data.MemberTrendIds[index]);
    if (!trend) continue;
    _memberTrends[index]->GetGameObject()->SetActive(true);
    _memberTrends[index]->SetIconAsync(trend, true).Forget();
  }
  // The caller waits for the logo alone; the trends go on loading by themselves.
  co_await BindAsync(EventRaveClubHelper::GetClubLogoAsync(data.ClubId), _logo);
}

Observable<> RaveMapClubObject::OnClick() const { return _button->OnClick(); }

}  // namespace Game

namespace Game {

std::optional<int> EventRaveTierCheckPopup::AudienceToNextTier(const RaveMapClubData& clubData) {
  if (clubData.TierType >= RAVEClubTierType::Resident) return std::nullopt;
  const int audience = std::max(clubData.AudienceCount, 0);
  // Takes the first matching row in table order, so it finds the nearest tier only if a club's
  // rows ascend by audience. With borders of 100, 300 and 600, an audience of 250 lacks 50. The
  // comparison is strict: at exactly 300 the next border is 600. Rows above Resident are left out,
  // as is a count for clubs already there.
  const auto next = EventRaveClubTierMaster::FirstOrDefault([&](const auto& tier) {
    return tier->ClubId == clubData.ClubId && tier->Type <= RAVEClubTierType::Resident &&
           tier->AudienceCount > audience;
  });
  if (!next) return std::nullopt;
  return std::max(next->AudienceCount - audience, 0);
}

Task<> EventRaveTierCheckPopup::ShowAsync(RaveMapClubData clubData) {
  SetTitle("ティア");
  _tierIcon->SetData(clubData.TierType);
  _tierName->SetText(TierName(clubData.TierType));
  const auto toNext = AudienceToNextTier(clubData);
  // Relies on the order of the enumerators: Resident and whatever follows it show the ranking in
  // place of the audience still needed.
  const bool isTop = clubData.TierType >= RAVEClubTierType::Resident;
  // A club without the row above shows no count rather than a wrong one.
  _nextAudience->SetActive(!isTop && toNext.has_value());
  if (toNext) SetInt(_nexAudienceNumText, *toNext);
  _rankingText->GetGameObject()->SetActive(isTop);
  _rankingDescription->GetGameObject()->SetActive(isTop);
  if (isTop) {
    // The first Challenger row is taken whatever its club, so one border is quoted for all clubs,
    // or 0 if there is no such row.
    const auto challenger = EventRaveClubTierMaster::FirstOrDefault(
        [](const auto& tier) { return tier->Type == RAVEClubTierType::Challenger; });
    _rankingDescription->SetText(
        GameText::RaveClubChallengerBorderDescription.Format(challenger ? challenger->TopUserBorder : 0));
    // Without a place among the challengers the rank reads "---位".
    _rankingText->SetText(clubData.ChallengerRank ? GameText::RankValue.Format(*clubData.ChallengerRank)
                                                  : GameText::RankValue.Format("---"));
  }
  // The close button and the logo are awaited first, so the popup opens complete.
  co_await AddCloseButtonAsync();
  co_await BindAsync(EventRaveClubHelper::GetClubLogoAsync(clubData.ClubId), _clubLogo);
  co_await ZVNPopupContentBase::ShowAsync();
}

}  // namespace Game
