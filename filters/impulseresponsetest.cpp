/*
 * Checks on disk, for one rate, that the left and right impulse-response files named by the DRC
 * application directory both exist, each path first turned into its native form.
 */
#include "impulseresponsetest.h"

#include "drcappdir.h"
#include "nativepath.h"
#include "options.h"

#include <QFileInfo>

bool impulseResponsesExist(const Options& options, const QString& rate) {
    const std::optional<QString> root = options.getRoomCorrectionRootPath();
    if (!root) {
        return false;
    }
    const DrcAppDir dir(*root);
    const bool left =
        QFileInfo::exists(platform::nativePath(dir.impulseResponseFile(Speaker::Left, rate)));
    const bool right =
        QFileInfo::exists(platform::nativePath(dir.impulseResponseFile(Speaker::Right, rate)));
    return left && right;
}
