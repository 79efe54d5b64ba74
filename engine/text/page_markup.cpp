/*
 * Turns an HTML page into a title and a list of rich-text blocks with their links. Parse walks the
 * page from one angle bracket to the next, giving the text between tags to Reader::Words and each
 * tag to Open or Close. The Reader gathers one open block at a time; a block tag, opening or
 * closing, finishes it and begins another. Nothing is nested: there is no stack of elements, only
 * the open block, the open link and the state for skipped content and the title. End must come
 * last, as it finishes the final block and moves the page out.
 */
#include "engine/text/page_markup.h"

#include <cctype>
#include <optional>

#include "engine/core/strings.h"
#include "engine/text/rich_text.h"

namespace Engine {
namespace {

/// The character that an entity such as "&amp;" or "&#12354;" stands for, or none.
std::optional<char32_t> EntityValue(std::string_view name) {
  // Names are matched in lower case only. Whatever yields no value here is left in the text as it
  // was written.
  if (name == "amp") return U'&';
  if (name == "lt") return U'<';
  if (name == "gt") return U'>';
  if (name == "quot") return U'"';
  if (name == "apos") return U'\'';
  if (name == "nbsp") return U' ';
  if (name.size() < 2 || name[0] != '#') return std::nullopt;
  const bool isHex = name[1] == 'x' || name[1] == 'X';
  const std::string_view digits = name.substr(isHex ? 2 : 1);
  // Six digits at most keep the value far from overflowing: the largest are 999999 and 0xFFFFFF.
  // For "#x3042" the digits are "3042" and the result is 0x3042, the same character as "#12354".
  if (digits.empty() || digits.size() > 6) return std::nullopt;
  char32_t value = 0;
  for (const char digit : digits) {
    const int figure = digit >= '0' && digit <= '9'            ? digit - '0'
                       : isHex && digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                       : isHex && digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                               : -1;
    if (figure < 0) return std::nullopt;
    value = value * (isHex ? 16 : 10) + static_cast<char32_t>(figure);
  }
  // Zero, surrogates and values past the end of Unicode are no characters that could be encoded as
  // UTF-8.
  if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
  return value;
}

/// Words with their entities worked out, and runs of white space made one space.
std::string DecodeWords(std::string_view words) {
  std::string decoded;
  bool isSpace = false;
  for (std::size_t at = 0; at < words.size(); ++at) {
    const char byte = words[at];
    if (byte == ' ' || byte == '\n' || byte == '\r' || byte == '\t') {
      isSpace = true;
      continue;
    }
    // A run of white space is written only when the next word arrives or the input ends. One space
    // therefore survives at either edge, which keeps "a <b>b</b>" from becoming "ab".
    if (isSpace) decoded += ' ';
    isSpace = false;
    const std::size_t end = byte == '&' ? words.find(';', at) : std::string_view::npos;
    // The semicolon must be near, or an ordinary ampersand would pair with one much later in the
    // sentence. The result is not decoded again, so "&amp;lt;" becomes "&lt;" and not a bracket.
    if (end != std::string_view::npos && end - at <= 10) {
      if (const auto value = EntityValue(words.substr(at + 1, end - at - 1))) {
        AppendUtf8(decoded, *value);
        at = end;
        continue;
      }
    }
    decoded += byte;
  }
  if (isSpace) decoded += ' ';
  return decoded;
}

/// One tag: its name in lower case, whether it closes, and its attributes as written.
struct Tag {
  std::string Name;
  bool IsClosing = false;
  // Points into the page's text, which must outlive the tag.
  std::string_view Attributes;

