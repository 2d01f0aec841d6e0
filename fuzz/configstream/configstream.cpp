#include <FuzzSupport.h>

#include <project/ConfigStream.h>

#include <QDataStream>

// The saved project creation requests: project requests one after another in the stream form of
// the file that keeps them, read until the stream is no longer intact.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = Fuzz::bytes(data, size);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_12);
    while (in.status() == QDataStream::Ok && !in.atEnd()) {
        Pr::Config config;
        in >> config;
    }
    return 0;
}
