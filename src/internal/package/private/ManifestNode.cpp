/*
 * Typed reads of a pugixml element's children. Each getter goes through value, which takes the
 * text of the first child element of that name, then converts it. An absent element yields
 * pugixml's empty text, so every conversion sees an empty string, never null.
 */
#include "ManifestNode.h"

#include <QRegularExpression>

namespace Pk::Private {

namespace {

QUrl toUrl(const char *text)
{
    // Tolerant parsing accepts manifest URLs with common mistakes instead of giving an invalid
    // URL.
    return QUrl(QString::fromUtf8(text), QUrl::TolerantMode);
}

} // namespace

ManifestNode::ManifestNode(pugi::xml_node node)
    : m_node(node)
{
}

ManifestNode ManifestNode::child(const char *name) const
{
    // An absent child gives a null pugixml node, on which further reads give empty values, so
    // chained lookups need no checks.
    return ManifestNode(m_node.child(name));
}

QByteArray ManifestNode::attribute(const char *name) const
{
    return QByteArray(m_node.attribute(name).value());
}

QByteArray ManifestNode::bytes(const char *name) const
{
    return QByteArray(value(name));
}

QString ManifestNode::text(const char *name) const
{
    return QString::fromUtf8(value(name));
}

QString ManifestNode::trimmedText(const char *name) const
{
    return text(name).trimmed();
}

QStringList ManifestNode::commaList(const char *name) const
{
    QStringList parts = text(name).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString &part : parts)
        part = part.trimmed();
    return parts;
}

QUrl ManifestNode::url(const char *name) const
{
    return toUrl(value(name));
}

QDate ManifestNode::date(const char *name) const
{
    static const QRegularExpression CALENDAR_DATE(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    // The pattern admits only the exact shape before Qt parses it; a well-formed text naming a day
    // that does not exist still gives a null date.
    const QString dateText = text(name);
    if (!CALENDAR_DATE.match(dateText).hasMatch())
        return {};
    return QDate::fromString(dateText, Qt::ISODate);
}

Utils::OsType ManifestNode::os(const char *name) const
{
    return Utils::osTypeFromString(bytes(name));
}

qint32 ManifestNode::integer(const char *name) const
{
    // Text that is not an integer, or is out of range, gives 0, as QByteArray::toInt does.
    return bytes(name).toInt();
}

qint64 ManifestNode::int64(const char *name) const
{
    return bytes(name).toLongLong();
}

quint64 ManifestNode::uint64(const char *name) const
{
    return bytes(name).toULongLong();
}

bool ManifestNode::flag(const char *name) const
{
    const QByteArray flagText = bytes(name);
    // Example: "FALSE" gives false, while "no" or " 0" gives true, since the text is not trimmed.
    return !(flagText.isEmpty() || flagText == "0" || flagText.toLower() == "false");
}

QStringList ManifestNode::textList(const char *container, const char *item) const
{
    QStringList texts;
    // Only the first container of that name is read; its matching children keep document order.
    for (const pugi::xml_node element : m_node.child(container).children(item))
        texts.append(QString::fromUtf8(element.child_value()));
    return texts;
}

QVector<QByteArray> ManifestNode::bytesList(const char *container, const char *item) const
{
    QVector<QByteArray> items;
    for (const pugi::xml_node element : m_node.child(container).children(item))
        items.append(QByteArray(element.child_value()));
    return items;
}

QVector<QUrl> ManifestNode::urlList(const char *container, const char *item) const
{
    QVector<QUrl> urls;
    for (const pugi::xml_node element : m_node.child(container).children(item))
        urls.append(toUrl(element.child_value()));
    return urls;
}

QByteArray ManifestNode::firstElementBytes(const char *name) const
{
    const pugi::xml_node container = m_node.child(name);
    // Text, comment and other non-element nodes are skipped; with no element child, the null node
    // gives an empty array.
    const pugi::xml_node first = container.find_child(
        [](pugi::xml_node node) { return node.type() == pugi::node_element; });
    return QByteArray(first.child_value());
}

const char *ManifestNode::value(const char *name) const
{
    return m_node.child(name).child_value();
}

} // namespace Pk::Private
