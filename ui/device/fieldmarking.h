#pragma once

#include <QString>

// How an address edit of the device panel looks by its value: red when the
// value is over the edit's limit (fieldlimits::outOfRange), black otherwise.
namespace fieldmarking {

QString markingStyle(bool red);

} // namespace fieldmarking
