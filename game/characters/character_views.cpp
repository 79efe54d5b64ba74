/*
 * Fills the widgets of a character screen from master data and the player's reading record. The
 * views write straight to their bound widgets and keep no data of their own, except the scene
 * context that the two story buttons share. Awake wires those buttons to that context, so SetData
 * has to supply it before a click can lead anywhere.
 */
#include "game/characters/character_views.h"

#include <cctype>
#include <regex>

#include "game/app/player_episodes.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/story/chapter_masters.h"
#include "game/ui/card/card_marks.h"

namespace Game {

// The pattern takes one whole UTF-8 sequence on each side of the dot, so a multi-byte character is
// never split by the tag. Matches do not overlap: in "A・B・C" the run "A・B" is wrapped and uses up
// the B, so the second dot keeps its normal spacing. A name without a dot comes back unchanged.
std::string TightenMiddleDots(const std::string& name) {
  // One character is one UTF-8 sequence; the dot is U+30FB.
  static const std::regex Utf8Run(
      "((?:[\x01-\x7F]|[\xC0-\xFF][\x80-\xBF]+)\xE3\x83\xBB(?:[\x01-\x7F]|[\xC0-\xFF][\x80-\xBF]+))");
  return std::regex_replace(name, Utf8Run, "<cspace=-0.3em>$1</cspace>");
}

REGISTER(CharacterBackgroundView, _unitBackgrounds, _unitLogos);
REGISTER(CharacterAbstractView, _charaNameEn, _charaNameJp, _unitName, _charaNameBGImage);
REGISTER(CharacterInfoStoryButton, _button, _progressImage, _progressText, _newIcon);
REGISTER(CharacterInfoStoryButtonsView, _characterEpisodeButton, _cardEpisodeButton);

void CharacterBackgroundView::SetData(const Ref<CharacterMaster>& character) {
  SetData(character->LatestCharacter()->ColorCode, character->LatestUnit());
}

void CharacterBackgroundView::SetData(const Ref<UnitMaster>& unit) {
  SetData(unit->Id == 2 ? unit->SubColorCode : unit->MainColorCode, unit);
}

void CharacterBackgroundView::SetData(std::string_view colorCode, const Ref<UnitMaster>& unit) {
  // A colour code that does not parse leaves the images in the colour they had, while the logos
  // are still updated.
  if (const auto color = ParseHtmlColor(colorCode)) {
    for (const auto& image : _unitBackgrounds) image->SetColor(color->WithAlpha(BackgroundAlpha));
  }
  for (const auto& logo : _unitLogos) logo->Show(unit);
}

void CharacterAbstractView::SetData(const Ref<CharacterMaster>& character) {
  std::string english = character->FullNameEnglish;
  // The cast to unsigned char is needed because std::toupper is undefined for negative values,
  // which a plain char can hold for bytes above 0x7F.
  for (char& letter : english) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  _charaNameEn->SetText(english);
  _charaNameJp->SetText(TightenMiddleDots(character->FullName));
  _unitName->SetText(character->LatestUnit()->Name);
  if (const auto color = ParseHtmlColor(character->LatestCharacter()->ColorCode)) {
    _charaNameBGImage->SetColor(color->WithAlpha(CharaNameBGImageAlpha));
  }
}

Observable<> CharacterInfoStoryButton::OnClick() const { return AddSE(_button->OnClick()); }

void CharacterInfoStoryButton::SetData(const Array<Ref<IChapterSelectableEpisodeMaster>>& episodes) {
  SetInteractable(!episodes.IsEmpty());
  _newIcon->SetActive(HasNewEpisode(episodes, std::numeric_limits<int>::max()));
  const int read = episodes.Count(
      [](const auto& episode) { return Player::Episodes().IsEpisodeRead(episode->GetCategory(), episode->GetId()); });
  // The check for an empty list avoids 0 / 0, whose NaN could not be turned into a percentage.
  const float progress = episodes.IsEmpty() ? 0 : static_cast<float>(read) / static_cast<float>(episodes.Count());
  _progressImage->SetFillAmount(progress);
  // Rounding down keeps 100% for a finished list: 199 of 200 read gives 99.5 and shows 99%.
  _progressText->SetText(Format("{0}%", static_cast<int>(std::floor(progress * 100))));
}

void CharacterInfoStoryButton::SetInteractable(bool enabled) {
  _button->SetInteractable(enabled);
  _progressImage->SetActive(enabled);
  _progressText->SetActive(enabled);
}

void CharacterInfoStoryButtonsView::Awake() {
  // The handlers read _sceneContext when the click comes, so they can be subscribed before SetData
  // and follow a context that is set later.
  _characterEpisodeButton->OnClick().Subscribe(
      this, [this] { return _sceneContext->LoadChapterSelect(CharacterChapterSelectTab::CharacterEpisode); });
  _cardEpisodeButton->OnClick().Subscribe(
      this, [this] { return _sceneContext->LoadChapterSelect(CharacterChapterSelectTab::CardEpisode); });
}

void CharacterInfoStoryButtonsView::SetData(Ref<CharacterSceneContext> sceneContext) {
  _sceneContext = std::move(sceneContext);
  const Array<int>& history = _sceneContext->Character()->IdHistories;
  // Both lists are looked up with the whole id history, so they are not limited to the latest id.
  _characterEpisodeButton->SetData(CharacterEpisodeMaster::GetList(history));
  _cardEpisodeButton->SetData(CardMaster::GetEpisodes(history));
}

}  // namespace Game
