#pragma once

#include "vuzadureza/tavrin/rummi/Table.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::rummi {

class GameTypes;

// What the start-up sequence and the game view need of the store file, the
// settings and the table list, behind one interface until those services are
// wired in directly.
class ShellStore
{
public:
    virtual ~ShellStore() = default;

    // Reads the store file; a missing or damaged one reads as empty (version 0).
    virtual void load() = 0;
    virtual double version() const = 0;
    virtual void setVersion(double aVersion) = 0;
    // Puts the table list into the tables section.
    virtual void saveTables() = 0;
    virtual int zoomIndex(int aDefault) const = 0;
    virtual void setZoomIndex(int aIndex) = 0;
    // Settings, game types and tables from the store.
    virtual void restore(GameTypes& aGameTypes) = 0;

    virtual std::string language() const = 0;
    virtual std::string cardSetName() const = 0;
    virtual bool touch() const = 0;
    virtual bool safeMargins() const = 0;
    virtual bool autoTidy() const = 0;

    virtual std::size_t tableCount() const = 0;
    virtual Table* table(std::size_t aIndex) = 0;
    // The table the player played last, or null.
    virtual Table* activeTable() = 0;
};

} // namespace vuzadureza::tavrin::rummi
