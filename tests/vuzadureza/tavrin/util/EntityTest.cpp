/*
 * Pins down the text form of an entity tree: what serialize writes, what the reader accepts, skips
 * or rejects, and how the typed getters convert a stored value. Round trips are compared with a
 * second tree built by hand, because text does not carry everything: numbers come back as texts
 * and attributes set to false are gone. Later tests cover the limits on the number of values and
 * on nesting depth, where a reading either throws or drops what lies too deep.
 */
#include "vuzadureza/tavrin/util/Entity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace vuzadureza::tavrin::util {

namespace {

// Builds the list a reading yields for plain words. Items written as numbers are expected back as
// texts, so (1,2) is matched by texts({"1", "2"}).
EntityValue::List texts(std::initializer_list<const char*> aWords)
{
    EntityValue::List list;
    for (const char* word : aWords)
    {
        list.emplace_back(word);
    }
    return list;
}

// The result holds only what the text carries, which makes losses such as false attributes
// visible.
Entity reread(const Entity& aEntity)
{
    return Entity(aEntity.serialize());
}

} // namespace

TEST(EntityTest, WritesAndReadsTheExampleTree)
{
    Entity entity;
    entity.setAttribute("k", "x");
    entity.setAttribute("f", true);
    entity.setAttribute("g", false);
    entity.setAttribute("l", EntityValue::List{1, 2});
    Entity child;
    child.setName("c");
    child.setType("t");
    entity.addChild(child);

    // True is written as the key alone and false is left out. Children come after the attributes
    // with their header, name:type.
    EXPECT_EQ(entity.serialize(), "{k=x;f;l=(1,2);c:t{};}");

    Entity expected;
    expected.setAttribute("k", "x");
    expected.setAttribute("f", true);
    expected.setAttribute("l", texts({"1", "2"}));
    expected.addChild(child);
    EXPECT_EQ(reread(entity), expected);
    // A false attribute is absent after reading, not present with the value false.
    EXPECT_EQ(reread(entity).attribute("g"), nullptr);
}

TEST(EntityTest, TreeOfEveryAttributeKindSurvivesTextAndBack)
{
    Entity nested;
    nested.setAttribute("inner", "v w");
    nested.setAttribute("n", 0);
    Entity child;
    child.setName("My Game");
    child.setType("game");
    child.setAttribute("deal", 14);
    Entity grandchild;
    grandchild.setType("leaf");
    child.addChild(grandchild);
    Entity anonymous;
    anonymous.setAttribute("a", "b");

    Entity root;
    root.setName("root");
    root.setType("store");
    root.setAttribute("text", "plain");
    root.setAttribute("quoted", "a \"b\" \\c\nd; e");
    root.setAttribute("empty", "");
    root.setAttribute("integer", -42);
    root.setAttribute("real", 2.5);
    root.setAttribute("on", true);
    root.setAttribute("off", false);
    // A null value is written as the bare word null, so it survives as an attribute, unlike false,
    // and stays distinct from the empty text above.
    root.setAttribute("nothing", EntityValue());
    root.setAttribute("list", EntityValue::List{"3a", 7, "", "x y", EntityValue(), EntityValue::List{"p"}, nested});
    root.setAttribute("entity", nested);
    root.addChild(child);
    root.addChild(anonymous);

    const std::string text = root.serialize();
    // The line break inside "quoted" has to be written as an escape, which keeps the whole tree on
    // one line.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    const Entity back(text);

    Entity nestedBack;
    nestedBack.setAttribute("inner", "v w");
    nestedBack.setAttribute("n", "0");
    Entity childBack;
    childBack.setName("My Game");
    childBack.setType("game");
    childBack.setAttribute("deal", "14");
    // The grandchild has no attributes and "anonymous" holds only a text, so both can be reused
    // unchanged in the expected tree.
    childBack.addChild(grandchild);

    Entity expected;
    expected.setName("root");
    expected.setType("store");
    expected.setAttribute("text", "plain");
    expected.setAttribute("quoted", "a \"b\" \\c\nd; e");
    expected.setAttribute("empty", "");
    expected.setAttribute("integer", "-42");
    expected.setAttribute("real", "2.5");
    expected.setAttribute("on", true);
    expected.setAttribute("nothing", EntityValue());
    expected.setAttribute("list", EntityValue::List{"3a", "7", "", "x y", EntityValue(), texts({"p"}), nestedBack});
    expected.setAttribute("entity", nestedBack);
    expected.addChild(childBack);
    expected.addChild(anonymous);

    EXPECT_EQ(back, expected);
    // Numbers have become texts by now, yet a second writing must give the same characters, since
    // "-42" as a text needs no quotes.
    EXPECT_EQ(back.serialize(), text);
}

