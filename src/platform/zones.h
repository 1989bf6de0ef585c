#pragma once

#include <map>
#include <set>
#include <span>

#include "platform/geometry.h"
#include "platform/touch.h"

namespace posiciones {

// Tells one touch zone from the others of its screen, and means nothing else.
using KeyCode = int;

struct Zone {
  KeyCode code;
  Rect area;
};

// The touch zones of one screen. A code that has no zone is never pressed, held or released.
class Zones {
 public:
  void Add(const Zone& zone) { zones_[zone.code] = {.area = zone.area}; }
  void Remove(KeyCode code) { zones_.erase(code); }

  // A finger came down on the zone in this frame.
  bool Pressed(KeyCode code) const;
  // A finger that came down on the zone has not gone yet.
  bool Held(KeyCode code) const;
  // A finger that came down on the zone was lifted inside it in this frame.
  bool Released(KeyCode code) const;

  // Begins a frame: forgets the last one's presses and releases, and takes those of `touches`.
  void Update(std::span<const Touch> touches);

 private:
  struct State {
    Rect area;
    std::set<Finger> fingers{};
    bool pressed = false;
    bool released = false;
  };

  std::map<KeyCode, State> zones_;
};

}  // namespace posiciones
