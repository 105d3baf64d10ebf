#pragma once

#include <chrono>

namespace engine {

/// Marks work that is under way on another thread for as long as it exists. Make it before the work is handed over
/// and destroy it after the result has been queued for the UI thread. Safe on any thread.
class BackgroundJob
{
public:
    BackgroundJob();
    ~BackgroundJob();
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    /// False if some job still exists after `timeout`.
    static bool waitForAll(std::chrono::milliseconds timeout);
};

} // namespace engine
