// DRC and SoX started with glibc's huge-page tunable must write the very same filters as
// without it: the tunable may change where memory lies, never a result.
#include "drcprocessor.h"
#include "fakepanel.h"
#include "options.h"
#include "scopedvariable.h"
#include "syntheticroom.h"
#include "targets.h"
#include "testfolder.h"

#include <QDir>

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

// The stereo filters of a standard run at 44100, by file name, with
// GLIBC_TUNABLES as given in this process's environment (the platform merges its own).
std::map<QString, QByteArray> standardRunFilters(const std::optional<QByteArray>& tunables) {
    WorkingFolder folder;
    const QString root = folder.filePath("DRC app");
    assembleAppDir(root);
    syntheticroom::writeImpulseResponsePair(root + "/drc-3.2.3/sample", 44100);
    Options options;
    options.setRoomCorrectionRoot(QDir(root));
    options.setPoints(Targets(options).getTarget(Targets::TargetNames::BK));

    // The psycho-acoustic type and the strongest correction: two different kinds of DRC
    // configuration, enough to see results stay put while keeping the test's time down.
    FakePanel panel({FilterType::erb, FilterType::strong});
    DrcProcessor run(options, &panel, "44100");
    bool finished = false;
    {
        const ScopedVariable given("GLIBC_TUNABLES", tunables);
        run.start();
        finished = run.wait(600000);
    }
    EXPECT_TRUE(finished);
    EXPECT_EQ(panel.lastStatus(), "Finished generating filters");

    std::map<QString, QByteArray> filters;
    const QDir output(root + "/ConvolverFilters");
    for (const QString& name : output.entryList({"*.wav"}, QDir::Files)) {
        filters[name] = readAll(output.filePath(name));
    }
    return filters;
}

} // namespace

TEST(HugePages, LeaveEveryFilterByteForByteAsItWas) {
    // Unset, the platform adds the tunable; the user's own "=0" keeps huge pages off.
    const std::map<QString, QByteArray> withHugePages = standardRunFilters(std::nullopt);
    const std::map<QString, QByteArray> without = standardRunFilters("glibc.malloc.hugetlb=0");
    ASSERT_EQ(withHugePages.size(), 2u);
    ASSERT_EQ(without.size(), 2u);
    for (const auto& [name, bytes] : withHugePages) {
        ASSERT_TRUE(without.count(name)) << name.toStdString();
        EXPECT_GT(bytes.size(), 65536 * 8) << name.toStdString();
        EXPECT_TRUE(bytes == without.at(name)) << name.toStdString() << " differs";
    }
}
