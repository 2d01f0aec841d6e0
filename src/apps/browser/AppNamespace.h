#pragma once

#include <QLoggingCategory>
#include <QObject>

// The application-wide enumerations that QML reads as "Ns", and the shell's logging category.
namespace App {
Q_NAMESPACE

// The operating system the program runs on, as the pages see it.
enum class Os {
    Win = 0,
    Linux = 1,
    Unknown = 2,
};
Q_ENUM_NS(Os)

// The item roles shared by the SDK list models.
enum Roles {
    IdRole = Qt::UserRole + 1,
    VersionRole,
    PrecisionRole,
    EditionRole,
    SdkTypeRole,
    SeparatorRole,
    UserRole,
};
Q_ENUM_NS(Roles)

// "Browser": the application shell and the page presenters log under it.
Q_DECLARE_LOGGING_CATEGORY(log_cat)

} // namespace App
