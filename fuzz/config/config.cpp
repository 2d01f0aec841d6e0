#include <FuzzSupport.h>

#include <config/JsonFormat.h>

#include <QBuffer>

// The per-user configuration file, read as the settings store reads it, then written back as the
// store writes it after a change.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes = Fuzz::bytes(data, size);
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    QMap<QString, QVariant> keys;
    Cf::Private::readSettings(file, keys);

    QByteArray written;
    QBuffer rewritten(&written);
    rewritten.open(QIODevice::WriteOnly);
    Cf::Private::writeSettings(rewritten, keys);
    return 0;
}
