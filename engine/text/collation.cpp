/*
 * Makes sort keys with one Japanese ICU collator, created on the first call and kept.
 */
#include "engine/text/collation.h"

#include <unicode/coll.h>

#include <memory>

#include "engine/core/errors.h"

namespace Engine {

std::string CollationKey(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  static const std::unique_ptr<icu::Collator> collator(
      icu::Collator::createInstance(icu::Locale::getJapanese(), status));
  if (!collator) throw Error("There is no Japanese collation");
  const auto units = icu::UnicodeString::fromUTF8(text);
  // Without a buffer, getSortKey only returns the size needed. That counts the closing zero byte,
  // which stays in the key.
  std::string key(collator->getSortKey(units, nullptr, 0), '\0');
  collator->getSortKey(units, reinterpret_cast<uint8_t*>(key.data()), static_cast<int>(key.size()));
  return key;
}

}  // namespace Engine
