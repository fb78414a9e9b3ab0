#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vuzadureza::tavrin::util {

class Entity;

// One attribute value of an Entity: null, a flag, a text, a number (integer or
// real), a list of values or a nested entity. Values read from text are texts,
// flags (true), nulls, lists and entities; numbers and false flags are only ever
// set by the program. Copying a value copies a nested entity or list deeply.
class EntityValue
{
public:
    using List = std::vector<EntityValue>;

    enum class Kind
    {
        NONE,
        FLAG,
        TEXT,
        INTEGER,
        REAL,
        LIST,
        ENTITY
    };

    // The null value.
    EntityValue();
    EntityValue(bool aFlag);
    EntityValue(int aNumber);
    EntityValue(std::int64_t aNumber);
    EntityValue(double aNumber);
    EntityValue(std::string aText);
    EntityValue(std::string_view aText);
    EntityValue(const char* aText);
    EntityValue(List aList);
    EntityValue(Entity aEntity);

    EntityValue(const EntityValue& aOther);
    EntityValue(EntityValue&& aOther) noexcept;
    EntityValue& operator=(const EntityValue& aOther);
    EntityValue& operator=(EntityValue&& aOther) noexcept;
    ~EntityValue();

    Kind kind() const { return static_cast<Kind>(mValue.index()); }
    bool isNull() const { return kind() == Kind::NONE; }
    bool isNumber() const { return kind() == Kind::INTEGER || kind() == Kind::REAL; }

    // The values that getters treat like an absent key: null, flag false and the
    // empty text. Numbers always count as values, 0 included, so a number reads the
    // same from an entity in memory as from the text it is written to.
    bool isEmpty() const;

    // True only for flag true.
    bool flag() const;
    // The text, list or entity held, or null for a value of another kind.
    const std::string* text() const;
    const List* list() const;
    const Entity* entity() const;

    // The plain text form: a text as it stands, a number in its shortest decimal
    // form (integers without a point), a flag as the true or false word, null as the
    // null word, a list as its items' text forms joined by ",", an entity as its text.
    std::string toText() const;

    bool operator==(const EntityValue& aOther) const;

private:
    struct Boxed
    {
        std::unique_ptr<Entity> entity;
    };

    std::variant<std::monostate, bool, std::string, std::int64_t, double, List, Boxed> mValue;
};

} // namespace vuzadureza::tavrin::util
