#include "ToolsModel.h"

#include <package/Tool.h>

#include <QRegularExpression>

namespace App::Private {
namespace {

// Only web pages are offered as a tool's documentation.
QUrl webPage(const QUrl &url)
{
    const QString scheme = url.scheme();
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    return web && !url.host().isEmpty() ? url : QUrl();
}

// The card shows the description as styled text: a picture in it would be fetched from wherever
// the catalogue points, so pictures go. Removed until none is left, so that the pieces around a
// removed tag cannot join into a new one.
QString withoutImages(const QString &description)
{
    static const QRegularExpression image(QStringLiteral("<\\s*img\\b[^>]*(>|$)"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString text = description;
    for (int length = -1; length != text.size();) {
        length = text.size();
        text.remove(image);
    }
    return text;
}

class Item : public QtExtras::TreeItem
{
public:
    Item(Pk::Tool record, bool installed, bool blocked)
        : m_record(std::move(record))
        , m_installed(installed)
        , m_blocked(blocked)
    {}

    QVariant data(int column, int role) const override
    {
        if (column > 0)
            return {};
        switch (role) {
        case App::IdRole:
            return m_record.id;
        case App::VersionRole:
            return m_record.version;
        case Qt::DisplayRole:
        case ToolsModel::TitleRole:
            return m_record.title;
        case ToolsModel::DescriptionRole:
            return withoutImages(m_record.description);
        case ToolsModel::DocumentationUrlRole:
            return webPage(m_record.documentationUrl);
        case ToolsModel::CardImageRole:
            return m_record.cardImage;
        case ToolsModel::InstalledRole:
            return m_installed;
        case ToolsModel::BlockedRole:
            return m_blocked;
        default:
            return {};
        }
    }

private:
    const Pk::Tool m_record;
    const bool m_installed;
    const bool m_blocked;
};

} // namespace

ToolsModel::ToolsModel(QObject *parent)
    : QtExtras::TreeModel(parent)
{}

void ToolsModel::append(const Pk::Tool &record, bool installed, bool blocked)
{
    rootItem()->pushBack(new Item(record, installed, blocked));
    Q_EMIT updated();
}

void ToolsModel::clear()
{
    QtExtras::TreeModel::clear();
    Q_EMIT updated();
}

QHash<int, QByteArray> ToolsModel::roleNames() const
{
    return {{App::IdRole, "toolId"},
            {App::VersionRole, "version"},
            {TitleRole, "title"},
            {DescriptionRole, "description"},
            {DocumentationUrlRole, "documentationUrl"},
            {CardImageRole, "cardImage"},
            {InstalledRole, "isInstalled"},
            {BlockedRole, "isBlocked"}};
}

} // namespace App::Private
