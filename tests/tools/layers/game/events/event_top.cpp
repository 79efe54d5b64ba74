// Classifies events and map pins by their type alone.
bool IsGrowth(const Event& event) { return event.Type == EventType::Growth; }
bool HasType(const Event& event) { return event.Type != EventType::None; }
bool OnMap(const Pin& pin) { return pin.Type == MapEventType::Birthday; }
