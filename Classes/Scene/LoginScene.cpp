/*
 * Prepares the login in stages: wait for the push token, check for the pictures, download and
 * unpack them if needed, then open the login dialog. Most stages hand over with scheduleOnce, and
 * every path, a failed download included, ends in onNextScene. The download's thread runs
 * unZipResourceFile, which is static and reaches the scene only through callbacks posted to the UI
 * thread. The progress bar and status label exist only while a download is expected or running.
 */
#include "Scene/LoginScene.h"

#include "Data/Sheets.h"
#include "Engine/Director.h"
#include "Engine/Files.h"
#include "Engine/Log.h"
#include "Engine/Notifications.h"
#include "Manager/AudioManager.h"
#include "Manager/DecompressHandler.h"
#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Manager/ResourceManager.h"
#include "Manager/TextManager.h"
#include "Manager/Texts.h"
#include "Model/User.h"
#include "Widget/Placing.h"

#include <filesystem>

using namespace engine;

namespace {

constexpr const char* ARCHIVE = "velmorant_en_images.zip";
constexpr double STEP_DELAY = 0.01;

// Asks anew at each call, for the user's current language; init and onInitDone can therefore get
// different answers.
bool hasPictures()
{
    return ResourceManager::getInstance()->isResourceDownloaded(user().getUser_LanguageType());
}

} // namespace

bool LoginScene::init()
{
    // The login sheet is gone if the player comes straight from the game.
    for (const char* sheet : {LOGIN_SHEET, AVATAR_SHEET, EFFECT_SHEET})
        frames().addSheet(sheet);
    addSprite(this, "selback.jpg", SCREEN_CENTER);
    if (!hasPictures())
        addProgressFrame();
    m_downloader = AsyncDownloader::create();
    return true;
}

// Adds the frame with the bar and the label as its children, so that removing the frame later
// takes both away.
void LoginScene::addProgressFrame()
{
    Node* frame = addSprite(this, "images/loading/etc_loading_bg.png", {SCREEN_CENTER.x, 0.14 * SCREEN_SIZE.height});
    frame->setScale(0.7f);

    m_progressBar = frame->addChild(makeSprite("images/loading/etc_loading_bar.png"));
    // With its anchor at the left, the bar grows to the right as setScaleX rises from 0 to 1. The
    // position makes up for that anchor: a bar 300 wide in a frame 400 wide starts at 200 - 150 =
    // 50 and so lies centred.
    m_progressBar->setAnchor(ANCHOR_BOTTOM_LEFT);
    m_progressBar->setPosition(frame->center() - m_progressBar->center());
    m_progressBar->setScaleX(0);

    const TextStyle style{.size = 20, .box = {400, 24}, .font = textManager().getNPCTalkFontName()};
    m_statusLabel = addLabel(frame, "Download Resource Files", style, {frame->width() / 2, frame->height() + 20});
}

void LoginScene::onEnterTransitionDidFinish()
{
    CSceneBase::onEnterTransitionDidFinish();
    sounds().stopBG();
    // Observing comes before the request, so a token that is announced at once is not missed.
    notifications().observe(this, CPlatformManager::TOKEN_NOTIFICATION, &LoginScene::onEventGetDeviceToken);
    startLoading(0);
    platformManager().requestRegistered();
}

void LoginScene::onExit()
{
    CSceneBase::onExit();
    m_downloader = nullptr;
}

void LoginScene::onEventGetDeviceToken()
{
    logDebug("The login has its push token");
    stopLoading();
    // Stops observing after the first token; a second one would start the login's stages again.
    notifications().remove(this, CPlatformManager::TOKEN_NOTIFICATION);
    scheduleOnce(&LoginScene::onInitDone, STEP_DELAY);
}

void LoginScene::onInitDone()
{
    stopLoading();
    if (hasPictures())
        scheduleOnce(&LoginScene::onNextScene, STEP_DELAY);
    else
        startDownload();
}

