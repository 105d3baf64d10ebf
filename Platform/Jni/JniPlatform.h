#pragma once

#include "Platform/Platform.h"

#include <jni.h>

/// A phone's Java layer, reached through the static methods of its class `NativeJni`, which carry the names of the
/// operations below. A method that is missing or throws counts as having done nothing.
class JniPlatform : public Platform
{
public:
    JniPlatform(JavaVM* vm, PlatformSettings settings) : Platform(std::move(settings)), m_vm(vm) {}

    void startLoading(int milliseconds) override;
    void stopLoading() override;
    void requestRegistered() override;
    void getMarketView(const std::string& url) override;
    void sendKakaoLink(const std::string& link, const std::string& text) override;

    std::string getLanguageCode() override { return askForText("getLanguageCode"); }
    std::string getPushTokenId() override { return askForText("getPushTokenId"); }
    std::string getOsName() override { return askForText("getOsName"); }
    std::string getOsVersion() override { return askForText("getOsVersion"); }
    std::string getLocal() override { return askForText("getLocal"); }
    std::string getMacAdress() override { return askForText("getMacAdress"); }
    bool getBackKey() override;

    bool isSignedIn() override;
    void signIn() override;
    void signOut() override;
    std::string socialId() override { return askForText("socialId"); }

    std::string readCredential(const std::string& name) override;
    void storeCredential(const std::string& name, const std::string& secret) override;
    void clearCredential(const std::string& name) override;

private:
    std::string askForText(const char* method);

    JavaVM* m_vm;
};
