#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/generator/catalog.h"

namespace Content {
namespace {

constexpr int DiskSize = 700;
const char* const SegmentColours[] = {"#FF4F9A", "#7C4DFF", "#21C7E8", "#FFB52E", "#3DDC97", "#FF7A45"};

/// One segment of a wheel: what it says and how much of the wheel it takes.
struct Segment {
  std::pair<std::string, std::string> Label;  ///< Its name, and its amount below.
  double Weight = 0;
};

/// The characters of UTF-8 text, as a line of it is long.
std::size_t Characters(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

/// A point at `degrees` turned from the top towards the left (positive angles, as the wheel counts them).
std::string PointAt(double degrees, double radius) {
  const double rad = degrees * std::numbers::pi / 180;
  const double centre = DiskSize / 2.0;
  return fmt::format("{:.2f} {:.2f}", centre - radius * std::sin(rad), centre - radius * std::cos(rad));
}

std::string Escape(std::string text) {
  std::string out;
  for (const char c : text) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else out += c;
  }
  return out;
}

/// The disk: segments in order, each as wide as its weight, the first centred at angle 0 under the pointer.
std::string DiskSvg(const std::vector<Segment>& segments) {
  double total = 0;
  for (const auto& segment : segments) total += segment.Weight;
  const double radius = DiskSize / 2.0 - 4;
  std::string body;
  double start = total > 0 ? -segments.front().Weight / total * 180 : 0;
  for (std::size_t index = 0; index < segments.size(); ++index) {
    const double sweep = total > 0 ? segments[index].Weight / total * 360 : 0;
    const char* colour = SegmentColours[index % std::size(SegmentColours)];
    if (sweep >= 359.99) {
      body += fmt::format(R"svg(<circle cx="{0}" cy="{0}" r="{1}" fill="{2}"/>)svg", DiskSize / 2, radius, colour);
    } else if (sweep > 0) {
      body += fmt::format(R"svg(<path d="M {0} {0} L {1} A {2} {2} 0 {3} 0 {4} Z" fill="{5}" stroke="#1B1340" )svg"
                          R"svg(stroke-width="4"/>)svg",
                          DiskSize / 2, PointAt(start, radius), radius, sweep > 180 ? 1 : 0,
                          PointAt(start + sweep, radius), colour);
    }
    // The label runs across the middle of its segment, upright on either half, sized to the segment's arc; one
    // too thin for any is left to the prize table.
    const double middle = start + sweep / 2;
    const double arc = 2 * std::numbers::pi * radius * 0.6 * sweep / 360;
    const auto& [name, amount] = segments[index].Label;
    const double longest = static_cast<double>(std::max(Characters(name), Characters(amount)));
    const int fontSize = static_cast<int>(std::min(34.0, arc / std::max(1.0, longest) * 0.9));
    if (fontSize >= 16) {
      const double normalised = std::fmod(std::fmod(middle, 360) + 360, 360);
      const bool isLower = normalised > 90 && normalised < 270;
      const double centre = DiskSize / 2.0;
      const double nameY = isLower ? centre + radius * 0.6 : centre - radius * 0.6;
      body += fmt::format(
          R"svg(<g transform="rotate({0:.2f} {1} {1})" font-weight="800" fill="#FFF" stroke="#1B1340" )svg"
          R"svg(stroke-width="6" paint-order="stroke" text-anchor="middle" font-size="{2}">)svg"
          R"svg(<text x="{1}" y="{3:.1f}">{4}</text><text x="{1}" y="{5:.1f}" fill="#FFE08A">{6}</text></g>)svg",
          isLower ? 180 - middle : -middle, centre, fontSize, nameY - fontSize * 0.1, Escape(name),
          nameY + fontSize * 1.1, Escape(amount));
    }
    start += sweep;
  }
  return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">{1}</svg>)svg", DiskSize,
                     body);
}

/// The table beside the wheel: each prize with its share, the rarest first.
std::string RewardSvg(const std::string& title, const std::vector<Segment>& segments) {
  double total = 0;
  for (const auto& segment : segments) total += segment.Weight;
  // The rarest first; equal ones keep their order.
  std::vector<std::size_t> order(segments.size());
  for (std::size_t index = 0; index < order.size(); ++index) order[index] = index;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return segments[a].Weight != segments[b].Weight ? segments[a].Weight < segments[b].Weight : a < b;
  });
  const int rowHeight = 64;
  const int height = 110 + rowHeight * static_cast<int>(segments.size());
  std::string rows;
  for (std::size_t index = 0; index < segments.size(); ++index) {
    const int y = 100 + rowHeight * static_cast<int>(index);
    const Segment& segment = segments[order[index]];
    const double share = total > 0 ? segment.Weight / total * 100 : 0;
    rows += fmt::format(
        R"svg(<rect x="16" y="{0}" width="608" height="{1}" rx="14" fill="{2}"/>)svg"
        R"svg(<text x="40" y="{3}" font-size="28" font-weight="900" fill="#FFE08A">{4}等</text>)svg"
        R"svg(<text x="130" y="{3}" font-size="28" font-weight="700" fill="#FFF">{5}</text>)svg"
        R"svg(<text x="600" y="{3}" font-size="26" text-anchor="end" fill="#C9C2F0">{6:.2f}%</text>)svg",
        y, rowHeight - 8, index % 2 == 0 ? "#2C2466" : "#231C52", y + 38, index + 1, Escape(segment.Label.first + segment.Label.second), share);
  }
  return fmt::format(
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="640" height="{0}"><rect width="640" height="{0}" rx="24" )svg"
      R"svg(fill="#17123A" stroke="#FFD45C" stroke-width="3"/><text x="320" y="62" font-size="36" font-weight="900" )svg"
      R"svg(text-anchor="middle" fill="#FFD45C">{1}</text>{2}</svg>)svg",
      height, Escape(title), rows);
}

