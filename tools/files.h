/*
 * Moves whole files in and out of memory as raw bytes and lends out scratch folders. A file that
 * can't be opened reads as empty, while a failed write or folder throws.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace posiciones {

// Empty for a missing file.
inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary);
  // The flush brings a late failure, such as a full disk, to light here rather than in the
  // destructor, which would swallow it.
  if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

// A new folder that goes, with all it holds, when this object does.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "posiciones-XXXXXX";
    // mkdtemp replaces the six X's in place, so `name` holds the real folder afterwards.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    path_ = name;
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    std::error_code ignored;
    // With an error_code, a file that can't be removed doesn't throw out of a destructor.
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace posiciones
