#include <FuzzSupport.h>

#include <package/private/TaskRecords.h>

// The unfinished tasks that a package service kept in the configuration file: the first byte
// chooses a download or an unpacking, the rest is the record.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray record = Fuzz::bytes(data + 1, size - 1);
    if (data[0] % 2 == 0)
        Pk::Private::readInstallData(record);
    else
        Pk::Private::readUnzipData(record);
    return 0;
}
