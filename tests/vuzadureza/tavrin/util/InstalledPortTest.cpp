/*
 * Checks that nested scoped installs restore what was current before them, down to null.
 */
#include "vuzadureza/tavrin/util/InstalledPort.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::util {

namespace {
// Passes itself to the template, so current() yields a Port pointer.
class Port : public InstalledPort<Port>
{
public:
    virtual ~Port() = default;
};
} // namespace

TEST(InstalledPortTest, AScopedInstallPutsThePreviousOneBack)
{
    Port first;
    Port second;
    EXPECT_EQ(Port::current(), nullptr);
    {
        ScopedPort<Port> outer(&first);
        EXPECT_EQ(Port::current(), &first);
        {
            ScopedPort<Port> inner(&second);
            EXPECT_EQ(Port::current(), &second);
        }
        EXPECT_EQ(Port::current(), &first);
        // setCurrent() hands back the port it replaces, and null uninstalls.
        EXPECT_EQ(Port::setCurrent(nullptr), &first);
        EXPECT_EQ(Port::current(), nullptr);
    }
    EXPECT_EQ(Port::current(), nullptr);
}

} // namespace vuzadureza::tavrin::util
