#pragma once

#include <functional>

class QDialog;

namespace platform {

/// Something that answers a modal dialog in place of a person: it may set the dialog up
/// as a person would (choose a folder, a file) and gives the dialog's result code.
using ModalAnswerer = std::function<int(QDialog& dialog)>;

/// Shows a dialog modally and gives its result code (QDialog::Accepted or Rejected).
/// Every modal dialog of the program goes through here, so a test can answer it.
int execModal(QDialog& dialog);

/// Installs an answerer for every later execModal, or with an empty function lets
/// dialogs show again; gives the previous answerer.
ModalAnswerer setModalAnswerer(ModalAnswerer answerer);

} // namespace platform
