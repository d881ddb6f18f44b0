// The window's chances off the UI thread: one request at a time on a worker thread, its answer
// handed back on the UI thread. A newer request, or stop(), supersedes the work in progress, and
// its answer never arrives.
#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "standings/Chances.h"

namespace talvernix {

class ChanceWork : public QObject {
  Q_OBJECT

 public:
  using Done = std::function<void(ChanceAnswer)>;

  explicit ChanceWork(QObject* parent = nullptr);
  ~ChanceWork() override;  // stops the work and waits for its thread (a moment: it stops
                           // between seasons)

  // Stops the work in progress and starts this one; done runs on this object's thread.
  void start(ChanceRequest request, Done done);
  void stop();
  bool busy() const;  // a request started and not yet answered or stopped

 private:
  struct Job {
    std::shared_ptr<ChanceStop> stop;
    std::shared_ptr<std::atomic<bool>> finished;
    std::thread thread;
  };
  void reapFinished();

  std::vector<Job> jobs_;
  std::uint64_t generation_ = 0;  // the request whose answer is still wanted
  bool busy_ = false;
};

}  // namespace talvernix
