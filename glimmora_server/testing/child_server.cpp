// fork/exec with the child's stderr piped until it reports its port, then copied to a file by a
// small thread so the child never blocks on a full pipe.
#include "glimmora_server/testing/child_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <stdexcept>
#include <thread>

namespace glimmora::testing {

namespace {

long statusField(pid_t pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) == 0) {
      return std::stol(line.substr(field.size() + 1));
    }
  }
  return -1;
}

}  // namespace

ChildServer::ChildServer(const std::string& program, const std::vector<std::string>& args,
                         const std::string& logPath) {
  if (access(program.c_str(), X_OK) != 0) {
    throw std::runtime_error("no program to run at " + program);
  }
  // Built before fork: between fork and exec the child may only make async-signal-safe calls.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) {
    argv.push_back(const_cast<char*>(arg.c_str()));
  }
  argv.push_back(nullptr);
  // Close-on-exec, so that later children do not hold this pipe open.
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe failed");
  }
  pid_ = fork();
  if (pid_ < 0) {
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    throw std::runtime_error("fork failed");
  }
  if (pid_ == 0) {
    dup2(pipeEnds[1], STDERR_FILENO);
    int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, STDOUT_FILENO);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  close(pipeEnds[1]);
  int readEnd = pipeEnds[0];
  std::string seen;
  std::regex listening(R"(listening on [0-9.]+:(\d+))");
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (port_ == 0 && std::chrono::steady_clock::now() < deadline) {
    pollfd ready{readEnd, POLLIN, 0};
    if (poll(&ready, 1, 200) <= 0) {
      continue;
    }
    char buffer[4096];
    ssize_t got = read(readEnd, buffer, sizeof buffer);
    if (got <= 0) {
      break;
    }
    seen.append(buffer, static_cast<std::size_t>(got));
    std::smatch match;
    if (std::regex_search(seen, match, listening)) {
      port_ = static_cast<std::uint16_t>(std::stoi(match[1]));
    }
  }
  if (port_ == 0) {
    close(readEnd);
    stop();
    throw std::runtime_error(program + " did not start" + (seen.empty() ? "" : ": " + seen));
  }
  std::thread([readEnd, logPath, seen] {
    std::ofstream log;
    if (!logPath.empty()) {
      log.open(logPath);
      log << seen << std::flush;
    }
    char buffer[65536];
    ssize_t got;
    while ((got = read(readEnd, buffer, sizeof buffer)) > 0) {
      // Flushed at once, so the log can be read while the server runs.
      if (log) {
        log.write(buffer, got).flush();
      }
    }
    close(readEnd);
  }).detach();
}

ChildServer::~ChildServer() {
  stop();
}

long ChildServer::residentKb() const {
  return statusField(pid_, "VmRSS");
}

long ChildServer::peakResidentKb() const {
  return statusField(pid_, "VmHWM");
}

double ChildServer::cpuSeconds() const {
  // The process's processor-time clock counts in nanoseconds, all its threads together;
  // /proc/PID/stat counts in ticks of 10 ms, as long as a short run takes in all.
  clockid_t clock = 0;
  timespec time{};
  if (clock_getcpuclockid(pid_, &clock) != 0 || clock_gettime(clock, &time) != 0) {
    return 0;
  }
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

int ChildServer::stop() {
  if (pid_ <= 0) {
    return -1;
  }
  ::kill(pid_, SIGTERM);
  int status = 0;
  for (int i = 0; i < 100; ++i) {
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  kill();
  return -1;
}

void ChildServer::kill() {
  if (pid_ <= 0) {
    return;
  }
  ::kill(pid_, SIGKILL);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
}

}  // namespace glimmora::testing
