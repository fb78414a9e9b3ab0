#pragma once

#include "vuzadureza/Version.h"
#include "vuzadureza/backend/BackendRecord.h"
#include "vuzadureza/tavrin/util/Entity.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace vuzadureza::tavrin::rummi
{

// The remote configuration: the record the backend service keeps for each
// platform, fetched at most once per time-to-live and cached in the store file.
// The only value the game uses is the newest version text (the update check).
class RemoteConfig final : public backend::BackendRecord
{
  public:
    // The configuration records of our two adaptors.
    static constexpr std::string_view DESKTOP_ID = "rummi-desktop";
    static constexpr std::string_view PHONE_ID = "rummi-phone";
    static constexpr std::int64_t DEFAULT_TTL = 432'000;
    // The newest version known when none has been fetched: ours.
    static constexpr std::string_view DEFAULT_LATEST_VERSION = Version::VERSION;

    // The members on the wire and the attribute keys in the store file.
    static constexpr std::string_view TTL = "ttl";
    static constexpr std::string_view RESERVED_NUMBER = "num";
    static constexpr std::string_view RESERVED_TEXT1 = "t1";
    static constexpr std::string_view RESERVED_TEXT2 = "t2";
    static constexpr std::string_view LATEST_VERSION = "v";
    static constexpr std::string_view EXTRA = "extra";
    static constexpr std::string_view LAST_FETCH = "fetched";
    static constexpr std::string_view RESERVED_TEXT3 = "t3";

    RemoteConfig() = default;
    explicit RemoteConfig(std::string aId) { id = std::move(aId); }

    void read(const nlohmann::json& aObject) override;
    nlohmann::json write() const override;

    // The record as the store file's section: the fields in their order, without the id.
    util::Entity toStorage() const;
    // Each field from its attribute; nothing with no entity.
    void fromStorage(const util::Entity* aEntity);

    std::int64_t ttl = DEFAULT_TTL;
    std::int64_t reservedNumber = 0;
    std::optional<std::string> reservedText1;
    std::optional<std::string> reservedText2;
    std::optional<std::string> latestVersion = std::string(DEFAULT_LATEST_VERSION);
    std::optional<nlohmann::json> extra;
    // Whole seconds since the epoch; 0 when never fetched.
    std::int64_t lastFetch = 0;
    std::optional<std::string> reservedText3;
};

} // namespace vuzadureza::tavrin::rummi