TEST(EntityTest, TextReadAndWrittenAgainIsUnchanged)
{
    // These texts are already in the form serialize writes: no blanks, a semicolon after each
    // entry, quotes only where needed. Quoted "null" stays a text while bare null is the null
    // value, so the two must not be merged.
    const char* cases[] = {
        "{}",
        "t{}",
        "n:{}",
        "n:t{}",
        "{a=1;b;c=null;d=(x,y,\"\");e={f=g;};h:i{j;};{};}",
        "{\"null\"=\"null\";\"\"=\"\";\"a b\"=\"c\\\"d\\\\e\\nf\";}",
        "\"My Game\":game{deal=14;more=1;fmin=30;fman;joker=(yes);aces=low;pdraw=3;pskip=0;}",
    };
    for (const char* text : cases)
    {
        EXPECT_EQ(Entity(text).serialize(), text);
    }
}

TEST(EntityTest, ReaderAcceptsBlanksCommentsAndMissingSeparators)
{
    // Covers # comments up to the line end, @ comments across lines, and a last entry without its
    // semicolon, as in "must }". Text after the root's closing brace is ignored by this
    // constructor.
    const Entity entity(
        "# rules\n"
        "{\n"
        "  \"Quon Rummy\": { deal=14; more=1; fman; joker=(yes, repl); aces=low; };\n"
        "  @ a block\n comment @\n"
        "  \"Shanghai\": { joker=(); must }\n"
        "  \"Last\": { x=a#b }\n"
        "}\n"
        "anything after the root is ignored {");
    EXPECT_EQ(entity.name(), "");
    EXPECT_EQ(entity.type(), "");
    ASSERT_EQ(entity.children().size(), 3u);
    const Entity& quon = entity.children()[0];
    EXPECT_EQ(quon.name(), "Quon Rummy");
    EXPECT_EQ(quon.type(), "");
    EXPECT_EQ(quon.getInt("deal"), 14);
    EXPECT_TRUE(quon.getBoolean("fman"));
    EXPECT_EQ(quon.getArray("joker"), texts({"yes", "repl"}));
    EXPECT_EQ(quon.getText("aces"), "low");
    const Entity& shanghai = entity.children()[1];
    // getArray also gives an empty list for an absent key, so this check is what proves that
    // "joker=()" was stored.
    ASSERT_NE(shanghai.attribute("joker"), nullptr);
    EXPECT_TRUE(shanghai.getArray("joker").empty());
    EXPECT_TRUE(shanghai.getBoolean("must"));
    // Inside a word that has already begun, # is an ordinary character and starts no comment.
    EXPECT_EQ(entity.children()[2].getText("x"), "a#b");
}

TEST(EntityTest, HeaderForms)
{
    struct Case
    {
        const char* text;
        const char* name;
        const char* type;
    };
    // A word before a colon is the name, and a word alone is the type. The opening brace may be
    // missing: "n:t}" reads like "n:t{}", and "}" alone is an empty entity.
    const Case cases[] = {
        {"{}", "", ""}, {"t{}", "", "t"}, {"n:{}", "n", ""}, {"n:t{}", "n", "t"}, {"n:t}", "n", "t"},
        {"t}", "", "t"}, {":t{}", "", "t"}, {"}", "", ""},
    };
    for (const Case& c : cases)
    {
        const Entity entity(c.text);
        EXPECT_EQ(entity.name(), c.name) << c.text;
        EXPECT_EQ(entity.type(), c.type) << c.text;
    }
}

