/*
 * Turns link messages into asset requests and holds them back while the service is inactive. A
 * link comes from the launch arguments or, through onMessageReceived, from a second instance;
 * before init it waits in m_pendingLink, a later one replacing an earlier, and init hands it on
 * once. handleMessage matches the link pattern and emits showAssetRequested, while every showAsset
 * is also followed by show.
 */
#include "NavigationService.h"

#include <QRegularExpression>

#include <utility>

namespace Nav {
namespace {

const QRegularExpression &linkPattern()
{
    // Case-insensitive, with an optional slash before "?asset="; the capture takes everything
    // after it, including any further parameters.
    static const QRegularExpression pattern(QStringLiteral("brakmorsdk://navigate/?\\?asset=(.*)"),
                                            QRegularExpression::CaseInsensitiveOption
                                                | QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

tl::optional<QByteArray> firstLink(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        // Only the scheme is checked here; a link that fails the full pattern is dropped later in
        // handleMessage.
        if (argument.startsWith(QLatin1String("brakmorsdk://"), Qt::CaseInsensitive))
            return argument.toUtf8();
    }
    return tl::nullopt;
}

} // namespace

NavigationService::NavigationService(const QStringList &arguments, QObject *parent)
    : INavigationService(parent)
    , m_pendingLink(firstLink(arguments))
{
    connect(this, &INavigationService::showAsset, this, &NavigationService::show);
}

void NavigationService::init()
{
    m_active = true;
    if (!m_pendingLink)
        return;
    const QByteArray link = *std::exchange(m_pendingLink, tl::nullopt);
    handleMessage(link);
}

void NavigationService::deinit()
{
    m_active = false;
    // Dropping the pending link keeps a link from before deinit from being handled at the next
    // init.
    m_pendingLink.reset();
}

void NavigationService::onMessageReceived(uint, const QByteArray &message)
{
    if (m_active)
        handleMessage(message);
    else
        m_pendingLink = message;
}

void NavigationService::handleMessage(const QByteArray &message)
{
    // The text ends at the first zero byte within the message, so "abc\0def" is read as "abc".
    const QString text = QString::fromUtf8(message.constData(),
                                           static_cast<int>(qstrnlen(message.constData(), message.size())));
    const QRegularExpressionMatch match = linkPattern().match(text);
    if (match.hasMatch())
        Q_EMIT showAssetRequested(match.captured(1).left(MAX_ASSET_NAME_LENGTH));
}

} // namespace Nav
