/*
 * Starts child programs with posix_spawnp, either as a Process whose standard output comes back
 * through a pipe, or through Run, which waits for the exit. A Process owns its child and the
 * pipe's read end: Stop reaps the child and resets pid_, so the destructor kills only a child that
 * was not stopped yet. ReadLine keeps what it read past a newline in buffered_ for the next call.
 */
#include "service/support/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

extern char** environ;

namespace risveglio::service::testing {

namespace {

// The pointers lead into the strings of `texts`, which must outlive them unchanged; the null at
// the end marks where the list stops.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

Process::Process(const std::vector<std::string>& argv,
                 const std::vector<std::string>& environment) {
  int pipe_ends[2];
  // O_CLOEXEC keeps both pipe ends from leaking into child programs; the copy made on descriptor 1
  // does not inherit the flag and stays open.
  if (pipe2(pipe_ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], 1);
  std::vector<std::string> arguments = argv, variables;
  for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
  variables.insert(variables.end(), environment.begin(), environment.end());
  std::vector<char*> argp = Pointers(arguments), envp = Pointers(variables);
  int failed = posix_spawnp(&pid_, argp[0], &actions, nullptr, argp.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held a write end, ReadLine would never see the end of the output.
  close(pipe_ends[1]);
  output_ = pipe_ends[0];
  if (failed != 0) throw std::runtime_error("cannot start " + argv.front());
}

Process::~Process() {
  if (pid_ > 0) Stop(SIGKILL);
  if (output_ >= 0) close(output_);
}

std::string Process::ReadLine() {
  for (;;) {
    std::size_t end = buffered_.find('\n');
    if (end != std::string::npos) {
      std::string line = buffered_.substr(0, end);
      buffered_.erase(0, end + 1);
      return line;
    }
    char chunk[512];
    ssize_t got = read(output_, chunk, sizeof chunk);
    // An unfinished last line is still handed out: "ab\ncd" and then the end gives "ab", "cd", "".
    if (got <= 0) return std::exchange(buffered_, {});
    buffered_.append(chunk, std::size_t(got));
  }
}

int Process::Stop(int signal) {
  // A second Stop must not signal: once reaped, the number may belong to another process.
  if (pid_ <= 0) return -1;
  kill(pid_, signal);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  return status;
}

int Run(const std::vector<std::string>& argv, bool showOutput) {
  std::vector<std::string> arguments = argv;
  std::vector<char*> argp = Pointers(arguments);
  // By default only its complaints are shown: the server programs' progress lines would bury
  // the tests'.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!showOutput) posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  int failed = posix_spawnp(&pid, argp[0], &actions, nullptr, argp.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  // Death by a signal gives -1, the same as a program that could not start.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace risveglio::service::testing
