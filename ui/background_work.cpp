/*
 * Runs jobs on one worker thread, which sleeps on Wake_ until a job is waiting or the destructor
 * sets Quit_. Run and Cancel, called on the window's thread, stop the current job's source and
 * bump Given_; Run also leaves a numbered job in the single waiting slot. The worker takes that
 * job with a token from the current source and posts its result back, where Deliver drops it
 * unless its number still equals Given_.
 */
#include "ui/background_work.h"

#include <utility>

namespace kestrune {

BackgroundWork::BackgroundWork() : Thread_([this] { Loop(); }) {}

BackgroundWork::~BackgroundWork() {
    {
        const std::scoped_lock lock(Mutex_);
        Running_.request_stop();
        Quit_ = true;
    }
    Wake_.notify_one();
    Thread_.join();
}

void BackgroundWork::Run(Job job) {
    const std::scoped_lock lock(Mutex_);
    Running_.request_stop();
    // A fresh source, so the next job's token does not start out already stopped.
    Running_ = {};
    Waiting_ = std::move(job);
    WaitingNumber_ = ++Given_;
    Wake_.notify_one();
}

void BackgroundWork::Cancel() {
    const std::scoped_lock lock(Mutex_);
    Running_.request_stop();
    Waiting_.reset();
    ++Given_;
}

void BackgroundWork::Loop() {
    for (;;) {
        Job job;
        std::uint64_t number = 0;
        std::stop_token jobStop;
        {
            std::unique_lock lock(Mutex_);
            Wake_.wait(lock, [this] { return Quit_ || Waiting_.has_value(); });
            if (Quit_) {
                return;
            }
            job = std::move(*Waiting_);
            Waiting_.reset();
            number = WaitingNumber_;
            jobStop = Running_.get_token();
        }
        // The job runs outside the lock, so Run and Cancel can request its stop while it works.
        std::function<void()> result = job(jobStop);
        if (jobStop.stop_requested()) {
            continue;
        }
        // Queued to the window's thread, where this object lives; dropped with it.
        QMetaObject::invokeMethod(
            this, [this, number, result = std::move(result)] { Deliver(number, result); },
            Qt::QueuedConnection);
    }
}

void BackgroundWork::Deliver(std::uint64_t job, const std::function<void()>& result) {
    if (job != Given_) {
        return;  // a newer job or a Cancel came since
    }
    if (result) {
        result();
    }
}

}  // namespace kestrune
