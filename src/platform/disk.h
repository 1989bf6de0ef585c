#pragma once

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace posiciones {

// Differs after every change to a file. A missing file has a stamp too.
using FileStamp = std::array<std::int64_t, 4>;

// The one door to the disk.
class Disk {
 public:
  virtual ~Disk() = default;

  // Nothing if the file can't be looked at, or changed so lately that the file system's coarse
  // clock could give the next change the same stamp. Reads no contents.
  static std::optional<FileStamp> Stamp(const std::filesystem::path& path);

  // On failure `contents` is empty. A missing file gives std::errc::no_such_file_or_directory.
  std::error_code ReadFile(const std::filesystem::path& path, std::string& contents);

  // On success `contents` is on the disk. A failure, or a kill at any moment, leaves the whole old
  // file or the whole new one; a kill may also leave `name`.tmp, which the next call clears away.
  // If `name` is a link, the file that it leads to is replaced.
  std::error_code ReplaceFile(const std::filesystem::path& name, std::string_view contents);

 protected:
  // The system calls of the same names. A test overrides them to make any step fail.
  virtual int Open(const char* path, int flags, mode_t mode);
  virtual ssize_t Read(int file, char* buffer, size_t size);
  virtual ssize_t Write(int file, const char* bytes, size_t size);
  virtual int Sync(int file);
  virtual int Close(int file);
  virtual int Rename(const char* from, const char* to);

 private:
  std::error_code WriteNewFile(const char* path, mode_t mode, std::string_view contents);
};

}  // namespace posiciones
