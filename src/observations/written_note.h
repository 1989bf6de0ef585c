#pragma once

#include "common/context.h"

namespace posiciones {

// Shows the observed page's written note, as the file holds it.
void AddWrittenNote(Context& app);

// Stores the typed line as the observed page's written note; an empty line erases the note.
void sistemaDeGuardado(Context& app);

// Saves, and returns to the observations.
void AddSaveButton(Context& app);

}  // namespace posiciones
