// Passes the Poker event type to its base on construction.
PokerKind::PokerKind() : EventKind(EventType::Poker) {}
