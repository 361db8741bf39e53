// DRC application directories whose names hold the characters that command interpreters
// and shells treat as syntax, or path texts as separators: the device listing (the real
// measurement tool) and a filter run (a stand-in DRC, the real SoX) either work in them or
// refuse them, and nothing is ever created or run outside the folder.
#include "capture.h"
#include "drcprocessor.h"
#include "fakedrc.h"
#include "fakepanel.h"
#include "options.h"
#include "soundinterfaceparser.h"
#include "syntheticroom.h"
#include "targets.h"
#include "testfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// A name made of 12 parts of 250 characters: a path of over 3000 characters.
QString longName() {
    QStringList parts;
    for (int i = 0; i < 12; ++i) {
        parts.append(QString(250, QChar('a' + i)));
    }
    return parts.join('/');
}

// The victim and the canaries are what an injected command would make.
const QString victim = QDir::temp().filePath("velmora-hostile-victim");

struct Folder {
    const char* what;
    QString name;
    bool fits; // holds no double quote, no line break and, off Windows, no backslash
};

// A folder named "..\..\esc" in "drc/in": taken for separators, its backslashes lead two
// levels up, to "esc" beside "drc", where a DRC application directory of its own waits.
const QString escapeName = QStringLiteral("in/..\\..\\esc");

} // namespace

TEST(HostileFolderNames, EitherWorkOrAreRefusedAndNothingRunsOutside) {
    const Folder folders[] = {
        {"blanks", "Room Correction", true},
        {"ampersand", "R&D & co", true},
        {"semicolon", "a; touch canary", true},
        {"apostrophe", "Bob's room", true},
        {"shell substitution", "$(touch canary)", true},
        {"backquotes", "`touch canary`", true},
        {"cmd variable", "%PATH%", true},
        {"caret and bang", "a^b!c!", true},
        {"non-ASCII", "Räume Übung", true},
        {"over 3000 characters", longName(), true},
        {"double quote redirecting", "x\" 1>" + QDir::toNativeSeparators(victim) + " z", false},
        {"double quote", "x\" y", false},
        {"line feed and a command", "x\ntouch canary", false},
        {"carriage return", "x\rtouch canary", false},
#ifndef Q_OS_WIN
        {"backslashes leading out of the folder", escapeName, false},
        {"a backslash", "a\\b", false},
#endif
    };
    QFile::remove(victim);
    for (const Folder& f : folders) {
        SCOPED_TRACE(f.what);
        WorkingFolder work;
        const QString root = work.filePath("drc/" + f.name);
        assembleAppDir(root, {"--rec-imp", VELMORA_REC_IMP, "--simulated"});
        installFakeDrc(root);
        syntheticroom::writeImpulseResponsePair(root + "/drc-3.2.3/sample", 44100);
        // A complete directory where the backslashes would lead, so that nothing fails
        // there for want of a tool or a file.
        const QString escape = work.filePath("esc");
        if (f.name == escapeName) {
            assembleAppDir(escape, {"--rec-imp", VELMORA_REC_IMP, "--simulated"});
            installFakeDrc(escape);
            syntheticroom::writeImpulseResponsePair(escape + "/drc-3.2.3/sample", 44100);
        }

        Options options;
        options.setRoomCorrectionRoot(QDir(root));
        options.setPoints(Targets(options).getTarget(Targets::TargetNames::Flat));
        ConsoleCapture listingConsole;
        const SoundInterfaceParser parser(options);
        FakePanel panel({FilterType::soft});
        ConsoleCapture runConsole;
        DrcProcessor(options, &panel, "44100").run();

        const bool listed = !parser.getPlaybackInterfaces().empty();
        const bool filtered = QFile::exists(root + "/ConvolverFilters/Stereo44100SOFT.wav");
        EXPECT_EQ(listed, f.fits);
        EXPECT_EQ(filtered, f.fits);
        if (f.fits) {
            EXPECT_EQ(panel.lastStatus(), "Finished generating filters");
        } else {
            const std::string refusal =
                "holds a double quote, a line break or a backslash in a name";
            EXPECT_NE(listingConsole.err().find(refusal), std::string::npos);
            EXPECT_NE(runConsole.err().find(refusal), std::string::npos);
            EXPECT_EQ(panel.lastStatus(), "Finished generating filters; failed: soft");
            // Refused before anything was written for it.
            EXPECT_FALSE(QFile::exists(work.filePath("recImpOutput.txt")));
            EXPECT_FALSE(QFile::exists(work.filePath("PellwickRunDRCLeftsoft_44100.bat")));
        }
        EXPECT_FALSE(QFile::exists(victim));
        EXPECT_FALSE(QFile::exists(escape + "/drc-3.2.3/sample/VelmoraCustomizedPoints.txt"));
        EXPECT_FALSE(QFile::exists(escape + "/ConvolverFilters/Stereo44100SOFT.wav"));
        QDirIterator made(work.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (made.hasNext()) {
            EXPECT_NE(QFileInfo(made.next()).fileName(), "canary");
        }
    }
}
