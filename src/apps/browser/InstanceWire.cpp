/*
 * Encodes and checks what instances share: a checksum over the shared block's leading bytes, and
 * the init message that opens a connection, framed by an 8-byte big-endian length.
 * ConnectionReader moves each connection through header, body and user-data stages, and rejects
 * for good on any bad length, name or checksum.
 */
#include "InstanceWire.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

#include <cstring>

namespace App::Private {

namespace {

constexpr int HEADER_BYTES = sizeof(quint64);
constexpr QDataStream::Version STREAM_VERSION = QDataStream::Qt_5_6;

} // namespace

quint16 blockChecksum(const InstanceBlock &block)
{
    // Covers the 144 bytes before checksum, padding1 included, so those padding bytes must hold
    // the same value at every check; initialiseBlock's memset zeroes them.
    return qChecksum(reinterpret_cast<const char *>(&block), offsetof(InstanceBlock, checksum));
}

void updateChecksum(InstanceBlock &block)
{
    block.checksum = blockChecksum(block);
}

bool isConsistent(const InstanceBlock &block)
{
    return block.checksum == blockChecksum(block);
}

void initialiseBlock(InstanceBlock &block)
{
    std::memset(&block, 0, sizeof block);
    block.primaryPid = -1;
    updateChecksum(block);
}

void setPrimaryUser(InstanceBlock &block, const QByteArray &user)
{
    std::memset(block.primaryUser, 0, sizeof block.primaryUser);
    // Copies at most 127 bytes into the 128-byte field, so the last byte stays the NUL from the
    // memset.
    std::memcpy(block.primaryUser, user.constData(), qMin(user.size(), PRIMARY_USER_MAX_BYTES));
}

QByteArray primaryUser(const InstanceBlock &block)
{
    return QByteArray(block.primaryUser, int(qstrnlen(block.primaryUser, sizeof block.primaryUser)));
}

QByteArray initMessage(const QByteArray &blockName, ConnectionType type, quint32 instanceId)
{
    QByteArray body;
    {
        QDataStream stream(&body, QIODevice::WriteOnly);
        stream.setVersion(STREAM_VERSION);
        stream << blockName << quint8(type) << instanceId;
        // Covers the name, type and id already written; feed recomputes it over the body less its
        // last two bytes.
        stream << qChecksum(body.constData(), uint(body.size()));
    }
    QByteArray message;
    QDataStream stream(&message, QIODevice::WriteOnly);
    stream.setVersion(STREAM_VERSION);
    // QDataStream writes big-endian by default, which matches the qFromBigEndian in feed.
    stream << quint64(body.size());
    message.append(body);
    return message;
}

ConnectionReader::ConnectionReader(QByteArray blockName)
    : m_blockName(std::move(blockName))
{}

ConnectionReader::Step ConnectionReader::feed(const QByteArray &bytes)
{
    if (m_stage == Stage::Rejected)
        return {true, {}};
    if (m_stage == Stage::Connected) {
        // Once connected, only user bytes arrive, and their total over the connection may not pass
        // MAX_USER_BYTES.
        if (m_buffer.size() + qint64(bytes.size()) > MAX_USER_BYTES)
            return reject();
        m_buffer.append(bytes);
        return {};
    }

    m_buffer.append(bytes);
    if (m_stage == Stage::Header) {
        if (m_buffer.size() < HEADER_BYTES)
            return {};
        m_bodyLength = qFromBigEndian<quint64>(m_buffer.constData());
        if (m_bodyLength > MAX_BODY_BYTES)
            return reject();
        m_buffer.remove(0, HEADER_BYTES);
        m_stage = Stage::Body;
    }
    if (quint64(m_buffer.size()) < m_bodyLength)
        return {};

    const QByteArray body = m_buffer.left(int(m_bodyLength));
    m_buffer.remove(0, int(m_bodyLength));
    // A body shorter than the checksum would make the length passed to qChecksum below underflow.
    if (body.size() < int(sizeof(quint16)))
        return reject();

    QDataStream stream(body);
    stream.setVersion(STREAM_VERSION);
    QByteArray name;
    quint8 type = 0;
    quint32 instanceId = 0;
    quint16 checksum = 0;
    stream >> name >> type >> instanceId >> checksum;
    const quint16 expected = qChecksum(body.constData(), uint(body.size()) - sizeof(quint16));
    if (stream.status() != QDataStream::Ok || name != m_blockName || checksum != expected)
        return reject();
    // Bytes past the body that came in the same feed are already user bytes and count toward the
    // limit.
    if (m_buffer.size() > MAX_USER_BYTES)
        return reject();

    m_instanceId = instanceId;
    m_stage = Stage::Connected;
    return {false, ConnectionType(type)};
}

std::optional<QByteArray> ConnectionReader::finish() const
{
    if (m_stage != Stage::Connected || m_buffer.isEmpty())
        return std::nullopt;
    return m_buffer;
}

ConnectionReader::Step ConnectionReader::reject()
{
    m_stage = Stage::Rejected;
    m_buffer.clear();
    return {true, {}};
}

} // namespace App::Private
