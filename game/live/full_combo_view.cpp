#include "game/live/full_combo_view.h"

#include "game/app/sound/sound_player.h"
#include "game/live/show/glyph_warm_up.h"

namespace Game {

REGISTER(FullComboView, _rankBanners, _groupBadges, _badgeRow);

void FullComboView::Start() {
  // The banners' large letters are needed only at the end, and making them at once would hold up the live's first
  // picture.
  for (const auto& text : GetComponentsInChildren<Text>(true)) WarmUpGlyphs(text, text->GetText());
}

void FullComboView::ShowClearRank(ClearRank rank, NoteGroup groups) {
  SoundPlayer::Play(rank == ClearRank::PerfectFullCombo ? OutgameSE::PerfectFullCombo
                    : rank == ClearRank::GreatFullCombo ? OutgameSE::GreatFullCombo
                                                        : OutgameSE::FullCombo);
  _rankBanners[ToInt(rank) - ToInt(ClearRank::AssistFullCombo)]->SetActive(true);
  ShowGroups(groups);
}

void FullComboView::ShowPartial(NoteGroup groups) {
  if (ShowGroups(groups)) SoundPlayer::Play(OutgameSE::FullCombo);
}

bool FullComboView::ShowGroups(NoteGroup groups) {
  _hasShown = true;
  for (int i = 0; i < _groupBadges.Count(); ++i) _groupBadges[i]->SetActive(HasFlag(groups, NoteGroup(1 << i)));
  _badgeRow->SetActive(groups != NoteGroup{});
  return _badgeRow->IsActiveSelf();
}

}  // namespace Game
