// Runs a program with its standard output thrown away and prints the peak
// resident memory of its process in KiB, as the kernel accounts it; exits
// with the program's status.
//   csucs PROGRAM [ARG...]
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char **argv) {
  if (argc < 2) {
    std::fputs("usage: csucs PROGRAM [ARG...]\n", stderr);
    return 2;
  }
  const pid_t pid = fork();
  if (pid < 0) {
    std::perror("fork");
    return 2;
  }
  if (pid == 0) {
    const int ures = open("/dev/null", O_WRONLY);
    if (ures < 0 || dup2(ures, 1) < 0) {
      std::perror("/dev/null");
      _exit(127);
    }
    execvp(argv[1], argv + 1);
    std::perror(argv[1]);
    _exit(127);
  }
  int allapot = 0;
  rusage hasznalat{};
  if (wait4(pid, &allapot, 0, &hasznalat) < 0) {
    std::perror("wait4");
    return 2;
  }
  std::printf("%ld\n", hasznalat.ru_maxrss);
  return WIFEXITED(allapot) ? WEXITSTATUS(allapot) : 2;
}
