/*
 * Checks the defaults of the Platform base class, how its other answers follow an overridden
 * isMobile, when the rate page is opened, and how adaptors are installed and removed. The current
 * adaptor and the link handler are shared by the whole process, so the tests that replace them put
 * the earlier ones back.
 */
#include "vuzadureza/Platform.h"

#include "platform/system/LinkOpener.h"

#include <gtest/gtest.h>

namespace vuzadureza
{

namespace
{

// Overrides just the form factor and the rate page, so isDesktop and deviceFacts are exercised as
// the base class derives them. The page is a public field so that a test can set it after
// construction.
class Tablet : public Platform
{
  public:
    explicit Tablet(bool aMobile) : mMobile(aMobile) {}
    bool isMobile() const override { return mMobile; }
    std::optional<std::string> rateUrl() const override { return mRate; }

    std::optional<std::string> mRate;

  private:
    bool mMobile;
};

// Collects links instead of opening them for as long as it lives, then restores the earlier
// handler. The handler captures this, so the object must stay where it was built.
class OpenedLinks
{
  public:
    OpenedLinks()
        : mPrevious(platform::LinkOpener::setHandler(
              [this](const std::string& aUrl)
              {
                  opened.push_back(aUrl);
                  return true;
              }))
    {
    }
    ~OpenedLinks() { platform::LinkOpener::setHandler(mPrevious); }
    std::vector<std::string> opened;

  private:
    platform::LinkOpener::Handler mPrevious;
};

TEST(PlatformTest, TheBaseIsAPhoneWithoutPagesOrRecord)
{
    const Platform base;
    EXPECT_TRUE(base.isMobile());
    EXPECT_FALSE(base.isDesktop());
    EXPECT_FALSE(base.configId());
    EXPECT_FALSE(base.rateUrl());
    EXPECT_FALSE(base.downloadUrl());
    EXPECT_EQ(base.contentUrl(), "");
}

TEST(PlatformTest, IsDesktopIsTheOppositeOfIsMobileAlsoInASubclass)
{
    for (const bool mobile : {true, false})
    {
        const Tablet tablet(mobile);
        EXPECT_EQ(tablet.isDesktop(), !mobile);
        EXPECT_EQ(tablet.deviceFacts().formFactor, mobile ? tavrin::util::zarvogui::FormFactor::MOBILE
                                                          : tavrin::util::zarvogui::FormFactor::DESKTOP);
    }
}

TEST(PlatformTest, OpenRatePageOpensOnlyAnExistingPage)
{
    OpenedLinks links;
    Tablet tablet(true);
    tablet.openRatePage();
    EXPECT_TRUE(links.opened.empty());
    tablet.mRate = "https://rate.example.test/page";
    tablet.openRatePage();
    EXPECT_EQ(links.opened, std::vector<std::string>{"https://rate.example.test/page"});
}

TEST(PlatformTest, NoAdaptorUntilOneIsInstalled)
{
    // Starts from no adaptor, whatever was installed before, so the null after the inner scope
    // shows that ScopedPlatform removed its own.
    auto previous = Platform::install(nullptr);
    EXPECT_EQ(Platform::platform(), nullptr);
    {
        ScopedPlatform scoped(std::make_unique<Tablet>(false));
        ASSERT_NE(Platform::platform(), nullptr);
        EXPECT_TRUE(Platform::platform()->isDesktop());
    }
    EXPECT_EQ(Platform::platform(), nullptr);
    Platform::install(std::move(previous));
}

} // namespace

} // namespace vuzadureza
