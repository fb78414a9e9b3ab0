/*
 * Checks the value behaviour of Picture: creation limits, pixel access, shared copies, cutting,
 * drawing and the opaque form. Copies share pixels until one is changed or released, so several
 * tests change one picture and then read the other. Colours are written as 0xAARRGGBB without
 * premultiplied alpha.
 */
#include "platform/picture/Picture.h"

#include <gtest/gtest.h>

namespace platform
{

namespace
{

TEST(PictureTest, NewPicturesAreTransparentAndRefusedBeyondTheCaps)
{
    const Picture picture = Picture::create(3, 2);
    EXPECT_EQ(picture.width(), 3);
    EXPECT_EQ(picture.height(), 2);
    EXPECT_EQ(picture.pixel(2, 1), 0u);
    EXPECT_TRUE(Picture::create(0, 10).isEmpty());
    EXPECT_TRUE(Picture::create(Picture::MAX_SIDE + 1, 1).isEmpty());
    // Each side alone is within the limit here, so it is the total number of pixels that is
    // refused.
    EXPECT_TRUE(Picture::create(Picture::MAX_SIDE, Picture::MAX_SIDE).isEmpty()) << "too many pixels";
}

TEST(PictureTest, PixelsReadBackUnpremultiplied)
{
    Picture picture = Picture::create(2, 2);
    picture.setPixel(0, 0, 0x80FF0000);
    picture.setPixel(1, 1, 0xFF123456);
    // Stored premultiplied, full red at alpha 128 becomes 128; reading has to scale it back to
    // 255.
    EXPECT_EQ(picture.pixel(0, 0), 0x80FF0000u);
    EXPECT_EQ(picture.pixel(1, 1), 0xFF123456u);
    EXPECT_EQ(picture.pixel(5, 5), 0u) << "outside";
}

TEST(PictureTest, CopiesShareUntilOneChanges)
{
    Picture original = Picture::create(4, 4, 0xFF00FF00);
    Picture copy = original;
    EXPECT_TRUE(copy.sharesPixelsWith(original));
    copy.setPixel(0, 0, 0xFFFF0000);
    // The write must detach the copy first, otherwise the original would turn red as well.
    EXPECT_FALSE(copy.sharesPixelsWith(original));
    EXPECT_EQ(original.pixel(0, 0), 0xFF00FF00u);
    EXPECT_EQ(copy.pixel(0, 0), 0xFFFF0000u);
}

TEST(PictureTest, CopyRectCutsACellOutOfASheet)
{
    // A sheet of 3 × 2 cells of 4 × 5 pixels, each cell one colour.
    Picture sheet = Picture::create(12, 10);
    for (int row = 0; row < 2; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            // Numbers the cells 1 to 6 in the blue channel; row 1, column 2 gives 1 * 3 + 2 + 1 =
            // 6.
            sheet.fillRect({column * 4.0, row * 5.0, 4, 5},
                           0xFF000000u | static_cast<std::uint32_t>(row * 3 + column + 1));
        }
    }
    const Picture cell = sheet.copyRect({2 * 4, 1 * 5, 4, 5});
    EXPECT_EQ(cell.width(), 4);
    EXPECT_EQ(cell.height(), 5);
    EXPECT_EQ(cell.pixel(0, 0), 0xFF000006u);
    EXPECT_EQ(cell.pixel(3, 4), 0xFF000006u);
    // Only 2 × 2 pixels of this area lie on the 12 × 10 sheet. Pixel (0, 0) is sheet pixel (10,
    // 8), in cell 6, while (3, 3) would be (13, 11).
    const Picture beyond = sheet.copyRect({10, 8, 4, 4});
    EXPECT_EQ(beyond.pixel(0, 0), 0xFF000006u);
    EXPECT_EQ(beyond.pixel(3, 3), 0u) << "outside the sheet is transparent";
}

TEST(PictureTest, DrawWithTransformAndColour)
{
    Picture source = Picture::create(2, 2, 0xFFFFFFFF);
    Picture target = Picture::create(10, 10);
    ColorTransform black;
    black.redMultiplier = 0;
    black.greenMultiplier = 0;
    black.blueMultiplier = 0;
    // Scaling applies first, then the move: the 2 × 2 source grows to 4 × 4 and covers pixels 4 to
    // 7. In the other order it would start at 8.
    target.draw(source, Matrix::translation(4, 4) * Matrix::scaling(2, 2), black);
    EXPECT_EQ(target.pixel(3, 3), 0u);
    EXPECT_EQ(target.pixel(4, 4), 0xFF000000u);
    EXPECT_EQ(target.pixel(7, 7), 0xFF000000u);
    EXPECT_EQ(target.pixel(8, 8), 0u);
    EXPECT_EQ(source.pixel(0, 0), 0xFFFFFFFFu) << "the source is untouched";
}

TEST(PictureTest, OpaquePicturesDropTheirAlphaAndGetItBackWhenChanged)
{
    Picture solid = Picture::create(3, 3, 0xFF336699).opaqueIfPossible();
    EXPECT_TRUE(solid.isOpaque());
    EXPECT_EQ(solid.pixel(1, 1), 0xFF336699u);
    // A transparent pixel cannot be kept without alpha, so this write must bring the channel back
    // and leave the other pixels as they were.
    solid.setPixel(0, 0, 0x00000000);
    EXPECT_FALSE(solid.isOpaque());
    EXPECT_EQ(solid.pixel(0, 0), 0u);
    EXPECT_EQ(solid.pixel(1, 1), 0xFF336699u);
    EXPECT_FALSE(Picture::create(2, 2, 0x80FFFFFF).opaqueIfPossible().isOpaque());
}

TEST(PictureTest, ReleaseEmptiesOnlyThisPicture)
{
    Picture a = Picture::create(2, 2, 0xFF000000);
    Picture b = a;
    a.release();
    EXPECT_TRUE(a.isEmpty());
    EXPECT_EQ(b.pixel(0, 0), 0xFF000000u);
}

} // namespace

} // namespace platform
