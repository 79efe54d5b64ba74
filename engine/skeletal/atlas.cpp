/*
 * Turns an atlas text into pages and regions, and works out where each region lies in texture
 * coordinates. Parse walks the lines with a current page and a current region as its state; a
 * blank line, an indent or a colon decides what a line means. Entries fill the region through
 * ReadRegionEntry, and UpdateUv runs when the region ends. Coordinates count from the top until
 * FlipV is called.
 */
#include "engine/skeletal/atlas.h"

#include <charconv>

#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/render/material.h"

namespace Engine::Skeletal {
namespace {

// The result is a view into the same text. Dropping '\r' lets a line that ends in "\r\n" read like
// any other, and a blank one count as empty.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

/// Up to four whole numbers separated by commas.
std::vector<int> Numbers(std::string_view text, std::string_view key) {
  std::vector<int> numbers;
  while (true) {
    text = Trim(text);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars skips no blanks, hence the trims. An empty text, a trailing comma and a number
    // too large for int fail here, while 1.5 reads as 1 and fails at the dot below.
    if (error != std::errc()) throw FormatError(Format("atlas: '{0}' wants numbers", key));
    numbers.push_back(number);
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    text = Trim(text);
    if (text.empty()) return numbers;
    if (text.front() != ',') throw FormatError(Format("atlas: '{0}' wants numbers", key));
    text.remove_prefix(1);
  }
}

template <size_t N>
std::array<int, N> Exactly(std::string_view text, std::string_view key) {
  const std::vector<int> numbers = Numbers(text, key);
  // Checked before the copy, which could otherwise run past the array.
  if (numbers.size() != N) throw FormatError(Format("atlas: '{0}' wants {1} numbers", key, N));
  std::array<int, N> result{};
  std::copy(numbers.begin(), numbers.end(), result.begin());
  return result;
}

void ReadRegionEntry(AtlasRegion& region, std::string_view key, std::string_view value) {
  if (key == "xy") {
    const auto [x, y] = Exactly<2>(value, key);
    region.X = x, region.Y = y;
  } else if (key == "size") {
    const auto [width, height] = Exactly<2>(value, key);
    region.Width = width, region.Height = height;
  } else if (key == "bounds") {
    const auto [x, y, width, height] = Exactly<4>(value, key);
    region.X = x, region.Y = y, region.Width = width, region.Height = height;
  } else if (key == "orig") {
    const auto [width, height] = Exactly<2>(value, key);
    region.OriginalWidth = width, region.OriginalHeight = height;
  } else if (key == "offset") {
    const auto [x, y] = Exactly<2>(value, key);
    region.OffsetX = static_cast<float>(x), region.OffsetY = static_cast<float>(y);
  } else if (key == "rotate") {
    if (value == "true") {
      region.Degrees = 90;
    } else if (value == "false") {
      region.Degrees = 0;
    } else {
      region.Degrees = Exactly<1>(value, key)[0];
    }
    // This flag makes UpdateUv swap the sides; a half turn of 180 is kept in Degrees alone.
    region.Rotate = region.Degrees == 90;
  } else if (key == "index") {
    region.Index = Exactly<1>(value, key)[0];
  } else if (key == "split") {
    region.Splits = Exactly<4>(value, key);
  } else if (key == "pad") {
    region.Pads = Exactly<4>(value, key);
  }
}

}  // namespace

Ref<Texture> AtlasPage::Texture() const { return Material ? Material->MainTexture : nullptr; }

std::string_view BareFileName(std::string_view path) {
  // Folders go first, so a dot in a folder's name does not count: a.b/figure.v2.png gives
  // figure.v2.
  if (const size_t slash = path.find_last_of("/\\"); slash != std::string_view::npos) path.remove_prefix(slash + 1);
  if (const size_t dot = path.rfind('.'); dot != std::string_view::npos) path = path.substr(0, dot);
  return path;
}

void UpdateUv(AtlasRegion& region) {
  const auto width = static_cast<float>(region.Page->Width);
  const auto height = static_cast<float>(region.Page->Height);
  // Width and Height are those before the turn, so they swap on the page. A turned 64 by 32 region
  // covers 32 across and 64 down; at 0,0 on a 256 by 128 page it ends at 0.125, 0.5.
  const auto across = static_cast<float>(region.Rotate ? region.Height : region.Width);
  const auto down = static_cast<float>(region.Rotate ? region.Width : region.Height);
  region.U = static_cast<float>(region.X) / width;
  region.V = static_cast<float>(region.Y) / height;
  region.U2 = (static_cast<float>(region.X) + across) / width;
  region.V2 = (static_cast<float>(region.Y) + down) / height;
}

Ref<Atlas> Atlas::Parse(std::string_view text, const MaterialFinder& findMaterial) {
  std::vector<Ref<AtlasPage>> pages;
  std::vector<Ref<AtlasRegion>> regions;
  Ref<AtlasPage> page;
  Ref<AtlasRegion> region;
  // Runs where a region ends and not earlier, because xy, size and rotate may come in any order
  // and the coordinates need them all. Parse counts on the move to leave region empty.
  const auto finishRegion = [&] {
    if (!region) return;
    if (region->OriginalWidth == 0 && region->OriginalHeight == 0) {
      region->OriginalWidth = region->Width;
      region->OriginalHeight = region->Height;
    }
    UpdateUv(*region);
    regions.push_back(std::move(region));
  };

  // The bound includes the text's size, so a last line without a line break and an empty text take
  // the same path.
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view raw = text.substr(start, end - start);
    start = end + 1;
    const std::string_view line = Trim(raw);
    if (line.empty()) {
      finishRegion();
      page = nullptr;
      continue;
    }
    // Read from the raw line, as the trimmed one has lost its indent.
    const bool indented = raw.front() == ' ' || raw.front() == '\t';
    const size_t colon = line.find(':');
    const std::string_view key = colon == std::string_view::npos ? line : Trim(line.substr(0, colon));
    const std::string_view value = colon == std::string_view::npos ? std::string_view{} : Trim(line.substr(colon + 1));

    if (!page) {
      finishRegion();
      page = New<AtlasPage>();
      page->Name = std::string(line);
      page->Material = findMaterial ? findMaterial(BareFileName(line)) : nullptr;
      pages.push_back(page);
    } else if (indented) {
      if (!region) throw FormatError(Format("atlas: '{0}' belongs to no region", key));
      ReadRegionEntry(*region, key, value);
    } else if (colon != std::string_view::npos) {
      // Without an indent, a colon makes a page setting, so a region's name cannot hold one.
      if (region) throw FormatError(Format("atlas: page setting '{0}' after a region", key));
      if (key == "size") {
        const auto [width, height] = Exactly<2>(value, key);
        page->Width = width, page->Height = height;
      }
    } else {
      finishRegion();
      // UpdateUv divides by both sizes, so they must be known before the first region.
      if (page->Width <= 0 || page->Height <= 0) throw FormatError(Format("atlas: page '{0}' has no size", page->Name));
      region = New<AtlasRegion>();
      region->Page = page;
      region->Name = std::string(line);
    }
  }
  // The text may end without a blank line, with a region still open.
  finishRegion();
  return New<Atlas>(std::move(pages), std::move(regions));
}

Ref<AtlasRegion> Atlas::FindRegion(std::string_view name) const {
  for (const auto& region : _regions) {
    if (region->Name == name) return region;
  }
  return nullptr;
}

void Atlas::FlipV() {
  // V 0 and V2 0.5 become 1 and 0.5, so V is then the upper edge, as Attachment::Uvs expects. A
  // second call undoes the first.
  for (const auto& region : _regions) {
    region->V = 1 - region->V;
    region->V2 = 1 - region->V2;
  }
}

}  // namespace Engine::Skeletal
