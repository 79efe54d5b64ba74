#pragma once

#include <string>
#include <string_view>

#include "engine/core/map.h"

namespace Engine {

/// Where the stand-ins for a phone's services put what they would have sent: one line of JSON each in "outbox.jsonl"
/// in the device's root folder. Nothing leaves the machine.
class Outbox {
 public:
  using Fields = Map<std::string, std::string>;

  static void Record(std::string_view kind, const Fields& fields);
  /// What this device has recorded under `kind`, oldest first.
  static Array<Fields> Read(std::string_view kind);
  /// The same of the device whose root folder that is, such as another device beside this one on a desktop.
  static Array<Fields> Read(std::string_view kind, const std::string& root);
};

}  // namespace Engine
