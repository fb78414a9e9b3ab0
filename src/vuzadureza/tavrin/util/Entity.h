#pragma once

#include "vuzadureza/tavrin/util/EntityValue.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vuzadureza::tavrin::util {

// The system's one text format and its in-memory tree: the rules data file, the
// store file's text, saved game types, positions and games. An entity has a name,
// a type word, insertion-ordered keyed attributes and an ordered list of children.
//
// Text form: `name:type{key=value;flag;list=(a,b);key={...};child:type{...};}`. The
// writer emits one line without blanks; the reader also accepts blanks, line
// breaks, `#` line comments and `@...@` block comments between tokens, so the
// hand-written rules file and the machine-written store are the same format.
//
// Reading is lenient: stray tokens are skipped one by one, so damaged text reads
// into a smaller tree. The errors are text that ends before the root's closing
// brace (ParseError) and text holding more values than the reader's bound
// (LimitError), which keeps a crafted text from taking the memory. Pieces nested
// deeper than MAX_DEPTH are skipped to their closing bracket and dropped, so no
// input can exhaust the stack; read() with Limits::deepIsError refuses them.
//
// Attributes keep the order in which they were first set; a key is found by a
// scan while an entity has few of them and through a hash index beyond that, so
// reading an entity with many keys stays linear.
//
// Getters never fail: each has a default, used when the key is absent or holds
// null, flag false or the empty text. A stored number is always a value, 0
// included: an entity read in memory gives what its text would give.
class Entity
{
public:
    using Attribute = std::pair<std::string, EntityValue>;

    // Text that ends before the root entity is closed.
    class ParseError : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    // A text past one of the reader's bounds.
    class LimitError : public ParseError
    {
    public:
        using ParseError::ParseError;
    };

    // Levels of nested entities and lists the reader keeps, the root counting one.
    static constexpr int MAX_DEPTH = 64;
    // Values (attributes, list items, children) one text may hold.
    static constexpr std::size_t MAX_VALUES = 1'000'000;

    // The bounds of a reading.
    struct Limits
    {
        std::size_t maxValues = MAX_VALUES;
        // A piece deeper than MAX_DEPTH is an error rather than dropped.
        bool deepIsError = false;
    };

    // The reserved words of the text form.
    static constexpr std::string_view NULL_WORD = "null";
    static constexpr std::string_view TRUE_WORD = "true";
    static constexpr std::string_view FALSE_WORD = "false";

    Entity();
    // Parses the text into this entity; an empty text gives an empty entity.
    // Throws ParseError when the text ends early.
    explicit Entity(std::string_view aScript);
    // Parses a text under those bounds. With aWholeText, anything but blanks and
    // comments after the root's closing brace is a ParseError too.
    static Entity read(std::string_view aScript, const Limits& aLimits, bool aWholeText = false);

    const std::string& name() const { return mName; }
    void setName(std::string aName) { mName = std::move(aName); }
    const std::string& type() const { return mType; }
    void setType(std::string aType) { mType = std::move(aType); }

    std::vector<Entity>& children() { return mChildren; }
    const std::vector<Entity>& children() const { return mChildren; }
    void addChild(Entity aChild);

    // Stores the value under the key; a key set again keeps its first position.
    void setAttribute(std::string_view aName, EntityValue aValue);
    // The stored value, or null when the key is absent.
    const EntityValue* attribute(std::string_view aName) const;
    // The attributes in key order.
    const std::vector<Attribute>& attributes() const { return mAttributes; }

    // The stored value; aDefault when the key is absent or holds null, flag false or
    // the empty text.
    EntityValue getAttribute(std::string_view aName, EntityValue aDefault = {}) const;
    // The leading integer of the value's text form (blanks skipped, optional sign,
    // decimal digits or hexadecimal digits after 0x), wrapped to 32 bits; 0 when the
    // text does not begin with one; aDefault when the value is absent.
    int getInt(std::string_view aName, int aDefault = 0) const;
    // The leading decimal number (sign, digits, fraction, exponent) of the value's
    // text form, not-a-number when there is none; aDefault when the value is absent.
    double getNumber(std::string_view aName, double aDefault = 0) const;
    // The value's text form; aDefault when the value is absent.
    std::string getText(std::string_view aName, std::string_view aDefault = {}) const;
    // True for flag true and for a text equal to the true word.
    bool getBoolean(std::string_view aName) const;
    // A copy of the list value; an empty list when the key is absent or not a list.
    EntityValue::List getArray(std::string_view aName) const;
    // The nested entity value, or null when the key is absent or not an entity.
    const Entity* getEntity(std::string_view aName) const;

    // The entity's text, on one line, which reads back into the same tree, except
    // that false flags are left out and numbers read back as texts. List items are
    // written so that each reads back as the one value it was (texts quoted where
    // needed, nested lists and entities in their brackets). An entity stored as a
    // value is written without its name and type.
    std::string serialize() const;
    std::string toString() const { return serialize(); }

    bool operator==(const Entity& aOther) const;

    // How a text is written in the text form: bare when it reads back as that one
    // word, else quoted, with the quote and the escape character escaped and line
    // breaks written as the escape character and n.
    static std::string quote(std::string_view aText);

private:
    void writeTo(std::string& aOut, bool aWithHeader) const;
    static void writeValue(std::string& aOut, const EntityValue& aValue);
    // The index of the key in mAttributes, or -1.
    std::ptrdiff_t find(std::string_view aName) const;
    // Appends a new key and enters it in the index.
    void append(std::string&& aName, EntityValue&& aValue);
    void rebuildIndex();

    // An entity with more keys than this finds them through mIndex.
    static constexpr std::size_t INDEXED_FROM = 16;

    std::string mName;
    std::string mType;
    std::vector<Attribute> mAttributes;
    // Open addressing over mAttributes: each slot 0 (free) or an index plus one;
    // empty while the entity has INDEXED_FROM keys or fewer.
    std::vector<std::uint32_t> mIndex;
    std::vector<Entity> mChildren;
};

} // namespace vuzadureza::tavrin::util
