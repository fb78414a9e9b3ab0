#pragma once

#include "platform/system/SystemInfo.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vuzadureza
{

// The addresses and the identity of the services the game talks to, read from
// services.conf in the player's configuration folder. Nothing is built in: with
// no file every service is off and the game sends nothing.
//
// The file holds `key = value` lines; blank lines and lines starting with "#"
// are skipped. An empty value, or an address that is not http or https, turns
// that one service off. A bad line is logged by its key (or its line number when
// it has none), never by its value, since the signing key is a secret.
class ServiceConfig
{
  public:
    static constexpr std::string_view FILE_NAME = "services.conf";
    // Longer files are refused whole: a configuration is a dozen short lines.
    static constexpr std::size_t MAX_FILE_BYTES = 64 * 1024;

    // The keys of the file.
    static constexpr std::string_view DIRECTORY = "directory";
    static constexpr std::string_view ALTERNATE_DIRECTORY = "alternate_directory";
    static constexpr std::string_view APP_ID = "app_id";
    static constexpr std::string_view SIGNING_KEY = "signing_key";
    static constexpr std::string_view CONTENT_URL = "content_url";
    static constexpr std::string_view ERROR_REPORT_URL = "error_report_url";
    static constexpr std::string_view RATE_URL = "rate_url";
    static constexpr std::string_view RATE_TEST_URL = "rate_test_url";
    static constexpr std::string_view DOWNLOAD_URL = "download_url";

    // $XDG_CONFIG_HOME/rummi/services.conf, with ~/.config for an unset, empty
    // or relative XDG_CONFIG_HOME; none when neither tells a folder.
    static std::optional<std::filesystem::path>
    defaultPath(const platform::SystemInfo::Environment& aEnvironment);
    // The player's file (every service off when there is none).
    static ServiceConfig loadDefault();
    // Every service off when the file is missing or cannot be read.
    static ServiceConfig load(const std::filesystem::path& aPath);
    static ServiceConfig parse(std::string_view aText);

    // Whether the text is an http or https address with a host and no blank or control character.
    static bool isWebAddress(std::string_view aText);

    // Each is empty when that service is off.
    const std::string& directory() const { return mDirectory; }
    const std::string& alternateDirectory() const { return mAlternateDirectory; }
    const std::string& appId() const { return mAppId; }
    const std::string& signingKey() const { return mSigningKey; }
    const std::string& contentUrl() const { return mContentUrl; }
    const std::string& errorReportUrl() const { return mErrorReportUrl; }
    const std::string& rateUrl() const { return mRateUrl; }
    const std::string& rateTestUrl() const { return mRateTestUrl; }
    const std::string& downloadUrl() const { return mDownloadUrl; }

    // The backend service needs its directory address, the application id and the signing key.
    bool backendConfigured() const { return !mDirectory.empty() && !mAppId.empty() && !mSigningKey.empty(); }

  private:
    std::string* field(std::string_view aKey);

    std::string mDirectory;
    std::string mAlternateDirectory;
    std::string mAppId;
    std::string mSigningKey;
    std::string mContentUrl;
    std::string mErrorReportUrl;
    std::string mRateUrl;
    std::string mRateTestUrl;
    std::string mDownloadUrl;
};

} // namespace vuzadureza
