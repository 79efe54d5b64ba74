#include "game/masters/text/input_validate.h"

namespace Game {

std::string InputValidate::Cleanup(std::string_view text, bool keepCRLF) {
  // In UTF-8, the characters outside the basic plane are exactly the four-byte sequences.
  constexpr unsigned char FirstFourByteLead = 0xF0;

  std::string cleaned;
  for (size_t index = 0; index < text.size(); ++index) {
    const char byte = text[index];
    if (static_cast<unsigned char>(byte) >= FirstFourByteLead) {
      index += 3;
    } else if (keepCRLF || (byte != '\r' && byte != '\n')) {
      cleaned += byte;
    }
  }
  return cleaned;
}

}  // namespace Game
