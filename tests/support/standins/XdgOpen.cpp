#include "XdgOpen.h"

namespace Fakes {

QString xdgOpenFolder()
{
    return QStringLiteral(QUILLORY_XDG_OPEN_FOLDER);
}

} // namespace Fakes
