#pragma once

#include <cerrno>
#include <functional>
#include <string_view>

#include "platform/disk.h"

namespace posiciones {

// Real files, but `fails` is asked before each system call. Writes come in small pieces, as they
// may, and a sync is not waited for.
class ScriptedDisk : public Disk {
 public:
  std::function<bool(std::string_view call)> fails = [](std::string_view) { return false; };

  void FailEvery(std::string_view name) {
    fails = [name](std::string_view call) { return call == name; };
  }
  void Mend() { FailEvery("nothing"); }

 private:
  int Open(const char* path, int flags, mode_t mode) override {
    return Fails("open") ? -1 : Disk::Open(path, flags, mode);
  }
  ssize_t Read(int file, char* buffer, size_t size) override {
    return Fails("read") ? -1 : Disk::Read(file, buffer, size);
  }
  ssize_t Write(int file, const char* bytes, size_t size) override {
    return Fails("write") ? -1 : Disk::Write(file, bytes, size > 10 ? size / 2 : size);
  }
  int Sync(int /*file*/) override { return Fails("sync") ? -1 : 0; }
  int Close(int file) override { return Disk::Close(file) != 0 || Fails("close") ? -1 : 0; }
  int Rename(const char* from, const char* to) override {
    return Fails("rename") ? -1 : Disk::Rename(from, to);
  }

  bool Fails(std::string_view call) const {
    if (!fails(call)) return false;
    errno = EIO;
    return true;
  }
};

}  // namespace posiciones
