/*
 * Checks that picture loads report through callbacks on a later frame, once, and that names stay
 * inside their folder. The fixture builds a small tree on disk with good, damaged and out-of-reach
 * files; load() ties both callbacks to one Outcome, and the tests run frames on the headless stage
 * before reading it. A table of bad names drives the error path, while resolve(), cancel(),
 * decode() and the codec's size limit are checked directly.
 */
#include "platform/picture/PictureLoader.h"

#include "platform/picture/PictureCodec.h"
#include "platform/window/HeadlessStage.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

namespace platform
{

namespace
{

namespace fs = std::filesystem;

class PictureLoaderTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // One folder per test: ctest runs tests side by side.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // In the table tests both names contain slashes, which would make nested folders, so they
        // are flattened below. The case "a damaged picture" is named a_damaged_picture and its
        // folder ends in "-a-damaged-picture".
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name)
        {
            c = std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '-';
        }
        root = fs::path(RUMMI_TEST_OUTPUT_DIR) / "picture-loader" / name;
        // Clears what an interrupted earlier run may have left, since creating the link below
        // fails if it already exists.
        fs::remove_all(root);
        fs::create_directories(root / "app" / "cards");
        Picture picture = Picture::create(13, 5, 0xFF2266AA);
        picture.setPixel(12, 4, 0x80FF0000);
        ASSERT_TRUE(PictureCodec::writePng(picture, root / "app" / "cards" / "sheet.png"));
        // Lies beside app, not in it. As the file exists and is a valid picture, a refusal must
        // come from its place and not from a failed read.
        ASSERT_TRUE(PictureCodec::writePng(Picture::create(2, 2, 0xFF000000), root / "secret.png"));
        // Has the PNG signature but no chunks, so it gets further than notes.txt, which lacks even
        // the signature. Each temporary stream closes its file at the end of its statement.
        std::ofstream(root / "app" / "broken.png") << "\x89PNG\r\n\x1a\nnot really a picture";
        std::ofstream(root / "app" / "notes.txt") << "hello";
        // Points from inside app back to its parent, so "escape/secret.png" looks like an inner
        // name yet reaches root/secret.png.
        fs::create_directory_symlink(root, root / "app" / "escape");
    }

    // remove_all deletes the link itself and does not follow it, so the loop through "escape" does
    // no harm.
    void TearDown() override { fs::remove_all(root); }

    struct Outcome
    {
        int loaded = 0;
        int failed = 0;
        Picture picture;
        std::string error;
    };

    // Both callbacks keep a reference to aOutcome, so it must live until the frame that delivers
    // the result.
    LoadId load(const std::string& aName, Outcome& aOutcome)
    {
        return PictureLoader::load(
            root / "app", aName,
            [&aOutcome](Picture aPicture)
            {
                ++aOutcome.loaded;
                aOutcome.picture = std::move(aPicture);
            },
            [&aOutcome](const std::string& aError)
            {
                ++aOutcome.failed;
                aOutcome.error = aError;
            });
    }

    fs::path root;
    HeadlessStage headless;
};

TEST_F(PictureLoaderTest, DeliversOnALaterFrameNeverInsideTheCall)
{
    Outcome outcome;
    load("cards/sheet.png", outcome);
    EXPECT_EQ(outcome.loaded, 0);
    headless.runFrames(1);
    ASSERT_EQ(outcome.loaded, 1);
    EXPECT_EQ(outcome.failed, 0);
    EXPECT_EQ(outcome.picture.width(), 13);
    EXPECT_EQ(outcome.picture.height(), 5);
    EXPECT_EQ(outcome.picture.pixel(0, 0), 0xFF2266AAu);
    // Alpha 0x80 is 128; a difference of one is allowed for rounding.
    EXPECT_NEAR(static_cast<double>(outcome.picture.pixel(12, 4) >> 24), 128, 1);
    headless.runFrames(1);
    EXPECT_EQ(outcome.loaded, 1) << "exactly once";
}

struct FailCase
{
    const char* name;
    const char* file;
    const char* errorPart;

    // GoogleTest finds this by argument-dependent lookup and prints the case's name in place of
    // its raw bytes.
    friend void PrintTo(const FailCase& aCase, std::ostream* aOut) { *aOut << aCase.name; }
};

