#pragma once

#include "common/context.h"

namespace posiciones {

// Each stores row `n` of the note-name list for the current page of its instrument; the first is
// the bassoon's. Without a page, or with a row that the list does not have, nothing is written.
void carga_nombre_desplegable(Context& app);
void carga_nombre_desplegable_clarinet(Context& app);
void carga_nombre_desplegable_flauta(Context& app);
void carga_nombre_desplegable_oboe(Context& app);
void carga_nombre_desplegable_saxo(Context& app);

// Likewise row `num` of the number list.
void carga_numero_desplegable(Context& app);
void carga_numero_desplegable_clarinet(Context& app);
void carga_numero_desplegable_flauta(Context& app);
void carga_numero_desplegable_oboe(Context& app);
void carga_numero_desplegable_saxo(Context& app);

}  // namespace posiciones
