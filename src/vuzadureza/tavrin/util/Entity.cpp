/*
 * Turns the text form into an Entity tree and back, and answers typed lookups on that tree. Lexer
 * cuts the text into tokens; Parser draws them through peek() and next() while readBody, readItem,
 * readChild and readValue call one another, passing the level down and counting values against the
 * limits. Getters fetch a value with attribute(), and the numeric ones convert its text with
 * leadingInt or leadingNumber. Writing runs through writeTo, writeValue and quote, which has to
 * follow the lexer's rules for the text to read back.
 */
#include "vuzadureza/tavrin/util/Entity.h"

#include <charconv>
#include <functional>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace vuzadureza::tavrin::util {

namespace {

constexpr char ESCAPE = '\\';
constexpr char QUOTE = '"';
constexpr char LINE_COMMENT = '#';
constexpr char BLOCK_COMMENT = '@';

// Shared by the lexer, the number readers and quote(), so a character added here both ends a bare
// word and forces quoting.
bool isBlank(char aChar)
{
    return aChar == ' ' || aChar == '\t' || aChar == '\n' || aChar == '\r' || aChar == '\f' || aChar == '\v';
}

bool isPunctuation(char aChar)
{
    switch (aChar)
    {
    case '{':
    case '}':
    case ':':
    case ';':
    case '=':
    case '(':
    case ')':
    case ',':
        return true;
    default:
        return false;
    }
}

// `punctuation` has meaning for PUNCTUATION, `word` for the other two kinds.
struct Token
{
    enum class Kind
    {
        PUNCTUATION,
        WORD,
        // Bare null has its own kind, so isWord() is false for it: after "=" it reads as null,
        // while a quoted "null" stays a text.
        NULL_WORD
    };

    Kind kind = Kind::PUNCTUATION;
    char punctuation = 0;
    std::string word;

    bool is(char aPunctuation) const { return kind == Kind::PUNCTUATION && punctuation == aPunctuation; }
    bool isWord() const { return kind == Kind::WORD; }
};

// Splits the text into tokens one at a time, so that a large text never has
// a second copy as a token list.
class Lexer
{
public:
    // Keeps a view, not a copy, so the characters must outlive the lexer and the Parser that owns
    // it.
    explicit Lexer(std::string_view aText) : mText(aText) {}

    // The next token into aToken; false at the end of the text.
    bool read(Token& aToken)
    {
        const std::size_t n = mText.size();
        // mPos can reach n + 1, after a line comment or an unclosed quote at the end of the text,
        // so the test has to be < and not !=.
        while (mPos < n)
        {
            const char c = mText[mPos];
            if (isBlank(c))
            {
                ++mPos;
            }
            else if (isPunctuation(c))
            {
                aToken.kind = Token::Kind::PUNCTUATION;
                aToken.punctuation = c;
                aToken.word.clear();
                ++mPos;
                return true;
            }
            else if (c == LINE_COMMENT)
            {
                while (mPos < n && mText[mPos] != '\n' && mText[mPos] != '\r')
                {
                    ++mPos;
                }
                ++mPos; // the line end
            }
            else if (c == BLOCK_COMMENT)
            {
                // Block comments do not nest: the next mark closes the comment. An unclosed one
                // runs to the end of the text.
                const std::size_t end = mText.find(BLOCK_COMMENT, mPos + 1);
                mPos = end == std::string_view::npos ? n : end + 1;
            }
            else if (c == QUOTE)
            {
                // A quoted text is a WORD whatever it holds, even when it is empty or equals null.
                aToken.kind = Token::Kind::WORD;
                aToken.punctuation = 0;
                aToken.word.clear();
                ++mPos;
                while (mPos < n && mText[mPos] != QUOTE)
                {
                    // Plain runs are copied in one piece.
                    const std::size_t run = mText.find_first_of("\"\\", mPos);
                    const std::size_t stop = run == std::string_view::npos ? n : run;
                    aToken.word.append(mText.substr(mPos, stop - mPos));
                    mPos = stop;
                    if (mPos < n && mText[mPos] == ESCAPE)
                    {
                        // An escaped n gives a line break and other escaped characters stand for
                        // themselves, so `\"` puts a quote in the text without ending it. An
                        // escape that is the last character adds nothing.
                        if (mPos + 1 < n)
                        {
                            ++mPos;
                            aToken.word += mText[mPos] == 'n' ? '\n' : mText[mPos];
                        }
                        ++mPos;
                    }
                }
                ++mPos; // the closing quote
                return true;
            }
            else
            {
                const std::size_t start = mPos;
                // Comment marks and quotes inside a bare word are plain characters: `a#b` is one
                // word, `a #b` is the word a and a comment.
                while (mPos < n && !isBlank(mText[mPos]) && !isPunctuation(mText[mPos]))
                {
                    ++mPos;
                }
                aToken.punctuation = 0;
                aToken.word.assign(mText.substr(start, mPos - start));
                aToken.kind = aToken.word == Entity::NULL_WORD ? Token::Kind::NULL_WORD : Token::Kind::WORD;
                return true;
            }
        }
        return false;
    }

private:
    std::string_view mText;
    std::size_t mPos = 0;
};

// Reads the text into an entity tree, one token of look-ahead at a time.
class Parser
{
public:
    // aLimits is kept by reference and must outlive the parser.
    Parser(std::string_view aText, const Entity::Limits& aLimits) : mLexer(aText), mLimits(aLimits) {}