TEST(EntityTest, ListForms)
{
    struct Case
    {
        const char* text;
        EntityValue::List items;
    };
    // A comma adds an empty text only when no item stands before it: "(a,,b)" has three items,
    // "(,)" has one, and "(a,)" has just "a". Blanks separate items as well. In "(a;b})" the stray
    // ; and } each count as an empty text, giving four items.
    const Case cases[] = {
        {"{l=(a,,b)}", texts({"a", "", "b"})},
        {"{l=(,)}", texts({""})},
        {"{l=()}", {}},
        {"{l=(a,)}", texts({"a"})},
        {"{l=(a b)}", texts({"a", "b"})},
        {"{l=(\"a b\",null)}", {"a b", EntityValue()}},
        {"{l=((a),{k=v})}", {texts({"a"}), Entity("{k=v}")}},
        {"{l=(a;b})}", texts({"a", "", "b", ""})},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Entity(c.text).getArray("l"), c.items) << c.text;
    }
}

TEST(EntityTest, StrayTokensAreSkipped)
{
    // The "}" after "f=" is taken as its value, so the text needs one more "}".
    const Entity entity("{a b; ) = ; c=1; = d; e=; f=}; {g=h}; n: } }");
    // A word followed directly by another word is no flag, and the second word is dropped along
    // with it.
    EXPECT_EQ(entity.attribute("a"), nullptr);
    EXPECT_EQ(entity.attribute("b"), nullptr);
    EXPECT_EQ(entity.getText("c"), "1");
    EXPECT_TRUE(entity.getBoolean("d"));
    // An attribute with = but no value is kept as an empty text, so it is present, unlike "a" and
    // "b".
    ASSERT_NE(entity.attribute("e"), nullptr);
    EXPECT_EQ(*entity.attribute("e"), EntityValue(""));
    ASSERT_NE(entity.attribute("f"), nullptr);
    EXPECT_EQ(*entity.attribute("f"), EntityValue(""));
    ASSERT_EQ(entity.children().size(), 2u);
    EXPECT_EQ(entity.children()[0].getText("g"), "h");
    // "n: }" is a child without its opening brace; its } closes the child, and the last one closes
    // the root.
    EXPECT_EQ(entity.children()[1].name(), "n");
}

TEST(EntityTest, KeyAloneBeforeClosingBraceIsAFlag)
{
    const Entity entity("{a=1;last}");
    EXPECT_TRUE(entity.getBoolean("last"));
    EXPECT_EQ(entity.getInt("a"), 1);
}

TEST(EntityTest, TextCutOffEarlyIsAParseError)
{
    // Blanks or comments alone count as cut off too, and so does a header that no brace follows.
    const char* cases[] = {
        "   ",         "# only a comment\n", "@ block @", "name",   "name:type",  "{a=1",
        "{l=(a,b",     "{a=",                "{c:t{x=1}", "{\"open", "{a=1;b;c=(", "{e={f=g}",
    };
    for (const char* text : cases)
    {
        EXPECT_THROW(Entity{text}, Entity::ParseError) << text;
    }
    // Text of length zero is the exception: it gives an empty entity instead of an error.
    EXPECT_NO_THROW(Entity{""});
    EXPECT_TRUE(Entity("").attributes().empty());
}

