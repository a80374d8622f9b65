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

private:
    void Loop();
    void Deliver(std::uint64_t job, const std::function<void()>& result);

    // No stop callbacks and no condition_variable_any: with GCC 12's atomic waits where
    // there is no futex (MinGW), removing a stop callback may deadlock (GCC bug 106183).
    std::mutex Mutex_;
    std::condition_variable Wake_;
    std::optional<Job> Waiting_;  // with Mutex_
    std::uint64_t WaitingNumber_ = 0;
    std::stop_source Running_;  // with Mutex_: the stop of the newest job
    bool Quit_ = false;         // with Mutex_
    // The newest job's number, or the last Cancel's; the window's thread changes it.
    std::uint64_t Given_ = 0;
    std::thread Thread_;  // last: started once the rest is ready
};

}  // namespace kestrune