    // Accepts `name:type{`, `name:{`, `:type{`, `type{` and a plain `{`. The first word cannot be
    // placed until the next token is seen: a colon makes it the name, anything else the type.
    void readDocument(Entity& aRoot)
    {
        Token token = next();
        if (token.isWord())
        {
            std::string first = std::move(token.word);
            token = next();
            if (token.is(':'))
            {
                aRoot.setName(std::move(first));
                token = next();
                if (token.isWord())
                {
                    aRoot.setType(std::move(token.word));
                    token = next();
                }
            }
            else
            {
                aRoot.setType(std::move(first));
            }
        }
        else if (token.is(':'))
        {
            token = next();
            if (token.isWord())
            {
                aRoot.setType(std::move(token.word));
                token = next();
            }
        }
        // The opening brace is optional. A different token goes back, to be read as the first one
        // of the body.
        if (!token.is('{'))
        {
            putBack(std::move(token));
        }
        readBody(aRoot, 1);
    }

    // Whether only blanks and comments follow the root's closing brace.
    bool atEnd()
    {
        // readBody ends by taking the root's closing brace, so after readDocument no token is held
        // and the lexer stands right behind that brace. This may consume a token, so it belongs at
        // the very end of a reading.
        Token rest;
        return !mHeld && !mLexer.read(rest);
    }

private:
    // Returns the same token until next() takes it. The end of the text becomes an exception here,
    // so the reading loops need no end test of their own.
    const Token& peek()
    {
        if (!mHeld)
        {
            if (!mLexer.read(mAhead))
            {
                throw Entity::ParseError("entity text ends early");
            }
            mHeld = true;
        }
        return mAhead;
    }

    // The swap hands the token over without copying its word. The reference is to mCurrent, which
    // the following next() replaces, so callers move the word out before reading on.
    Token& next()
    {
        peek();
        mHeld = false;
        std::swap(mCurrent, mAhead);
        return mCurrent;
    }

    // The token just taken is read again by the next call.
    void putBack(Token aToken)
    {
        // No token may be held at this point, or it would be overwritten; that is the case right
        // after next().
        mAhead = std::move(aToken);
        mHeld = true;
    }

    void countValue()
    {
        // Counted before the value is built: with maxValues 3 the fourth one throws. A key set
        // twice counts twice; a piece dropped for its depth counts once, whatever it contains.
        if (++mValues > mLimits.maxValues)
        {
            throw Entity::LimitError("entity text holds more than " + std::to_string(mLimits.maxValues) +
                                     " values");
        }
    }

