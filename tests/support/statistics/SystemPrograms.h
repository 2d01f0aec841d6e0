#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace Fakes {

// Stand-ins of the programs that the system collectors start, first on the executable search
// path while the object lives: "lspci" prints the listing or a slot's details that the test set
// and records its arguments; "uname" prints " 6.1.0-test ". The real programs are never reached.
class SystemPrograms
{
public:
    SystemPrograms();
    ~SystemPrograms();
    SystemPrograms(const SystemPrograms &) = delete;
    SystemPrograms &operator=(const SystemPrograms &) = delete;

    bool isValid() const;

    // What "lspci" without arguments prints.
    void setListing(const QByteArray &listing);
    // What "lspci -v -s <slot>" prints.
    void setDetail(const QString &slot, const QByteArray &detail);
    // Whether "lspci" without arguments, after printing the listing, hangs until killed.
    void setHanging(bool hanging);
    // One line per start of "lspci": the number of arguments, ":", the arguments joined by blanks.
    QStringList lspciCalls() const;
    void clear();

    // A search path on which only the shell is found.
    QString shellOnlyPath() const;

private:
    QString path(const QString &name) const;

    QTemporaryDir m_dir;
    QByteArray m_oldPath;
    bool m_valid = false;
};

} // namespace Fakes
