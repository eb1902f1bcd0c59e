// An editable drop-down list whose typed text part is read aloud by the same
// name as the list, so a screen reader on the text says what it is for.
#pragma once

#include <QComboBox>
#include <QLineEdit>

namespace ketta {

inline void MakeEditableList(QComboBox* list, const QString& name) {
    list->setAccessibleName(name);
    list->setEditable(true);
    list->lineEdit()->setAccessibleName(name);
}

}  // namespace ketta
