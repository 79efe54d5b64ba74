#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/generator/recipe.h"

namespace Content {

using Json = nlohmann::json;

/// Where an asset goes: to the server, to be downloaded, or into the client, to be there before any download.
enum class Delivery { Download, BuiltIn };

/// An element of our own that pictures may use, such as `<Figure character="11"/>`. `Expand` turns its attributes
/// into SVG on a worker thread; `Sources` covers whatever else the result depends on.
struct SvgElement {
  Inputs Sources;
  std::function<std::string(const std::map<std::string, std::string>& attributes)> Expand;
};

/// Everything that the sample content consists of: master rows, and a recipe for each asset. Makers fill it.
class Catalog {
 public:
  using Assets = std::map<std::string, Recipe>;

  /// The assets of one bundle by name, and the bundles that must be open before it.
  struct Bundle {
    Catalog::Assets Assets;
    std::vector<std::string> Dependencies;
  };

  explicit Catalog(std::filesystem::path sourceRoot) : _sourceRoot(std::move(sourceRoot)) {}

  /// The paths, relative to content/ and sorted, of the sources in a folder ("" for all) with a given ending.
  std::vector<std::string> Sources(const std::string& folder, std::string_view ending) const;
  std::string ReadSource(const std::string& path) const;
  /// Reads JSON, which may hold comments.
  Json ReadJson(const std::string& path) const;

  /// Adds a row, given by member name, to a master table.
  void AddRow(const std::string& table, Json row);
  /// The rows of a table so far; all of them from `Stage::Assets` on.
  const std::vector<Json>& Rows(const std::string& table) const;
  /// The sets of values that an entry of an *.assets.json or *.sounds.json is filled in with: those of its "each", or
  /// the rows of its "table", kept by its "where" and laid over its "values".
  std::vector<Json> ValuesOf(const Json& entry) const;

  void Add(const std::string& path, Recipe recipe, Delivery delivery = Delivery::Download);
  void Add(const std::string& path, const Inputs& inputs, std::function<Bytes()> make,
           Delivery delivery = Delivery::Download);
  /// Adds the picture that an SVG document draws, as PNG or JPEG by the path's extension.
  void AddPicture(const std::string& path, std::string svg, Delivery delivery = Delivery::Download);
  /// Adds an asset, named with its extension, to a downloadable bundle.
  void AddToBundle(const std::string& bundle, const std::string& asset, Recipe recipe);
  void AddDependency(const std::string& bundle, const std::string& dependency);

  /// The recipe for drawing an SVG document, as PNG or JPEG by the extension of `name`.
  Recipe Picture(const std::string& name, std::string svg) const;
  /// Call this in `Stage::Rows`, before any picture is added.
  void DefineSvgElement(const std::string& name, SvgElement element);

  /// Fails the run, naming `wantedBy`, unless something makes this path or bundled asset.
  void Require(const std::string& path, std::string wantedBy);
  /// One message for each requirement that nothing meets.
  std::vector<std::string> MissingAssets() const;

  const std::map<std::string, std::vector<Json>>& Tables() const { return _tables; }
  const Assets& AssetsOf(Delivery delivery) const { return delivery == Delivery::Download ? _downloads : _builtIns; }
  const std::map<std::string, Bundle>& Bundles() const { return _bundles; }

 private:
  std::filesystem::path _sourceRoot;
  std::map<std::string, std::vector<Json>> _tables;
  Assets _downloads;
  Assets _builtIns;
  std::map<std::string, Bundle> _bundles;
  std::map<std::string, std::shared_ptr<const SvgElement>> _svgElements;
  std::map<std::string, std::string> _requirements;
};

/// When a maker runs. Within a stage the order is by name, and must not matter.
enum class Stage {
  Rows,         ///< Adds rows. The rows of the JSON files are already there.
  DerivedRows,  ///< Adds rows that follow from other makers' rows.
  Assets,       ///< Adds assets.
};

/// A function that adds content. Declare one with `CONTENT_MAKER`.
struct Maker {
  Maker(const char* name, Stage stage, void (*run)(Catalog&));

  /// Every maker of the program, in running order.
  static std::vector<const Maker*> All();

  const char* Name;
  Stage RunsIn;
  void (*Run)(Catalog&);
};

/// Begins a maker: `CONTENT_MAKER(Jackets, Stage::Assets) { catalog.AddPicture(...); }`. It runs on every generation,
/// so slow work belongs inside its recipes.
#define CONTENT_MAKER(name, stage)                                      \
  static void Make##name(::Content::Catalog& catalog);                  \
  static const ::Content::Maker name##Maker(#name, stage, &Make##name); \
  static void Make##name(::Content::Catalog& catalog)

}  // namespace Content
