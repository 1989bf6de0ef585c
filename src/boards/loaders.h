#pragma once

#include "common/context.h"

namespace posiciones {

// Each fills one instrument's key states from its file. Only the start-up calls them.
void carga_vble_basson(Context& app);
void carga_vble_clarinet(Context& app);
void carga_vble_flauta(Context& app);
void carga_vble_oboe(Context& app);
void carga_vble_saxo(Context& app);

}  // namespace posiciones
