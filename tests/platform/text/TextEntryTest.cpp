/*
 * Checks an editable text field end to end: simulated presses, keys and typed text go into a
 * headless stage, and the tests read back the text, caret, selection, clipboard and drawn pixels.
 * The fixture places one field and records its text at each CHANGE event. Keyboard tests must call
 * focus() first, because unfocused input is dropped.
 */
#include "platform/text/TextEntry.h"

#include "platform/GameFonts.h"
#include "platform/display/KeyCode.h"
#include "platform/text/TextClipboard.h"
#include "platform/window/HeadlessStage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform
{

namespace
{

// Keeps the tests independent of the system's clipboard and of each other.
class FakeClipboard final : public TextClipboard
{
  public:
    std::string text() const override { return mText; }
    void setText(const std::string& aText) override { mText = aText; }

  private:
    std::string mText;
};

class TextEntryTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        test::useGameFonts();
        headless.stage().setColor(0xFFFFFF);
        entry = TextEntry::create();
        entry->setPosition(20, 20);
        // The field covers x 20 to 260 and y 20 to 50 of the 300 × 80 stage. The press in focus()
        // lands inside it, and a press at (290, 70) misses it.
        entry->setFieldSize(240, 30);
        entry->setClipboard(&clipboard);
        headless.stage().addChild(entry);
        entry->addEventListener(EventType::CHANGE, [this](Event&) { changes.push_back(entry->text()); });
    }

    void focus() { headless.click({30, 30}); }
    void key(int aCode, unsigned aModifiers = NO_MODIFIER)
    {
        headless.stage().injectKeyDown(aCode, aModifiers);
    }

    HeadlessStage headless{300, 80};
    FakeClipboard clipboard;
    std::shared_ptr<TextEntry> entry;
    std::vector<std::string> changes;
};

TEST_F(TextEntryTest, APressFocusesItAndTypedTextGoesIn)
{
    headless.stage().injectTextInput("lost");
    EXPECT_EQ(entry->text(), "");
    focus();
    EXPECT_TRUE(entry->hasFocus());
    headless.stage().injectTextInput("Rum");
    headless.stage().injectTextInput("my é");
    EXPECT_EQ(entry->text(), "Rummy é");
    // The caret counts characters and not bytes: é takes two bytes in UTF-8, so the text is 8
    // bytes long.
    EXPECT_EQ(entry->caretIndex(), 7u);
    // One change per piece of input, not one per character.
    EXPECT_EQ(changes, (std::vector<std::string>{"Rum", "Rummy é"}));

    headless.click({290, 70});
    EXPECT_FALSE(entry->hasFocus()) << "a press elsewhere takes the focus away";
}

// A blink of the caret or a typed key redraws only the rows of the field, not the whole frame.
TEST_F(TextEntryTest, ABlinkOrAKeyRedrawsOnlyTheRowsOfTheField)
{
    Stage& stage = headless.stage();
    focus();
    // Draws the effect of taking focus first, so the loop sees blinks alone.
    headless.runFrames(1);
    int blinks = 0;
    for (int frame = 0; frame < 90; ++frame)
    {
        const std::uint64_t rendered = stage.renderCount();
        headless.runFrames(1);
        if (stage.renderCount() != rendered)
        {
            ++blinks;
            EXPECT_FALSE(stage.lastRenderFull()) << "frame " << frame;
        }
    }
    EXPECT_GE(blinks, 2);
    stage.injectTextInput("a");
    headless.runFrames(1);
    EXPECT_FALSE(stage.lastRenderFull());
    for (const Rectangle& area : stage.lastDamage())
    {
        // Allows three pixels around the field, so the redrawn rows must lie between 17 and 53.
        EXPECT_GE(area.y, 20 - 3);
        EXPECT_LE(area.bottom(), 20 + 30 + 3);
    }
}

TEST_F(TextEntryTest, ProgrammaticTextSendsNoChange)
{
    entry->setText("Tavern\nrules");
    // The field has a single line, so the line break is dropped: 6 + 5 = 11 characters, with the
    // caret at the end.
    EXPECT_EQ(entry->text(), "Tavernrules");
    EXPECT_EQ(entry->caretIndex(), 11u);
    EXPECT_TRUE(changes.empty());
}

