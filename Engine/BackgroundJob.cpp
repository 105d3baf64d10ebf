/*
 * Counts the jobs that exist, under one mutex, and lets a thread wait with a time limit until
 * there are none.
 */
#include "Engine/BackgroundJob.h"

#include <condition_variable>
#include <mutex>

namespace engine {
namespace {

struct Jobs
{
    std::mutex mutex;
    std::condition_variable ended;
    int count = 0;
};

Jobs& jobs()
{
    // Never deleted, so a job that ends while the process exits still finds its mutex.
    static auto& instance = *new Jobs;
    return instance;
}

} // namespace

BackgroundJob::BackgroundJob()
{
    const std::scoped_lock lock(jobs().mutex);
    ++jobs().count;
}

BackgroundJob::~BackgroundJob()
{
    const std::scoped_lock lock(jobs().mutex);
    --jobs().count;
    jobs().ended.notify_all();
}

bool BackgroundJob::waitForAll(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(jobs().mutex);
    // The count is tested before waiting, so without jobs this returns true at once.
    return jobs().ended.wait_for(lock, timeout, [] { return jobs().count == 0; });
}

} // namespace engine
