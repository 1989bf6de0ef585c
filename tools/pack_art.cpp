// Turns the SVG sheets and the fonts into C++: the definitions that platform/art.h promises.
//
//   pack_art IMAGES_H ART_CPP STYLE_CSS FONT0 SIZE0 FONT1 SIZE1 SHEET...
//
// An element of a sheet is an image if its id starts with "spr_" or "tecla_"; "name.3" is frame 3
// of "name". The element's own (0, 0) is the image's origin, wherever a group around it puts it on
// the sheet. With data-down="other" it is also the image "other", drawn while the sheet has the
// class "down". An image is as large as what it draws.

#include <png.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <future>
#include <iostream>
#include <map>
#include <span>
#include <thread>
#include <vector>

#include "tools/files.h"
#include "tools/process.h"

namespace posiciones {
namespace {

// Pictures are drawn at 3 by 3 pixels for each unit of the sheet, while bounds and masks stay in
// units.
constexpr int kPixelsPerUnit = 3;

struct Box {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// An image's extent is found on a coarse rendering of all that it could reach.
constexpr Box kReach{-720, -1000, 1440, 2000};
// With 4 units to a pixel, the 1440 by 2000 units of kReach take 360 by 500 pixels. Both sides
// must stay multiples of this.
constexpr int kUnitsPerCoarsePixel = 4;

// Filled in stages: AddImagesOf sets `svg`, then RenderAll sets `bounds`, `png` and `mask` in that
// order, since each is worked out from the one before.
struct Frame {
  std::string svg;  // Lacks its start: the name of the root and the attributes that size it.
  Box bounds{};
  std::string png{};
  std::string mask{};
};

using Images = std::map<std::string, std::map<int, Frame>>;

// The blank before the name keeps a search for "id" from matching the end of a longer name such as
// "data-id". A missing attribute gives an empty string.
std::string Attribute(std::string_view tag, const std::string& name) {
  for (const char* blank : {" ", "\n"}) {
    const std::string lead = blank + name + "=\"";
    if (const std::size_t start = tag.find(lead); start != std::string_view::npos) {
      const std::string_view rest = tag.substr(start + lead.size());
      return std::string(rest.substr(0, rest.find('"')));
    }
  }
  return "";
}

std::string_view TagAt(std::string_view text, std::size_t start) {
  return text.substr(start, text.find('>', start) + 1 - start);
}

// Makes each image an SVG of its own, with the sheet's entire body in <defs> and one element shown
// by <use>. Gradients and other things the element refers to by id are therefore still found, and
// the transforms of the groups around it don't apply.
void AddImagesOf(const std::string& path, const std::string& style, Images& images) {
  const std::string sheet = ReadBytes(path);
  const std::size_t root_start = sheet.find("<svg");
  if (root_start == std::string::npos) throw std::runtime_error(path + " is no SVG file");
  const std::string_view root = TagAt(sheet, root_start);
  const std::size_t body_start = root_start + root.size();
  const std::string body = sheet.substr(body_start, sheet.rfind("</svg>") - body_start);

  const auto add = [&](const std::string& name, const std::string& id, std::string_view state) {
    std::ostringstream svg;
    svg << R"( xmlns="http://www.w3.org/2000/svg" class=")" << Attribute(root, "class") << state
        << R"("><style>)" << style << "</style><defs>" << body << R"(</defs><use href="#)" << id
        << R"("/></svg>)";
    // "spr_a.3" is split into "spr_a" and 3. Without a dot, substr(0, npos) keeps the full name
    // and the frame is 0.
    const std::size_t dot = name.find('.');
    const int number = dot == std::string::npos ? 0 : std::stoi(name.substr(dot + 1));
    // emplace leaves an existing frame alone and reports false, so a name and number used twice,
    // even on different sheets, stops the run.
    if (!images[name.substr(0, dot)].emplace(number, Frame{svg.str()}).second) {
      throw std::runtime_error(name + " is drawn twice");
    }
  };
  for (std::size_t at = body.find('<'); at != std::string::npos; at = body.find('<', at + 1)) {
    const std::string_view tag = TagAt(body, at);
    const std::string id = Attribute(tag, "id");
    if (!id.starts_with("spr_") && !id.starts_with("tecla_")) continue;
    add(id, id, "");
    // Both images point to the same element; only the class on the root differs, and the style
    // sheet does the rest.
    if (const std::string down = Attribute(tag, "data-down"); !down.empty()) add(down, id, " down");
  }
}

// Supplies the start of the root that `svg` lacks. The viewBox chooses the region in units, and
// width and height set its size in pixels, so one Frame serves for both the coarse and the final
// rendering.
std::string Rasterise(const Frame& frame, Box box, double pixels_per_unit) {
  std::ostringstream svg;
  svg << R"(<svg viewBox=")" << box.x << ' ' << box.y << ' ' << box.width << ' ' << box.height
      << R"(" width=")" << box.width * pixels_per_unit << R"(" height=")"
      << box.height * pixels_per_unit << '"' << frame.svg;
  // Each call has its own folder because several threads run this at once with the same file
  // names.
  const TemporaryFolder folder;
  WriteBytes(folder / "in.svg", svg.str());
  if (Process({"rsvg-convert", "-o", folder / "out.png", folder / "in.svg"}).Wait() != 0) {
    throw std::runtime_error("rsvg-convert failed");
  }
  return ReadBytes(folder / "out.png");
}

// Holds a decoded PNG as four bytes a pixel and looks up the fourth, the alpha. The row stride of
// 0 given to libpng means rows without padding, which the sum in At relies on.
class Opacity {
 public:
  explicit Opacity(const std::string& png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    png_image_begin_read_from_memory(&image, png.data(), png.size());
    image.format = PNG_FORMAT_RGBA;
    width_ = image.width;
    rgba_.resize(width_ * image.height * 4);
    if (png_image_finish_read(&image, nullptr, rgba_.data(), 0, nullptr) == 0) {
      throw std::runtime_error(image.message);
    }
  }

