#include "game/live/full_combo_view.h"

#include <algorithm>

#include "game/live/show/glyph_warm_up.h"
#include "game/screen.h"

namespace Game {

REGISTER(FullComboView, _rankBanners, _groupBadges, _badgeRow);

void FullComboView::Start() {
  for (const auto& text : GetComponentsInChildren<Text>(true)) {
    std::u32string letters = ToCodePoints(text->GetText());
    std::ranges::sort(letters);
    letters.erase(std::ranges::unique(letters).begin(), letters.end());
    for (const char32_t letter : letters) _unmadeLetters.Add({text, ToUtf8(std::u32string(1, letter))});
  }
}

void FullComboView::Update() {
  // The banners' large letters are needed only at the end, and making them all at once would hold up the live's
  // first picture: one is made a frame while the live opens.
  if (_unmadeLetters.IsEmpty()) return;
  const auto [text, letter] = _unmadeLetters.RemoveFirst();
  WarmUpGlyphs(*text, letter);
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
