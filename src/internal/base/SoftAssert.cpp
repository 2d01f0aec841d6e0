#include "SoftAssert.h"

#include <QDebug>
#include <QMessageLogger>
#include <QString>

namespace Base {

void printAssertMessage(const char *message)
{
    // No file, line or function in the context: the text already names its place.
    QMessageLogger().debug().noquote() << QString::fromUtf8(message);
}

} // namespace Base
