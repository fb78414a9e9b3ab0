#pragma once

namespace vuzadureza::tavrin::rummi {

// What the game-type registry needs of the store: the user's game types written
// at once after each change. The store implements it by putting GameTypes::save
// under its game-type key and writing the store file, unless it is restoring.
class GameTypeStorage
{
public:
    virtual ~GameTypeStorage() = default;

    virtual void saveGameTypes() = 0;
};

} // namespace vuzadureza::tavrin::rummi
