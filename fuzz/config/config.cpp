#include <FuzzSupport.h>

#include <config/JsonFormat.h>

#include <QBuffer>

// The per-user configuration file, read as the settings store reads it and written back as the
// store writes it after a change. Once written, the file must stay as it is through every later
// reading and writing, or each start of the program would change the user's settings again.
namespace {

QMap<QString, QVariant> read(QByteArray bytes)
{
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    QMap<QString, QVariant> keys;
    Cf::Private::readSettings(file, keys);
    return keys;
}

QByteArray write(const QMap<QString, QVariant> &keys)
{
    QByteArray bytes;
    QBuffer file(&bytes);
    file.open(QIODevice::WriteOnly);
    Cf::Private::writeSettings(file, keys);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray written = write(read(Fuzz::bytes(data, size)));
    if (write(read(written)) != written)
        Fuzz::fail("the written configuration changes when it is read and written again");
    return 0;
}