  int At(int x, int y) const {
    return rgba_.at((static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x)) * 4 + 3);
  }

 private:
  std::size_t width_ = 0;
  std::vector<std::uint8_t> rgba_;
};

// Takes the smallest box around the coarse pixels that aren't fully transparent. If only pixel
// (180, 250) shows, left is 720, right 724, top 1000 and bottom 1004, which gives the box {-1, -1,
// 6, 6}.
Box BoundsOf(const Frame& frame) {
  constexpr int kCell = kUnitsPerCoarsePixel;
  const Opacity coarse(Rasterise(frame, kReach, 1.0 / kCell));
  // The edges start inside out, so the first visible pixel sets all four, and `right` is still 0
  // at the end only if nothing showed.
  int left = kReach.width;
  int top = kReach.height;
  int right = 0;
  int bottom = 0;
  for (int y = 0; y < kReach.height; y += kCell) {
    for (int x = 0; x < kReach.width; x += kCell) {
      if (coarse.At(x / kCell, y / kCell) == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + kCell);
      bottom = std::max(bottom, y + kCell);
    }
  }
  if (right == 0) throw std::runtime_error("it draws nothing");
  // One unit to spare, for a tip too faint to show at that size.
  return {kReach.x + left - 1, kReach.y + top - 1, right - left + 2, bottom - top + 2};
}

// One bit a unit, row after row, lowest bit first, with no padding between rows. In an image 10
// wide, unit (3, 1) is bit 13, which is bit 5 of byte 1. A bit is set where the picture is at
// least about half opaque.
std::string MaskOf(const Frame& frame) {
  const Opacity opacity(frame.png);
  // Unit 2 covers pixels 6 to 8, and 2 * 3 + 3 / 2 picks 7.
  const auto middle = [](int unit) { return unit * kPixelsPerUnit + kPixelsPerUnit / 2; };
  std::string mask;
  for (int bit = 0; bit < frame.bounds.width * frame.bounds.height; ++bit) {
    if (bit % 8 == 0) mask += '\0';
    if (opacity.At(middle(bit % frame.bounds.width), middle(bit / frame.bounds.width)) >= 128) {
      mask.back() = static_cast<char>(mask.back() | 1 << bit % 8);
    }
  }
  return mask;
}

