/*
 * Keeps one SQLite connection open for the life of the object and creates the tables on it at
 * construction. Queries go through `Run`, which prepares the SQL, binds the parameters, steps
 * through the results and returns the rows; `FindRow` is built on it. Failures of SQLite leave
 * through `Check` as an `IoError`.
 */
#include "devserver/frame/database.h"

#include <sqlite3.h>

#include <memory>

namespace DevServer {
namespace {

// Tokens and sessions are kept as their hashes, answers under their request token's hash, and the answers that a
// token once kept in its own text are dropped. Records of account 0 belong to everybody.
constexpr char Tables[] = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, token BLOB UNIQUE);
  CREATE TABLE IF NOT EXISTS sessions (session BLOB PRIMARY KEY, account INTEGER NOT NULL, replaced INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS records (account INTEGER, name TEXT, value BLOB NOT NULL, PRIMARY KEY (account, name));
  CREATE TABLE IF NOT EXISTS answers (account INTEGER, operation TEXT, token TEXT, base BLOB NOT NULL,
                                      body BLOB NOT NULL, PRIMARY KEY (account, operation, token));
  DELETE FROM answers WHERE typeof(token) = 'text';
)";

// `SQLITE_STATIC` makes SQLite keep the pointer instead of a copy, so `value` must outlive the
// statement's use. In `Run` it does: the caller's parameters last for the whole call, and the
// statement is finalized before it returns.
int Bind(sqlite3_stmt* statement, int position, const Database::Value& value) {
  if (const auto* number = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, position, *number);
  if (const auto* text = std::get_if<std::string>(&value)) {
    return sqlite3_bind_text(statement, position, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
  }
  const Bytes& bytes = std::get<Bytes>(value);
  return sqlite3_bind_blob(statement, position, bytes.Data(), bytes.Count(), SQLITE_STATIC);
}

// Only integers are told apart. Text and NULL also come back as `Bytes`, NULL as an empty one, so
// a string that was bound as a parameter is read with `Row::Blob`.
Database::Value ReadColumn(sqlite3_stmt* statement, int column) {
  if (sqlite3_column_type(statement, column) == SQLITE_INTEGER)
    return std::int64_t{sqlite3_column_int64(statement, column)};
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
  return ToBytes({bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))});
}

}  // namespace

Database::Database(const std::string& path) {
  Check(sqlite3_open(path.c_str(), &_connection) == SQLITE_OK);
  // Runs at each opening, so every statement in `Tables` must bear being repeated.
  Check(sqlite3_exec(_connection, Tables, nullptr, nullptr, nullptr) == SQLITE_OK);
}

Database::~Database() { sqlite3_close(_connection); }

// Only the first statement in `sql` is compiled; anything after its semicolon is ignored.
Array<Database::Row> Database::Run(const char* sql, const Array<Value>& parameters) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(_connection, sql, -1, &statement, nullptr) == SQLITE_OK);
  // Finalizes on every way out, a throwing `Check` included; the error's text is built before
  // that.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owned(statement, sqlite3_finalize);
  // SQLite counts parameters from 1: `parameters[0]` fills the first question mark. One left
  // unbound is NULL.
  for (int i = 0; i < parameters.Count(); ++i) Check(Bind(statement, i + 1, parameters[i]) == SQLITE_OK);

  Array<Row> rows;
  // An INSERT reports `SQLITE_DONE` at once and gives no rows. A status other than a row or the
  // end, such as a busy database, throws.
  for (int status = sqlite3_step(statement); status != SQLITE_DONE; status = sqlite3_step(statement)) {
    Check(status == SQLITE_ROW);
    rows.Add({Array<Value>::Generate(sqlite3_column_count(statement),
                                     [&](int column) { return ReadColumn(statement, column); })});
  }
  return rows;
}

// Reads all the rows and keeps the first, so a query that can match several needs an ORDER BY for
// a definite answer.
std::optional<Database::Row> Database::FindRow(const char* sql, const Array<Value>& parameters) {
  const Array<Row> rows = Run(sql, parameters);
  return rows.IsEmpty() ? std::nullopt : std::optional(rows.First());
}

// The message is that of the connection's latest call, so check a result before making another.
void Database::Check(bool succeeded) const {
  if (!succeeded) throw IoError(std::string("SQLite: ") + sqlite3_errmsg(_connection));
}

}  // namespace DevServer
