#include "vuzadureza/tavrin/util/Entity.h"

#include <charconv>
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

struct Token
{
    enum class Kind
    {
        PUNCTUATION,
        WORD,
        NULL_WORD
    };

    Kind kind;
    char punctuation = 0;
    std::string word;

    bool is(char aPunctuation) const { return kind == Kind::PUNCTUATION && punctuation == aPunctuation; }
    bool isWord() const { return kind == Kind::WORD; }
};

std::vector<Token> tokenize(std::string_view aText)
{
    std::vector<Token> tokens;
    std::size_t i = 0;
    const std::size_t n = aText.size();
    while (i < n)
    {
        const char c = aText[i];
        if (isBlank(c))
        {
            ++i;
        }
        else if (isPunctuation(c))
        {
            tokens.push_back({Token::Kind::PUNCTUATION, c, {}});
            ++i;
        }
        else if (c == LINE_COMMENT)
        {
            while (i < n && aText[i] != '\n' && aText[i] != '\r')
            {
                ++i;
            }
            ++i; // the line end
        }
        else if (c == BLOCK_COMMENT)
        {
            const std::size_t end = aText.find(BLOCK_COMMENT, i + 1);
            i = end == std::string_view::npos ? n : end + 1;
        }
        else if (c == QUOTE)
        {
            std::string word;
            ++i;
            while (i < n && aText[i] != QUOTE)
            {
                if (aText[i] == ESCAPE && i + 1 < n)
                {
                    ++i;
                    word += aText[i] == 'n' ? '\n' : aText[i];
                }
                else if (aText[i] != ESCAPE)
                {
                    word += aText[i];
                }
                ++i;
            }
            ++i; // the closing quote
            tokens.push_back({Token::Kind::WORD, 0, std::move(word)});
        }
        else
        {
            const std::size_t start = i;
            while (i < n && !isBlank(aText[i]) && !isPunctuation(aText[i]))
            {
                ++i;
            }
            std::string word(aText.substr(start, i - start));
            const Token::Kind kind = word == Entity::NULL_WORD ? Token::Kind::NULL_WORD : Token::Kind::WORD;
            tokens.push_back({kind, 0, std::move(word)});
        }
    }
    return tokens;
}

// Reads a token list into an entity tree with one shared cursor.
class Parser
{
public:
    explicit Parser(std::vector<Token> aTokens) : mTokens(std::move(aTokens)) {}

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
        if (!token.is('{'))
        {
            --mCursor;
        }
        readBody(aRoot, 1);
    }

private:
    const Token& peek()
    {
        if (mCursor >= mTokens.size())
        {
            throw Entity::ParseError("entity text ends early");
        }
        return mTokens[mCursor];
    }

    Token& next()
    {
        peek();
        return mTokens[mCursor++];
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
                readItem(aEntity, std::move(token.word), aDepth);
            }
            // Any other token here is stray and skipped; so is the ";" between items.
        }
    }

    void readItem(Entity& aEntity, std::string aWord, int aDepth)
    {
        Token& token = next();
        if (token.is(';'))
        {
            aEntity.setAttribute(aWord, true);
        }
        else if (token.is('}'))
        {
            aEntity.setAttribute(aWord, true);
            --mCursor;
        }
        else if (token.is('='))
        {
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
                ++mCursor;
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
        if (aDepth >= Entity::MAX_DEPTH)
        {
            skipTo('{', '}');
            return;
        }
        readBody(aChild, aDepth + 1);
        aParent.addChild(std::move(aChild));
    }

    // A value after "=" or in a list; none when it lay too deep and was dropped.
    std::optional<EntityValue> readValue(int aDepth)
    {
        Token& token = next();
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
        return EntityValue(std::string());
    }

    // Items up to the closing parenthesis, which it consumes. Commas are optional; a
    // position holding only a comma is the empty text, a trailing comma adds nothing.
    EntityValue::List readList(int aDepth)
    {
        EntityValue::List items;
        while (!peek().is(')'))
        {
            if (std::optional<EntityValue> item = readValue(aDepth))
            {
                items.push_back(std::move(*item));
            }
            if (peek().is(','))
            {
                ++mCursor;
            }
        }
        ++mCursor;
        return items;
    }

    // Skips a piece nested too deep: tokens up to the closer that balances the
    // opener already consumed.
    void skipTo(char aOpen, char aClose)
    {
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

    std::vector<Token> mTokens;
    std::size_t mCursor = 0;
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
    if (i + 1 < aText.size() && aText[i] == '0' && (aText[i + 1] == 'x' || aText[i + 1] == 'X'))
    {
        base = 16;
        i += 2;
    }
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
    if (whole == 0 && fraction == 0)
    {
        return std::numeric_limits<double>::quiet_NaN();
    }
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
                exponent = std::min(exponent * 10 + (c - '0'), 100000L);
            }
            if (down)
            {
                exponent = -exponent;
            }
        }
        const std::size_t mantissaEnd = std::min(e, mantissa.size());
        const std::size_t firstDigit = mantissa.substr(0, mantissaEnd).find_first_of("123456789");
        const std::size_t point = std::min(mantissa.find('.'), mantissaEnd);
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
    if (!aScript.empty())
    {
        Parser(tokenize(aScript)).readDocument(*this);
    }
}

void Entity::addChild(Entity aChild)
{
    mChildren.push_back(std::move(aChild));
}

void Entity::setAttribute(std::string_view aName, EntityValue aValue)
{
    for (Attribute& attribute : mAttributes)
    {
        if (attribute.first == aName)
        {
            attribute.second = std::move(aValue);
            return;
        }
    }
    mAttributes.emplace_back(std::string(aName), std::move(aValue));
}

const EntityValue* Entity::attribute(std::string_view aName) const
{
    for (const Attribute& attribute : mAttributes)
    {
        if (attribute.first == aName)
        {
            return &attribute.second;
        }
    }
    return nullptr;
}

EntityValue Entity::getAttribute(std::string_view aName, EntityValue aDefault) const
{
    const EntityValue* value = attribute(aName);
    return value && !value->isEmpty() ? *value : aDefault;
}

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

bool Entity::operator==(const Entity& aOther) const
{
    return mName == aOther.mName && mType == aOther.mType && mAttributes == aOther.mAttributes &&
           mChildren == aOther.mChildren;
}

std::string Entity::quote(std::string_view aText)
{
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
