/*
 * Starts one download task and brings its reports back to the UI thread. The closures hold copies
 * of the callbacks and not this object, so a callback set after the start does not reach the
 * running download.
 */
#include "Manager/AsyncDownloader.h"

#include "Engine/Director.h"
#include "Manager/DownloadTask.h"

using engine::director;

void AsyncDownloader::startDownload(const std::string& url)
{
    const auto report = [onProgress = m_onProgress](float progress) {
        director().runOnUiThread([=] { onProgress(progress); });
    };
    const auto finish = [step = m_backgroundStep, onFile = m_onFile,
                         onOutcome = m_onOutcome](DownloadTask::Result result) {
        // Emptying the result makes a refusal by the step look like any failed download.
        if (result.success && step && !step(result.localPath))
            result = {};
        director().runOnUiThread([=] {
            onFile(result.localPath, result.fileName, result.extension);
            onOutcome(result.localPath, result.fileName, result.extension, result.success ? 1 : 0);
        });
    };
    report(0);
    DownloadTask::start(Poco::makeAuto<FileDownloadTask>(url, report, finish));
}
