// Lets tests choose files without a person: while a FileDialogSeam lives,
// GetFileName shows no dialog; it records what was asked for and returns a
// scripted name ("" stands for Cancel). Seams nest; the newest one answers.
#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <initializer_list>
#include <vector>

#include "widgets/nesting_seam.h"

namespace ketta {

struct FileDialogRequest {
    bool save = false;
    QString title;
    QString filter;  // as shown: "Kettavolo Files (*.ktv;*.txt)"
    QString startDir;
};

class FileDialogSeam : public NestingSeam<FileDialogSeam> {
  public:
    using Chooser = std::function<QString(const FileDialogRequest& request)>;

    // Cancels every dialog.
    FileDialogSeam();
    // Returns these names in turn, then "".
    explicit FileDialogSeam(std::initializer_list<QString> names);
    explicit FileDialogSeam(Chooser chooser);
    ~FileDialogSeam();

    void queue(const QString& name) { names_.push_back(name); }
    const std::vector<FileDialogRequest>& requests() const { return requests_; }
    int count() const { return static_cast<int>(requests_.size()); }
    const FileDialogRequest& last() const { return requests_.back(); }

    // Used by the real code while the seam is in force.
    QString respond(const FileDialogRequest& request);

  private:
    std::deque<QString> names_;
    Chooser chooser_;
    std::vector<FileDialogRequest> requests_;
};

}  // namespace ketta
