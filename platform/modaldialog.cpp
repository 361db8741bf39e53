/*
 * Sends every modal dialog through one process-wide answerer, and uses exec only while none is
 * installed.
 */
#include "modaldialog.h"

#include <QDialog>

#include <utility>

namespace platform {

namespace {

ModalAnswerer& installedAnswerer() {
    static ModalAnswerer answerer;
    return answerer;
}

} // namespace

int execModal(QDialog& dialog) {
    // An empty function tests false, so exec runs.
    if (const ModalAnswerer& answerer = installedAnswerer()) {
        return answerer(dialog);
    }
    return dialog.exec();
}

ModalAnswerer setModalAnswerer(ModalAnswerer answerer) {
    return std::exchange(installedAnswerer(), std::move(answerer));
}

} // namespace platform
