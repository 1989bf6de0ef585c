/*
 * Keeps, for each zone, the fingers that came down on it, and works out the frame's presses and
 * releases from them. Several fingers can hold one zone, which stays held until the last has gone.
 */
#include "platform/zones.h"

namespace posiciones {

bool Zones::Pressed(KeyCode code) const { return zones_.contains(code) && zones_.at(code).pressed; }

bool Zones::Held(KeyCode code) const {
  return zones_.contains(code) && !zones_.at(code).fingers.empty();
}

bool Zones::Released(KeyCode code) const {
  return zones_.contains(code) && zones_.at(code).released;
}

void Zones::Update(std::span<const Touch> touches) {
  for (auto& [code, zone] : zones_) {
    zone.pressed = false;
    zone.released = false;
    for (const Touch& touch : touches) {
      if (touch.phase == Touch::Phase::kCancel) zone.fingers.clear();
      // Comes before the area check, so a finger lifted outside the zone ends its hold without
      // counting as a release.
      const bool was_held = zone.fingers.erase(touch.finger) > 0;
      if (!zone.area.Contains(touch.at)) continue;
      if (touch.phase == Touch::Phase::kDown) {
        zone.fingers.insert(touch.finger);
        zone.pressed = true;
      } else if (was_held) {
        zone.released = true;
      }
    }
  }
}

}  // namespace posiciones
