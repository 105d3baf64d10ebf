/*
 * Downloads a file into a cache folder on a detached thread and hands the outcome to a callback.
 * Starting a task leads through Poco's run to runTask, which fetches the file or finds it in the
 * cache, and then calls back. The two concrete tasks differ in their folder, in whether they
 * accept a cached file, and in whether they report progress.
 */
#include "Manager/DownloadTask.h"

#include "Engine/Files.h"
#include "Engine/Http.h"
#include "Engine/Log.h"
#include "Manager/PlatformManager.h"

#include <Poco/MD5Engine.h>
#include <Poco/Path.h>
#include <Poco/TemporaryFile.h>
#include <Poco/URI.h>

#include <fstream>
#include <thread>

using namespace std::chrono_literals;

namespace {

std::string md5Of(const std::string& text)
{
    Poco::MD5Engine md5;
    md5.update(text);
    return Poco::DigestEngine::digestToHex(md5.digest());
}

} // namespace

DownloadTask::DownloadTask(const std::string& name, std::string url, std::string folder, OnFinished onFinished)
    : Task(name), m_url(std::move(url)), m_folder(std::move(folder)), m_onFinished(std::move(onFinished))
{}

// The thread takes over the reference, so the task lives until its run has ended, even if the
// caller keeps none.
void DownloadTask::start(Poco::AutoPtr<DownloadTask> task)
{
    // Detached, so that a silent host cannot keep the program from ending.
    std::thread([task = std::move(task)]() mutable { task->run(); }).detach();
}

void DownloadTask::runTask()
{
    Result result;
    // A Poco exception, such as one for a malformed URL or a folder that cannot be made, leaves
    // the result at its default, so the callback still hears of the failure.
    try {
        result = fetch();
    } catch (const Poco::Exception& error) {
        engine::logError("cannot download ", m_url, ": ", error.displayText());
    }
    m_onFinished(result);
    // Held since construction and let go only here, so that it spans the callback too.
    m_job.reset();
}

DownloadTask::Result DownloadTask::fetch()
{
    const std::string path = Poco::URI(m_url).getPath();
    // Host and query play no part in the name: "/a/b.png?v=1" and "/a/b.png?v=2" share one file.
    const std::string localFile = m_folder + '/' + md5Of(path);
    Poco::File(m_folder).createDirectories();

    const bool isCached = reusesCache() && Poco::File(localFile).exists();
    if (!isCached && !downloadHttpFile(localFile))
        return {};
    // For "/img/a.png" this gives the file name "a.png" and the extension "png", which the hashed
    // local name does not show.
    const Poco::Path name(path.substr(path.rfind('/') + 1));
    return {true, localFile, name.getFileName(), name.getExtension()};
}

bool DownloadTask::downloadHttpFile(const std::string& localFile)
{
    // Made in the target folder, so that the rename below stays within one file system. Its
    // destructor deletes whatever is still there, which after a failure is the partial file.
    Poco::TemporaryFile partial(m_folder);
    std::ofstream file(partial.path(), std::ios::binary);
    const auto store = [&](std::string_view piece, std::int64_t received, std::int64_t total) {
        onReceived(received, total);
        return static_cast<bool>(file << piece);
    };
    const engine::HttpResponse response = engine::httpGet({.url = m_url, .useHttp10 = true, .onBody = store});
    // Closing writes out what is still buffered, so a full disk may show only now; the check of
    // the stream has to come after it.
    file.close();

    if (!response.isOk() || !file) {
        engine::logError("cannot download ", m_url, ": status ", response.status, ' ', response.error);
        return false;
    }
    Poco::File(partial.path()).renameTo(localFile);
    return true;
}

FileDownloadTask::FileDownloadTask(std::string url, OnProgress onProgress, OnFinished onFinished)
    : DownloadTask("FileDownloadTask", std::move(url), engine::files().writablePath() + "cacheFolder",
                   std::move(onFinished)),
      m_onProgress(std::move(onProgress))
{}

void FileDownloadTask::onReceived(std::int64_t bytes, std::int64_t total)
{
    // An unknown total counts as 0 percent, which equals the starting value and so is never
    // reported. 512 of 2048 bytes give 25, passed on as 0.25.
    const int percentage = total > 0 ? static_cast<int>(bytes * 100 / total) : 0;
    const auto now = std::chrono::steady_clock::now();
    // 100 is exempt from the time limit, or a fast finish could go unreported. Other values that
    // come too early are dropped, and a later piece reports the percentage reached by then.
    if (percentage == m_lastPercentage || (percentage < 100 && now - m_lastReport < 100ms))
        return;
    m_lastPercentage = percentage;
    m_lastReport = now;
    m_onProgress(percentage / 100.0f);
}

ImageDownloadTask::ImageDownloadTask(std::string url, OnFinished onFinished)
    : DownloadTask("ImageDownloadTask", std::move(url), platformManager().getHttpDownloadPath() + "imgcache",
                   std::move(onFinished))
{}
