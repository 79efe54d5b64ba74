// Accepts Raid events and no others, judging by type alone.
bool TakesRaidDays(const Event& event) { return event.Type == EventType::Raid; }
