/*
 * Brings a folder up to date by running just the jobs whose stamps no longer match. A stamp is a
 * digest of the builder and the job's recipe, kept for each output in a file between runs. The
 * constructor takes the lock and loads the stamps, run may be called several times, and finish
 * comes last because it removes outputs that none of those runs asked for.
 */
#include "StandIn/Assets/Builder/Workshop.h"

#include "StandIn/Assets/Builder/Source.h"

#include <Poco/MD5Engine.h>
#include <algorithm>
#include <atomic>
#include <fcntl.h>
#include <fstream>
#include <future>
#include <sstream>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace pack {
namespace {

constexpr const char* STAMPS_FILE = ".stamps";

std::string digestOf(const std::string& text)
{
    Poco::MD5Engine engine;
    engine.update(text);
    return Poco::DigestEngine::digestToHex(engine.digest());
}

// Workers draw the next index from a shared counter, so long and short tasks even out. An
// exception from a task reaches the caller through get; the other futures still wait for their
// workers when destroyed, so none outlives the tasks.
void runInParallel(const std::vector<std::function<void()>>& tasks)
{
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (size_t i = next++; i < tasks.size(); i = next++)
                tasks[i]();
        });
    }
    for (auto& worker : workers)
        worker.get();
}

} // namespace

// Digesting the running executable makes a rebuilt builder remake its outputs.
Workshop::Workshop(fs::path folder) : m_folder(std::move(folder)), m_builderDigest(digestOf(readFile("/proc/self/exe")))
{
    fs::create_directories(m_folder);
    m_lock = open(m_folder.c_str(), O_RDONLY | O_CLOEXEC);
    flock(m_lock, LOCK_EX);

    // Read after the lock is held, to see what a previous builder left. Without the file nothing
    // is known and all jobs are stale.
    std::ifstream stamps(m_folder / STAMPS_FILE);
    for (std::string stamp, output; stamps >> stamp >> output;)
        m_onDisk[output] = stamp;
}

Workshop::~Workshop()
{
    // Closing the descriptor also releases the lock.
    close(m_lock);
}

void Workshop::run(const std::vector<Job>& jobs)
{
    std::vector<std::function<void()>> preparations;
    std::vector<std::function<void()>> makings;
    for (const Job* job : staleAmong(jobs)) {
        preparations.insert(preparations.end(), job->preparations.begin(), job->preparations.end());
        makings.emplace_back([this, job] {
            const auto contents = job->make();
            for (size_t i = 0; i < contents.size(); ++i)
                writeFile(m_folder / job->outputs[i], contents[i]);
        });
        // If this run fails half-way, the file must not pass for what it was before.
        for (const std::string& output : job->outputs)
            m_onDisk[output] = "unfinished";
        m_made += job->outputs.size();
    }
    // The marks must be on disk before the work begins, or an interrupted run would leave old
    // stamps beside new files.
    save(m_onDisk);
    runInParallel(preparations);
    runInParallel(makings);
}

size_t Workshop::finish()
{
    for (const auto& [output, stamp] : m_onDisk) {
        if (!m_wanted.contains(output))
            fs::remove(m_folder / output);
    }
    // Saving the wanted stamps replaces the "unfinished" marks, so work counts as done from here
    // on. The version is a digest of the same text.
    writeFile(m_folder / "version", digestOf(save(m_wanted)) + "\n");
    return m_made;
}

// Returns pointers into the given jobs, which must outlive their use. One stale output makes the
// whole job stale.
std::vector<const Job*> Workshop::staleAmong(const std::vector<Job>& jobs)
{
    std::vector<const Job*> stale;
    for (const Job& job : jobs) {
        const std::string stamp = digestOf(m_builderDigest + job.recipe);
        bool isCurrent = true;
        for (const std::string& output : job.outputs) {
            if (!m_wanted.emplace(output, stamp).second)
                throw std::runtime_error(output + " is made twice");
            // An output not seen before gets an empty stamp here, which equals no digest.
            isCurrent = isCurrent && m_onDisk[output] == stamp && fs::exists(m_folder / output);
        }
        if (!isCurrent)
            stale.push_back(&job);
    }
    return stale;
}

std::string Workshop::save(const Stamps& stamps) const
{
    std::ostringstream text;
    for (const auto& [output, stamp] : stamps)
        text << stamp << ' ' << output << '\n';
    writeFile(m_folder / STAMPS_FILE, text.str());
    return text.str();
}

} // namespace pack
