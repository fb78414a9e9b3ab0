/*
 * Holds one attribute value or list item as a variant, and supplies its copying, equality and text
 * form. An entity sits behind a pointer in Boxed, so copying and comparing treat it apart and go
 * to the Entity itself. Entity's getters convert from toText() and its writer uses it for numbers,
 * flags and null, so a change there alters both lookups and saved texts.
 */
#include "vuzadureza/tavrin/util/EntityValue.h"

#include "vuzadureza/tavrin/util/Entity.h"

#include <charconv>
#include <cmath>

namespace vuzadureza::tavrin::util {

namespace {

std::string numberText(std::int64_t aNumber)
{
    // An int64 needs at most 20 characters, sign included. to_chars writes no terminator, so
    // result.ptr marks the end.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, aNumber);
    return std::string(buffer, result.ptr);
}

// Shortest form that reads back as the same number; integral values are written
// as integers, never with an exponent, so that the integer reading gets them whole.
std::string numberText(double aNumber)
{
    // The bound lies just below 2^63, about 9.223e18, so the cast fits. 1e15 is written as
    // 1000000000000000; from 1e+15 the integer getter would read 1.
    if (std::isfinite(aNumber) && std::trunc(aNumber) == aNumber && std::fabs(aNumber) < 9.2e18)
    {
        // The cast to an integer would lose the sign of a negative zero.
        if (aNumber == 0 && std::signbit(aNumber))
        {
            return "-0";
        }
        return numberText(static_cast<std::int64_t>(aNumber));
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, aNumber);
    return std::string(buffer, result.ptr);
}

} // namespace

EntityValue::EntityValue() = default;
EntityValue::EntityValue(bool aFlag) : mValue(aFlag) {}
EntityValue::EntityValue(int aNumber) : mValue(static_cast<std::int64_t>(aNumber)) {}
EntityValue::EntityValue(std::int64_t aNumber) : mValue(aNumber) {}
EntityValue::EntityValue(double aNumber) : mValue(aNumber) {}
EntityValue::EntityValue(std::string aText) : mValue(std::move(aText)) {}
EntityValue::EntityValue(std::string_view aText) : mValue(std::string(aText)) {}
// Without this overload a string literal would convert to bool and become a flag. aText must not
// be null.
EntityValue::EntityValue(const char* aText) : mValue(std::string(aText)) {}
EntityValue::EntityValue(List aList) : mValue(std::move(aList)) {}
EntityValue::EntityValue(Entity aEntity) : mValue(Boxed{std::make_unique<Entity>(std::move(aEntity))}) {}

EntityValue::EntityValue(const EntityValue& aOther)
{
    if (const Entity* nested = aOther.entity())
    {
        // A deep copy: the two values share no entity, so changing one leaves the other alone.
        mValue = Boxed{std::make_unique<Entity>(*nested)};
        return;
    }
    std::visit(
        [this](const auto& aValue) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(aValue)>, Boxed>)
            {
                mValue = aValue;
            }
        },
        aOther.mValue);
}

EntityValue::EntityValue(EntityValue&& aOther) noexcept = default;
EntityValue& EntityValue::operator=(EntityValue&& aOther) noexcept = default;
EntityValue::~EntityValue() = default;

// Copies first, so that a value may be assigned a part of itself.
EntityValue& EntityValue::operator=(const EntityValue& aOther)
{
    EntityValue copy(aOther);
    mValue = std::move(copy.mValue);
    return *this;
}

bool EntityValue::isEmpty() const
{
    switch (kind())
    {
    case Kind::NONE:
        return true;
    case Kind::FLAG:
        return !std::get<bool>(mValue);
    case Kind::TEXT:
        return std::get<std::string>(mValue).empty();
    // Numbers, 0 included, and even empty lists and entities count as present, so the getters do
    // not fall back to their default.
    default:
        return false;
    }
}

bool EntityValue::flag() const
{
    return kind() == Kind::FLAG && std::get<bool>(mValue);
}

const std::string* EntityValue::text() const
{
    return std::get_if<std::string>(&mValue);
}

const EntityValue::List* EntityValue::list() const
{
    return std::get_if<List>(&mValue);
}

const Entity* EntityValue::entity() const
{
    const Boxed* boxed = std::get_if<Boxed>(&mValue);
    return boxed ? boxed->entity.get() : nullptr;
}

std::string EntityValue::toText() const
{
    switch (kind())
    {
    case Kind::NONE:
        return std::string(Entity::NULL_WORD);
    case Kind::FLAG:
        return std::string(std::get<bool>(mValue) ? Entity::TRUE_WORD : Entity::FALSE_WORD);
    case Kind::TEXT:
        return std::get<std::string>(mValue);
    case Kind::INTEGER:
        return numberText(std::get<std::int64_t>(mValue));
    case Kind::REAL:
        return numberText(std::get<double>(mValue));
    case Kind::LIST:
    {
        // Items are joined bare, so the list (a,(b,c)) gives "a,b,c" and its nesting is lost;
        // Entity::writeValue produces the form that reads back.
        std::string out;
        const List& items = std::get<List>(mValue);
        for (std::size_t i = 0; i < items.size(); ++i)
        {
            if (i > 0)
            {
                out += ',';
            }
            out += items[i].toText();
        }
        return out;
    }
    case Kind::ENTITY:
        // Includes the entity's name and type, which writeValue leaves out.
        return entity()->serialize();
    }
    return {};
}

bool EntityValue::operator==(const EntityValue& aOther) const
{
    // The integer 1 and the real 1.0 are unequal, although both have the text "1".
    if (kind() != aOther.kind())
    {
        return false;
    }
    if (kind() == Kind::ENTITY)
    {
        return *entity() == *aOther.entity();
    }
    if (kind() == Kind::REAL)
    {
        // Bitwise, so that a value equals its copy even when it is not-a-number.
        const double a = std::get<double>(mValue);
        const double b = std::get<double>(aOther.mValue);
        // 0.0 and -0.0 differ, as their texts do, and two not-a-number values are equal.
        return a == b ? std::signbit(a) == std::signbit(b) : (std::isnan(a) && std::isnan(b));
    }
    return std::visit(
        [&aOther](const auto& aValue) {
            using T = std::decay_t<decltype(aValue)>;
            if constexpr (std::is_same_v<T, Boxed>)
            {
                return false;
            }
            else
            {
                return aValue == std::get<T>(aOther.mValue);
            }
        },
        mValue);
}

} // namespace vuzadureza::tavrin::util