TEST(EntityTest, TextsSurviveWriteAndRead)
{
    const char* cases[] = {
        "two words", "a{b", "a}b", "a:b", "a;b", "a=b", "a(b", "a)b", "a,b", "say \"hi\"", "back\\slash",
        "line\nbreak", "cr\rreturn", "null", "", "#hash", "at@", "tab\there", "ends with\\", "\\n",
    };
    for (const char* text : cases)
    {
        Entity entity;
        // The same text serves as key, value and name, since quoting has to hold in all three
        // places.
        entity.setAttribute(text, text);
        // If the reader misjudged where the quoted text before it ends, this attribute would be
        // swallowed or garbled.
        entity.setAttribute("after", "x");
        entity.setName(text);
        const Entity back = reread(entity);
        ASSERT_NE(back.attribute(text), nullptr) << text;
        EXPECT_EQ(*back.attribute(text), EntityValue(text)) << text;
        EXPECT_EQ(back.getText("after"), "x") << text;
        EXPECT_EQ(back.name(), text);
    }
}

TEST(EntityTest, QuotingIsBareOnlyForSingleWords)
{
    EXPECT_EQ(Entity::quote("1/0a1b"), "1/0a1b");
    EXPECT_EQ(Entity::quote("-2.5e3"), "-2.5e3");
    EXPECT_EQ(Entity::quote(""), "\"\"");
    // Without quotes the text "null" would be read back as the null value.
    EXPECT_EQ(Entity::quote("null"), "\"null\"");
    EXPECT_EQ(Entity::quote("My Game"), "\"My Game\"");
    EXPECT_EQ(Entity::quote("a\"b\\c\nd"), "\"a\\\"b\\\\c\\nd\"");
    // A backslash before a character with no special escape is dropped, so x\qy reads as xqy.
    EXPECT_EQ(Entity("{a=\"x\\qy\"}").getText("a"), "xqy");
}

TEST(EntityTest, NumbersAreWrittenInShortestForm)
{
    struct Case
    {
        EntityValue number;
        const char* text;
    };
    // A double without a fraction is written like an integer, 1e12 in plain digits, while 1e300
    // takes an exponent. The sign of -0.0 is kept, and 2.0003 shows that no digits are lost to a
    // fixed precision.
    const Case cases[] = {
        {0, "0"},
        {-3, "-3"},
        {std::int64_t{1700000000123}, "1700000000123"},
        {2.5, "2.5"},
        {2.0, "2"},
        {1e12, "1000000000000"},
        {0.1, "0.1"},
        {2.0003, "2.0003"},
        {-0.0, "-0"},
        {1e300, "1e+300"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.number.toText(), c.text);
    }
}

TEST(EntityTest, GetIntReadsTheLeadingInteger)
{
    struct Case
    {
        const char* text;
        int value;
    };
    // Reading skips leading blanks, takes a sign and an optional 0x, and stops at the first
    // character that does not fit: " -12ab" gives -12. Values beyond 32 bits wrap around:
    // 4294967297 is 2^32 + 1 and gives 1, and 2147483648 gives the lowest int, spelled -2147483647
    // - 1 because 2147483648 itself is no int literal.
    const Case cases[] = {
        {"{v=14}", 14},         {"{v=2.0003}", 2},       {"{v}", 0},           {"{v=low}", 0},
        {"{v=\" -12ab\"}", -12}, {"{v=+7}", 7},           {"{v=0x1F}", 31},     {"{v=-0x10}", -16},
        {"{v=0x}", 0},          {"{v=4294967297}", 1},   {"{v=2147483648}", -2147483647 - 1},
        {"{v=(5,6)}", 5},       {"{v={}}", 0},           {"{v=null}", 9},      {"{v=\"\"}", 9},
        {"{}", 9},
    };
    for (const Case& c : cases)
    {
        // 9 marks the rows that expect the default: null, empty text and absent key. The other
        // rows pass 0.
        EXPECT_EQ(Entity(c.text).getInt("v", c.value == 9 ? 9 : 0), c.value) << c.text;
    }
}

