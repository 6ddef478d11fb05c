#include "common/system/browser_sandbox.h"

#include <gtest/gtest.h>

namespace {

struct SandboxCase {
    bool root;
    const char* flags;
    bool canStart;
};

TEST(BrowserSandbox, RootNeedsTheSandboxTurnedOffByItsEnvironment) {
    const SandboxCase cases[] = {
        {false, "", true},
        {false, "--no-sandbox", true},
        {true, "", false},
        {true, "--disable-gpu", false},
        {true, "--disable-gpu --no-sandbox", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(common::EmbeddedBrowserCanStart(c.root, c.flags), c.canStart)
            << "root " << c.root << ", flags \"" << c.flags << '"';
    }
}

} // namespace