    // Reached when a piece would lie deeper than the levels kept.
    void tooDeep()
    {
        // Without deepIsError this returns, and the caller must skip the piece itself.
        if (mLimits.deepIsError)
        {
            throw Entity::LimitError("entity text nests deeper than " + std::to_string(Entity::MAX_DEPTH) +
                                     " levels");
        }
    }

    // Reads items up to the body's closing brace, which it consumes.
    void readBody(Entity& aEntity, int aDepth)
    {
        while (true)
        {
            Token& token = next();
            if (token.is('}'))
            {
                return;
            }
            if (token.is('{'))
            {
                readChild(aEntity, Entity(), aDepth);
            }
            else if (token.isWord())
            {
                // Moved out first, because readItem's next() replaces the token.
                std::string word = std::move(token.word);
                readItem(aEntity, std::move(word), aDepth);
            }
            // Any other token here is stray and skipped; so is the ";" between items.
        }
    }

    // The token after the word decides: `key;` is flag true, `key=` starts a value, `key:` a named
    // child and `key{` a child with the word as its type.
    void readItem(Entity& aEntity, std::string aWord, int aDepth)
    {
        Token& token = next();
        if (token.is(';'))
        {
            countValue();
            aEntity.setAttribute(aWord, true);
        }
        else if (token.is('}'))
        {
            countValue();
            aEntity.setAttribute(aWord, true);
            // A last flag may lack its semicolon, as in `{a}`. The brace goes back so that
            // readBody can end this entity with it; consumed here, the body would run on into the
            // parent's text.
            putBack(std::move(token));
        }
        else if (token.is('='))
        {
            // When the value lay too deep the key is not set, and an earlier value under it stays.
            if (std::optional<EntityValue> value = readValue(aDepth))
            {
                aEntity.setAttribute(aWord, std::move(*value));
            }
        }
        else if (token.is(':'))
        {
            Entity child;
            child.setName(std::move(aWord));
            if (peek().isWord())
            {
                child.setType(std::move(next().word));
            }
            if (peek().is('{'))
            {
                next();
            }
            readChild(aEntity, std::move(child), aDepth);
        }
        else if (token.is('{'))
        {
            Entity child;
            child.setType(std::move(aWord));
            readChild(aEntity, std::move(child), aDepth);
        }
        // Any other token: the word and the token are both dropped.
    }

    // The child's opening brace, if any, has been consumed.
    void readChild(Entity& aParent, Entity aChild, int aDepth)
    {
        countValue();
        // aDepth is the parent's level, the root being 1. With MAX_DEPTH 64, a child of a level 63
        // entity is read as level 64, and a child met at level 64 is skipped; this bounds the
        // recursion.
        if (aDepth >= Entity::MAX_DEPTH)
        {
            tooDeep();
            skipTo('{', '}');
            return;
        }
        readBody(aChild, aDepth + 1);
        aParent.addChild(std::move(aChild));
    }

    // A value after "=" or in a list; none when it lay too deep and was dropped.
    std::optional<EntityValue> readValue(int aDepth)
    {
        countValue();
        Token& token = next();
        // Numbers and true are not recognised here: `n=5` stores the text "5", and converting it
        // is left to the getters.
        if (token.isWord())
        {
            return EntityValue(std::move(token.word));
        }
        if (token.kind == Token::Kind::NULL_WORD)
        {
            return EntityValue();
        }
        if (token.is('{') || token.is('('))
        {
            const bool isList = token.is('(');
            if (aDepth >= Entity::MAX_DEPTH)
            {
                tooDeep();
                isList ? skipTo('(', ')') : skipTo('{', '}');
                return std::nullopt;
            }
            if (isList)
            {
                return EntityValue(readList(aDepth + 1));
            }
            Entity nested;
            readBody(nested, aDepth + 1);
            return EntityValue(std::move(nested));
        }
        // In `key=;` the semicolon itself is taken and the key gets the empty text.
        return EntityValue(std::string());
    }

