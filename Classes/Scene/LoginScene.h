#pragma once

#include "Manager/AsyncDownloader.h"
#include "Scene/SceneBase.h"

namespace engine {
class Label;
}

/// The screen under the login dialog. Before it opens that, it waits for the push token and, for an English player,
/// fetches and unpacks the English pictures if they are not there.
class LoginScene : public CSceneBase
{
public:
    static engine::Ptr<engine::Scene> scene() { return sceneWith<LoginScene>(); }

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    using Text = AsyncDownloader::Text;

    /// How the download's thread reaches the scene.
    struct UnzipReports
    {
        engine::Callback<> onStarted;
        engine::Callback<float> onProgress;
        engine::Callback<> onCompleted;
    };

    void addProgressFrame();
    void onEventGetDeviceToken();
    void onInitDone();

    void startDownload();
    void onFileDownloadProgress(float progress);
    /// On the download's thread. False if the archive is unusable.
    static bool unZipResourceFile(const std::string& downloadedFile, const UnzipReports& reports);
    void showProgressStatusInfo();
    void onCallbackDecompressProgress(float percent) { onFileDownloadProgress(percent / 100); }
    void onCallbackDecompressCompleted() {}
    void onFileDownloadComplete(Text path, Text fileName, Text extension, int success);
    void onDoneUnZipResourceFile();

    void onNextScene();

    engine::Ptr<AsyncDownloader> m_downloader;
    // Null unless a download is due.
    engine::Node* m_progressBar = nullptr;
    engine::Label* m_statusLabel = nullptr;
};