  /// The value of an attribute, quoted or not, with its entities worked out.
  std::optional<std::string> Attribute(std::string_view wanted) const {
    // Scans name and value pairs from the start, and the first match wins. Names are lowered
    // before comparing, so the wanted name must be in lower case. An attribute without a value
    // gives an empty string, an absent one gives none. For `class=nav href="/a?x=1&amp;y=2"`,
    // asking for "href" passes over "nav" and returns "/a?x=1&y=2".
    std::size_t at = 0;
    while (at < Attributes.size()) {
      while (at < Attributes.size() &&
             (Attributes[at] == ' ' || Attributes[at] == '\n' || Attributes[at] == '\t' || Attributes[at] == '/')) {
        ++at;
      }
      const std::size_t nameStart = at;
      while (at < Attributes.size() && Attributes[at] != '=' && Attributes[at] != ' ' && Attributes[at] != '\n') ++at;
      const std::string name = ToLower(Attributes.substr(nameStart, at - nameStart));
      if (name.empty()) break;
      std::string_view value;
      if (at < Attributes.size() && Attributes[at] == '=') {
        ++at;
        const char quote = at < Attributes.size() ? Attributes[at] : ' ';
        if (quote == '"' || quote == '\'') {
          const std::size_t end = Attributes.find(quote, at + 1);
          // A quote that never closes takes the rest of the attributes. The position may then pass
          // the end by one, which the loop's condition allows for.
          const std::size_t stop = end == std::string_view::npos ? Attributes.size() : end;
          value = Attributes.substr(at + 1, stop - at - 1);
          at = stop + 1;
        } else {
          const std::size_t start = at;
          while (at < Attributes.size() && Attributes[at] != ' ' && Attributes[at] != '\n') ++at;
          value = Attributes.substr(start, at - start);
        }
      }
      if (name == wanted) return Trim(DecodeWords(value));
    }
    return std::nullopt;
  }
};

/// What a page is read into, block by block.
class Reader {
 public:
  explicit Reader(std::string_view linkColor) : _linkColor(linkColor) {}

  void Words(std::string_view words) {
    // Script and style contents are dropped before anything else looks at them.
    if (_skipped > 0) return;
    const std::string decoded = DecodeWords(words);
    if (_isInTitle) {
      _page.Title += decoded;
      return;
    }
    // White space between blocks must not begin one.
    if (IsBlank(decoded) && _open.Text.empty()) return;
    // The page's own words are escaped, while the tags that Open and Close write are not. The
    // unescaped copy holds words alone, so Finish can tell a block with text from one that has
    // only tags.
    _open.Text += RichText::Escape(decoded);
    _plain += decoded;
    if (_linkStart < 0) _hasWordsOutsideLinks |= !IsBlank(decoded);
  }

  void Open(const Tag& tag) {
    const std::string& name = tag.Name;
    if (name == "script" || name == "style") {
      ++_skipped;
    } else if (name == "title") {
      _isInTitle = true;
    } else if (name == "h1" || name == "h2" || name == "h3" || name == "h4") {
      Start(PageMarkup::BlockKind::Heading);
    } else if (name == "p" || name == "div" || name == "section" || name == "ul" || name == "ol" ||
               name == "blockquote") {
      Start(PageMarkup::BlockKind::Paragraph);
    } else if (name == "li") {
      Start(PageMarkup::BlockKind::Item);
    } else if (name == "br") {
      // A break before the block has any text is ignored.
      if (!_open.Text.empty()) _open.Text += '\n';
    } else if ((name == "b" || name == "strong") && _skipped == 0) {
      _open.Text += "<b>";
    } else if (name == "a" && _skipped == 0) {
      // Links do not nest, so a new anchor ends the one before it, even when it has no address of
      // its own.
      EndLink();
      if (const auto address = tag.Attribute("href"); address && !address->empty()) {
        _linkStart = static_cast<int>(_open.Text.size());
        // The number is the link's index in the block's Links, so it is taken before the address
        // is added. A block's second link is written as "<link=1>" and its address is Links[1];
        // counting starts again with each block.
        _open.Text += "<link=" + std::to_string(_open.Links.size()) + "><color=" + _linkColor + ">";
        _open.Links.push_back(*address);
      }
    }
  }

  void Close(const Tag& tag) {
    const std::string& name = tag.Name;
    if (name == "script" || name == "style") {
      if (_skipped > 0) --_skipped;
    } else if (name == "title") {
      _isInTitle = false;
    } else if (name == "h1" || name == "h2" || name == "h3" || name == "h4" || name == "p" || name == "div" ||
               name == "section" || name == "ul" || name == "ol" || name == "li" || name == "blockquote") {
      // The name is not compared with the tag that began the block: any of these ends whatever is
      // open. Words that follow collect in a fresh block of the default kind.
      Finish();
    } else if ((name == "b" || name == "strong") && _skipped == 0) {
      _open.Text += "</b>";
    } else if (name == "a") {
      EndLink();
    }
  }

