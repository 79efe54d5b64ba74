/*
 * Keeps one table of rules by event type, filled by Register and read by Of, which falls back to
 * the defaults.
 */
#include "game/masters/events/event_type_rules.h"

#include <map>
#include <stdexcept>

#include "engine/core/enum.h"

namespace Game {

namespace {

std::map<EventType, EventTypeRules>& AllRules() {
  // Created on the first call, so registrations from other files' static initialisers work in
  // whatever order they run.
  static std::map<EventType, EventTypeRules> rules;
  return rules;
}

}  // namespace

bool EventTypeRules::Register(EventType type, EventTypeRules rules) {
  if (type == EventType::None || !AllRules().emplace(type, std::move(rules)).second) {
    throw std::logic_error("an event type has one set of rules: " + ToString(type));
  }
  return true;
}

const EventTypeRules& EventTypeRules::Of(EventType type) {
  static const EventTypeRules plain;
  const auto found = AllRules().find(type);
  return found == AllRules().end() ? plain : found->second;
}

}  // namespace Game
