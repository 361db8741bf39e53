#include "nativepath.h"

#include <gtest/gtest.h>

TEST(NativePath, BackslashesBecomeSlashesOffWindows) {
#ifndef Q_OS_WIN
    EXPECT_EQ(platform::nativePath("/tmp/x\\drc-3.2.3\\sample"), "/tmp/x/drc-3.2.3/sample");
    EXPECT_EQ(platform::nativePath("plain.txt"), "plain.txt");
#else
    EXPECT_EQ(platform::nativePath("C:\\x\\drc-3.2.3"), "C:\\x\\drc-3.2.3");
#endif
}
