#pragma once

// What the template flow's test and the program it kills share: the template of the service their
// projects are made from, and how they find its versions and whether one is in use.
#include "ProgramDriver.h"

#include <QAbstractItemModel>
#include <QByteArray>
#include <QString>
#include <QTest>

namespace TemplateFlow {

inline const QByteArray FIRST_PERSON = "first-person";

// The first version of the template for the SDK version, as the create dialog picks it; versions
// are paged in until one is found or none is left. Empty when there is none.
inline QByteArray templateIdFor(const QByteArray &name, const QByteArray &sdkVersion, int waitMs)
{
    using ProgramDriver::evaluate;
    const QByteArray quoted = '"' + name + '"';
    for (;;) {
        const QByteArray id = evaluate("Template.getTemplateId(" + quoted + ", \"" + sdkVersion + "\")").toByteArray();
        if (!id.isEmpty() || !evaluate("Template.hasMoreVersions(" + quoted + ")").toBool())
            return id;
        evaluate("Template.loadMoreVersions(" + quoted + ")");
        if (!QTest::qWaitFor([&] { return !evaluate("Template.isLoadingVersions(" + quoted + ")").toBool(); }, waitMs))
            return {};
    }
}

// Whether a queued project request holds the version, as its row in the version menu shows.
inline bool versionInUse(const QByteArray &name, const QByteArray &id)
{
    auto *versions =
        ProgramDriver::evaluate("Template.getVersionModel(\"" + name + "\")").value<QAbstractItemModel *>();
    if (!versions)
        return false;
    const int idRole = versions->roleNames().key("id", -1);
    const int usedRole = versions->roleNames().key("isBeingUsed", -1);
    for (int row = 0; row < versions->rowCount(); ++row) {
        const QModelIndex index = versions->index(row, 0);
        if (index.data(idRole).toByteArray() == id)
            return index.data(usedRole).toBool();
    }
    return false;
}

} // namespace TemplateFlow
