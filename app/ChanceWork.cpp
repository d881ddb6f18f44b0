// The window's chances off the UI thread.
#include "app/ChanceWork.h"

#include <QMetaObject>
#include <utility>

namespace talvernix {

// Runs each request on a thread of its own and queues the answer back to this object's thread.
// start and stop both advance the generation and raise the stop flags, so superseded work can end
// early. Call them on the object's thread: jobs_, generation_ and busy_ have no lock.
ChanceWork::ChanceWork(QObject* parent) : QObject(parent) {}

ChanceWork::~ChanceWork() {
  stop();
  for (Job& job : jobs_)
    if (job.thread.joinable()) job.thread.join();
}

void ChanceWork::start(ChanceRequest request, Done done) {
  stop();
  reapFinished();
  const std::uint64_t generation = ++generation_;
  busy_ = true;
  Job& job = jobs_.emplace_back();
  job.stop = std::make_shared<ChanceStop>(false);
  job.finished = std::make_shared<std::atomic<bool>>(false);
  // The thread holds its own copies; this object outlives it (the destructor joins).
  job.thread = std::thread([this, generation, request = std::move(request), done = std::move(done),
                            stopFlag = job.stop, finished = job.finished]() mutable {
    ChanceAnswer answer = answerChances(request, stopFlag.get());
    if (!stopFlag->load()) {
      QMetaObject::invokeMethod(
          this,
          [this, generation, answer = std::move(answer), done = std::move(done)]() mutable {
            // An answer may already be queued when stop comes: the first start takes generation 2,
            // a second one 4, and the answer carrying 2 is dropped here.
            if (generation != generation_) return;
            // Cleared before done, which may itself start the next request.
            busy_ = false;
            done(std::move(answer));
          },
          Qt::QueuedConnection);
    }
    finished->store(true);
  });
}

void ChanceWork::stop() {
  ++generation_;
  busy_ = false;
  for (Job& job : jobs_) job.stop->store(true);
}

bool ChanceWork::busy() const {
  return busy_;
}

void ChanceWork::reapFinished() {
  std::erase_if(jobs_, [](Job& job) {
    if (!job.finished->load()) return false;
    job.thread.join();  // it has finished: no wait
    return true;
  });
}

}  // namespace talvernix
