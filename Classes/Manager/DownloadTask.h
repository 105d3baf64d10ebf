#pragma once

#include "Engine/BackgroundJob.h"

#include <Poco/AutoPtr.h>
#include <Poco/Task.h>

#include <chrono>
#include <functional>
#include <optional>

/// Fetches one file into a cache folder on a thread of its own. The file is named after the MD5 of the URL's path, and
/// only ever appears whole.
class DownloadTask : public Poco::Task
{
public:
    /// The texts are empty after a failure.
    struct Result
    {
        bool success = false;
        std::string localPath;
        std::string fileName;
        std::string extension;
    };

    // Both are called on the task's thread.
    using OnProgress = std::function<void(float)>;
    using OnFinished = std::function<void(const Result&)>;

    /// Returns at once.
    static void start(Poco::AutoPtr<DownloadTask> task);

    void runTask() override;

protected:
    DownloadTask(const std::string& name, std::string url, std::string folder, OnFinished onFinished);

    /// Whether a file from an earlier download will do.
    virtual bool reusesCache() const = 0;
    virtual void onReceived(std::int64_t /*bytes*/, std::int64_t /*total*/) {}

private:
    Result fetch();
    bool downloadHttpFile(const std::string& localFile);

    std::string m_url;
    std::string m_folder;
    OnFinished m_onFinished;
    std::optional<engine::BackgroundJob> m_job{std::in_place};
};

/// Always fetches anew, and reports whole percents, at most ten times a second.
class FileDownloadTask : public DownloadTask
{
public:
    FileDownloadTask(std::string url, OnProgress onProgress, OnFinished onFinished);

private:
    bool reusesCache() const override { return false; }
    void onReceived(std::int64_t bytes, std::int64_t total) override;

    OnProgress m_onProgress;
    int m_lastPercentage = 0;
    std::chrono::steady_clock::time_point m_lastReport;
};

/// Fetches a picture once and for all.
class ImageDownloadTask : public DownloadTask
{
public:
    ImageDownloadTask(std::string url, OnFinished onFinished);

private:
    bool reusesCache() const override { return true; }
};
