/*
 * Reads one instrument's key states from its file into Globals, replacing those held there; the
 * public functions differ only in the instrument that they pass to Load.
 */
#include "boards/loaders.h"

namespace posiciones {
namespace {

void Load(Context& app, Instrument instrument) {
  app.globals.key_states[instrument] = KeyStates(app.files, instrument);
}

}  // namespace

void carga_vble_basson(Context& app) { Load(app, Instrument::basson); }
void carga_vble_clarinet(Context& app) { Load(app, Instrument::clarinet); }
void carga_vble_flauta(Context& app) { Load(app, Instrument::flauta); }
void carga_vble_oboe(Context& app) { Load(app, Instrument::oboe); }
void carga_vble_saxo(Context& app) { Load(app, Instrument::saxo); }

}  // namespace posiciones