TEST_F(TextEntryTest, TheTypingNoticeCanRefuseText)
{
    entry->addEventListener(EventType::TEXT_INPUT,
                            [](Event& e)
                            {
                                if (e.as<TextEvent>().text().find('|') != std::string::npos)
                                {
                                    e.preventDefault();
                                }
                            });
    focus();
    headless.stage().injectTextInput("ab");
    headless.stage().injectTextInput("c|d");
    // The piece is refused as a whole; 'c' and 'd' do not slip in without the bar.
    EXPECT_EQ(entry->text(), "ab");
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(TextEntryTest, OnlyAllowedCharactersAreTyped)
{
    entry->setRestrict("A-Za-z0-9 ");
    focus();
    headless.stage().injectTextInput("Game #1: fast!");
    // Unlike a refused notice, the restriction filters character by character: '#', ':' and '!'
    // go, the rest stays.
    EXPECT_EQ(entry->text(), "Game 1 fast");
    headless.stage().injectTextInput("#!");
    EXPECT_EQ(changes.size(), 1u) << "nothing allowed, no change";
}

TEST_F(TextEntryTest, EditingKeys)
{
    focus();
    headless.stage().injectTextInput("abcdef");
    key(KeyCode::LEFT);
    key(KeyCode::LEFT);
    // The caret stands at 4, after 'd', so Backspace removes 'd' and leaves it at 3; Delete then
    // removes the 'e' behind it.
    key(KeyCode::BACKSPACE);
    EXPECT_EQ(entry->text(), "abcef");
    key(KeyCode::DELETE);
    EXPECT_EQ(entry->text(), "abcf");
    key(KeyCode::HOME);
    headless.stage().injectTextInput("X");
    EXPECT_EQ(entry->text(), "Xabcf");
    key(KeyCode::END);
    key(KeyCode::LEFT, SHIFT);
    key(KeyCode::LEFT, SHIFT);
    // "Xabcf" has 5 characters; two steps back from the end select "cf", which the typed Z
    // replaces.
    EXPECT_EQ(entry->selectionBegin(), 3u);
    EXPECT_EQ(entry->selectionEnd(), 5u);
    headless.stage().injectTextInput("Z");
    EXPECT_EQ(entry->text(), "XabZ");
}

TEST_F(TextEntryTest, CopyCutAndPasteThroughTheClipboard)
{
    focus();
    headless.stage().injectTextInput("hello world");
    key(KeyCode::letter('a'), CONTROL);
    key(KeyCode::letter('c'), CONTROL);
    EXPECT_EQ(clipboard.text(), "hello world");
    // Drops the selection of the whole text, so the five steps below select just "world".
    key(KeyCode::END);
    for (int i = 0; i < 5; ++i)
    {
        key(KeyCode::LEFT, SHIFT);
    }
    key(KeyCode::letter('x'), CONTROL);
    EXPECT_EQ(clipboard.text(), "world");
    EXPECT_EQ(entry->text(), "hello ");
    clipboard.setText("there\nfriend");
    key(KeyCode::letter('v'), CONTROL);
    // Pasted at the caret left by the cut, at 6, with the line break removed.
    EXPECT_EQ(entry->text(), "hello therefriend");
}

TEST_F(TextEntryTest, PastedTextPassesTheTypingNotice)
{
    std::vector<std::string> notices;
    entry->addEventListener(EventType::TEXT_INPUT,
                            [&](Event& e)
                            {
                                notices.push_back(e.as<TextEvent>().text());
                                // Refusing the notice must stop a paste just as it stops typing.
                                e.preventDefault();
                            });
    focus();
    clipboard.setText("pasted");
    key(KeyCode::letter('v'), CONTROL);
    EXPECT_EQ(notices, (std::vector<std::string>{"pasted"}));
    EXPECT_EQ(entry->text(), "");
}

TEST_F(TextEntryTest, PasswordModeHidesTheTextAndWillNotCopyIt)
{
    entry->setDisplayAsPassword(true);
    focus();
    headless.stage().injectTextInput("iii");
    headless.runFrames(1);
    // Pictures share pixels until one changes, so this keeps the earlier frame while the stage
    // draws on.
    const Picture narrow = headless.stage().frame();
    key(KeyCode::letter('a'), CONTROL);
    // Replaces the selected text. In a proportional font W is much wider than i, so drawing the
    // real letters, or spacing the bullets by them, would show in the comparison.
    headless.stage().injectTextInput("WWW");
    key(KeyCode::letter('a'), CONTROL);
    key(KeyCode::letter('c'), CONTROL);
    EXPECT_EQ(entry->text(), "WWW");
    // Neither the text nor its bullets may reach the clipboard.
    EXPECT_EQ(clipboard.text(), "");
    key(KeyCode::END);
    headless.clock().setMillis(headless.clock().millis());
    headless.runFrames(1);
    // Three bullets either way: the frames match once the caret stands in the same place.
    int differences = 0;
    for (int y = 20; y < 50; ++y)
    {
        for (int x = 20; x < 260; ++x)
        {
            // Compares the field's own area, 240 × 30 pixels; fewer than 40 may differ, which
            // leaves room for a caret in another blink phase.
            differences += headless.stage().frame().pixel(x, y) != narrow.pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_LT(differences, 40) << "only the caret may differ";
}

TEST_F(TextEntryTest, APressPlacesTheCaretAndADragSelects)
{
    TextFormat f;
    f.font = std::string(FontLibrary::GAME_FONT);
    f.size = 16;
    entry->setFormat(f);
    entry->setText("abcdefghij");
    // Two pixels inside the left edge, so the caret goes before the first letter.
    headless.press({22, 35});
    EXPECT_EQ(entry->caretIndex(), 0u);
    headless.moveTo({250, 35});
    headless.release({250, 35});
    EXPECT_EQ(entry->selectionBegin(), 0u);
    // The drag ends far right of the text, and the selection stops at its 10 characters.
    EXPECT_EQ(entry->selectionEnd(), 10u);
    headless.runFrames(1);
    headless.writePng(RUMMI_TEST_OUTPUT_DIR "/text-entry-selection.png");
}

TEST_F(TextEntryTest, KeysTheEntryDoesNotUseReachTheStage)
{
    int escapes = 0;
    // The listener sits on the stage and not on the field, so it counts Escape only if the focused
    // field lets the key through.
    headless.stage().addEventListener(EventType::KEY_DOWN, [&](Event& e)
                                      { escapes += e.as<KeyEvent>().keyCode() == KeyCode::ESCAPE ? 1 : 0; });
    focus();
    key(KeyCode::ESCAPE);
    EXPECT_EQ(escapes, 1);
}

} // namespace

} // namespace platform
