#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace pack {

/// How to make some files of the pack.
struct Job
{
    std::vector<std::string> outputs; ///< paths in the pack
    std::string recipe;               ///< the job is run again when this text changes
    /// Independent of each other; all are done before `make` is called.
    std::vector<std::function<void()>> preparations;
    /// Returns the content of each output.
    std::function<std::vector<std::string>()> make;
};

/// Keeps the pack's folder up to date, on all cores. One builder works in a folder at a time; a second one waits.
class Workshop
{
public:
    explicit Workshop(std::filesystem::path folder);
    ~Workshop();
    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;

    /// Runs the jobs whose outputs are missing or were made from another recipe or by another builder.
    void run(const std::vector<Job>& jobs);

    /// Deletes what no job makes any more, and writes the file "version", which changes whenever the pack does.
    /// Returns the number of files made.
    size_t finish();

private:
    using Stamps = std::map<std::string, std::string>;

    std::vector<const Job*> staleAmong(const std::vector<Job>& jobs);
    std::string save(const Stamps& stamps) const;

    std::filesystem::path m_folder;
    int m_lock = -1;
    std::string m_builderDigest;
    Stamps m_onDisk;
    Stamps m_wanted;
    size_t m_made = 0;
};

} // namespace pack