TEST(EntityTest, GetNumberReadsTheLeadingDecimalNumber)
{
    struct Case
    {
        const char* text;
        double value;
    };
    // An exponent without digits is left out, so "1e" is 1. Too large a number becomes infinity
    // with its sign, too small a one becomes 0, and only the absent key gives the default 7.5.
    const Case cases[] = {
        {"{v=2.0003}", 2.0003}, {"{v=14}", 14},        {"{v=-.5}", -0.5},  {"{v=1e3x}", 1000},
        {"{v=1e}", 1},          {"{v=2.5E-1}", 0.25},  {"{v=1.}", 1},      {"{v=1e999}", INFINITY},
        {"{v=-1e999}", -INFINITY}, {"{v=1e-999}", 0},  {"{}", 7.5},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Entity(c.text).getNumber("v", 7.5), c.value) << c.text;
    }
    // A value that is present but does not start with a number gives NaN, not the default, and
    // that includes a bare flag. NaN is unequal to itself, so isnan is needed here in place of
    // EXPECT_EQ.
    for (const char* text : {"{v=low}", "{v}", "{v=.}", "{v=-}", "{v=e5}"})
    {
        EXPECT_TRUE(std::isnan(Entity(text).getNumber("v", 7.5))) << text;
    }
}

TEST(EntityTest, GetAttributeGivesTheDefaultForAbsentAndEmptyValues)
{
    Entity entity;
    entity.setAttribute("empty", "");
    entity.setAttribute("off", false);
    entity.setAttribute("nothing", EntityValue());
    entity.setAttribute("text", "x");
    // Empty text, false and null are all treated like a missing key, though attribute() can still
    // tell a stored empty text from an absent one.
    for (const char* key : {"absent", "empty", "off", "nothing"})
    {
        EXPECT_EQ(entity.getAttribute(key, "fallback"), EntityValue("fallback")) << key;
        EXPECT_EQ(entity.getText(key, "fallback"), "fallback") << key;
        EXPECT_EQ(entity.getInt(key, 5), 5) << key;
    }
    // With no default passed, the answer for a missing key is the null value.
    EXPECT_TRUE(entity.getAttribute("absent").isNull());
    EXPECT_EQ(entity.getAttribute("text", "fallback"), EntityValue("x"));
}

// A number stored by the program, 0 included, reads the same in memory as it does
// after a trip through text.
TEST(EntityTest, StoredZeroIsAValue)
{
    Entity entity;
    entity.setAttribute("zero", 0);
    entity.setAttribute("real", 0.0);
    // The first entity holds numbers, the second the texts read back from them; the getters must
    // not take either form of zero for an empty value and return the default 3.
    for (const Entity& e : {entity, reread(entity)})
    {
        EXPECT_EQ(e.getInt("zero", 3), 0);
        EXPECT_EQ(e.getNumber("real", 3), 0);
        EXPECT_EQ(e.getText("zero", "3"), "0");
        EXPECT_FALSE(e.getAttribute("zero", 3).isNull());
    }
    // Checked only on the entity in memory, where the value is still a number.
    EXPECT_EQ(entity.getAttribute("zero", 3), EntityValue(0));
}

TEST(EntityTest, GetBoolean)
{
    // Only the bare flag and the word "true" count as true; another word such as "yes" does not.
    const Entity entity("{flag;word=true;other=yes;}");
    EXPECT_TRUE(entity.getBoolean("flag"));
    EXPECT_TRUE(entity.getBoolean("word"));
    EXPECT_FALSE(entity.getBoolean("other"));
    EXPECT_FALSE(entity.getBoolean("absent"));
    Entity off;
    off.setAttribute("f", false);
    EXPECT_FALSE(off.getBoolean("f"));
    EXPECT_EQ(off.serialize(), "{}");
}

TEST(EntityTest, GetArrayAndGetEntityOfOtherKinds)
{
    const Entity entity("{l=(a);t=x;e={k=v};}");
    // A text is not wrapped into a list of one item. Asking for the wrong kind gives an empty list
    // here and a null pointer from getEntity.
    EXPECT_TRUE(entity.getArray("t").empty());
    EXPECT_TRUE(entity.getArray("absent").empty());
    EXPECT_EQ(entity.getEntity("l"), nullptr);
    ASSERT_NE(entity.getEntity("e"), nullptr);
    EXPECT_EQ(entity.getEntity("e")->getText("k"), "v");
}