// Adds just the parameter interface, because PictureLoaderTest already derives from
// ::testing::Test and TestWithParam would bring in a second one.
class PictureLoaderFailureTest : public PictureLoaderTest, public ::testing::WithParamInterface<FailCase>
{
};

TEST_P(PictureLoaderFailureTest, ReachesTheErrorCallback)
{
    Outcome outcome;
    load(GetParam().file, outcome);
    EXPECT_EQ(outcome.failed, 0) << "not inside the call";
    headless.runFrames(1);
    EXPECT_EQ(outcome.loaded, 0);
    EXPECT_EQ(outcome.failed, 1);
    EXPECT_NE(outcome.error.find(GetParam().errorPart), std::string::npos) << outcome.error;
}

// The last three cases expect "outside" even where the file can be read. Joining a std::filesystem
// path with "/etc/passwd" drops the folder altogether, so an absolute name needs the same check as
// "..".
INSTANTIATE_TEST_SUITE_P(Table, PictureLoaderFailureTest,
                         ::testing::Values(FailCase{"a damaged picture", "broken.png", "broken.png"},
                                           FailCase{"not a picture", "notes.txt", "not a PNG or JPEG"},
                                           FailCase{"a missing file", "cards/none.png", "cannot read"},
                                           FailCase{"a name leaving its folder", "../secret.png", "outside"},
                                           FailCase{"an absolute name", "/etc/passwd", "outside"},
                                           FailCase{"a link out of the folder", "escape/secret.png",
                                                    "outside"}),
                         [](const auto& aInfo)
                         {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must be unique within the table.
                             std::string name;
                             for (const char* c = aInfo.param.name; *c != 0; ++c)
                             {
                                 name += std::isalnum(static_cast<unsigned char>(*c)) != 0 ? *c : '_';
                             }
                             return name;
                         });

TEST_F(PictureLoaderTest, ResolvesNamesInsideTheFolderOnly)
{
    EXPECT_TRUE(PictureLoader::resolve(root / "app", "cards/sheet.png").has_value());
    EXPECT_TRUE(PictureLoader::resolve(root / "app/", "cards/./sheet.png").has_value());
    EXPECT_FALSE(PictureLoader::resolve(root / "app", "cards/../../secret.png").has_value());
    EXPECT_FALSE(PictureLoader::resolve(root / "app", "escape/secret.png").has_value());
    EXPECT_FALSE(PictureLoader::resolve(root / "app", "").has_value());
}

TEST_F(PictureLoaderTest, CancelledLoadsCallNothing)
{
    Outcome outcome;
    const LoadId id = load("cards/sheet.png", outcome);
    PictureLoader::cancel(id);
    headless.runFrames(1);
    EXPECT_EQ(outcome.loaded + outcome.failed, 0);
}

TEST_F(PictureLoaderTest, DecodesBytesFromMemory)
{
    std::ifstream in(root / "app" / "cards" / "sheet.png", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int width = 0;
    PictureLoader::decode(bytes, [&](Picture aPicture) { width = aPicture.width(); });
    headless.runFrames(1);
    EXPECT_EQ(width, 13);
}

TEST(PictureCodecTest, RefusesHugePicturesBeforeDecoding)
{
    // A PNG header that claims 100000 × 100000 pixels.
    std::vector<std::uint8_t> bytes = {0x89, 'P', 'N',  'G',  '\r', '\n', 0x1A, '\n', 0,    0,
                                       0,    13,  'I',  'H',  'D',  'R',  0,    1,    0x86, 0xA0,
                                       0,    1,   0x86, 0xA0, 8,    6,    0,    0,    0};
    // The bytes 0, 1, 0x86, 0xA0 are big-endian for 65536 + 34304 + 160 = 100000. The data ends
    // before the header's checksum and holds no pixels, so "too large" has to come from the header
    // alone.
    const auto size = PictureCodec::peekSize(bytes);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->width, 100000);
    const PictureCodec::Result result = PictureCodec::decode(bytes);
    EXPECT_TRUE(result.picture.isEmpty());
    EXPECT_NE(result.error.find("too large"), std::string::npos);
}

} // namespace

} // namespace platform
