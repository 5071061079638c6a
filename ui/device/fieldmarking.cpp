/*
 * Returns an edit's style sheet: red, with a pale background, when flagged; black otherwise.
 */
#include "fieldmarking.h"

namespace fieldmarking {

QString markingStyle(bool red)
{
    return red ? QStringLiteral("QLineEdit {color: red; border-color: red; background-color: rgb(255,225,225);}")
               : QStringLiteral("QLineEdit {color: black;}");
}

} // namespace fieldmarking
