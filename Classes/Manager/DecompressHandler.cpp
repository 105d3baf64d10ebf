/*
 * Unpacks a zip archive in two passes: construction opens it to count its files, and a later call
 * opens it again to extract them. While extracting, Poco raises events that lead to the two
 * handlers, which share the counters: processed is the sum of extracted and failed. Once processed
 * reaches the total from the first pass, completion is announced.
 */
#include "Manager/DecompressHandler.h"

#include "Engine/Log.h"

#include <Poco/Delegate.h>
#include <Poco/FileStream.h>
#include <Poco/Zip/Decompress.h>
#include <Poco/Zip/ZipArchive.h>

#include <algorithm>
#include <stdexcept>

DecompressHandler::DecompressHandler(std::string zipPath) : m_zipPath(std::move(zipPath))
{
    Poco::FileInputStream file(m_zipPath);
    const Poco::Zip::ZipArchive archive(file);
    // The reader skips what it does not recognise, so any other file reads as an empty archive.
    if (archive.headerBegin() == archive.headerEnd())
        throw std::runtime_error("not a zip archive");
    m_totalEntries = static_cast<int>(std::count_if(archive.headerBegin(), archive.headerEnd(),
                                                    [](const auto& entry) { return entry.second.isFile(); }));
}

void DecompressHandler::unpackInto(const std::string& targetDir)
{
    Poco::FileInputStream file(m_zipPath);
    // It refuses absolute names and those with "..", and never makes a link.
    Poco::Zip::Decompress unpacker(file, Poco::Path::forDirectory(targetDir));
    // Hooked up before the extraction starts, since the events fire from inside
    // decompressAllFiles.
    unpacker.EError += Poco::delegate(this, &DecompressHandler::onError);
    unpacker.EOk += Poco::delegate(this, &DecompressHandler::onOk);
    unpacker.decompressAllFiles();
}

void DecompressHandler::onOk(const void*, std::pair<Header, const Poco::Path>&)
{
    ++m_processedEntries;
    ++m_extractedEntries;
    if (m_onProgress)
        m_onProgress(100.0f * static_cast<float>(m_processedEntries) / static_cast<float>(m_totalEntries));
    reportIfComplete();
}

// Moves the count on without reporting progress: if the second of four files fails, the reports
// are 25, 75 and 100. If the last one fails, completion comes without a 100.
void DecompressHandler::onError(const void*, std::pair<Header, const std::string>& entry)
{
    engine::logError("cannot unpack ", entry.first.getFileName(), ": ", entry.second);
    ++m_processedEntries;
    ++m_failedEntries;
    reportIfComplete();
}

void DecompressHandler::reportIfComplete() const
{
    if (m_processedEntries == m_totalEntries && m_onCompleted)
        m_onCompleted();
}
