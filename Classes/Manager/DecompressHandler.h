#pragma once

#include <Poco/Path.h>
#include <Poco/Zip/ZipLocalFileHeader.h>

#include <functional>

/// Unpacks a zip archive and keeps count of its files. The callbacks run on the unpacking thread.
class DecompressHandler
{
public:
    /// Counts the archive's files. Throws if it cannot be read.
    explicit DecompressHandler(std::string zipPath);

    /// A file that is damaged, or whose name leads out of `targetDir`, is counted as failed and skipped. Throws if the
    /// archive as a whole is unusable.
    void unpackInto(const std::string& targetDir);

    int failedEntries() const { return m_failedEntries; }
    int extractedEntries() const { return m_extractedEntries; }

    /// After the last file, however it went.
    std::function<void()> m_onCompleted;
    /// After each file that was unpacked, in percent.
    std::function<void(float)> m_onProgress;

private:
    using Header = const Poco::Zip::ZipLocalFileHeader;

    void onOk(const void* sender, std::pair<Header, const Poco::Path>& entry);
    void onError(const void* sender, std::pair<Header, const std::string>& entry);
    void reportIfComplete() const;

    std::string m_zipPath;
    int m_totalEntries = 0;
    int m_processedEntries = 0;
    int m_failedEntries = 0;
    int m_extractedEntries = 0;
};
