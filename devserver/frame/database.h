#pragma once

#include <cstdint>
#include <optional>
#include <variant>

#include "devserver/prelude.h"
#include "engine/core/strings.h"

struct sqlite3;

namespace DevServer {

/// A thin wrapper of one SQLite file. Values reach a statement only as bound parameters.
class Database {
 public:
  using Value = std::variant<std::int64_t, std::string, Bytes>;

  struct Row {
    std::int64_t Integer(int column) const { return std::get<std::int64_t>(Columns[column]); }
    const Bytes& Blob(int column) const { return std::get<Bytes>(Columns[column]); }
    Array<Value> Columns;
  };

  /// Creates the file and its tables when they are missing.
  explicit Database(const std::string& path);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  Array<Row> Run(const char* sql, const Array<Value>& parameters = {});
  std::optional<Row> FindRow(const char* sql, const Array<Value>& parameters = {});

 private:
  void Check(bool succeeded) const;

  sqlite3* _connection = nullptr;
};

}  // namespace DevServer
