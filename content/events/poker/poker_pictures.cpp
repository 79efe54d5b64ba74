// The poker event's hand list: every hand with an example of its cards and what it multiplies the bet by, four hands
// to a page, and a last page of the hands that characters make together.

#include <fmt/format.h>

#include <string>
#include <vector>

#include "content/generator/catalog.h"

namespace Content {
namespace {

// The pixel size of each page. Everything else is placed in absolute coordinates against it, so a
// change here also means moving the columns and row steps below.
constexpr int Width = 1152;
constexpr int Height = 648;

// Category has to equal the "Hand" text of a multiplier row exactly, since Multiplier compares the
// two as strings.
struct Hand {
  const char* Name;
  const char* Category;                            ///< Its row of the multipliers.
  std::vector<std::pair<const char*, int>> Cards;  ///< Rank and suit (club, diamond, heart, spade).
};

// The order matters: PokerHandList cuts this list into pages by index, so adding or moving a hand
// also means adjusting its ranges. The list is built on the first call and lives until the program
// ends, so the returned reference stays valid.
const std::vector<Hand>& Hands() {
  static const std::vector<Hand> hands = {
      {"ロイヤルストレートフラッシュ", "RoyalStraightFlush", {{"A", 3}, {"K", 3}, {"Q", 3}, {"J", 3}, {"10", 3}}},
      {"ストレートフラッシュ", "StraightFlush", {{"9", 2}, {"8", 2}, {"7", 2}, {"6", 2}, {"5", 2}}},
      {"フォーカード", "FourOfAKind", {{"7", 0}, {"7", 1}, {"7", 2}, {"7", 3}, {"2", 1}}},
      {"フルハウス", "FullHouse", {{"Q", 1}, {"Q", 3}, {"Q", 2}, {"4", 0}, {"4", 3}}},
      {"フラッシュ", "Flush", {{"K", 1}, {"9", 1}, {"7", 1}, {"4", 1}, {"2", 1}}},
      {"ストレート", "Straight", {{"8", 0}, {"7", 2}, {"6", 3}, {"5", 1}, {"4", 0}}},
      {"スリーカード", "ThreeOfAKind", {{"J", 3}, {"J", 2}, {"J", 0}, {"9", 1}, {"3", 3}}},
      {"ツーペア", "TwoPair", {{"10", 2}, {"10", 0}, {"5", 3}, {"5", 1}, {"K", 0}}},
      {"ワンペア", "OnePair", {{"A", 1}, {"A", 0}, {"9", 3}, {"6", 2}, {"3", 1}}},
      {"ハイカード", "HighCard", {{"K", 2}, {"J", 0}, {"8", 1}, {"5", 3}, {"2", 2}}},
  };
  return hands;
}

/// A suit's symbol drawn about (x, y), `size` high.
std::string Suit(int suit, double x, double y, double size) {
  const char* colour = suit == 1 || suit == 2 ? "#E0245E" : "#1B1F3B";
  // The shapes below are drawn around (0, 0) in a box about 100 units high, so a size of 34 gives
  // a scale of 0.34. Scaling applies before the translation, which leaves the symbol centred on
  // (x, y).
  const double s = size / 100;
  std::string shape;
  switch (suit) {
    case 0:  // club: three leaves and a stem
      shape = R"svg(<circle cx="0" cy="-22" r="22"/><circle cx="-24" cy="8" r="22"/><circle cx="24" cy="8" r="22"/>)svg"
              R"svg(<path d="M-6 0 L6 0 L14 46 L-14 46 Z"/>)svg";
      break;
    case 1: shape = R"svg(<path d="M0 -50 L36 0 L0 50 L-36 0 Z"/>)svg"; break;
    case 2: shape = R"svg(<path d="M0 44 L-42 0 A22 22 0 0 1 0 -26 A22 22 0 0 1 42 0 Z"/>)svg"; break;
    // Suit 3 lands here, as would any number outside 0 to 2.
    default:  // spade: an upturned heart and a stem
      shape = R"svg(<path d="M0 -46 L42 8 A22 22 0 0 1 0 28 A22 22 0 0 1 -42 8 Z"/>)svg"
              R"svg(<path d="M-5 10 L5 10 L14 48 L-14 48 Z"/>)svg";
      break;
  }
  return fmt::format(R"svg(<g transform="translate({:.1f} {:.1f}) scale({:.3f})" fill="{}">{}</g>)svg", x, y, s, colour,
                     shape);
}

// Here (x, y) is the card's top left corner, while Suit takes a centre. The card is 64 wide, so x
// + 32 centres both rank and symbol; the symbol, 34 high around y + 62, starts near y + 45, below
// the rank's baseline at y + 34.
std::string MiniCard(const char* rank, int suit, double x, double y) {
  const char* colour = suit == 1 || suit == 2 ? "#E0245E" : "#1B1F3B";
  return fmt::format(R"svg(<rect x="{0}" y="{1}" width="64" height="90" rx="8" fill="#FFFDF6" stroke="#C9BFA8" )svg"
                     R"svg(stroke-width="2"/><text x="{2}" y="{3}" font-size="26" font-weight="800" fill="{4}" )svg"
                     R"svg(text-anchor="middle">{5}</text>{6})svg",
                     x, y, x + 32, y + 34, colour, rank, Suit(suit, x + 32, y + 62, 34));
}

// The body is finished SVG markup and goes in unescaped, drawn last so that it lies over the
// panel. The panel keeps 24 pixels free on every side, the line under the heading 72 at left and
// right.
std::string Page(const std::string& heading, const std::string& body) {
  return fmt::format(
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">)svg"
      R"svg(<rect width="{0}" height="{1}" fill="#12183E"/>)svg"
      R"svg(<rect x="24" y="24" width="{2}" height="{3}" rx="28" fill="#1D1F4D" stroke="#FFC940" )svg"
      R"svg(stroke-width="3"/><text x="72" y="100" font-size="44" font-weight="800" )svg"
      R"svg(fill="#FFC940">{4}</text><rect x="72" y="122" width="{5}" height="4" rx="2" fill="#FF4FB0"/>)svg"
      "{6}</svg>",
      Width, Height, Width - 48, Height - 48, heading, Width - 144, body);
}

// The first row whose "Hand" is this text decides; rows where it is not a string are passed over.
std::string Multiplier(const Catalog& catalog, const char* category) {
  for (const Json& row : catalog.Rows("PokerCoinMultiplierMaster")) {
    if (!row["Hand"].is_string() || row["Hand"].get<std::string>() != category) continue;
    const double value = row["Multiplier"].get<double>();
    // A whole multiplier is printed as an integer and others keep their fraction: 2.0 gives 2, 1.5
    // gives 1.5.
    return value == static_cast<int>(value) ? fmt::format("{}", static_cast<int>(value)) : fmt::format("{}", value);
  }
  // A hand without a row is shown as ×1.
  return "1";
}

}  // namespace

CONTENT_MAKER(PokerHandList, Stage::Assets) {
  const auto& hands = Hands();
  // Half-open index ranges into Hands(): 0 to 3, 4 to 6 and 7 to 9. They must stay within the
  // list, as hands[i] is not bounds-checked.
  const std::vector<std::pair<std::size_t, std::size_t>> pages = {{0, 4}, {4, 7}, {7, 10}};
  int number = 0;
  for (const auto& [from, to] : pages) {
    std::string body;
    double y = 160;
    // Rows start at 160, 272, 384 and 496. In a fourth row the cards end at 496 + 4 + 90 = 590,
    // still inside the panel, whose lower edge is at 624; a fifth would not fit.
    for (std::size_t i = from; i < to; ++i, y += 112) {
      const Hand& hand = hands[i];
      body += fmt::format(R"svg(<text x="72" y="{}" font-size="32" font-weight="700" fill="#FFFFFF">{}</text>)svg",
                          y + 56, hand.Name);
      // Five cards start at 560, 636, 712, 788 and 864, and the last ends at 928, leaving the
      // space up to 1060 for the right-aligned multiplier.
      for (std::size_t c = 0; c < hand.Cards.size(); ++c)
        body += MiniCard(hand.Cards[c].first, hand.Cards[c].second, 560 + c * 76.0, y + 4);
      body += fmt::format(R"svg(<text x="1060" y="{}" font-size="40" font-weight="800" fill="#27E0F5" )svg"
                          R"svg(text-anchor="end">×{}</text>)svg",
                          y + 60, Multiplier(catalog, hand.Category));
    }
    catalog.AddPicture(fmt::format("ondemand/event/poker_role_List_{:02}.jpg", number++),
                       Page(fmt::format("役一覧 {}/{}", number, pages.size() + 1), body));
  }
  // The character hands: the coins that each adds to the bet when its characters' cards come together.
  std::string body;
  double y = 176;
  for (const Json& row : catalog.Rows("PokerCharacterHandMaster")) {
    // Baselines run 176, 248, 320, 392, 464, 536; the next, 608, is past 568. So the page takes
    // the first six rows in table order and leaves out the rest.
    if (y > Height - 80) break;
    body += fmt::format(R"svg(<text x="72" y="{}" font-size="30" font-weight="700" fill="#FFFFFF">{}</text>)svg"
                        R"svg(<text x="1060" y="{}" font-size="30" font-weight="800" fill="#FFC940" )svg"
                        R"svg(text-anchor="end">BET +{}</text>)svg",
                        y, row["Name"].get<std::string>(), y, row["CoinAmount"].get<int>());
    y += 72;
  }
  // After three hand pages number is 3, so this file ends in 03 and its heading reads 4/4.
  catalog.AddPicture(fmt::format("ondemand/event/poker_role_List_{:02}.jpg", number),
                     Page(fmt::format("キャラクター役 {}/{}", number + 1, pages.size() + 1), body));
}

}  // namespace Content
