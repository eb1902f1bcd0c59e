// Readable names for the rows of parameterised tests, so that a failure reads
// "Table/PastTheEnd" rather than a dump of the row's bytes.
#pragma once

#include <string>

namespace ketta::testing {

// Names table rows after their name field.
struct RowName {
    template <class Info>
    std::string operator()(const Info& row) const {
        return row.param.name;
    }
};

// Names rows of a grid size after it: "7x16".
struct SizeName {
    template <class Info>
    std::string operator()(const Info& row) const {
        return std::to_string(row.param.rows) + "x" + std::to_string(row.param.cols);
    }
};

}  // namespace ketta::testing