TEST(EntityTest, KeySetAgainKeepsItsPlace)
{
    Entity entity;
    entity.setAttribute("a", 1);
    entity.setAttribute("b", 2);
    entity.setAttribute("a", 3);
    // Setting "a" again replaces its value where it stands instead of moving it behind "b".
    EXPECT_EQ(entity.serialize(), "{a=3;b=2;}");
}

TEST(EntityTest, ManyKeysKeepTheirOrderAndAreFound)
{
    // Past the count from which keys are found through the index, set in a shuffled
    // order, some set again.
    Entity entity;
    std::vector<std::string> order;
    for (int i = 0; i < 1000; ++i)
    {
        // 7919 shares no factor with 1000, so the remainders run through 0 to 999 without a
        // repeat, in mixed order: k0, k919, k838 and so on.
        const std::string key = "k" + std::to_string((i * 7919) % 1000);
        order.push_back(key);
        entity.setAttribute(key, i);
    }
    for (int i = 0; i < 1000; i += 3)
    {
        // Every third key is overwritten; the count must stay at 1000 and the order as first set.
        entity.setAttribute(order[static_cast<std::size_t>(i)], "again");
    }
    ASSERT_EQ(entity.attributes().size(), 1000U);
    for (std::size_t i = 0; i < order.size(); ++i)
    {
        EXPECT_EQ(entity.attributes()[i].first, order[i]);
        EXPECT_EQ(entity.getText(order[i]), i % 3 == 0 ? "again" : std::to_string(i));
    }
    // The keys end at k999, so this one is just past the range.
    EXPECT_EQ(entity.attribute("k1000"), nullptr);
    EXPECT_EQ(entity.attribute(""), nullptr);

    const Entity read(entity.serialize());
    EXPECT_EQ(read.serialize(), entity.serialize());
    const Entity copy = read;
    // 998 is not a multiple of 3, so its value was not overwritten. Looking it up in a copy shows
    // that finding keys still works after copying.
    EXPECT_EQ(copy.getText(order[998]), "998");
    EXPECT_EQ(copy.attribute("missing"), nullptr);
}

TEST(EntityTest, AReadingIsBoundedInItsValuesAndOnRequestInItsDepth)
{
    Entity::Limits limits;
    limits.maxValues = 5;
    // A list counts as one value and so does each of its items: a, b, 1, 2 and c make five.
    EXPECT_NO_THROW(Entity::read("{a=1;b=(1,2);c;}", limits)) << "five values";
    EXPECT_THROW(Entity::read("{a=1;b=(1,2);c;d{}}", limits), Entity::LimitError) << "a child counts";
    // One list and six items make seven values, so a single long list cannot slip past the limit.
    EXPECT_THROW(Entity::read("{l=(1,2,3,4,5,6);}", limits), Entity::LimitError);
    // Each comma with no item before it stands for an empty item, so this text asks for more than
    // twice MAX_VALUES items.
    EXPECT_THROW(Entity("{l=(" + std::string(2 * Entity::MAX_VALUES + 2, ',') + ");}"), Entity::LimitError)
        << "the constructor has the bound too";

    // The root counts one level.
    const int depth = Entity::MAX_DEPTH + 1;
    const std::string deep = std::string(depth, '{') + std::string(depth, '}');
    Entity::Limits strict;
    strict.deepIsError = true;
    // One level less than depth is exactly MAX_DEPTH, which is still allowed.
    EXPECT_NO_THROW(Entity::read(std::string(depth - 1, '{') + std::string(depth - 1, '}'), strict));
    EXPECT_THROW(Entity::read(deep, strict), Entity::LimitError);
    // Nested lists use up levels just as nested entities do.
    EXPECT_THROW(Entity::read("{l=" + std::string(depth, '(') + std::string(depth, ')') + ";}", strict),
                 Entity::LimitError);
    EXPECT_NO_THROW(Entity::read(deep, Entity::Limits{})) << "dropped, as the constructor does";
}

