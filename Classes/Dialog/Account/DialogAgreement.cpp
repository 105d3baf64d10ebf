/*
 * Shows the terms of service in the player's language. init builds the window and starts the
 * download; when that succeeds, the file is moved to the writable folder and its text is laid out
 * a moment later as a scrolling page. The page is a stack of labels, each holding up to
 * LINES_PER_LABEL lines.
 */
#include "Dialog/Account/DialogAgreement.h"

#include "Engine/Files.h"
#include "Engine/ScrollView.h"
#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Model/User.h"
#include "Widget/Placing.h"
#include "Widget/TextStyles.h"

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

constexpr Size VIEW_SIZE{340, 300};
constexpr float TEXT_WIDTH = VIEW_SIZE.width - 20;
constexpr int LINES_PER_LABEL = 30;

// A file of 65 lines gives chunks of 30, 30 and 5 lines. A file that is empty or cannot be opened
// gives none.
std::vector<std::string> readChunks(const std::string& path)
{
    std::vector<std::string> chunks;
    std::ifstream file(path);
    std::string line;
    for (int count = 0; std::getline(file, line); ++count) {
        // True for the very first line, so back() below has a chunk to append to.
        if (count % LINES_PER_LABEL == 0)
            chunks.push_back(line);
        else
            chunks.back() += '\n' + line;
    }
    return chunks;
}

/// One label for each chunk, the first on top.
Ptr<Node> makePage(const std::vector<std::string>& chunks)
{
    Ptr<Node> page = make<ColorLayer>(CLEAR, Size{TEXT_WIDTH, 0});
    // The page is built from the bottom up: the last chunk is placed at height 0, and each earlier
    // one on top of what is already there.
    for (auto chunk = chunks.rbegin(); chunk != chunks.rend(); ++chunk) {
        Label* label = addLabel(page.get(), *chunk, gameText(16, {TEXT_WIDTH, 0}, Align::Left), {0, page->height()});
        label->setAnchor(ANCHOR_BOTTOM_LEFT);
        page->setSize({TEXT_WIDTH, page->height() + label->height()});
    }
    return page;
}

} // namespace

CDialog* CDialogManager::ShowAgreementDialog(ExitCallback onExit)
{
    return show(CDialogAgreement::create(), [&](auto& dialog) { dialog.setExitCallBackHandler(onExit); });
}

bool CDialogAgreement::init()
{
    if (!initWithColor(DIMMED))
        return false;

    // For "acc_win" this gives acc_win.png in Korean and acc_win_en.png in any other language.
    const auto picture = [](const std::string& stem) {
        return "images/bg/agreement/" + stem + (user().isKorean() ? ".png" : "_en.png");
    };
    addWindow(picture("acc_win"));
    addButton(m_window, {picture("bt_ag"), picture("bt_ag1")}, {m_window->width() / 2, 44},
              {this, &CDialogAgreement::onOK});

    // The member holds the downloader beyond init, until onExit lets go of it.
    m_downloader = AsyncDownloader::create();
    m_downloader->setOperationFinishedCallback(this, &CDialogAgreement::onFileDownloadComplete);
    m_downloader->startDownload(
        platformManager().gameResourceUrl(user().isKorean() ? "service_kr.txt" : "service_en.txt"));
    return true;
}

void CDialogAgreement::onFileDownloadComplete(Text localPath, Text fileName, Text, int success)
{
    if (!success)
        return;
    m_termsFile = files().writablePath() + fileName;
    std::error_code error;
    // This replaces terms saved earlier under the same name. With the error code it reports a
    // failure without throwing, and then no text is shown.
    std::filesystem::rename(localPath, m_termsFile, error);
    // The scheduled method takes no arguments, so the path reaches it through m_termsFile.
    if (!error)
        scheduleOnce(&CDialogAgreement::showAgreementText, 0.01);
}

void CDialogAgreement::showAgreementText()
{
    ScrollView* view = m_window->addChild(make<ScrollView>(VIEW_SIZE, makePage(readChunks(m_termsFile))));
    view->setDirection(ScrollDirection::Vertical);
    view->setIgnoresAnchor(false);
    view->setPosition(m_window->center() + Vec2{6, 10});
    view->scrollToTop();
}
