// A program the tests start and stop: its standard output read line by line.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace risveglio::service::testing {

class Process {
 public:
  // Starts `argv` with `environment` added to the tests' own ("NAME=VALUE").
  explicit Process(const std::vector<std::string>& argv,
                   const std::vector<std::string>& environment = {});
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // The next line it writes, or "" once it has closed its output.
  std::string ReadLine();
  // Sends `signal` and waits for the end; the exit status as waitpid gives it.
  int Stop(int signal);

 private:
  pid_t pid_ = -1;
  int output_ = -1;
  std::string buffered_;
};

// Runs a program to its end; its exit status (0 when it succeeded). Its output is shown only
// with `showOutput` (its complaints always).
int Run(const std::vector<std::string>& argv, bool showOutput = false);

}  // namespace risveglio::service::testing