void RenderAll(Images& images) {
  std::vector<std::pair<std::string, Frame*>> jobs;
  for (auto& [name, frames] : images) {
    // The map is sorted, so its last key is the highest frame. Frames 0, 1 and 3 give 3 + 1
    // against a size of 3 and are refused; FrameOf adds the frame number to an index and so can't
    // bridge a gap.
    if (frames.rbegin()->first + 1 != std::ssize(frames)) {
      throw std::runtime_error(name + " lacks a frame");
    }
    for (auto& [number, frame] : frames) jobs.emplace_back(name, &frame);
  }

  // The counter hands each job to one thread, and a thread writes only to the Frame of its job, so
  // no lock is needed. The Frame pointers hold because the maps no longer change.
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t job = next++; job < jobs.size(); job = next++) {
      const auto& [name, frame] = jobs[job];
      try {
        frame->bounds = BoundsOf(*frame);
        frame->png = Rasterise(*frame, frame->bounds, kPixelsPerUnit);
        frame->mask = MaskOf(*frame);
      } catch (const std::exception& error) {
        throw std::runtime_error(name + ": " + error.what());
      }
    }
  };
  // hardware_concurrency may return 0 when it can't tell. As `workers` is declared last, it is
  // destroyed first: if get() rethrows a worker's error, the other threads are waited for while
  // `jobs` and `next` still exist.
  std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1U));
  for (auto& worker : workers) worker = std::async(std::launch::async, work);
  for (auto& worker : workers) worker.get();
}

// Writes the bytes 0x89 and 'P' as {"\211\120", 2}. Escaping every byte keeps a digit from running
// into the escape before it, and the explicit size is needed because the data may contain zeros.
std::string StringView(std::string_view bytes) {
  std::ostringstream code;
  code << "{\"" << std::oct;
  for (const char byte : bytes) code << '\\' << static_cast<int>(static_cast<std::uint8_t>(byte));
  code << "\", " << std::dec << bytes.size() << '}';
  return code.str();
}

constexpr std::string_view kPreamble =
    "// Generated from assets/.\n#include \"platform/art.h\"\nnamespace posiciones {\n";

// The enumerators come in the map's order. Source walks the same map, so an Image's value is also
// its index in kFirstFrames.
std::string Header(const Images& images) {
  std::ostringstream code;
  code << "#pragma once\n" << kPreamble << "enum class Image : std::uint16_t {\n";
  for (const auto& [name, frames] : images) code << "  " << name << ",\n";
  code << "};\n}\n";
  return code.str();
}

// Lays the frames of all images end to end and notes where each image starts. Images with 1, 3 and
// 2 frames start at 0, 1 and 4, so frame 2 of the second is kFrames[3].
std::string Source(const Images& images, std::span<const std::string> fonts_and_sizes) {
  std::ostringstream code;
  std::ostringstream first_frames;
  int count = 0;
  code << kPreamble << "constexpr ImageFrame kFrames[] = {\n";
  for (const auto& [name, frames] : images) {
    first_frames << count << ", ";
    for (const auto& [number, frame] : frames) {
      const auto [x, y, width, height] = frame.bounds;
      code << "{{" << x << ", " << y << ", " << width << ", " << height << "}, "
           << StringView(frame.png) << ", " << StringView(frame.mask) << "},\n";
      ++count;
    }
  }
  code << "};\nconstexpr int kFirstFrames[] = {" << first_frames.str() << "};\n"
       << "constexpr Typeface kTypefaces[] = {\n";
  // Fonts and sizes alternate. The size goes into the code as the text it was given, and the pairs
  // must be in the order of the Font enumerators.
  for (std::size_t i = 0; i < fonts_and_sizes.size(); i += 2) {
    code << '{' << fonts_and_sizes[i + 1] << ", " << StringView(ReadBytes(fonts_and_sizes[i]))
         << "},\n";
  }
  code << R"(};
const ImageFrame& FrameOf(Image image, int frame) {
  return kFrames[kFirstFrames[static_cast<int>(image)] + frame];
}
const Typeface& TypefaceOf(Font font) { return kTypefaces[static_cast<int>(font)]; }
}
)";
  return code.str();
}

void Pack(std::span<const std::string> arguments) {
  // Seven fixed arguments and at least one sheet.
  if (arguments.size() < 8) throw std::runtime_error("too few arguments");
  const std::string style = ReadBytes(arguments[2]);
  Images images;
  for (const std::string& sheet : arguments.subspan(7)) AddImagesOf(sheet, style, images);
  RenderAll(images);
  // A header that stays as it is spares the code a rebuild when only a drawing has changed.
  if (Header(images) != ReadBytes(arguments[0])) WriteBytes(arguments[0], Header(images));
  WriteBytes(arguments[1], Source(images, arguments.subspan(3, 4)));
}

}  // namespace
}  // namespace posiciones

int main(int argc, char* argv[]) {
  try {
    posiciones::Pack(std::vector<std::string>(argv + 1, argv + argc));
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "pack_art: " << error.what() << '\n';
    return 1;
  }
}
