/*
 * Binds offline documentation to the shared package service, naming each package by its version
 * for both install and uninstall.
 */
#include "DocService.h"

#include <package/Doc.h>

namespace Pk {

namespace {

QString docTitle(const Doc &doc)
{
    return DocService::tr("Offline Documentation (%1)").arg(QString::fromUtf8(doc.version));
}

} // namespace

Result<void> DocService::install(const Doc &doc)
{
    // For version "1.2" the internal name is "docs_1.2", and the task takes the translated title.
    return installPackage(doc.id, QStringLiteral("docs_") + QString::fromUtf8(doc.version),
                          docTitle(doc), doc.size, doc.uncompressedSize, {});
}

void DocService::uninstall(const Doc &doc, QString path)
{
    uninstallPackage(doc.id, docTitle(doc), std::move(path));
}

QString DocService::configKey() const
{
    return QStringLiteral("doc");
}

QString DocService::subdirName() const
{
    return QStringLiteral("docs");
}

} // namespace Pk
