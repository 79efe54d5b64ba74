/*
 * Brings an output folder in line with a catalog in two phases. Publish first has MakeAll fill the
 * cache with what it lacks, on several threads and without a lock on the output. Then, under a
 * file lock, Link points the folders at the cached files and WriteManifest records the downloads.
 * The making must come first, because the manifest reads each file's size from the cache.
 */
#include "content/generator/publisher.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <random>
#include <thread>

#include "content/generator/asset_cache.h"
#include "content/generator/catalog.h"
#include "content/generator/files.h"

namespace Content {
namespace {

namespace fs = std::filesystem;

using Asset = Catalog::Assets::value_type;

void MakeAll(std::vector<const Asset*> assets, const AssetCache& cache, unsigned workerCount) {
  // Two runs that start together then share the work, where they would otherwise queue behind the same asset.
  std::shuffle(assets.begin(), assets.end(), std::mt19937(std::random_device()()));
  // The workers share this counter: each takes the next index, so no asset is handed out twice.
  std::atomic<std::size_t> next = 0;
  std::mutex mutex;
  std::string failure;
  const auto work = [&] {
    for (std::size_t index = next++; index < assets.size(); index = next++) {
      try {
        cache.Ensure(assets[index]->second);
      } catch (const std::exception& error) {
        const std::scoped_lock lock(mutex);
        failure = fmt::format("{}: {}", assets[index]->first, error.what());
        // Moving the counter to the end stops the others from taking more work. Assets already
        // begun still run to their end, and if several fail, the last one to get the lock is
        // reported.
        next = assets.size();
      }
    }
  };
  {
    // The calling thread works too, so the count starts at 1: 8 workers and 3 assets give two
    // extra threads. Leaving this block joins them, which is why `failure` can be read below
    // without the mutex.
    std::vector<std::jthread> workers;
    for (unsigned count = 1; count < std::min<std::size_t>(workerCount, assets.size()); ++count)
      workers.emplace_back(work);
    work();
  }
  if (!failure.empty()) throw ContentError(failure);
}

void Link(const Catalog::Assets& assets, const AssetCache& cache, const fs::path& folder) {
  fs::create_directories(folder);
  for (const fs::path& file : FilesUnder(folder)) {
    // Cutting off the folder and its slash leaves the catalog's path: "out/download/a/b.png" is
    // looked up as "a/b.png". What the catalog no longer lists goes.
    if (!assets.contains(file.native().substr(folder.native().size() + 1))) fs::remove(file);
  }
  for (const auto& [path, recipe] : assets) {
    const fs::path link = folder / path;
    const fs::path target = cache.FileOf(recipe);
    std::error_code absent;
    // On a missing link this gives an empty path instead of throwing, so the link is then made.
    if (fs::read_symlink(link, absent) == target) continue;
    // The link is made under another name and renamed into place, so a reader finds the old target
    // or the new one, but no gap between them.
    const fs::path partial = link.string() + ".new";
    fs::create_directories(link.parent_path());
    fs::create_symlink(target, partial);
    fs::rename(partial, link);
  }
}

/// Revisions follow the clock, so that they keep rising for a client even when the output folder is deleted.
int RevisionAfter(int previous) {
  using namespace std::chrono;
  const auto age = duration_cast<seconds>(system_clock::now() - sys_days(2025y / January / 1));
  // The `previous + 1` matters when two changes fall within one second or the clock has gone back.
  return std::max(previous + 1, static_cast<int>(age.count()));
}

int WriteManifest(const Catalog::Assets& assets, const AssetCache& cache, const fs::path& file) {
  Json old = fs::exists(file) ? Json::parse(ReadText(file), nullptr, /*allow_exceptions=*/false) : Json();
  // A missing manifest is null and an unreadable one is discarded by the parser; neither contains
  // "files", so both start afresh. The null differs from even an empty object, so a first run
  // writes a manifest in any case.
  if (!old.contains("files")) old = {{"revision", 0}, {"files", nullptr}};
  const Json& oldFiles = old["files"];
  const int revision = RevisionAfter(old["revision"]);

  Json files = Json::object();
  for (const auto& [path, recipe] : assets) {
    // A file whose hash is the same keeps the revision at which it last changed; new and changed
    // files get the new one.
    const bool isUnchanged = oldFiles.contains(path) && oldFiles[path]["hash"] == recipe.Key;
    files[path] = {{"revision", isUnchanged ? oldFiles[path]["revision"].get<int>() : revision},
                   {"size", fs::file_size(cache.FileOf(recipe))},
                   {"hash", recipe.Key}};
  }
  // With no file added, removed or changed, the manifest and its revision stay as they were.
  if (files == oldFiles) return old["revision"];
  WriteFile(file, ToBytes(Json{{"revision", revision}, {"files", std::move(files)}}.dump()));
  return revision;
}

}  // namespace

PublishResult Publish(const Catalog& catalog, const AssetCache& cache, const fs::path& output, unsigned workerCount) {
  PublishResult result;
  std::vector<const Asset*> missing;
  for (const Delivery delivery : {Delivery::Download, Delivery::BuiltIn}) {
    for (const Asset& asset : catalog.AssetsOf(delivery)) {
      ++result.AssetCount;
      if (!cache.Has(asset.second)) missing.push_back(&asset);
    }
  }
  result.MadeCount = static_cast<int>(missing.size());
  MakeAll(std::move(missing), cache, workerCount);

  const FileLock lock(output / "lock");
  Link(catalog.AssetsOf(Delivery::Download), cache, output / "download");
  Link(catalog.AssetsOf(Delivery::BuiltIn), cache, output / "builtin");
  result.Revision = WriteManifest(catalog.AssetsOf(Delivery::Download), cache, output / "manifest.json");
  return result;
}

}  // namespace Content
