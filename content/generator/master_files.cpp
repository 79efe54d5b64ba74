/*
 * Turns the catalog's rows into one binary file for each master table. A first pass resolves dates
 * and loads the tables, and a second checks references and adds the files, since a row may refer
 * to a table that comes later in the order. Faults are gathered and returned, so one run reports
 * many of them.
 */
#include "content/generator/master_files.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <regex>

#include "content/generator/catalog.h"
#include "engine/serialization/schema.h"
#include "pumice/asset_management/master_table.h"

namespace Content {
namespace {

using namespace std::chrono;
using Pumice::MasterData;
using Pumice::MasterTable;

constexpr hours JapanOffset = 9h;
constexpr char LongAgo[] = "2020-01-01 00:00:00";
constexpr char FarAhead[] = "2099-12-31 23:59:59";

/// Spells out "past", "future" and "today-3 15:00"; any other text is a date already.
std::string ResolveDate(const std::string& text, system_clock::time_point now) {
  if (text == "past") return LongAgo;
  if (text == "future") return FarAhead;
  // The groups are the signed number of days, hours with minutes, and seconds. Days and time may
  // be left out: "today" alone is midnight.
  static const std::regex relative(R"(today([+-]\d+)?(?: (\d\d:\d\d)(:\d\d)?)?)");
  std::smatch match;
  if (!std::regex_match(text, match, relative)) return text;
  // Adding the offset before rounding down gives the day in Japan. At 2024-05-10 20:00 UTC it is
  // already 05-11 there, so "today-3 15:00" becomes "2024-05-08 15:00:00". The time of day is
  // copied as written and never shifted.
  const sys_days day = floor<days>(now + JapanOffset) + days(match[1].matched ? std::stoi(match[1]) : 0);
  return fmt::format("{:%F} {}{}", fmt::gmtime(system_clock::to_time_t(day)), match[2].matched ? match.str(2) : "00:00",
                     match[3].matched ? match.str(3) : ":00");
}

// Works on a copy of the rows, so the catalog keeps the relative texts.
Json WithDates(const MasterTable& table, Json rows, system_clock::time_point now) {
  for (const Engine::RecordMember& member : table.Row().Members) {
    if (!member.Type) continue;
    const bool isOptional = member.Type->Kind == Engine::Schema::Shape::Optional;
    if ((isOptional ? member.Type->Item : member.Type)->Kind != Engine::Schema::Shape::Time) continue;
    for (Json& row : rows) {
      // A value that is there but is no string, such as null, stays as it is. Only a missing
      // StartDate or EndDate is filled in, which leaves the period open on that side; other
      // missing times are left for FromJson to judge.
      if (row.contains(member.Name)) {
        if (row[member.Name].is_string()) row[member.Name] = ResolveDate(row[member.Name], now);
      } else if (member.Name == "StartDate" || member.Name == "EndDate") {
        row[member.Name] = member.Name == "StartDate" ? LongAgo : FarAhead;
      }
    }
  }
  return rows;
}

void CheckReferences(const MasterTable& table, const std::vector<Json>& rows,
                     const std::map<std::string, Engine::Ref<MasterData>>& loaded, std::vector<std::string>& faults) {
  for (const MasterTable::Reference& reference : table.References()) {
    const auto target = loaded.find(reference.Target().Name());
    // A target that did not load has no keys to look in, and checking against it would blame each
    // row that refers to it.
    if (target == loaded.end()) continue;
    for (const Json& row : rows) {
      // An absent or null member names nothing and passes. An array is checked key by key.
      if (!row.contains(reference.Member)) continue;
      // Iterating a single number yields that number.
      for (const int key : row[reference.Member]) {
        if (target->second->Find(&key)) continue;
        faults.push_back(fmt::format("{}.{} names {} {}, which does not exist, in {}", table.Name(), reference.Member,
                                     target->first, key, row.dump()));
      }
    }
  }
}

}  // namespace

std::vector<std::string> AddMasterFiles(Catalog& catalog, system_clock::time_point now) {
  std::vector<std::string> faults;
  const auto tables = MasterTable::All();
  for (const auto& entry : catalog.Tables()) {
    // The loop below walks the known tables, so rows under a misspelt name would otherwise vanish
    // without a word.
    if (tables.Any([&](const MasterTable* table) { return table->Name() == entry.first; })) continue;
    faults.push_back("there is no table " + entry.first);
  }

  std::map<std::string, Engine::Ref<MasterData>> loaded;
  for (const MasterTable* table : tables) {
    try {
      // The right side is evaluated before the entry is created, so a table whose rows are refused
      // leaves no null entry behind for the second pass.
      loaded[table->Name()] = table->FromJson(WithDates(*table, catalog.Rows(table->Name()), now).dump());
    } catch (const Engine::Error& error) {
      faults.emplace_back(error.what());
    }
  }
  for (const auto& [name, rows] : loaded) {
    // A bad reference is only reported; the file is added all the same, so the caller has to look
    // at the returned faults.
    CheckReferences(MasterTable::Named(name), catalog.Rows(name), loaded, faults);
    const Engine::Bytes file = rows->Serialize();
    catalog.Add("Master/" + name + ".msgpack", Recipe::Of({file.begin(), file.end()}));
  }
  return faults;
}

}  // namespace Content
