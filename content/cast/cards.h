#pragma once

#include <vector>

#include "content/generator/catalog.h"

namespace Content {

/// One card as cards.json describes it, with every choice made.
struct CardDesign {
  static std::vector<CardDesign> ReadAll(const Catalog& catalog);

  int Id = 0;
  int Character = 0;
  /// The card whose costume it shows, which may be itself.
  int ClothCardId = 0;
  std::string Outfit;
  /// Its `CardMaster` row.
  Json Row;
  /// The values of the picture templates, for the normal and the upgraded illustration.
  std::vector<Json> Illustrations;
};

}  // namespace Content
