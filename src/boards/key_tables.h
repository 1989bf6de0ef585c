#pragma once

#include <optional>
#include <span>

#include "art/images.h"
#include "platform/geometry.h"
#include "storage/instruments.h"

namespace posiciones {

// When a key ignores taps.
enum class Guard { kNever, kWhileNoteListOpen };

struct Key {
  Point point;
  Image open;
  Image pressed;
  Guard guard = Guard::kNever;
  std::optional<Image> half_hole{};  // Makes it a key of three states.
};

// A key's place in the table is its index in the key-state file.
std::span<const Key> KeysOf(Instrument instrument);

}  // namespace posiciones
