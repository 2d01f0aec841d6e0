#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <cstddef>
#include <optional>

// What the instances of the program share: the block in shared memory and the messages on the
// local socket. Both ends are this program; the primary still reads a connection's bytes as
// untrusted, since any process of the user can connect.
namespace App::Private {

// The shared-memory block, in native byte order.
struct InstanceBlock
{
    bool primary;
    quint8 padding1[3];
    quint32 secondary; // secondary starts since the block was initialised; never counted down
    qint64 primaryPid; // -1 while no primary runs
    char primaryUser[128]; // UTF-8, NUL-terminated
    quint16 checksum; // over the bytes before it
    quint8 padding2[6];
};

static_assert(sizeof(InstanceBlock) == 152);
static_assert(offsetof(InstanceBlock, secondary) == 4);
static_assert(offsetof(InstanceBlock, primaryPid) == 8);
static_assert(offsetof(InstanceBlock, primaryUser) == 16);
static_assert(offsetof(InstanceBlock, checksum) == 144);

inline constexpr int PRIMARY_USER_MAX_BYTES = 127;

quint16 blockChecksum(const InstanceBlock &block);
void updateChecksum(InstanceBlock &block);
bool isConsistent(const InstanceBlock &block);
// No primary, no secondary, an empty user, and a matching checksum.
void initialiseBlock(InstanceBlock &block);
// Keeps at most PRIMARY_USER_MAX_BYTES bytes; does not update the checksum.
void setPrimaryUser(InstanceBlock &block, const QByteArray &user);
QByteArray primaryUser(const InstanceBlock &block);

enum class ConnectionType : quint8 {
    NewInstance = 1,
    SecondaryInstance = 2,
    Reconnect = 3,
};

// The header (the body's length) and the body (block name, connection type, instance number and
// the checksum of the body's bytes before it) that open every connection.
QByteArray initMessage(const QByteArray &blockName, ConnectionType type, quint32 instanceId);

// The primary's reading of one connection: the init message first, then the user bytes, which are
// handed over whole when the connection ends. A connection that breaks a rule is to be closed, and
// nothing it sent is delivered.
class ConnectionReader
{
public:
    // A body is a name of a few dozen bytes and three numbers.
    static constexpr quint64 MAX_BODY_BYTES = 1024;
    static constexpr int MAX_USER_BYTES = 64 * 1024;

    enum class Stage {
        Header,
        Body,
        Connected,
        Rejected,
    };

    struct Step
    {
        bool close = false;
        // Set once, by the feed that completes a valid init message.
        std::optional<ConnectionType> handshake;
    };

    explicit ConnectionReader(QByteArray blockName);

    Step feed(const QByteArray &bytes);
    // The user bytes of an accepted connection that ends; nothing for a rejected one, for one that
    // never completed its init message, or when it sent none.
    std::optional<QByteArray> finish() const;

    Stage stage() const { return m_stage; }
    quint32 instanceId() const { return m_instanceId; }

private:
    Step reject();

    QByteArray m_blockName;
    QByteArray m_buffer;
    quint64 m_bodyLength = 0;
    quint32 m_instanceId = 0;
    Stage m_stage = Stage::Header;
};

} // namespace App::Private
