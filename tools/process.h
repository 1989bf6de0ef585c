#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace posiciones {

// A child process, started without a shell. It is killed if it outlives this object.
class Process {
 public:
  // Its standard output and error go to the file `output`, if one is named. Throws if it can't
  // start.
  explicit Process(std::vector<std::string> command, const std::filesystem::path& output = {});
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  pid_t id() const { return id_; }
  bool HasEnded();
  // The exit status, or 128 plus the signal that ended it.
  int Wait();
  int Kill(int signal);

 private:
  void Collect(int options);

  pid_t id_ = 0;
  std::optional<int> status_;
};

}  // namespace posiciones
