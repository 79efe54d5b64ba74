#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A web page cut into what a text can show: headings, paragraphs and list items, each a tagged text whose links are
/// `<link=ADDRESS>`. Only the page's words and links are kept; styles, scripts, pictures and forms are left out.
/// Unknown tags are skipped and a tag left open ends with its block, so a damaged page still shows its words.
struct PageMarkup {
  enum class BlockKind { Heading, Paragraph, Item };

  struct Block {
    BlockKind Kind = BlockKind::Paragraph;
    /// A tagged text: every word of the page escaped, links and bold words tagged.
    std::string Text;
    /// The address of each link, in order; the same as the text's `<link>` values.
    std::vector<std::string> Links;
    /// The whole block is one link, as a page's buttons are.
    bool IsOnlyALink = false;
  };

  /// `linkColor` tints links, as "#RRGGBB".
  static PageMarkup Parse(std::string_view page, std::string_view linkColor);

  /// The `<title>`, or empty.
  std::string Title;
  std::vector<Block> Blocks;
};

}  // namespace Engine