TEST(EntityTest, AWholeTextReadingRefusesWhatFollowsTheRoot)
{
    const Entity::Limits limits;
    // Blanks and comments may follow the root even when the whole text has to be used up.
    EXPECT_NO_THROW(Entity::read("{a=1;} # a comment\n @ and a block @ ", limits, true));
    EXPECT_THROW(Entity::read("{a=1;}x", limits, true), Entity::ParseError);
    EXPECT_THROW(Entity::read("{a=1;}}", limits, true), Entity::ParseError);
    EXPECT_EQ(Entity::read("{a=1;}x", limits).getInt("a"), 1) << "ignored unless asked";
}

TEST(EntityTest, EntityValueIsWrittenWithoutNameAndType)
{
    Entity nested;
    nested.setName("n");
    nested.setType("t");
    nested.setAttribute("k", "v");
    Entity entity;
    entity.setAttribute("e", nested);
    entity.setAttribute("after", 1);
    // Only a child has a header to carry name and type; an entity stored as a value is written as
    // its braces alone.
    EXPECT_EQ(entity.serialize(), "{e={k=v;};after=1;}");
}

TEST(EntityTest, CopiesAreDeep)
{
    Entity nested("{k=v}");
    EntityValue value(nested);
    EntityValue copy = value;
    // The new list contains a copy of the value it replaces, while the earlier copy must stay
    // untouched.
    value = EntityValue::List{value};
    EXPECT_EQ(copy.entity()->getText("k"), "v");
    ASSERT_NE(value.list(), nullptr);
    // The source lies inside the list that this assignment replaces, so the item has to be copied
    // or moved out before the old list is released.
    value = (*value.list())[0];
    EXPECT_EQ(value, copy);
}

TEST(EntityTest, DeepNestingIsCappedNotFatal)
{
    // At this depth, code that recursed once per level could run out of stack, so the test checks
    // survival as well as the cap.
    const int depth = 100000;
    const std::string children = std::string(depth, '{') + std::string(depth, '}');
    const std::string values = "{" + [&] {
        std::string text;
        for (int i = 0; i < depth; ++i)
        {
            text += "a={";
        }
        return text + std::string(depth, '}');
    }() + ";b=1}";
    const std::string lists = "{l=" + std::string(depth, '(') + std::string(depth, ')') + ";b=1}";

    const Entity fromChildren(children);
    // The root is the first level, so counting starts at 1 and ends at exactly MAX_DEPTH.
    int levels = 1;
    for (const Entity* e = &fromChildren; !e->children().empty(); e = &e->children()[0])
    {
        ++levels;
    }
    EXPECT_EQ(levels, Entity::MAX_DEPTH);

    const Entity fromValues(values);
    levels = 1;
    for (const Entity* e = &fromValues; e->getEntity("a"); e = e->getEntity("a"))
    {
        ++levels;
    }
    EXPECT_EQ(levels, Entity::MAX_DEPTH);
    // "b" belongs to the root and comes after all the nesting. Finding it shows that the levels
    // beyond the cap were skipped with their braces still matched.
    EXPECT_EQ(fromValues.getInt("b"), 1);

    const Entity fromLists(lists);
    EXPECT_EQ(fromLists.getInt("b"), 1);
    // What the cap leaves of the tree must itself be writable and readable without further loss.
    EXPECT_EQ(Entity(fromLists.serialize()), fromLists);

    // Braces that are never closed remain a parse error, even where the levels lie beyond the cap.
    EXPECT_THROW(Entity(std::string(depth, '{')), Entity::ParseError);
}

} // namespace vuzadureza::tavrin::util
