/*
 * Collects reports of missing things in one mutex-guarded set, which takeMissing empties.
 */
#include "Engine/Missing.h"

#include "Engine/Log.h"

#include <mutex>
#include <set>
#include <utility>

namespace engine {
namespace {

struct Record
{
    std::mutex mutex;
    std::set<std::string> entries;
};

Record& record()
{
    static auto& instance = *new Record;
    return instance;
}

} // namespace

void reportMissing(const std::string& kind, const std::string& name)
{
    const std::scoped_lock lock(record().mutex);
    // Insertion fails for a duplicate, so a repeated report is logged again only after takeMissing
    // has run.
    if (record().entries.insert(concat(kind, ' ', name)).second)
        logError("missing ", kind, ' ', name);
}

std::vector<std::string> takeMissing()
{
    const std::scoped_lock lock(record().mutex);
    // Swapped out under the lock, so no report falls between copying and clearing.
    const auto entries = std::exchange(record().entries, {});
    return {entries.begin(), entries.end()};
}

} // namespace engine
