/*
 * Both checks judge the text alone and look nothing up; through IsPlainAscii they refuse text that
 * is empty, longer than 2048 characters, or holds a space, a control or a non-ASCII character.
 */
#include "game/app/network/addresses.h"

#include <algorithm>
#include <cctype>

#include "engine/device/uri.h"
#include "game/prelude.h"

namespace Game {
namespace {

bool IsPlainAscii(std::string_view text) {
  constexpr std::size_t LongestAddress = 2048;
  return !text.empty() && text.size() <= LongestAddress &&
         std::ranges::all_of(text, [](unsigned char each) { return each > ' ' && each < 0x7f; });
}

}  // namespace

bool IsFilesAddress(std::string_view text) {
  const auto uri = Uri::TryParse(text);
  return IsPlainAscii(text) && uri && (uri->Scheme == "http" || uri->Scheme == "https") && !uri->Host.empty() &&
         uri->Path.find("..") == std::string::npos;
}

bool IsServerAddress(std::string_view text) {
  // The last colon parts host from port: "[::1]:443" gives "[::1]" and "443", while "::1:443"
  // gives the host "::1", whose colons isHostPart refuses without brackets.
  const auto colon = text.rfind(':');
  if (!IsPlainAscii(text) || colon == std::string_view::npos || colon == 0) return false;
  const std::string_view host = text.substr(0, colon);
  const std::string_view port = text.substr(colon + 1);
  const bool isBracketed = host.size() > 2 && host.front() == '[' && host.back() == ']';
  const auto isHostPart = [&](unsigned char each) {
    return std::isalnum(each) || each == '.' || each == '-' ||
           (isBracketed && (each == ':' || each == '[' || each == ']'));
  };
  // The early return has left only ASCII, so ::isdigit gets no negative char, for which it is
  // undefined.
  return !port.empty() && port.size() <= 5 && std::ranges::all_of(port, ::isdigit) &&
         std::ranges::all_of(host, isHostPart) && host.find("..") == std::string_view::npos;
}

}  // namespace Game
