#pragma once

#include <map>

/// How every catalogue answers: with a copy of the record, or with false and `out` as it was.
template <class Key, class Record>
bool copyRecord(const std::map<Key, Record>& records, Key key, Record& out)
{
    const auto found = records.find(key);
    if (found == records.end())
        return false;
    out = found->second;
    return true;
}
