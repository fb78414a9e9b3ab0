#include "vuzadureza/ServiceConfig.h"

#include "vuzadureza/tavrin/util/Log.h"

#include <cstdlib>
#include <fstream>

namespace vuzadureza
{

namespace
{

using tavrin::util::Log;

constexpr std::string_view BLANKS = " \t\r";

std::string_view trim(std::string_view aText)
{
    const auto first = aText.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
    {
        return {};
    }
    const auto last = aText.find_last_not_of(BLANKS);
    return aText.substr(first, last - first + 1);
}

bool startsWithNoCase(std::string_view aText, std::string_view aPrefix)
{
    if (aText.size() < aPrefix.size())
    {
        return false;
    }
    for (std::size_t i = 0; i < aPrefix.size(); ++i)
    {
        const char c = aText[i];
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != aPrefix[i])
        {
            return false;
        }
    }
    return true;
}

// Whether the key names an address (checked as one) rather than a plain text.
bool isAddressKey(std::string_view aKey)
{
    return aKey != ServiceConfig::APP_ID && aKey != ServiceConfig::SIGNING_KEY;
}

} // namespace

std::optional<std::filesystem::path>
ServiceConfig::defaultPath(const platform::SystemInfo::Environment& aEnvironment)
{
    std::filesystem::path base;
    const char* config = aEnvironment("XDG_CONFIG_HOME");
    if (config != nullptr && *config != '\0' && std::filesystem::path(config).is_absolute())
    {
        base = config;
    }
    else
    {
        const char* home = aEnvironment("HOME");
        if (home == nullptr || *home == '\0')
        {
            return std::nullopt;
        }
        base = std::filesystem::path(home) / ".config";
    }
    return base / "rummi" / FILE_NAME;
}

ServiceConfig ServiceConfig::loadDefault()
{
    const auto path = defaultPath([](const char* aName) { return std::getenv(aName); });
    if (!path)
    {
        Log::info("Services: no configuration folder; playing offline");
        return {};
    }
    return load(*path);
}

ServiceConfig ServiceConfig::load(const std::filesystem::path& aPath)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(aPath, error))
    {
        Log::info("Services: no " + std::string(FILE_NAME) + "; playing offline");
        return {};
    }
    std::ifstream in(aPath, std::ios::binary);
    std::string text;
    text.resize(MAX_FILE_BYTES + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad())
    {
        Log::warning("Services: " + aPath.string() + " cannot be read; playing offline");
        return {};
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > MAX_FILE_BYTES)
    {
        Log::warning("Services: " + aPath.string() + " is longer than 64 KiB; playing offline");
        return {};
    }
    return parse(text);
}

ServiceConfig ServiceConfig::parse(std::string_view aText)
{
    ServiceConfig config;
    std::size_t lineNumber = 0;
    while (!aText.empty())
    {
        ++lineNumber;
        const auto end = aText.find('\n');
        const std::string_view line = trim(aText.substr(0, end));
        aText = end == std::string_view::npos ? std::string_view{} : aText.substr(end + 1);
        if (line.empty() || line.front() == '#')
        {
            continue;
        }
        const auto equals = line.find('=');
        if (equals == std::string_view::npos)
        {
            Log::warning("Services: line " + std::to_string(lineNumber) + " has no \"=\"; skipped");
            continue;
        }
        const std::string_view key = trim(line.substr(0, equals));
        const std::string_view value = trim(line.substr(equals + 1));
        std::string* target = config.field(key);
        if (target == nullptr)
        {
            // Never named: a mistyped line such as "signing_kye = x" or "abc = x" may hold a secret.
            Log::warning("Services: line " + std::to_string(lineNumber) + " has no known key; skipped");
            continue;
        }
        if (!value.empty() && isAddressKey(key) && !isWebAddress(value))
        {
            Log::warning("Services: " + std::string(key) +
                         " is not an http or https address; that service is off");
            target->clear();
            continue;
        }
        *target = value;
    }
    return config;
}

bool ServiceConfig::isWebAddress(std::string_view aText)
{
    std::string_view rest;
    if (startsWithNoCase(aText, "https://"))
    {
        rest = aText.substr(8);
    }
    else if (startsWithNoCase(aText, "http://"))
    {
        rest = aText.substr(7);
    }
    else
    {
        return false;
    }
    if (rest.empty() || rest.front() == '/')
    {
        return false;
    }
    for (const char c : aText)
    {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F)
        {
            return false;
        }
    }
    return true;
}

std::string* ServiceConfig::field(std::string_view aKey)
{
    const std::pair<std::string_view, std::string ServiceConfig::*> fields[] = {
        {DIRECTORY, &ServiceConfig::mDirectory},
        {ALTERNATE_DIRECTORY, &ServiceConfig::mAlternateDirectory},
        {APP_ID, &ServiceConfig::mAppId},
        {SIGNING_KEY, &ServiceConfig::mSigningKey},
        {CONTENT_URL, &ServiceConfig::mContentUrl},
        {ERROR_REPORT_URL, &ServiceConfig::mErrorReportUrl},
        {RATE_URL, &ServiceConfig::mRateUrl},
        {RATE_TEST_URL, &ServiceConfig::mRateTestUrl},
        {DOWNLOAD_URL, &ServiceConfig::mDownloadUrl},
    };
    for (const auto& [key, member] : fields)
    {
        if (key == aKey)
        {
            return &(this->*member);
        }
    }
    return nullptr;
}

} // namespace vuzadureza
