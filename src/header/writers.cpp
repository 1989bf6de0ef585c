/*
 * Stores the row last pressed in a header list as a code of the current page. The public functions
 * take only the Context, which lets a List hold them in one table by instrument; each fixes the
 * instrument, and NoteName or Number picks the row from Globals. The caller must set that row
 * first.
 */
#include "header/writers.h"

#include "storage/page_file.h"

namespace posiciones {
namespace {

void Store(Context& app, Instrument instrument, Code code, int row) {
  if (const auto page = app.globals.CurrentPage()) {
    // The range of the row isn't tested here; that is left to SetRow.
    PageFile(app.files, instrument).SetRow(*page, code, row);
  }
}

void NoteName(Context& app, Instrument instrument) {
  Store(app, instrument, kNoteName, app.globals.n);
}
void Number(Context& app, Instrument instrument) {
  Store(app, instrument, kNumber, app.globals.num);
}

}  // namespace

void carga_nombre_desplegable(Context& app) { NoteName(app, Instrument::basson); }
void carga_nombre_desplegable_clarinet(Context& app) { NoteName(app, Instrument::clarinet); }
void carga_nombre_desplegable_flauta(Context& app) { NoteName(app, Instrument::flauta); }
void carga_nombre_desplegable_oboe(Context& app) { NoteName(app, Instrument::oboe); }
void carga_nombre_desplegable_saxo(Context& app) { NoteName(app, Instrument::saxo); }

void carga_numero_desplegable(Context& app) { Number(app, Instrument::basson); }
void carga_numero_desplegable_clarinet(Context& app) { Number(app, Instrument::clarinet); }
void carga_numero_desplegable_flauta(Context& app) { Number(app, Instrument::flauta); }
void carga_numero_desplegable_oboe(Context& app) { Number(app, Instrument::oboe); }
void carga_numero_desplegable_saxo(Context& app) { Number(app, Instrument::saxo); }

}  // namespace posiciones
