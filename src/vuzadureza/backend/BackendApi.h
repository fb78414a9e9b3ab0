#pragma once

#include "vuzadureza/backend/BackendClient.h"

namespace vuzadureza::backend
{

// The game's one backend client behind static calls. It exists from the first
// call on, offline (no connection) until connect() is given one; the backend
// adapter is its only user.
class BackendApi final : public BackendClient
{
  public:
    // Part of the state file's signature; never sent.
    static constexpr std::string_view STATE_SALT = "rummi/backend-state/7c1e";

    static BackendApi& instance();

    static void connect(Connection aConnection) { instance().BackendClient::connect(std::move(aConnection)); }
    static void init(std::string aApplicationId, std::string aSigningKey, std::string aVersion = {})
    {
        instance().start(std::move(aApplicationId), std::move(aSigningKey), std::move(aVersion));
    }
    static void reportGame(const std::string& aGame, bool aWon)
    {
        instance().BackendClient::reportGame(aGame, aWon);
    }
    static void sendEvent(const std::string& aEvent) { instance().BackendClient::sendEvent(aEvent); }
    static void sendScore(const std::string& aGame, std::int64_t aScore)
    {
        instance().BackendClient::sendScore(aGame, aScore);
    }
    static void fetchRecord(MakeRecord aMake, const std::string& aId, RecordDone aDone)
    {
        instance().BackendClient::fetchRecord(std::move(aMake), aId, std::move(aDone));
    }
    static void storeRecord(const BackendRecord& aRecord) { instance().BackendClient::storeRecord(aRecord); }
    static bool useAlternateServer() { return instance().BackendClient::useAlternateServer(); }
    static void setUseAlternateServer(bool aAlternate)
    {
        instance().BackendClient::setUseAlternateServer(aAlternate);
    }
    static bool plainStateFile() { return instance().BackendClient::plainStateFile(); }
    static void setPlainStateFile(bool aPlain) { instance().BackendClient::setPlainStateFile(aPlain); }

  private:
    BackendApi() : BackendClient(std::string(STATE_SALT), {}) {}
};

} // namespace vuzadureza::backend
