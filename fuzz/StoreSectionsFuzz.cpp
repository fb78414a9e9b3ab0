// The store's sections as read from its entity text: the settings, the user's
// game types and the tables are handed to their owners as at start-up. Reading
// must never crash, the values must stay within their bounds, and what was read
// must write out and read back the same.
#include "vuzadureza/tavrin/rummi/GameTypes.h"
#include "vuzadureza/tavrin/rummi/Settings.h"
#include "vuzadureza/tavrin/rummi/Storage.h"
#include "vuzadureza/tavrin/rummi/Table.h"
#include "vuzadureza/tavrin/rummi/TableList.h"
#include "vuzadureza/tavrin/util/Entity.h"
#include "vuzadureza/tavrin/util/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace vuzadureza::tavrin;
using rummi::Storage;

namespace {

// The owners of the three sections, restored from one root as the store does.
struct Owners
{
    rummi::Settings settings;
    rummi::GameTypes types;
    rummi::TableList tables{nullptr, &types};

    explicit Owners(const util::Entity& aRoot)
    {
        if (const util::Entity* section = aRoot.getEntity(Storage::SETTINGS_KEY))
        {
            settings.load(*section);
        }
        types.restore(rummi::GameTypes::builtinRules(), rummi::GameTypes::Origin::BUILTIN);
        if (const util::Entity* section = aRoot.getEntity(Storage::GAME_TYPES_KEY))
        {
            types.restore(*section, rummi::GameTypes::Origin::USER);
        }
        if (const util::Entity* section = aRoot.getEntity(Storage::TABLES_KEY))
        {
            tables.restore(*section);
        }
        tables.prune();
    }

    // The sections as the store would write them.
    util::Entity save() const
    {
        util::Entity root;
        root.setAttribute(Storage::SETTINGS_KEY, settings.save());
        root.setAttribute(Storage::GAME_TYPES_KEY, types.save());
        root.setAttribute(Storage::TABLES_KEY, tables.save());
        return root;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    static const bool sQuiet = []
    {
        util::Log::setSink([](util::Log::Level, std::string_view) {});
        return true;
    }();
    (void)sQuiet;
    const std::string_view text(reinterpret_cast<const char*>(aData), aSize);
    util::Entity root;
    try
    {
        root = util::Entity::read(text, Storage::readingLimits());
    }
    catch (const util::Entity::ParseError&)
    {
        return 0;
    }
    const Owners owners(root);
    const rummi::Settings& settings = owners.settings;
    if (settings.handSort() < 0 || settings.handSort() > 2 || settings.tableLayout() < 0 ||
        settings.tableLayout() > 3 || !(settings.animationSpeed() >= -10 && settings.animationSpeed() <= 10))
    {
        std::abort();
    }
    for (const auto& table : owners.tables.tables())
    {
        if (table->opponents().empty() || table->opponents().size() > 3 || table->played() < 0)
        {
            std::abort();
        }
        (void)table->difficulty();
    }
    const std::string written = owners.save().serialize();
    const Owners again{util::Entity(written)};
    if (again.save().serialize() != written)
    {
        std::abort();
    }
    return 0;
}
