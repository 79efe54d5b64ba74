/*
 * Fills the popup that lists who has cleared a birthday tower, and reports whether the player
 * asked to climb it. ShowAsync picks the panel and title by whether there are users, adds the
 * buttons, then copies one row per user in the sequence that Ordered gives. The window is shown
 * only after the board pictures are bound.
 */
#include "game/town_map/birthday_hall/birthday_tower_clear_popup.h"

#include "engine/async/waits.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/player.h"
#include "game/masters/challenges/tower_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/map/birthday_masters.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/town_map_texts.h"
#include "pumice/popup/elements.h"

namespace Game {

REGISTER(BirthdayHallTowerClearListCellView, _userName);
REGISTER(BirthdayHallTowerClearPopup, _defaultPanel, _noUserPanel, _cell, _characterBoards);

using Shared::BirthdayTowerUserInfo;

void BirthdayHallTowerClearListCellView::SetData(const Ref<BirthdayTowerUserInfo>& user) {
  _userName->SetText(user->Profile->Nickname);
}

Array<Ref<BirthdayTowerUserInfo>> BirthdayHallTowerClearPopup::Ordered(const Array<Ref<BirthdayTowerUserInfo>>& users,
                                                                      std::int64_t playerId) {
  const auto isOwn = [playerId](const auto& user) { return user->Profile->Id == playerId; };
  // With playerId 7 and users 3, 7, 5 the result is 7, 3, 5. A player who is not in the list
  // leaves it as it came.
  Array<Ref<BirthdayTowerUserInfo>> ordered = users.Where(isOwn);
  for (const auto& user : users) {
    if (!isOwn(user)) ordered.Add(user);
  }
  return ordered;
}

Task<bool> BirthdayHallTowerClearPopup::ShowAsync(Ref<CharacterMaster> character, int towerId,
                                              Array<Ref<BirthdayTowerUserInfo>> users) {
  const bool isEmpty = users.IsEmpty();
  _defaultPanel->SetActive(!isEmpty);
  _noUserPanel->SetActive(isEmpty);
  // The cell is only the pattern for the rows: it stays hidden, and each copy is switched on once
  // it has its name.
  _cell->SetActive(false);
  SetTitle(isEmpty ? GameText::HappyBirthday.Format(character->FullName) : GameText::TowerClearUser.ToString());

  const auto close = co_await AddCloseButtonAsync();
  // The place in this list is the answer's number: 0 for close, 1 for climb. While the tower is
  // not open only 0 can come.
  std::vector<Task<>> answers{close->OnClick().FirstAsync()};
  const auto tower = TowerMaster::GetOrDefault(towerId);
  if (tower && tower->IsValidTerm()) {
    const auto climb = co_await AddCloseButtonAsync(GameText::Tower, /*isPrimary=*/true);
    answers.push_back(climb->OnClick().FirstAsync());
  }
  const auto answer = WhenAny(answers);

  for (const auto& user : Ordered(users, Player::Data()->Profile->Id)) {
    const auto row = InstantiateBeside(_cell);
    row->SetData(user);
    row->SetActive(true);
  }
  const auto board = MapBirthdayHallMaster::GetTowerBoardImagePath(character);
  co_await WhenAll(_characterBoards.Select([&](const Ref<Image>& image) { return BindAsync(board, image); }));
  co_await Base::ShowAsync();
  // co_await binds tighter than ==, so it is the number of the touched button that is compared
  // with 1.
  co_return co_await answer == 1;
}

}  // namespace Game