const Json* FindRow(const Catalog& catalog, const std::string& table, int id) {
  for (const Json& row : catalog.Rows(table)) {
    if (row.value("Id", 0) == id) return &row;
  }
  return nullptr;
}

std::string StockName(const Catalog& catalog, int id) {
  const Json* stock = FindRow(catalog, "StockMaster", id);
  return stock ? stock->value("Name", std::string("?")) : std::string("?");
}

}  // namespace

// The wheels' pictures: drawn from the same rows, in the same order and by the same weights, as the wheel turns by.
CONTENT_MAKER(RoulettePictures, Stage::Assets) {
  std::map<int, std::vector<Segment>> randomStocks;
  for (const Json& row : catalog.Rows("RandomStockMaster")) {
    randomStocks[row.value("OriginalStockId", 0)].push_back(
        {{StockName(catalog, row.value("StockId", 0)), fmt::format("×{}", row.value("Amount", 0))},
         static_cast<double>(row.value("Rate", 0))});
  }
  for (const auto& [stockId, segments] : randomStocks) {
    catalog.AddPicture(fmt::format("ondemand/gacha/roulette/disk_{}.png", stockId), DiskSvg(segments));
    catalog.AddPicture(fmt::format("ondemand/gacha/roulette/reward_{}.png", stockId),
                       RewardSvg(StockName(catalog, stockId), segments));
  }

  for (const Json& trigger : catalog.Rows("FesGachaBuffTriggerMaster")) {
    std::vector<Segment> segments;
    for (const Json& id : trigger.value("LotteriesPrimaryKey", Json::array())) {
      if (const Json* lottery = FindRow(catalog, "FesGachaBuffLotteryMaster", id.get<int>()))
        segments.push_back({{lottery->value("Name", std::string()), ""}, static_cast<double>(lottery->value("Rate", 0))});
    }
    if (segments.empty()) continue;
    const int id = trigger.at("Id").get<int>();
    // Its prize picture is the gacha's own (gacha.assets.json).
    catalog.AddPicture(fmt::format("ondemand/gacha/fesGachaRoulette/disk_{}.png", id), DiskSvg(segments));
  }

  // A festival prize's icon: its name on a badge.
  for (const Json& lottery : catalog.Rows("FesGachaBuffLotteryMaster")) {
    const bool isPrize = lottery.value("HasPrizeEffect", false);
    catalog.AddPicture(
        fmt::format("ondemand/gacha/fesGachaRoulette/effectIcon_{}.png", lottery.at("Id").get<int>()),
        fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160">)svg"
                    R"svg(<circle cx="80" cy="80" r="76" fill="{0}" stroke="#FFD45C" stroke-width="6"/>)svg"
                    R"svg(<text x="80" y="92" font-size="{1}" font-weight="900" text-anchor="middle" fill="#FFF" )svg"
                    R"svg(stroke="#1B1340" stroke-width="6" paint-order="stroke">{2}</text></svg>)svg",
                    isPrize ? "#E0457B" : "#4A4A6A", Characters(lottery.value("Name", std::string())) > 4 ? 24 : 34,
                    Escape(lottery.value("Name", std::string()))));
  }

  // A lucky roulette's effect that is no stock has a picture of its own; the hit banner says which step uses them.
  for (const Json& prize : catalog.Rows("GachaRouletteMaster")) {
    const std::string type = prize.value("Type", std::string());
    if (type == "StockPresent") continue;
    const std::string label = type == "PickUpUp" ? "PICK UP" : "★4・SP";
    catalog.AddPicture(
        fmt::format("ondemand/gacha/roulette/{}.png", prize.at("Id").get<int>()),
        fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160">)svg"
                    R"svg(<circle cx="80" cy="80" r="76" fill="{0}" stroke="#FFD45C" stroke-width="6"/>)svg"
                    R"svg(<text x="80" y="70" font-size="26" font-weight="900" text-anchor="middle" fill="#FFF">{1}</text>)svg"
                    R"svg(<text x="80" y="118" font-size="46" font-weight="900" text-anchor="middle" fill="#FFE08A" )svg"
                    R"svg(stroke="#1B1340" stroke-width="6" paint-order="stroke">×{2}</text></svg>)svg",
                    type == "PickUpUp" ? "#E0457B" : "#6B46D8", label, prize.value("EffectValue", 0)));
  }
}

}  // namespace Content
