// Takes the data file lock as a second instance would, for the tests of the lock between two
// processes:  lock_holder DATAFILE SECONDS
// Prints "held" and keeps the lock for SECONDS (exit 0), or prints "busy" when another process
// holds it (exit 3).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/FileStore.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: lock_holder DATAFILE SECONDS\n", stderr);
    return 2;
  }
  using talvernix::DataFileLock;
  const DataFileLock lock(argv[1], DataFileLock::Wait::Try);
  if (!lock.held()) {
    std::puts(lock.busy() ? "busy" : "no lock");
    return lock.busy() ? 3 : 1;
  }
  std::puts("held");
  std::fflush(stdout);
  std::this_thread::sleep_for(std::chrono::seconds(std::atoi(argv[2])));
  return 0;
}
