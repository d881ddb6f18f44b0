#!/usr/bin/env bash
# Whole-process time of the exporter against an empty C++ program built with the same compiler.
#   bench/process_start.sh TABLES_EXE [RUNS] [-- EXPORTER ARGS...]
# The two programs run alternately, each run timed from fork to the end of wait (output to
# /dev/null); prints both medians and their ratio. Default arguments: --view 10 on the sample.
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
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

static double runOnce(char** argv) {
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
  waitpid(pid, &status, 0);
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s failed\n", argv[0]);
    std::exit(1);
  }
  return std::chrono::duration<double, std::micro>(end - start).count();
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
  std::vector<double> a, b;
  for (int i = 0; i < runs; ++i) {
    a.push_back(runOnce(empty));
    b.push_back(runOnce(exe));
  }
  const double ma = median(a), mb = median(b);
  std::printf("empty program: %.0f us\nexporter:      %.0f us\nratio:         %.2f\n", ma, mb,
              mb / ma);
}
EOF
"$cxx" -O2 -std=c++17 "$work/timer.cpp" -o "$work/timer"
"$work/timer" "$runs" "$work/empty" "$exe" "$@"
