/*
 * Keeps the secrets of one profile in memory and mirrors them to the Secret Service through
 * askService. The first call that reports an error turns the service off for this object, and from
 * then on m_known alone answers.
 */
#include "Platform/Desktop/Keyring.h"

#include "Engine/Log.h"

#include <libsecret/secret.h>

namespace {

const SecretSchema SCHEMA{"velmorant.Credential",
                          SECRET_SCHEMA_NONE,
                          {{"profile", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

} // namespace

template <class Call>
void Keyring::askService(Call call)
{
    if (!m_hasService)
        return;
    GError* error = nullptr;
    call(&error);
    if (error) {
        engine::logInfo("No keyring (", error->message, "); the login is remembered for this run only.");
        g_error_free(error);
        m_hasService = false;
    }
}

std::string Keyring::read(const std::string& name)
{
    if (!m_known.contains(name)) {
        askService([&](GError** error) {
            gchar* secret = secret_password_lookup_sync(&SCHEMA, nullptr, error, "profile", m_profile.c_str(), "name",
                                                        name.c_str(), nullptr);
            // A secret that is absent or could not be read is remembered as empty, so the service
            // is asked once per name.
            m_known[name] = secret ? secret : "";
            secret_password_free(secret);
        });
    }
    return m_known[name];
}

void Keyring::store(const std::string& name, const std::string& secret)
{
    // Stored in memory first, so the secret can be read back even if the service fails.
    m_known[name] = secret;
    askService([&](GError** error) {
        secret_password_store_sync(&SCHEMA, SECRET_COLLECTION_DEFAULT, "Velmorant", secret.c_str(), nullptr, error,
                                   "profile", m_profile.c_str(), "name", name.c_str(), nullptr);
    });
}

void Keyring::clear(const std::string& name)
{
    // Emptied rather than erased: without an entry the next read would ask the service, which
    // still has the secret if the removal fails.
    m_known[name].clear();
    askService([&](GError** error) {
        secret_password_clear_sync(&SCHEMA, nullptr, error, "profile", m_profile.c_str(), "name", name.c_str(),
                                   nullptr);
    });
}
