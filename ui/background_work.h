// Work that must not hold up the window: one job at a time, on a thread of its own.
// A new job asks the running one to stop (through its stop token) and takes the place
// of one still waiting; a job's result reaches the window's thread only when no newer
// job was given and no Cancel came since, so what the window shows is always the
// newest job's.
#pragma once

#include <QObject>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

namespace kestrune {

class BackgroundWork : public QObject {
    Q_OBJECT

public:
    // Runs on the worker thread; gives what to do with its result on the window's
    // thread, or nothing.
    using Job = std::function<std::function<void()>(std::stop_token)>;

    BackgroundWork();
    // Stops the running job and waits for it.
    ~BackgroundWork() override;

    void Run(Job job);
    // The running job is asked to stop, a waiting one is dropped, and neither delivers.
    void Cancel();
    // A job was given whose result has not yet been delivered or dropped.
    bool Busy() const { return Delivered_ != Given_; }

signals:
    // A job's result was delivered on the window's thread.
    void Delivered();

private:
    void Loop(std::stop_token stop);
    void Deliver(std::uint64_t job, const std::function<void()>& result);

    std::mutex Mutex_;
    std::condition_variable_any Wake_;
    std::optional<Job> Waiting_;  // with Mutex_
    std::uint64_t WaitingNumber_ = 0;
    std::stop_source Running_;  // with Mutex_: the stop of the newest job
    // The window's thread alone:
    std::uint64_t Given_ = 0;      // the number of the newest job, or of the last Cancel
    std::uint64_t Delivered_ = 0;  // Given_ once the newest job is done
    std::jthread Thread_;          // last: started once the rest is ready
};

}  // namespace kestrune
