/*
 * Turns a tap on a text into the link under it. The id at the tapped position goes out together
 * with its caption, and the command form is mapped from that same stream, using the id alone.
 */
#include "game/ui/text/text_link_notifier.h"

#include "engine/text/text.h"

namespace Game {
namespace {

/// What the player reads of the first link with that id.
std::string CaptionOf(const Text& text, const std::string& id) {
  const RichText parsed = RichText::Parse(text.GetText(), text.FontSize());
  // An id that is not found gives the number of links, an index that none of them has.
  const auto link = std::ranges::find(parsed.Links, id) - parsed.Links.begin();
  std::string caption;
  for (const RichCharacter& character : parsed.Characters) {
    // Sprites are left out, so the caption holds only written characters.
    if (character.Link == link && character.Sprite < 0) AppendUtf8(caption, character.Code);
  }
  return caption;
}

}  // namespace

REGISTER(TextLinkNotifier);

void TextLinkNotifier::Awake() { GetComponent<Text>()->SetRaycastTarget(true); }

Observable<CustomHrefCommand> TextLinkNotifier::OnClickLinkAsCustomHref() const {
  return _onClickLink.Select([](const TextLink& link) { return CustomHrefCommand::Create(link.Id); });
}

void TextLinkNotifier::OnPointerClick(const PointerEvent& event) {
  const auto text = GetComponent<Text>();
  if (const auto id = text->LinkAt(event.PositionIn(*GetRectTransform())))
    _onClickLink.OnNext({*id, CaptionOf(*text, *id)});
}

}  // namespace Game