  PageMarkup End() {
    Finish();
    _page.Title = Trim(_page.Title);
    return std::move(_page);
  }

 private:
  void Start(PageMarkup::BlockKind kind) {
    Finish();
    _open.Kind = kind;
  }

  void EndLink() {
    // Does nothing without an open link, so it can be called at every place where one might have
    // to end.
    if (_linkStart < 0) return;
    _open.Text += "</color></link>";
    _linkStart = -1;
  }

  /// Ends the open block; one without words is dropped.
  void Finish() {
    // The link's closing tags must be written before the text is moved out, so a link never runs
    // on into the next block.
    EndLink();
    if (!IsBlank(_plain)) {
      _open.Text = Trim(_open.Text);
      // True for an item that holds just `<a href="/x">News</a>`, false for "See <a
      // href="/x">News</a>", where "See" sets the flag.
      _open.IsOnlyALink = _open.Links.size() == 1 && !_hasWordsOutsideLinks;
      _page.Blocks.push_back(std::move(_open));
    }
    // Resets all that belongs to one block, also when it was dropped, so that no links or stray
    // tags leak into the next.
    _open = {};
    _plain.clear();
    _hasWordsOutsideLinks = false;
  }

  std::string _linkColor;
  PageMarkup _page;
  PageMarkup::Block _open;
  std::string _plain;
  bool _hasWordsOutsideLinks = false;
  // Negative while no link is open; only the sign is tested.
  int _linkStart = -1;
  int _skipped = 0;
  bool _isInTitle = false;
};

}  // namespace

PageMarkup PageMarkup::Parse(std::string_view page, std::string_view linkColor) {
  Reader reader(linkColor);
  std::size_t at = 0;
  while (at < page.size()) {
    const std::size_t open = page.find('<', at);
    reader.Words(page.substr(at, open == std::string_view::npos ? std::string_view::npos : open - at));
    if (open == std::string_view::npos) break;
    // Comments are handled before the search for a closing bracket because they may contain one. A
    // comment that never ends swallows the rest of the page.
    if (page.substr(open, 4) == "<!--") {
      const std::size_t end = page.find("-->", open + 4);
      at = end == std::string_view::npos ? page.size() : end + 3;
      continue;
    }
    const char next = open + 1 < page.size() ? page[open + 1] : ' ';
    const bool opensATag = std::isalpha(static_cast<unsigned char>(next)) || next == '/' || next == '!' || next == '?';
    const std::size_t close = opensATag ? page.find('>', open) : std::string_view::npos;
    if (!opensATag) {
      // "1 < 2": a bracket that no tag follows is a word like any other.
      reader.Words("<");
      // Goes on right after the bracket, so "1 < 2" reaches the reader as "1 ", "<" and " 2".
      at = open + 1;
      continue;
    }
    if (close == std::string_view::npos) {
      // A bracket that never closes is a word like any other.
      reader.Words(page.substr(open));
      break;
    }
    std::string_view inside = page.substr(open + 1, close - open - 1);
    at = close + 1;
    // Declarations such as the doctype and processing instructions have nothing to show.
    if (inside.empty() || inside[0] == '!' || inside[0] == '?') continue;
    Tag tag;
    tag.IsClosing = inside[0] == '/';
    if (tag.IsClosing) inside.remove_prefix(1);
    std::size_t nameEnd = 0;
    // A slash ends the name too, so "br/" is read as "br".
    while (nameEnd < inside.size() && inside[nameEnd] != ' ' && inside[nameEnd] != '\n' && inside[nameEnd] != '\t' &&
           inside[nameEnd] != '/') {
      ++nameEnd;
    }
    tag.Name = ToLower(inside.substr(0, nameEnd));
    tag.Attributes = inside.substr(nameEnd);
    tag.IsClosing ? reader.Close(tag) : reader.Open(tag);
  }
  return reader.End();
}

}  // namespace Engine
