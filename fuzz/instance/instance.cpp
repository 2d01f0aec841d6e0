#include <FuzzSupport.h>

#include <browser/InstanceWire.h>

using App::Private::ConnectionReader;

// What any process of the user can write to the running instance's socket: the first byte chooses
// the size of the pieces in which the rest arrives, as a connection would deliver it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int pieceSize = 1 + data[0];
    const QByteArray bytes = Fuzz::bytes(data + 1, size - 1);

    ConnectionReader reader(QByteArrayLiteral("Zm9vYmFyYmF6cXV4Zm9vYmFyYmF6cXV4Zm9vYmFyYmE="));
    int handshakes = 0;
    bool closed = false;
    for (int at = 0; at < bytes.size(); at += pieceSize) {
        const ConnectionReader::Step step = reader.feed(bytes.mid(at, pieceSize));
        if (closed && !step.close)
            Fuzz::fail("a closed connection was read on");
        closed = step.close;
        handshakes += step.handshake ? 1 : 0;
    }
    if (handshakes > 1)
        Fuzz::fail("more than one handshake on a connection");
    if (const auto message = reader.finish()) {
        if (closed || message->size() > ConnectionReader::MAX_USER_BYTES)
            Fuzz::fail("delivered bytes of a rejected or overfull connection");
    }
    return 0;
}
