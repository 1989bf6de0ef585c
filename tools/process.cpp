/*
 * Starts a child with posix_spawnp and collects its exit status. Polling, waiting and killing all
 * go through Collect, which keeps the first status it gets; from then on the id is used neither
 * for waitpid nor for kill, as the system may have given it to another process.
 */
#include "tools/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

namespace posiciones {

Process::Process(std::vector<std::string> command, const std::filesystem::path& output) {
  // The extra null ends the list, as argv requires.
  std::vector<char*> arguments(command.size() + 1, nullptr);
  for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!output.empty()) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0666);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  }
  const int error =
      posix_spawnp(&id_, command.at(0).c_str(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::system_error(error, std::generic_category(), command[0]);
}

Process::~Process() { Kill(SIGKILL); }

bool Process::HasEnded() {
  Collect(WNOHANG);
  return status_.has_value();
}

int Process::Wait() {
  Collect(0);
  // It is -1 if waitpid failed and left no status.
  return status_.value_or(-1);
}

int Process::Kill(int signal) {
  if (!HasEnded()) kill(id_, signal);
  return Wait();
}

void Process::Collect(int options) {
  int status = 0;
  if (status_ || waitpid(id_, &status, options) != id_) return;
  // An end by SIGKILL, signal 9, gives 137.
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace posiciones