void LoginScene::startDownload()
{
    // The frame is missing if init found the pictures but onInitDone did not. The progress
    // callbacks use the bar without a null check, so it has to exist before the download starts.
    if (!m_progressBar)
        addProgressFrame();

    const UnzipReports reports{.onStarted = {this, &LoginScene::showProgressStatusInfo},
                               .onProgress = {this, &LoginScene::onCallbackDecompressProgress},
                               .onCompleted = {this, &LoginScene::onCallbackDecompressCompleted}};
    m_downloader->setOperationProgressCallback({this, &LoginScene::onFileDownloadProgress});
    // Captures the reports by value, because the local variable is gone by the time the background
    // step runs.
    m_downloader->setBackgroundStep([reports](Text path) { return unZipResourceFile(path, reports); });
    m_downloader->setOperationFinishedCallback(this, &LoginScene::onFileDownloadComplete);
    m_downloader->startDownload(platformManager().gameResourceUrl(ARCHIVE));
}

// Takes a share from 0 to 1. Unpacking reports percent, which is divided by 100 first, so 50 gives
// half a bar.
void LoginScene::onFileDownloadProgress(float progress)
{
    m_progressBar->setScaleX(progress);
}

bool LoginScene::unZipResourceFile(const std::string& downloadedFile, const UnzipReports& reports)
{
    // The file system calls throw on failure, for example if the rename fails. Catching here turns
    // that into false, so no exception leaves the background step.
    try {
        const std::string zipPath = files().writablePath() + ARCHIVE;
        std::filesystem::create_directories(ResourceManager::englishImagesFolder());
        // Moves the download to its fixed name before the handler opens it there.
        std::filesystem::rename(downloadedFile, zipPath);
        director().runOnUiThread(reports.onStarted);

        DecompressHandler handler(zipPath);
        // The bind copies the callback and the percentage, so the posted call does not depend on
        // locals of this thread.
        handler.m_onProgress = [&](float percent) { director().runOnUiThread(std::bind(reports.onProgress, percent)); };
        handler.m_onCompleted = [&] { director().runOnUiThread(reports.onCompleted); };
        handler.unpackInto(ResourceManager::englishImagesFolder());
        logDebug("Unpacked ", handler.extractedEntries(), " pictures; ", handler.failedEntries(), " failed");
        // Entries that failed are logged but still count as success; only an exception gives
        // false.
        return true;
    } catch (const std::exception& error) {
        logError("cannot unpack ", ARCHIVE, ": ", error.what());
        return false;
    }
}

void LoginScene::showProgressStatusInfo()
{
    // The same bar serves twice: full after the download, it starts again from zero for the
    // unpacking.
    m_progressBar->setScaleX(0);
    m_statusLabel->setText("Decompress File...");
}

void LoginScene::onFileDownloadComplete(Text, Text, Text, int success)
{
    // Single files that failed do not count against it: their Korean pictures serve instead.
    if (success) {
        scheduleOnce(&LoginScene::onDoneUnZipResourceFile, STEP_DELAY);
        return;
    }
    // Set on failure too, before the message, whose closing leads on to the login.
    ResourceManager::getInstance()->setResourceSearchPath();
    showMessage(mainText("STR_RESOURCE_DOWNLOAD_FAIL"), {this, &LoginScene::onNextScene});
}

void LoginScene::onDoneUnZipResourceFile()
{
    m_statusLabel->setText("Completed.");
    ResourceManager::getInstance()->setResourceSearchPath();
    scheduleOnce(&LoginScene::onNextScene, STEP_DELAY);
}

void LoginScene::onNextScene()
{
    // Both pointers are null if no frame was ever added. Otherwise the label's parent is the
    // frame, and removing it takes the bar along, so both pointers have to be cleared.
    if (m_statusLabel)
        m_statusLabel->parent()->removeFromParent();
    m_progressBar = nullptr;
    m_statusLabel = nullptr;
    dialogs().ShowLoginDialog();
}
