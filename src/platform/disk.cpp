/*
 * Reads and replaces whole files with plain system calls and hands back each failure as an error
 * code. A replacement is written to a temporary file beside the target, synced, renamed over the
 * target, and then the folder is synced. That order keeps a whole file under the name throughout.
 * Stamps come from the file's status alone, so a caller can find out cheaply whether a read is
 * needed.
 */
#include "platform/disk.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <utility>

namespace posiciones {
namespace {

// Longer than a tick of the clock that dates files.
constexpr std::chrono::milliseconds kSettlingTime{50};

// In a return statement this is evaluated before the local Descriptors close, so their close()
// can't overwrite errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

std::chrono::nanoseconds SinceEpoch(const timespec& time) {
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

// A path that can't be resolved, such as that of a file not yet created, is used as it stands.
std::filesystem::path FollowLinks(const std::filesystem::path& path) {
  std::error_code missing;
  const std::filesystem::path target = std::filesystem::canonical(path, missing);
  return missing ? path : target;
}

class Descriptor {
 public:
  explicit Descriptor(int file) : file_(file) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (file_ >= 0) ::close(file_);
  }

  int get() const { return file_; }
  // Hands over the duty to close: the destructor then finds -1 and does nothing.
  int Release() { return std::exchange(file_, -1); }

 private:
  int file_;
};

}  // namespace

std::optional<FileStamp> Disk::Stamp(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    // A missing file has the all-zero stamp, so its appearance counts as a change. Other failures
    // give no stamp.
    return errno == ENOENT ? std::optional(FileStamp{}) : std::nullopt;
  }
  const auto changed = SinceEpoch(status.st_ctim);
  const auto age = std::chrono::system_clock::now().time_since_epoch() - changed;
  // A file changed 20 ms ago gets no stamp, nor does one dated 20 ms ahead of the system clock.
  if (std::chrono::abs(age) < kSettlingTime) return std::nullopt;
  return FileStamp{static_cast<std::int64_t>(status.st_dev),
                   static_cast<std::int64_t>(status.st_ino), status.st_size, changed.count()};
}

std::error_code Disk::ReadFile(const std::filesystem::path& path, std::string& contents) {
  contents.clear();
  // O_NONBLOCK, or a pipe in the file's place would hang the open.
  const Descriptor file(Open(path.c_str(), O_RDONLY | O_NONBLOCK, 0));
  struct stat status {};
  if (file.get() < 0 || ::fstat(file.get(), &status) != 0) return LastError();
  // Opening a directory for reading succeeds, so it has to be turned away here.
  if (S_ISDIR(status.st_mode)) return std::make_error_code(std::errc::is_a_directory);
  if (!S_ISREG(status.st_mode)) return std::make_error_code(std::errc::not_supported);

  std::string bytes;
  char buffer[16384];
  // Only 0, the end of the file, ends the loop. A -1 enters the body, where an interrupted call is
  // simply repeated.
  while (const ssize_t count = Read(file.get(), buffer, sizeof buffer)) {
    if (count < 0 && errno != EINTR) return LastError();
    if (count > 0) bytes.append(buffer, static_cast<size_t>(count));
  }
  // Filled only after the last read, so a failure halfway leaves `contents` empty.
  contents = std::move(bytes);
  return {};
}

std::error_code Disk::ReplaceFile(const std::filesystem::path& name, std::string_view contents) {
  const std::filesystem::path path = FollowLinks(name);
  const Descriptor folder(Open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY, 0));
  if (folder.get() < 0) return LastError();
  // Two copies of the app take turns at the temporary file. Where there are no locks, save anyway.
  ::flock(folder.get(), LOCK_EX);

  struct stat old {};
  // The new file takes over the old one's permission bits.
  const mode_t mode = ::stat(path.c_str(), &old) == 0 ? old.st_mode & 0777 : 0666;
  // A leftover of this name has to go first, because WriteNewFile refuses a file that exists.
  const std::string temporary = path.string() + ".tmp";
  ::unlink(temporary.c_str());
  std::error_code error = WriteNewFile(temporary.c_str(), mode, contents);
  if (!error && Rename(temporary.c_str(), path.c_str()) != 0) error = LastError();
  if (error) {
    ::unlink(temporary.c_str());
    return error;
  }
  // The new name is an entry of the folder, and lasts only once that is on the disk too.
  return Sync(folder.get()) == 0 ? std::error_code() : LastError();
}

std::error_code Disk::WriteNewFile(const char* path, mode_t mode, std::string_view contents) {
  Descriptor file(Open(path, O_WRONLY | O_CREAT | O_EXCL, mode));
  if (file.get() < 0) return LastError();
  while (!contents.empty()) {
    const ssize_t count = Write(file.get(), contents.data(), contents.size());
    if (count < 0 && errno != EINTR) return LastError();
    // A write may take fewer bytes than offered; the rest goes into the next round.
    if (count > 0) contents.remove_prefix(static_cast<size_t>(count));
  }
  // Released before closing, so that the destructor doesn't close the same number twice, even if
  // Close fails.
  if (Sync(file.get()) != 0 || Close(file.Release()) != 0) return LastError();
  return {};
}

int Disk::Open(const char* path, int flags, mode_t mode) {
  return ::open(path, flags | O_CLOEXEC, mode);
}
ssize_t Disk::Read(int file, char* buffer, size_t size) { return ::read(file, buffer, size); }
ssize_t Disk::Write(int file, const char* bytes, size_t size) { return ::write(file, bytes, size); }
int Disk::Sync(int file) { return ::fsync(file); }
int Disk::Close(int file) { return ::close(file); }
int Disk::Rename(const char* from, const char* to) { return std::rename(from, to); }

}  // namespace posiciones
