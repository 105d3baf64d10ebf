#pragma once

#include <map>
#include <string>

/// Secrets in the desktop's Secret Service. Where there is none they last for this run, and never reach the disk.
class Keyring
{
public:
    /// Two profiles do not see each other's secrets.
    explicit Keyring(std::string profile) : m_profile(std::move(profile)) {}

    std::string read(const std::string& name);
    void store(const std::string& name, const std::string& secret);
    void clear(const std::string& name);

private:
    /// Runs a libsecret call unless an earlier one has failed.
    template <class Call>
    void askService(Call call);

    std::string m_profile;
    std::map<std::string, std::string> m_known;
    bool m_hasService = true;
};
