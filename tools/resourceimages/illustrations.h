#pragma once

#include <QImage>
#include <QString>

#include <vector>

/// One of the help's drawings of a media player's dialogs. We cannot run those players
/// here, so the help shows simplified drawings of the steps, drawn by us.
struct Illustration {
    QString fileName;
    QImage image;
};

/// The drawings of the help's media-player steps, each 480 x 320.
std::vector<Illustration> drawPlayerIllustrations();
