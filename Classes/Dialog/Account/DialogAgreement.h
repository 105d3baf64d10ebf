#pragma once

#include "Dialog/Common/ExitPopup.h"
#include "Manager/AsyncDownloader.h"

/// The terms of service, fetched afresh from the web host. It keeps no record: what agreeing means is up to the
/// opener. If the download fails the window stays empty.
class CDialogAgreement : public ExitPopup
{
public:
    static auto create(int seconds = 0) { return engine::create<CDialogAgreement>(seconds); }

    using ExitPopup::ExitPopup;

    bool init() override;
    void onExit() override { m_downloader = nullptr; }

private:
    using Text = AsyncDownloader::Text;

    void onFileDownloadComplete(Text localPath, Text fileName, Text extension, int success);
    void showAgreementText();

    engine::Ptr<AsyncDownloader> m_downloader;
    std::string m_termsFile;
};
