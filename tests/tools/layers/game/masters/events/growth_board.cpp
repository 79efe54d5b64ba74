// A type's rules of its records, registered beside its tables, which the dev server shares.
const bool registered = EventTypeRules::Register(EventType::Growth, {.LivesSpendStock = false});
