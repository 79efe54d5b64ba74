/*
 * Checks text typed by players in layers, each running the one before it: well-formed UTF-8, then
 * length, then forbidden words. The first layer that fails decides the status code.
 */
#include "devserver/accounts/player_text.h"

#include "devserver/frame/call.h"
#include "engine/core/strings.h"
#include "game/masters/common/common_value_master.h"

namespace DevServer {
namespace {

/// Nobody may pose as the staff.
const Array<std::string> ForbiddenWords = {"運営", "公式", "admin"};

}  // namespace

void RequireUtf8(const std::string& text) { Require(IsUtf8(text), ApiStatusCode::StringNGWordIncluded); }

void RequireLength(const std::string& text, CommonValueType maxLength) {
  RequireUtf8(text);
  Require(!text.empty() && Utf16Length(text) <= GetValue(maxLength), ApiStatusCode::StringLengthNotCorrect);
}

void RequireAcceptable(const std::string& text, CommonValueType maxLength) {
  RequireLength(text, maxLength);
  // A word counts wherever it stands in the text, so "badminton" is refused for "admin".
  Require(!ForbiddenWords.Any([&](const std::string& word) { return Contains(text, word); }),
          ApiStatusCode::StringNGWordIncluded);
}

}  // namespace DevServer
