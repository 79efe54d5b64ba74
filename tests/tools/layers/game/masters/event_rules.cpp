// A rule of the record itself, which the dev server shares.
bool SpendsStock(const Event& event) { return event.Type != EventType::Growth; }
