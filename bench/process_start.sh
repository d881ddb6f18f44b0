#!/usr/bin/env bash
# Whole-process time of the exporter against an empty C++ program built with the same compiler.
#   bench/process_start.sh TABLES_EXE [RUNS] [-- EXPORTER ARGS...]
# The two programs run alternately, each run timed from fork to the end of wait (output to
# /dev/null); prints the medians of both and their ratio, as wall time and as the CPU time
# (user and system) the child used. On a busy machine the wall time mostly measures waiting
# for a CPU; the CPU time stays comparable. Default arguments: --view 10 on the sample.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
exe=$(realpath "$1")
runs=${2:-400}
shift $(($# >= 2 ? 2 : 1))
[ "${1:-}" = "--" ] && shift
if [ $# -eq 0 ]; then set -- --view 10 "$root/samples/GameData.J23"; fi
cxx=${CXX:-c++}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo 'int main() {}' >"$work/empty.cpp"
"$cxx" -O2 "$work/empty.cpp" -o "$work/empty"

# The timer forks and execs directly, so no shell start sits inside a measured interval.
cat >"$work/timer.cpp" <<'EOF'
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

struct Run {
  double wall;
  double cpu;
};

static double micros(const timeval& t) {
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_usec);
}

static Run runOnce(char** argv) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    execv(argv[0], argv);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s failed\n", argv[0]);
    std::exit(1);
  }
  return {std::chrono::duration<double, std::micro>(end - start).count(),
          micros(usage.ru_utime) + micros(usage.ru_stime)};
}

static double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// timer RUNS EMPTY EXE ARGS...
int main(int argc, char** argv) {
  const int runs = std::atoi(argv[1]);
  char* empty[] = {argv[2], nullptr};
  char** exe = argv + 3;
  for (int i = 0; i < 20; ++i) runOnce(i % 2 ? empty : exe);  // warm the page cache
  std::vector<double> wallA, wallB, cpuA, cpuB;
  for (int i = 0; i < runs; ++i) {
    const Run a = runOnce(empty);
    const Run b = runOnce(exe);
    wallA.push_back(a.wall);
    cpuA.push_back(a.cpu);
    wallB.push_back(b.wall);
    cpuB.push_back(b.cpu);
  }
  const double wa = median(wallA), wb = median(wallB), ca = median(cpuA), cb = median(cpuB);
  std::printf("               wall     cpu\n");
  std::printf("empty program: %5.0f us %5.0f us\n", wa, ca);
  std::printf("exporter:      %5.0f us %5.0f us\n", wb, cb);
  std::printf("ratio:         %5.2f    %5.2f\n", wb / wa, cb / ca);
}
EOF
"$cxx" -O2 -std=c++17 "$work/timer.cpp" -o "$work/timer"
"$work/timer" "$runs" "$work/empty" "$exe" "$@"
