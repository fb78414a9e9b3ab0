/*
 * Keeps the game types in one vector of shared pointers and finds them by a linear search on the
 * name. Adding and removing change the vector first and then tell the storage, if there is one, to
 * save. Restoring never triggers a save, so loading the store does not write it back.
 */
#include "vuzadureza/tavrin/rummi/GameTypes.h"

#include "vuzadureza/tavrin/rummi/GameTypeStorage.h"
#include "vuzadureza/tavrin/util/Log.h"

#include <algorithm>

namespace vuzadureza::embedded {
extern const std::string_view kRulesDataText;
}

namespace vuzadureza::tavrin::rummi {

using util::Entity;

GameTypes::GameTypes(GameTypeStorage* aStorage) : mStorage(aStorage) {}

std::vector<std::shared_ptr<GameType>>::const_iterator GameTypes::find(std::string_view aName) const
{
    return std::find_if(mTypes.begin(), mTypes.end(),
                        [aName](const std::shared_ptr<GameType>& aType) { return aType->name() == aName; });
}

std::shared_ptr<GameType> GameTypes::get(std::string_view aName) const
{
    const auto found = find(aName);
    return found == mTypes.end() ? nullptr : *found;
}

std::vector<std::string> GameTypes::getNames() const
{
    std::vector<std::string> names;
    names.reserve(mTypes.size());
    for (const std::shared_ptr<GameType>& type : mTypes)
    {
        names.push_back(type->name());
    }
    return names;
}

bool GameTypes::add(GameType aType)
{
    const auto found = find(aType.name());
    if (found != mTypes.end() && (*found)->builtin())
    {
        return false;
    }
    aType.setBuiltin(false);
    auto stored = std::make_shared<GameType>(std::move(aType));
    if (found != mTypes.end())
    {
        // Puts a new object in the slot instead of assigning to the old one, so whoever still
        // holds the old pointer keeps the old rules. restore() does the opposite and changes the
        // existing object.
        mTypes[static_cast<std::size_t>(found - mTypes.begin())] = std::move(stored);
    }
    else
    {
        mTypes.push_back(std::move(stored));
    }
    // Must follow the change, because the storage saves what save() returns at that moment.
    saveUserTypes();
    return true;
}

bool GameTypes::remove(std::string_view aName)
{
    const auto found = find(aName);
    if (found == mTypes.end())
    {
        return false;
    }
    mTypes.erase(found);
    saveUserTypes();
    return true;
}

void GameTypes::restore(const Entity& aEntity, Origin aOrigin)
{
    for (const Entity& child : aEntity.children())
    {
        if (child.name().empty())
        {
            util::Log::warning("game type without a name skipped");
            continue;
        }
        std::shared_ptr<GameType> type = get(child.name());
        const bool isNew = !type;
        if (isNew)
        {
            type = std::make_shared<GameType>();
        }
        // An existing type is read over in place: of two children with the same name, the second
        // keeps the first one's deal, for example, if it gives none itself.
        type->deserialize(child);
        type->setBuiltin(aOrigin == Origin::BUILTIN);
        if (isNew)
        {
            // The name is set by deserialize(), so from here on a later child of the same name
            // finds this type.
            mTypes.push_back(std::move(type));
        }
    }
}

Entity GameTypes::save() const
{
    Entity entity;
    for (const std::shared_ptr<GameType>& type : mTypes)
    {
        if (!type->builtin())
        {
            entity.addChild(type->serialize());
        }
    }
    return entity;
}

Entity GameTypes::builtinRules()
{
    try
    {
        return Entity(embedded::kRulesDataText);
    }
    catch (const Entity::ParseError& error)
    {
        util::Log::error(std::string("rules data file unreadable: ") + error.what());
        return Entity();
    }
}

void GameTypes::saveUserTypes()
{
    if (mStorage)
    {
        mStorage->saveGameTypes();
    }
}

} // namespace vuzadureza::tavrin::rummi
