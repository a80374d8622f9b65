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
    void Loop(std::stop_token stop);
    void Deliver(std::uint64_t job, const std::function<void()>& result);

    std::mutex Mutex_;
    std::condition_variable_any Wake_;
    std::optional<Job> Waiting_;  // with Mutex_
    std::uint64_t WaitingNumber_ = 0;
    std::stop_source Running_;  // with Mutex_: the stop of the newest job
    // The newest job's number, or the last Cancel's; the window's thread changes it.
    std::uint64_t Given_ = 0;
    std::jthread Thread_;  // last: started once the rest is ready
};

}  // namespace kestrune
