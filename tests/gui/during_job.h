// A look into a running job: a check that runs at every chance the job gives
// pending events to run, until it returns true. The tests press Cancel or
// another command there, or read the status, the pointer and the board at a
// chosen moment of a solve, a creation or a hint.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <functional>
#include <memory>
#include <utility>

namespace ketta::testing {

class DuringJob {
  public:
    explicit DuringJob(QObject* context, std::function<bool()> check)
        : context_(context), check_(std::move(check)) {
        post();
    }
    // A check still queued when the test's scope ends finds it gone.
    ~DuringJob() { *alive_ = false; }
    DuringJob(const DuringJob&) = delete;
    DuringJob& operator=(const DuringJob&) = delete;

  private:
    void post() {
        QMetaObject::invokeMethod(
            context_,
            [this, alive = alive_] {
                if (!*alive) return;
                if (!check_()) post();
            },
            Qt::QueuedConnection);
    }

    QObject* context_;
    std::function<bool()> check_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ketta::testing
