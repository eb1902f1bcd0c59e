#include "widgets/file_dialog_seam.h"

#include "widgets/file_dialog.h"

namespace ketta {

// A seam of its own is a session of its own: dialogs open where their
// callers say until a file is chosen through it.
FileDialogSeam::FileDialogSeam() {
    if (previous() == nullptr) ForgetLastFileFolder();
}

FileDialogSeam::FileDialogSeam(std::initializer_list<QString> names) : FileDialogSeam() {
    names_.assign(names.begin(), names.end());
}

FileDialogSeam::FileDialogSeam(Chooser chooser) : FileDialogSeam() {
    chooser_ = std::move(chooser);
}

FileDialogSeam::~FileDialogSeam() = default;

QString FileDialogSeam::respond(const FileDialogRequest& request) {
    // Recorded before answering, so a chooser that reads last() sees the current request.
    requests_.push_back(request);
    if (!names_.empty()) {
        QString name = names_.front();
        names_.pop_front();
        return name;
    }
    return chooser_ ? chooser_(request) : QString();
}

}  // namespace ketta
