/*
 * Gives the tests a whole app on a temporary folder, which they drive by touches and watch through
 * its last picture and its files. Touches are queued first and take effect when frames run, and
 * each frame replaces the picture that the search functions look through.
 */
#include "tests/notebook.h"

#include <algorithm>

namespace posiciones {

void Notebook::Launch() {
  // The app uses the storage, so it must end before the storage is replaced.
  app_.reset();
  storage_.emplace(disk_, folder_.path(), log_);
  app_.emplace(*storage_, viewport_,
               [this](std::string_view address) { opened_addresses_.emplace_back(address); });
}

void Notebook::Restart() {
  Launch();
  Frames(49);
}

void Notebook::Frames(int count) {
  while (count-- > 0) picture_ = app_->RunFrame();
}

void Notebook::TapTogether(const std::vector<Point>& points) {
  // All fingers are down before the first is lifted, numbered from 0 in the order of the points.
  for (Finger finger = 0; const Point point : points) Press(point, finger++);
  for (Finger finger = 0; const Point point : points) Lift(point, finger++);
  Frames(2);
}

void Notebook::Type(std::string_view text) {
  for (const char character : text) Tap(KeyboardKey(character));
}

void Notebook::OpenPage(Instrument instrument, int page) {
  // The first two pages are reached by taps as a user would. For others the number is set before
  // the switch, which also admits pages that do not exist.
  if (page == 0 || page == 1) {
    GoTo(Screen::menu);
    Tap(MenuRow(instrument));
    Tap(Slot(page));
  } else {
    globals().pantalla = page;
    GoTo(BoardScreen(instrument));
  }
}

void Notebook::GoTo(Screen screen) {
  app_->context().runtime.GoTo(screen);
  Frames(2);
}

// Keeps the drawing order, so the banner is last and callers can drop it.
std::vector<Picture::Sprite> Notebook::Sprites() const {
  std::vector<Picture::Sprite> sprites;
  for (const Picture::Item& item : picture_.items()) {
    if (const auto* sprite = std::get_if<Picture::Sprite>(&item)) sprites.push_back(*sprite);
  }
  return sprites;
}

bool Notebook::Shows(Image image) const {
  return std::ranges::count(Sprites(), image, &Picture::Sprite::image) > 0;
}

bool Notebook::Shows(Image image, Point origin, int frame) const {
  return std::ranges::count(Sprites(), Picture::Sprite{image, origin, frame}) > 0;
}

Picture::Text Notebook::Text() const {
  for (const Picture::Item& item : picture_.items()) {
    if (const auto* text = std::get_if<Picture::Text>(&item)) return *text;
  }
  return {};
}

std::string Notebook::Stored(std::string_view file, std::string_view section,
                             std::string_view key) const {
  // The substitute tells an absent entry from one stored as an empty text.
  return std::string(IniDocument(Stored(file)).String(section, key).value_or("(missing)"));
}

std::vector<std::string> Notebook::Files() const {
  std::vector<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(folder_.path())) {
    names.push_back(file.path().filename());
  }
  // A folder is listed in no particular order, and callers compare the names in sequence.
  std::ranges::sort(names);
  return names;
}

}  // namespace posiciones
