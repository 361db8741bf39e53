/*
 * Checks impulseResponsesExist against a fresh folder for each case. Both the left and the right
 * file of the asked rate must be in the sample folder under the room-correction root, and another
 * rate's pair does not count. With no root set in the options the check fails even when the files
 * are present.
 */
#include "impulseresponsetest.h"
#include "options.h"
#include "testfolder.h"

#include <gtest/gtest.h>

TEST(ImpulseResponseTest, BothFilesOfTheRateMustExist) {
    const struct {
        const char* what;
        QStringList files; // in the sample folder, all empty: only existence counts
        bool directorySet;
        bool passes;
    } cases[] = {
        {"both",
         {"LeftSpeakerImpulseResponse44100.pcm", "RightSpeakerImpulseResponse44100.pcm"},
         true,
         true},
        {"left only", {"LeftSpeakerImpulseResponse44100.pcm"}, true, false},
        {"right only", {"RightSpeakerImpulseResponse44100.pcm"}, true, false},
        {"another rate's",
         {"LeftSpeakerImpulseResponse48000.pcm", "RightSpeakerImpulseResponse48000.pcm"},
         true,
         false},
        {"no directory set",
         {"LeftSpeakerImpulseResponse44100.pcm", "RightSpeakerImpulseResponse44100.pcm"},
         false,
         false},
    };
    for (const auto& c : cases) {
        WorkingFolder folder;
        for (const QString& name : c.files) {
            // The sample folder sits below the root's drc-3.2.3 directory, and the root's name
            // holds a space and an ampersand.
            writeAll(folder.filePath("drc & co/drc-3.2.3/sample/" + name), "");
        }
        Options options;
        if (c.directorySet) {
            options.setRoomCorrectionRoot(QDir(folder.filePath("drc & co")));
        }
        // Only 44100 is asked for, so the 48000 pair must not pass.
        EXPECT_EQ(impulseResponsesExist(options, "44100"), c.passes) << c.what;
    }
}