    // Items up to the closing parenthesis, which it consumes. Commas are optional; a
    // position holding only a comma is the empty text, a trailing comma adds nothing.
    EntityValue::List readList(int aDepth)
    {
        // `(a,,b)` gives a, the empty text and b: the first comma is taken as separator, the
        // second by readValue as an empty item. In `(a,)` the parenthesis follows the separator
        // and ends the loop.
        EntityValue::List items;
        while (!peek().is(')'))
        {
            if (std::optional<EntityValue> item = readValue(aDepth))
            {
                items.push_back(std::move(*item));
            }
            if (peek().is(','))
            {
                next();
            }
        }
        next();
        return items;
    }

    // Skips a piece nested too deep: tokens up to the closer that balances the
    // opener already consumed.
    void skipTo(char aOpen, char aClose)
    {
        // A loop, so deep nesting costs no stack here. Brackets of the other kind pass uncounted,
        // and those inside quotes or comments do not arrive as tokens. For `{a{b}c}`, its first
        // brace already taken, open runs 1, 2, 1, 0.
        int open = 1;
        while (open > 0)
        {
            const Token& token = next();
            if (token.is(aOpen))
            {
                ++open;
            }
            else if (token.is(aClose))
            {
                --open;
            }
        }
    }

    Lexer mLexer;
    const Entity::Limits& mLimits;
    Token mCurrent;
    Token mAhead;
    bool mHeld = false;
    std::size_t mValues = 0;
};

// Skips the blanks and the sign before a number; returns the index of its first digit.
std::size_t skipBlanksAndSign(std::string_view aText, bool& aNegative)
{
    std::size_t i = 0;
    while (i < aText.size() && isBlank(aText[i]))
    {
        ++i;
    }
    aNegative = false;
    // One sign is taken, so "--5" has no leading digit: leadingInt gives 0 for it and
    // leadingNumber not-a-number.
    if (i < aText.size() && (aText[i] == '+' || aText[i] == '-'))
    {
        aNegative = aText[i] == '-';
        ++i;
    }
    return i;
}

// The integer at the start of a text, as the integer getter reads it.
int leadingInt(std::string_view aText)
{
    bool negative = false;
    std::size_t i = skipBlanksAndSign(aText, negative);
    unsigned base = 10;
    // The prefix comes after the sign: "-0x10" gives -16.
    if (i + 1 < aText.size() && aText[i] == '0' && (aText[i + 1] == 'x' || aText[i + 1] == 'X'))
    {
        base = 16;
        i += 2;
    }
    // Unsigned, because overflow wraps here and would be undefined for int: "4294967297" gives 1.
    std::uint32_t value = 0;
    for (; i < aText.size(); ++i)
    {
        const char c = aText[i];
        unsigned digit;
        if (c >= '0' && c <= '9')
        {
            digit = static_cast<unsigned>(c - '0');
        }
        else if (base == 16 && c >= 'a' && c <= 'f')
        {
            digit = static_cast<unsigned>(c - 'a' + 10);
        }
        else if (base == 16 && c >= 'A' && c <= 'F')
        {
            digit = static_cast<unsigned>(c - 'A' + 10);
        }
        else
        {
            break;
        }
        value = value * base + digit; // wraps to 32 bits
    }
    if (negative)
    {
        // Negated while still unsigned: 5 becomes 4294967291, which the cast turns into -5.
        value = 0u - value;
    }
    return static_cast<int>(value);
}

// The decimal number at the start of a text, as the number getter reads it.
double leadingNumber(std::string_view aText)
{
    bool negative = false;
    std::size_t i = skipBlanksAndSign(aText, negative);
    const std::size_t start = i;
    // Moves the shared index past a run of digits and returns the length of the run.
    auto digits = [&aText, &i]() {
        const std::size_t from = i;
        while (i < aText.size() && aText[i] >= '0' && aText[i] <= '9')
        {
            ++i;
        }
        return i - from;
    };
    const std::size_t whole = digits();
    std::size_t fraction = 0;
    if (i < aText.size() && aText[i] == '.')
    {
        ++i;
        fraction = digits();
        if (whole == 0 && fraction == 0)
        {
            return std::numeric_limits<double>::quiet_NaN();
        }
    }
    // A digit is needed on at least one side of the point: "5." and ".5" are numbers, "." and
    // "abc" are not.
    if (whole == 0 && fraction == 0)
    {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // Moves past the exponent if that has digits: "2e3" gives 2000, while "2em" gives 2.
    std::size_t end = i;
    if (i < aText.size() && (aText[i] == 'e' || aText[i] == 'E'))
    {
        ++i;
        if (i < aText.size() && (aText[i] == '+' || aText[i] == '-'))
        {
            ++i;
        }
        if (digits() > 0)
        {
            end = i;
        }
    }
    double value = 0;
    // from_chars accepts no plus sign, so the range starts behind the sign and the minus is
    // applied at the return, which also makes "-0" a negative zero. It leaves value untouched when
    // out of range, hence the branch below.
    const auto result = std::from_chars(aText.data() + start, aText.data() + end, value);
    if (result.ec == std::errc::result_out_of_range)
    {
        // Too large or too small for a real: decide by the decimal exponent.
        const std::string_view mantissa = aText.substr(start, end - start);
        long exponent = 0;
        const std::size_t e = mantissa.find_first_of("eE");
        if (e != std::string_view::npos)
        {
            std::string_view digitsText = mantissa.substr(e + 1);
            const bool down = !digitsText.empty() && digitsText[0] == '-';
            if (!digitsText.empty() && (digitsText[0] == '-' || digitsText[0] == '+'))
            {
                digitsText.remove_prefix(1);
            }
            for (char c : digitsText)
            {
                // The cap keeps a very long exponent from overflowing.
                exponent = std::min(exponent * 10 + (c - '0'), 100000L);
            }
            if (down)
            {
                exponent = -exponent;
            }
        }
        // npos is the largest size, so min() turns "no exponent" into the length of the mantissa;
        // the same trick serves the point below.
        const std::size_t mantissaEnd = std::min(e, mantissa.size());
        const std::size_t firstDigit = mantissa.substr(0, mantissaEnd).find_first_of("123456789");
        const std::size_t point = std::min(mantissa.find('.'), mantissaEnd);
        // Becomes the decimal position of the first nonzero digit. For "1e400" firstDigit is 0 and
        // point 1, so 400 + 1 = 401 gives infinity. For "0.001e-400" they are 4 and 1, so -400 - 3
        // = -403 gives 0.
        long magnitude = exponent;
        if (firstDigit == std::string_view::npos)
        {
            magnitude = 0;
        }
        else if (firstDigit < point)
        {
            magnitude += static_cast<long>(point - firstDigit);
        }
        else
        {
            magnitude -= static_cast<long>(firstDigit - point);
        }
        value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

} // namespace

Entity::Entity() = default;

Entity::Entity(std::string_view aScript)
{
    // The parser would throw ParseError on an empty text, as it does through read(). Text after
    // the root's closing brace is ignored here.
    if (!aScript.empty())
    {
        const Limits limits;
        Parser(aScript, limits).readDocument(*this);
    }
}

Entity Entity::read(std::string_view aScript, const Limits& aLimits, bool aWholeText)
{
    Entity root;
    Parser parser(aScript, aLimits);
    parser.readDocument(root);
    if (aWholeText && !parser.atEnd())
    {
        throw ParseError("entity text goes on after the root entity");
    }
    return root;
}

void Entity::addChild(Entity aChild)
{
    mChildren.push_back(std::move(aChild));
}

std::ptrdiff_t Entity::find(std::string_view aName) const
{
    if (mIndex.empty())
    {
        for (std::size_t i = 0; i < mAttributes.size(); ++i)
        {
            if (mAttributes[i].first == aName)
            {
                return static_cast<std::ptrdiff_t>(i);
            }
        }
        return -1;
    }
    const std::size_t mask = mIndex.size() - 1;
    // The slot count is a power of two, so the mask acts as the remainder and wraps the probe
    // round. A free slot proves the key absent, and the loop ends because at least half the slots
    // are free.
    for (std::size_t slot = std::hash<std::string_view>{}(aName)&mask;; slot = (slot + 1) & mask)
    {
        const std::uint32_t entry = mIndex[slot];
        if (entry == 0)
        {
            return -1;
        }
        if (mAttributes[entry - 1].first == aName)
        {
            return static_cast<std::ptrdiff_t>(entry - 1);
        }
    }
}

void Entity::rebuildIndex()
{
    // Doubling from 64 keeps the count a power of two, with at least two slots per key: 33 keys
    // need 66 and get 128.
    std::size_t slots = 64;
    while (slots < mAttributes.size() * 2)
    {
        slots *= 2;
    }
    mIndex.assign(slots, 0);
    const std::size_t mask = slots - 1;
    for (std::size_t i = 0; i < mAttributes.size(); ++i)
    {
        std::size_t slot = std::hash<std::string_view>{}(mAttributes[i].first) & mask;
        while (mIndex[slot] != 0)
        {
            slot = (slot + 1) & mask;
        }
        mIndex[slot] = static_cast<std::uint32_t>(i + 1);
    }
}

// The key must not be present yet; setAttribute makes sure of that with find().
void Entity::append(std::string&& aName, EntityValue&& aValue)
{
    mAttributes.emplace_back(std::move(aName), std::move(aValue));
    if (mAttributes.size() <= INDEXED_FROM)
    {
        return;
    }
    // Kept at most half full, so that a probe ends soon.
    if (mIndex.size() < mAttributes.size() * 2)
    {
        rebuildIndex();
        return;
    }
    const std::size_t mask = mIndex.size() - 1;
    std::size_t slot = std::hash<std::string_view>{}(mAttributes.back().first) & mask;
    while (mIndex[slot] != 0)
    {
        slot = (slot + 1) & mask;
    }
    // After the append the size equals the new attribute's index plus one.
    mIndex[slot] = static_cast<std::uint32_t>(mAttributes.size());
}

void Entity::setAttribute(std::string_view aName, EntityValue aValue)
{
    const std::ptrdiff_t index = find(aName);
    if (index >= 0)
    {
        mAttributes[static_cast<std::size_t>(index)].second = std::move(aValue);
        return;
    }
    append(std::string(aName), std::move(aValue));
}

// The pointer leads into mAttributes, which may move when a new key is added, so do not keep it
// across such a call.
const EntityValue* Entity::attribute(std::string_view aName) const
{
    const std::ptrdiff_t index = find(aName);
    return index < 0 ? nullptr : &mAttributes[static_cast<std::size_t>(index)].second;
}

EntityValue Entity::getAttribute(std::string_view aName, EntityValue aDefault) const
{
    const EntityValue* value = attribute(aName);
    return value && !value->isEmpty() ? *value : aDefault;
}

// Converting through the text makes a stored number and the same number read from a file give one
// answer. Flag true has the text "true", which gives 0.
int Entity::getInt(std::string_view aName, int aDefault) const
{
    const EntityValue* value = attribute(aName);
    return value && !value->isEmpty() ? leadingInt(value->toText()) : aDefault;
}

double Entity::getNumber(std::string_view aName, double aDefault) const
{
    const EntityValue* value = attribute(aName);
    return value && !value->isEmpty() ? leadingNumber(value->toText()) : aDefault;
}

std::string Entity::getText(std::string_view aName, std::string_view aDefault) const
{
    const EntityValue* value = attribute(aName);
    return value && !value->isEmpty() ? value->toText() : std::string(aDefault);
}

// After a reading, `a;` is a flag and `a=true` a text, and both are true here. A number is not,
// even 1.
bool Entity::getBoolean(std::string_view aName) const
{
    const EntityValue* value = attribute(aName);
    if (!value)
    {
        return false;
    }
    const std::string* text = value->text();
    return value->flag() || (text && *text == TRUE_WORD);
}

EntityValue::List Entity::getArray(std::string_view aName) const
{
    const EntityValue* value = attribute(aName);
    const EntityValue::List* list = value ? value->list() : nullptr;
    return list ? *list : EntityValue::List();
}

const Entity* Entity::getEntity(std::string_view aName) const
{
    const EntityValue* value = attribute(aName);
    return value ? value->entity() : nullptr;
}

std::string Entity::serialize() const
{
    std::string out;
    writeTo(out, true);
    return out;
}

// An entity stored as a value goes without its header because the reader takes a word after "=" as
// a text, so a type written there would be misread.
void Entity::writeTo(std::string& aOut, bool aWithHeader) const
{
    if (aWithHeader && !mName.empty())
    {
        aOut += quote(mName);
        aOut += ':';
    }
    if (aWithHeader && !mType.empty())
    {
        aOut += quote(mType);
    }
    aOut += '{';
    for (const Attribute& attribute : mAttributes)
    {
        const EntityValue& value = attribute.second;
        if (value.kind() == EntityValue::Kind::FLAG)
        {
            // A false flag leaves no trace in the text; getBoolean gives false for the missing key
            // too.
            if (value.flag())
            {
                aOut += quote(attribute.first);
                aOut += ';';
            }
            continue;
        }
        aOut += quote(attribute.first);
        aOut += '=';
        writeValue(aOut, value);
        aOut += ';';
    }
    for (const Entity& child : mChildren)
    {
        child.writeTo(aOut, true);
        aOut += ';';
    }
    aOut += '}';
}

// List items are written so that each reads back as the one value it was: texts
// through the quoting rule, nested lists and entities in their own brackets.
void Entity::writeValue(std::string& aOut, const EntityValue& aValue)
{
    // toText() would join list items without brackets or quotes, so lists are written item by
    // item. The last branch serves null, numbers and flags.
    if (const std::string* text = aValue.text())
    {
        aOut += quote(*text);
    }
    else if (const EntityValue::List* list = aValue.list())
    {
        aOut += '(';
        for (std::size_t i = 0; i < list->size(); ++i)
        {
            if (i > 0)
            {
                aOut += ',';
            }
            writeValue(aOut, (*list)[i]);
        }
        aOut += ')';
    }
    else if (const Entity* nested = aValue.entity())
    {
        nested->writeTo(aOut, false);
    }
    else
    {
        aOut += aValue.toText();
    }
}

// The order of attributes and children counts. mIndex is left out, as it follows from mAttributes.
// A stored number does not equal the text it reads back as, since the kinds differ.
bool Entity::operator==(const Entity& aOther) const
{
    return mName == aOther.mName && mType == aOther.mType && mAttributes == aOther.mAttributes &&
           mChildren == aOther.mChildren;
}

std::string Entity::quote(std::string_view aText)
{
    // Written bare, the empty text would leave no token and "null" would read as the null value.
    bool bare = !aText.empty() && aText != NULL_WORD;
    for (char c : aText)
    {
        if (!bare)
        {
            break;
        }
        bare = !isBlank(c) && !isPunctuation(c) && c != QUOTE && c != ESCAPE && c != LINE_COMMENT &&
               c != BLOCK_COMMENT;
    }
    if (bare)
    {
        return std::string(aText);
    }
    std::string out;
    out.reserve(aText.size() + 2);
    out += QUOTE;
    for (char c : aText)
    {
        // The backslash is escaped as well, so a text holding a backslash and an n is written
        // `\\n` and does not come back as a line break.
        if (c == '\n')
        {
            out += ESCAPE;
            out += 'n';
            continue;
        }
        if (c == QUOTE || c == ESCAPE)
        {
            out += ESCAPE;
        }
        out += c;
    }
    out += QUOTE;
    return out;
}

} // namespace vuzadureza::tavrin::util
