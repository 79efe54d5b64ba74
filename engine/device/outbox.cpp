/*
 * Appends each record to a log file that is opened anew for every call, and reads by going through
 * the whole file and keeping the lines of one kind.
 */
#include "engine/device/outbox.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/device/folders.h"

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

std::string OutboxPath(const std::string& root) { return root + "/outbox.jsonl"; }

}  // namespace

void Outbox::Record(std::string_view kind, const Fields& fields) {
  Json line = {{"kind", kind}};
  // A field named "kind" would replace the one set above.
  for (const auto& [name, value] : fields) line[name] = value;
  std::error_code ignored;
  std::filesystem::create_directories(Folders::Root(), ignored);
  // Line breaks in values are escaped, so a record stays on one line, and invalid UTF-8 is
  // replaced rather than throwing.
  std::ofstream(OutboxPath(Folders::Root()), std::ios::app) << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

Array<Outbox::Fields> Outbox::Read(std::string_view kind) { return Read(kind, Folders::Root()); }

Array<Outbox::Fields> Outbox::Read(std::string_view kind, const std::string& root) {
  Array<Fields> records;
  std::ifstream file(OutboxPath(root));
  for (std::string text; std::getline(file, text);) {
    // A line that is not JSON gives a discarded value instead of an exception, and is skipped
    // below.
    Json line = Json::parse(text, nullptr, false);
    if (!line.is_object() || line.value("kind", "") != kind) continue;
    // Leaves just the fields that `Record` was given.
    line.erase("kind");
    Fields& fields = records.Add({});
    for (const auto& field : line.items()) fields.Set(field.key(), field.value().get<std::string>());
  }
  return records;
}

}  // namespace Engine
