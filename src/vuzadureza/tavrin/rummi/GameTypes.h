#pragma once

#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/util/Entity.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vuzadureza::tavrin::rummi {

class GameTypeStorage;

// The application's registry of game types by name: the built-in types in rules
// file order, then the user's types in the order first added. Names are unique and
// compared exactly. A running game without a time limit plays on the registered
// object itself, so entries are shared and keep their identity when restored into.
class GameTypes
{
public:
    // Where restored types come from: the embedded rules file or the user's store.
    enum class Origin
    {
        BUILTIN,
        USER
    };

    // The store that saves the user types after each change; none saves nothing.
    explicit GameTypes(GameTypeStorage* aStorage = nullptr);

    void setStorage(GameTypeStorage* aStorage) { mStorage = aStorage; }

    // The type of that name, or null.
    std::shared_ptr<GameType> get(std::string_view aName) const;
    // All names in registry order.
    std::vector<std::string> getNames() const;

    // Stores a user type under its name, replacing a user type of that name in its
    // place or appending it, and saves the user types. A type named like a built-in
    // type is refused: nothing changes and false is returned.
    bool add(GameType aType);
    // Removes the type of that name and saves the user types; false when there was none.
    bool remove(std::string_view aName);

    // Reads each child of the entity into the type of its name, made and appended
    // when there is none; the type takes the given origin. A child without a name is
    // skipped with a log line.
    void restore(const util::Entity& aEntity, Origin aOrigin);
    // The saved forms of the user types, in registry order, as children of an
    // entity without name or type.
    util::Entity save() const;

    // The embedded rules data file, parsed; an empty entity, with a log line, when
    // it cannot be read.
    static util::Entity builtinRules();

private:
    std::vector<std::shared_ptr<GameType>>::const_iterator find(std::string_view aName) const;
    void saveUserTypes();

    std::vector<std::shared_ptr<GameType>> mTypes;
    GameTypeStorage* mStorage;
};

} // namespace vuzadureza::tavrin::rummi
