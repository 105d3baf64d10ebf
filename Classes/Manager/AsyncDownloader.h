#pragma once

#include "Engine/Callback.h"

#include <string>

/// Fetches a file while the screen goes on. Set the callbacks first. They run on the UI thread, and not at all once
/// their target is gone; the downloader itself need not outlive the download.
class AsyncDownloader : public engine::Object
{
public:
    using Text = const std::string&;

    /// The local path, the file's name in the URL and its extension, all empty after a failure.
    using FileCallback = engine::Callback<Text, Text, Text>;
    /// The same, and 1 for success or 0.
    using OutcomeCallback = engine::Callback<Text, Text, Text, int>;

    static auto create() { return engine::create<AsyncDownloader>(); }
    virtual bool init() { return true; }

    template <class Target>
    void setOperationFinishedCallback(Target* target, void (Target::*member)(Text, Text, Text))
    {
        m_onFile = {target, member};
    }

    template <class Target>
    void setOperationFinishedCallback(Target* target, void (Target::*member)(Text, Text, Text, int))
    {
        m_onOutcome = {target, member};
    }

    /// From 0 to 1.
    void setOperationProgressCallback(engine::Callback<float> onProgress) { m_onProgress = std::move(onProgress); }

    /// Slow work on the fetched file, such as unpacking it. This one runs on the download's thread, before the
    /// callbacks, so it must not touch a node. Answering false makes the download a failure.
    void setBackgroundStep(std::function<bool(Text path)> step) { m_backgroundStep = std::move(step); }

    void startDownload(const std::string& url);

private:
    FileCallback m_onFile;
    OutcomeCallback m_onOutcome;
    engine::Callback<float> m_onProgress;
    std::function<bool(Text)> m_backgroundStep;
};
