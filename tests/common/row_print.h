// Table rows print as their names when a case fails. Googletest shows a
// parameter it has no printer for as a dump of its bytes ("40-byte object
// <B0-2C ...>"), which says nothing about the row. It looks for a printer by
// argument-dependent lookup in the row's own namespace, usually an anonymous
// one, so a table file brings this one in there with
//     using ketta::testing::operator<<;
// and then every row of it with a name field prints as that name. Rows that
// say more by other fields, or have no name, get a PrintTo of their own,
// which googletest prefers.
#pragma once

#include <ostream>

namespace ketta::testing {

// A template PrintTo would tie with googletest's own catch-all PrintTo; a
// stream operator is the next thing it looks for, and only rows with a name
// field have one.
template <class Row>
auto operator<<(std::ostream& out, const Row& row) -> decltype(out << row.name) {
    return out << row.name;
}

}  // namespace ketta::testing
